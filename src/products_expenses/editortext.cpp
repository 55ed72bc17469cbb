/*
 * Pure text transforms for editor fields: the money text on leaving a field, the month and day
 * caps, and a leading zero for one-character date parts.
 */
#include "products_expenses/editortext.h"

#include "store/textfunctions.h"

namespace products_expenses {

QString moneyTextOnLeaving(const QString& text, bool emptyStaysEmpty)
{
    if (emptyStaysEmpty && text.isEmpty())
        return text;
    return GlobalModule::convertToDollarAmount(text, true);
}

namespace {
QString capped(const QString& text, double highest, const char* cap)
{
    // Only a number strictly above highest is replaced: a month "13" becomes "12", while "12"
    // stays as typed.
    return GlobalModule::textToNumber(text) > highest ? QString::fromLatin1(cap) : text;
}
} // namespace

QString cappedMonthText(const QString& text)
{
    return capped(text, 12, "12");
}

QString cappedDayText(const QString& text)
{
    return capped(text, 31, "31");
}

QString dateDisplayText(const QString& text)
{
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

} // namespace products_expenses
