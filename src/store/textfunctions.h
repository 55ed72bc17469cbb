#pragma once
// The text functions every part of Kestrava shares:
// - textToNumber: the one text-to-number conversion. Reads the number a text
//   begins with; the empty text, or a text that does not begin with a number,
//   reads as 0.
// - thousandsSeparatorsEnd / withoutThousandsSeparators: which commas that
//   reading skips, and a text without them.
// - textEquals: the one text equality, used wherever a text names another
//   record or type (an order's product name, an expense's type name). It
//   compares whole texts and ignores letter case.
// - isThisAValidDataCharacter / removeGarbageCharacters: the whitelist of
//   characters a record field may hold, and cleaning typed text with it.
// - formatMoney / convertToDollarAmount / dollarText: the one money
//   formatter, for every amount and total any view shows.
//
// None of them ever lets the event loop run: a field is cleaned in one go.

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace GlobalModule {

// ---- Text to number ----
// The one reading of a number text: every amount, price, quantity, date part
// and count of the application is read here, by every view.
// Grammar: leading blanks and tabs are skipped; then an optional sign, the
// whole part's digits, an optional decimal point (the full stop) with digits,
// and an optional exponent ("e" or "E", optional sign, digits). A comma that
// stands between two digits of the whole part is a thousands separator and is
// skipped, wherever it stands: "1,000.00" reads 1000 and "12,5" reads 125
// (thousandsSeparatorsEnd, below, says which commas those are).
// Reading stops at the first character that does not fit, so "12.50 USD"
// reads 12.5, and so does a comma anywhere else: "5," reads 5, "1,,000" 1,
// "1.5,5" 1.5, and ",5" and "-,5" begin with no number and read 0. Money text
// with or without commas reads back as the amount it shows. A result too
// large to hold reads as 0. (The definition, with its quick path for plain
// digits, follows.)

namespace detail {
// Every text that the quick path of textToNumber leaves.
double textToNumberInGeneral(std::string_view text);
inline constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
} // namespace detail

inline double textToNumber(std::string_view text)
{
    // The totals, the report and the graph read one amount per record, and
    // nearly every amount is plain digits with at most one point: that
    // quick path is here, inline, and every other text is read in general.
    // Plain whole numbers of up to 15 digits are exact in a double. A plain
    // decimal of up to 15 digits is an exact whole number m of them, and
    // m / 10^d, the correctly rounded quotient of two exact doubles, is the
    // very double that reading the decimal text gives. (m x (1 / 10^d) is
    // not: 1 / 10^d is rounded first, and "1.005" would read a little above
    // 1.005 and show as 1.01.)
    const std::size_t n = text.size();
    if (n != 0 && n <= 16) {
        std::int64_t whole = 0;
        std::size_t k = 0;
        std::size_t digits = 0;
        std::size_t point = n;
        for (; k < n; ++k) {
            const char c = text[k];
            if (c >= '0' && c <= '9') {
                whole = whole * 10 + (c - '0');
                ++digits;
            } else if (c == '.' && point == n) {
                point = k;
            } else {
                break;
            }
        }
        if (k == n && digits > 0 && digits <= 15) {
            const std::size_t decimals = point == n ? 0 : n - point - 1;
            return decimals == 0 ? double(whole) : double(whole) / detail::kPowersOfTen[decimals];
        }
    }
    return detail::textToNumberInGeneral(text);
}
double textToNumber(const QString& text);
inline double textToNumber(const char* text) { return textToNumber(std::string_view(text)); }

// The thousands separators of a text: the commas that the reading skips.
// They stand between two digits of the whole part of the number the text
// begins with (after its blanks, tabs and sign). Every comma before the
// offset returned is one, and no comma from it on: that is where the whole
// part ends. Both the reading and the order amount's keystroke ask this, so
// what is stored without the separators reads as what was typed.
std::size_t thousandsSeparatorsEnd(std::string_view text);
// The text without its thousands separators, every other character as it
// stands: "1,000.00" gives "1000.00", while "1.5,5", ",50", "1,,000" and "5,"
// keep their commas, which end the number. It always reads as the same
// number as the text, and it has no thousands separators left.
std::string withoutThousandsSeparators(std::string_view text);

// The whole number of a numeric text, with the fraction dropped and clamped to
// the range of int (counts, quantities, date parts).
int textToWholeNumber(std::string_view text);

// ---- Text equality ----
// True when the two texts are equal ignoring letter case (Unicode case folding
// for valid UTF-8 texts; texts that are not valid UTF-8 are compared byte for
// byte, ignoring ASCII letter case only). No trimming, no partial match.
bool textEquals(std::string_view a, std::string_view b);
// textEquals(text, one) for many texts and one text `one`: when `one` is
// ASCII without letters (a year, a month), only its very bytes are equal to
// it, which is a plain comparison.
class TextEqualsMatcher {
public:
    explicit TextEqualsMatcher(std::string_view one);
    bool matches(std::string_view text) const
    {
        return bytesOnly_ ? text == one_ : textEquals(text, one_);
    }

private:
    std::string one_;
    bool bytesOnly_;
};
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
// What every view shows in place of an amount that is not a finite number (a
// total that ran past the largest double, or two such totals taken from each
// other): never "0.00", "inf" or "nan".
inline constexpr std::string_view kAmountTooLargeText = "too large to show";

enum class MoneyForm {
    Grouped,   // "-1,234.50": the totals on screen
    Plain,     // "-1234.50": amounts stored in records
    Report,    // "-1234.50", ".50", "-.50": the report's column, no whole digit for 0
};
// The one money formatter: an amount rounded to two decimals (the exact
// binary value rounded, so 1.005, which is a little below, gives 1.00), all
// its whole digits, a minus sign directly before the digits when it is
// negative and does not round to zero, never a currency sign. An amount that
// is not a finite number gives kAmountTooLargeText in every form.
std::string formatMoney(double amount, MoneyForm form);
// A total as the totals areas show it: "$1,234.50", "$-0.75", or
// kAmountTooLargeText (with no dollar sign).
std::string dollarText(double amount);

// The money text (Grouped when removeCommas is false, Plain when true) of the
// number a text begins with.
std::string convertToDollarAmount(std::string_view s, bool removeCommas);
QString convertToDollarAmount(const QString& s, bool removeCommas);
inline std::string convertToDollarAmount(const char* s, bool removeCommas)
{
    return convertToDollarAmount(std::string_view(s), removeCommas);
}
// The same for an amount that is already a number (totals, sums of prices).
std::string convertToDollarAmount(double amount, bool removeCommas);

} // namespace GlobalModule
