#pragma once
// The text functions every part of Kestrava shares:
// - textToNumber: the one text-to-number conversion. Reads the number a text
//   begins with; the empty text, or a text that does not begin with a number,
//   reads as 0.
// - textEquals: the one text equality, used wherever a text names another
//   record or type (an order's product name, an expense's type name). It
//   compares whole texts and ignores letter case.
// - isThisAValidDataCharacter / removeGarbageCharacters: the whitelist of
//   characters a record field may hold, and cleaning typed text with it.
// - convertToDollarAmount: money text with two decimals and no currency sign.
//
// None of them ever lets the event loop run: a field is cleaned in one go.

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace GlobalModule {

// ---- Text to number ----
// Grammar: leading blanks and tabs are skipped; then an optional sign, digits
// with an optional decimal point (the full stop) and an optional exponent
// ("e" or "E", optional sign, digits). Reading stops at the first character
// that does not fit, so "12.50 USD" reads 12.5 and "1,234" reads 1. A result
// too large to hold reads as 0.
double textToNumber(std::string_view text);
double textToNumber(const QString& text);
inline double textToNumber(const char* text) { return textToNumber(std::string_view(text)); }

// The whole number of a numeric text, with the fraction dropped and clamped to
// the range of int (counts, quantities, date parts).
int textToWholeNumber(std::string_view text);

// ---- Text equality ----
// True when the two texts are equal ignoring letter case (Unicode case folding
// for valid UTF-8 texts; texts that are not valid UTF-8 are compared byte for
// byte, ignoring ASCII letter case only). No trimming, no partial match.
bool textEquals(std::string_view a, std::string_view b);
// The key of a text under that equality: two texts that textEquals calls
// equal always have the same key (the letters case-folded), so that texts
// can be grouped or hashed by their key and then compared with textEquals.
std::string textKey(std::string_view text);
// A hash of textKey(text), worked out without making the key for an ASCII
// text: equal texts always have the same hash.
std::uint64_t textKeyHash(std::string_view text);

// ---- Accepted characters ----
// True when c is exactly one accepted character (one Unicode code point).
bool isThisAValidDataCharacter(const QString& c);
bool isThisAValidDataCodePoint(char32_t c);
// The text without every character that the whitelist rejects; the others
// keep their order. The byte form decodes UTF-8 (bytes that are not valid
// UTF-8 are rejected) and returns UTF-8.
QString removeGarbageCharacters(const QString& s);
std::string removeGarbageCharacters(std::string_view s);

// ---- Money text ----
// "1,234.50" (removeCommas false) or "1234.50" (true) for the number a text
// begins with; a minus sign, when negative, stands directly before the
// digits; never a currency sign. Rounded to two decimals.
std::string convertToDollarAmount(std::string_view s, bool removeCommas);
QString convertToDollarAmount(const QString& s, bool removeCommas);
inline std::string convertToDollarAmount(const char* s, bool removeCommas)
{
    return convertToDollarAmount(std::string_view(s), removeCommas);
}
// The same for an amount that is already a number (totals, sums of prices).
std::string convertToDollarAmount(double amount, bool removeCommas);

} // namespace GlobalModule
