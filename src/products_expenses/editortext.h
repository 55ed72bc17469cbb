#pragma once
// Texts the product and expense editors put into their fields: a money
// field when it is left, and the expense date fields' caps and leading
// zeros. Pure functions of the texts.

#include <QString>

namespace products_expenses {

// What a price or shipping field holds once it is left: the money text of
// its number without thousands commas ("7.5" -> "7.50", "" -> "0.00").
// With emptyStaysEmpty (the two discount fields and the expense amount) an
// empty text stays empty. A failure of the money conversion leaves the text
// as it was.
QString moneyTextOnLeaving(const QString& text, bool emptyStaysEmpty);

// A month text whose number is above 12 becomes "12", a day text above 31
// "31"; any other text (a zero, one digit, "02", a day past the end of its
// month, no number at all) stays as typed.
QString cappedMonthText(const QString& text);
QString cappedDayText(const QString& text);

// How a loaded date part is shown: a text of exactly one character gets a
// leading "0"; the empty text and longer texts stay as they are.
QString dateDisplayText(const QString& text);

} // namespace products_expenses
