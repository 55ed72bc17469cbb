#include "store/textfunctions.h"

#include "platform/cursor.h"
#include "store/qtext.h"
#include "store/storeobserver.h"

#include <QByteArrayView>
#include <QList>

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace GlobalModule {

// ---------------------------------------------------------------------------
// Text to number

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the number of a text starts: after its leading blanks and tabs.
std::size_t numberStart(std::string_view text)
{
    std::size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
        ++p;
    return p;
}

// The length of the number at the start of text (after skipped blanks), or 0.
// start receives the offset of the sign or first digit; commas is set when
// the whole part holds thousands separators, which the number is read without.
std::size_t scanNumber(std::string_view text, std::size_t& start, bool& commas)
{
    const std::size_t n = text.size();
    std::size_t p = numberStart(text);
    start = p;
    if (p < n && (text[p] == '+' || text[p] == '-'))
        ++p;
    // The whole part: its digits and the thousands separators between them.
    const std::size_t wholeEnd = thousandsSeparatorsEnd(text);
    std::size_t digits = 0;
    commas = false;
    for (; p < wholeEnd; ++p) {
        if (text[p] == ',')
            commas = true;
        else
            ++digits;
    }
    if (p < n && text[p] == '.') {
        std::size_t q = p + 1;
        std::size_t fraction = 0;
        while (q < n && isDigit(text[q])) {
            ++q;
            ++fraction;
        }
        if (digits + fraction > 0) {
            p = q;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    if (p < n && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < n && (text[q] == '+' || text[q] == '-'))
            ++q;
        std::size_t expDigits = 0;
        while (q < n && isDigit(text[q])) {
            ++q;
            ++expDigits;
        }
        if (expDigits > 0)
            p = q;
    }
    return p - start;
}

} // namespace

std::size_t thousandsSeparatorsEnd(std::string_view text)
{
    const std::size_t n = text.size();
    std::size_t p = numberStart(text);
    if (p < n && (text[p] == '+' || text[p] == '-'))
        ++p;
    // A comma is reached only right after a digit: the character before a
    // separator is a digit, and so is the one after it.
    while (p < n && (isDigit(text[p]) || (text[p] == ',' && p > 0 && isDigit(text[p - 1]) && p + 1 < n
                                          && isDigit(text[p + 1]))))
        ++p;
    return p;
}

std::string withoutThousandsSeparators(std::string_view text)
{
    const std::size_t end = thousandsSeparatorsEnd(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < end; ++k)
        if (text[k] != ',')
            out.push_back(text[k]);
    out.append(text.substr(end));
    return out;
}

namespace detail {

double textToNumberInGeneral(std::string_view text)
{
    std::size_t start = 0;
    bool commas = false;
    const std::size_t length = scanNumber(text, start, commas);
    if (length == 0)
        return 0;
    std::string_view number = text.substr(start, length);
    bool negative = false;
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    std::string withoutCommas;
    if (commas) {
        withoutCommas = withoutThousandsSeparators(number);
        number = withoutCommas;
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to hold is 0; too large to hold also reads as 0, so that
        // every amount the application computes with stays a finite number.
        return 0;
    }
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

} // namespace detail

double textToNumber(const QString& text)
{
    // Only ASCII can start a number; convert just the prefix that matters.
    const QByteArray utf8 = text.toUtf8();
    return textToNumber(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

int textToWholeNumber(std::string_view text)
{
    const double value = std::trunc(textToNumber(text));
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

// ---------------------------------------------------------------------------
// Text equality

namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool isAscii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool asciiCaseEquals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (asciiLower(a[k]) != asciiLower(b[k]))
            return false;
    return true;
}

} // namespace

bool textEquals(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    const bool asciiA = isAscii(a);
    const bool asciiB = isAscii(b);
    if (asciiA && asciiB)
        return asciiCaseEquals(a, b);
    const QByteArrayView va(a.data(), qsizetype(a.size()));
    const QByteArrayView vb(b.data(), qsizetype(b.size()));
    if (!va.isValidUtf8() || !vb.isValidUtf8())
        return asciiCaseEquals(a, b);
    return QString::fromUtf8(va).compare(QString::fromUtf8(vb), Qt::CaseInsensitive) == 0;
}

TextEqualsMatcher::TextEqualsMatcher(std::string_view one) : one_(one), bytesOnly_(true)
{
    // A text that is ASCII without letters equals another only byte for
    // byte: ASCII letters are the only ASCII characters whose case differs,
    // no other character folds to an ASCII character that is not a letter,
    // and a text that is not valid UTF-8 is compared byte for byte.
    for (char c : one_) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            bytesOnly_ = false;
    }
}

std::string textKey(std::string_view text)
{
    // textEquals compares ASCII texts ignoring ASCII letter case, valid
    // UTF-8 texts code point by code point after case folding, and texts
    // that are not valid UTF-8 byte for byte ignoring ASCII letter case; a
    // text of one kind never equals one of another.
    auto asciiLowered = [](std::string_view s) {
        std::string out(s);
        for (char& c : out)
            c = asciiLower(c);
        return out;
    };
    if (isAscii(text))
        return 'V' + asciiLowered(text);
    const QByteArrayView bytes(text.data(), qsizetype(text.size()));
    if (!bytes.isValidUtf8())
        return 'I' + asciiLowered(text);
    const QList<uint> codePoints = QString::fromUtf8(bytes).toUcs4();
    QString folded;
    folded.reserve(codePoints.size());
    for (uint c : codePoints) {
        const char32_t f = QChar::toCaseFolded(char32_t(c));
        if (QChar::requiresSurrogates(f)) {
            folded += QChar(QChar::highSurrogate(f));
            folded += QChar(QChar::lowSurrogate(f));
        } else {
            folded += QChar(char16_t(f));
        }
    }
    return 'V' + toBytes(folded);
}

namespace {

// A hash of bytes, eight at a time.
std::uint64_t hashBytes(const char* p, std::size_t n)
{
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ n;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, p, 8);
        h = (h ^ chunk) * 0xff51afd7ed558ccdULL;
        h ^= h >> 29;
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, p, n);
    h = (h ^ rest) * 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 32);
}

} // namespace

std::uint64_t textKeyHash(std::string_view text)
{
    // An ASCII text's key is 'V' and its bytes with the ASCII letters
    // lowered: a short one is made on the stack, in one pass that also
    // finds whether the text is ASCII.
    constexpr std::size_t kOnStack = 256;
    if (text.size() < kOnStack) {
        char key[kOnStack + 1];
        key[0] = 'V';
        unsigned char any = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            any |= static_cast<unsigned char>(c);
            key[i + 1] = asciiLower(c);
        }
        if (!(any & 0x80))
            return hashBytes(key, text.size() + 1);
    }
    const std::string key = textKey(text);
    return hashBytes(key.data(), key.size());
}

// ---------------------------------------------------------------------------
// Accepted characters

namespace {

// Every accepted character outside printable ASCII: the letters with grave,
// acute, circumflex, tilde and diaeresis that the whitelist names, and the
// inverted question mark.
constexpr char32_t kAcceptedBeyondAscii[] = {
    0x00E0, 0x00E8, 0x00EC, 0x00F2, 0x00F9,         // à è ì ò ù
    0x00C0, 0x00C8, 0x00CC, 0x00D2, 0x00D9,         // À È Ì Ò Ù
    0x00E1, 0x00E9, 0x00ED, 0x00F3, 0x00FA, 0x00FD, // á é í ó ú ý
    0x00C1, 0x00C9, 0x00CD, 0x00D3, 0x00DA, 0x00DD, // Á É Í Ó Ú Ý
    0x00E2, 0x00EA, 0x00EE, 0x00F4, 0x00FB,         // â ê î ô û
    0x00C2, 0x00CA, 0x00CE, 0x00D4, 0x00DB,         // Â Ê Î Ô Û
    0x00E3, 0x00F1, 0x00F5,                         // ã ñ õ
    0x00C3, 0x00D1, 0x00D5,                         // Ã Ñ Õ
    0x00E4, 0x00EB, 0x00EF, 0x00F6, 0x00FC, 0x00FF, // ä ë ï ö ü ÿ
    0x00C4, 0x00CB, 0x00CF, 0x00D6, 0x00DC, 0x0178, // Ä Ë Ï Ö Ü Ÿ
    0x00BF,                                         // ¿
};

struct AcceptedTable {
    std::array<bool, 0x180> accepted{};
    AcceptedTable()
    {
        for (char32_t c = 0x20; c <= 0x7E; ++c)
            accepted[c] = c != U'"';
        for (char32_t c : kAcceptedBeyondAscii)
            accepted[c] = true;
    }
};

const AcceptedTable& acceptedTable()
{
    static const AcceptedTable table;
    return table;
}

} // namespace

bool isThisAValidDataCodePoint(char32_t c)
{
    return c < 0x180 && acceptedTable().accepted[c];
}

bool isThisAValidDataCharacter(const QString& c)
{
    try {
        if (c.isEmpty() || c.size() > 2)
            return false;
        const QList<uint> codePoints = c.toUcs4();
        if (codePoints.size() != 1)
            return false;
        return isThisAValidDataCodePoint(char32_t(codePoints.front()));
    } catch (...) {
        GlobalModule::tellUser(QStringLiteral("Sorry, but an error occurred at isThisAValidDataCharacter."));
        return false;
    }
}

QString removeGarbageCharacters(const QString& s)
{
    try {
        // Every accepted character lies in the basic plane below U+0180, so
        // a code unit outside the table (either half of a surrogate pair
        // among them) goes on its own. A text with nothing to remove, as
        // nearly every text typed or read is, comes back as it is, shared:
        // one pass over it, no copy.
        const AcceptedTable& table = acceptedTable();
        const auto accepted = [&table](char16_t u) { return u < 0x180 && table.accepted[u]; };
        const char16_t* in = reinterpret_cast<const char16_t*>(s.utf16());
        const qsizetype n = s.size();
        qsizetype k = 0;
        while (k < n && accepted(in[k]))
            ++k;
        if (k == n)
            return s;
        QString out(n, Qt::Uninitialized);
        char16_t* to = reinterpret_cast<char16_t*>(out.data());
        std::copy(in, in + k, to);
        qsizetype kept = k;
        for (; k < n; ++k) {
            if (accepted(in[k]))
                to[kept++] = in[k];
        }
        out.truncate(kept);
        return out;
    } catch (...) {
        GlobalModule::tellUser(QStringLiteral("Excaption at GlobalModule.removeGarbageCharacters."));
        return s; // the caller writes the result back: unchanged text loses nothing
    }
}

std::string removeGarbageCharacters(std::string_view s)
{
    try {
        std::string out;
        out.reserve(s.size());
        std::size_t k = 0;
        while (k < s.size()) {
            const unsigned char b0 = static_cast<unsigned char>(s[k]);
            if (b0 < 0x80) {
                if (isThisAValidDataCodePoint(b0))
                    out.push_back(char(b0));
                ++k;
                continue;
            }
            // Two-byte sequences hold every accepted character beyond ASCII;
            // anything else (longer sequences, stray bytes) is rejected.
            std::size_t length = 1;
            if ((b0 & 0xE0) == 0xC0)
                length = 2;
            else if ((b0 & 0xF0) == 0xE0)
                length = 3;
            else if ((b0 & 0xF8) == 0xF0)
                length = 4;
            bool wellFormed = length > 1 && k + length <= s.size();
            for (std::size_t j = 1; wellFormed && j < length; ++j)
                wellFormed = (static_cast<unsigned char>(s[k + j]) & 0xC0) == 0x80;
            if (!wellFormed) {
                ++k;
                continue;
            }
            if (length == 2) {
                const char32_t c = char32_t((b0 & 0x1F) << 6) | (static_cast<unsigned char>(s[k + 1]) & 0x3F);
                if (c >= 0x80 && isThisAValidDataCodePoint(c))
                    out.append(s.substr(k, 2));
            }
            k += length;
        }
        return out;
    } catch (...) {
        GlobalModule::tellUser(QStringLiteral("Excaption at GlobalModule.removeGarbageCharacters."));
        return std::string(s);
    }
}

// ---------------------------------------------------------------------------
// Money text

namespace {

std::string formatAmount(double amount, MoneyForm form)
{
    if (!std::isfinite(amount))
        return std::string(kAmountTooLargeText);
    // "%.2f" rounds the exact binary value to two decimals.
    char buffer[400];
    const int written = std::snprintf(buffer, sizeof buffer, "%.2f", amount);
    if (written <= 0 || std::size_t(written) >= sizeof buffer)
        throw std::runtime_error("amount out of range");
    std::string_view plain(buffer, std::size_t(written));
    bool negative = false;
    if (!plain.empty() && plain.front() == '-') {
        negative = true;
        plain.remove_prefix(1);
    }
    const std::size_t dot = plain.find('.');
    std::string_view whole = plain.substr(0, dot);
    const std::string_view cents = plain.substr(dot);
    // A negative amount that rounds to zero shows no minus sign.
    if (negative && whole.find_first_not_of('0') == std::string_view::npos
        && cents.find_first_not_of(".0") == std::string_view::npos)
        negative = false;
    // The report shows no whole digit for a whole part of 0.
    if (form == MoneyForm::Report && whole == "0")
        whole = {};
    std::string out;
    out.reserve(plain.size() + plain.size() / 3 + 2);
    if (negative)
        out.push_back('-');
    for (std::size_t k = 0; k < whole.size(); ++k) {
        if (form == MoneyForm::Grouped && k > 0 && (whole.size() - k) % 3 == 0)
            out.push_back(',');
        out.push_back(whole[k]);
    }
    out.append(cents);
    return out;
}

MoneyForm formOf(bool removeCommas)
{
    return removeCommas ? MoneyForm::Plain : MoneyForm::Grouped;
}

const QString kDollarAmountFailure = QStringLiteral("Exception at GlobalModule.convertToDollarAmount");

} // namespace

std::string formatMoney(double amount, MoneyForm form)
{
    platform::AutomaticBusyCursorOff automaticOff;
    try {
        return formatAmount(amount, form);
    } catch (...) {
        GlobalModule::tellUser(kDollarAmountFailure);
        return form == MoneyForm::Report ? ".00" : "0.00";
    }
}

std::string dollarText(double amount)
{
    return std::isfinite(amount) ? '$' + formatMoney(amount, MoneyForm::Grouped) : std::string(kAmountTooLargeText);
}

std::string convertToDollarAmount(double amount, bool removeCommas)
{
    return formatMoney(amount, formOf(removeCommas));
}

// After a failure the text comes back unchanged: the caller writes the result
// back into its field, so nothing is lost.
std::string convertToDollarAmount(std::string_view s, bool removeCommas)
{
    platform::AutomaticBusyCursorOff automaticOff;
    try {
        return formatAmount(textToNumber(s), formOf(removeCommas));
    } catch (...) {
        GlobalModule::tellUser(kDollarAmountFailure);
        return std::string(s);
    }
}

QString convertToDollarAmount(const QString& s, bool removeCommas)
{
    platform::AutomaticBusyCursorOff automaticOff;
    try {
        return QString::fromStdString(formatAmount(textToNumber(s), formOf(removeCommas)));
    } catch (...) {
        GlobalModule::tellUser(kDollarAmountFailure);
        return s;
    }
}

} // namespace GlobalModule
