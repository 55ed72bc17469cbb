// The shared text functions: the character whitelist and field cleaning,
// money text, the text-to-number conversion and the text equality; and the
// conversion of widget text to record bytes.

#include "platform/eventpump.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <QRandomGenerator>

#include <charconv>
#include <cstring>
#include <random>
#include <vector>
#include <QTest>

#include <limits>

using namespace GlobalModule;

class TestTextFunctions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validDataCharacter_data();
    void validDataCharacter();
    void whitelistHoldsExactlyTheListedCharacters();
    void removeGarbage_data();
    void removeGarbage();
    void removeGarbageFromBytesDropsInvalidUtf8();
    void removeGarbageNeverRunsTheEventLoop();
    void dollarAmount_data();
    void dollarAmount();
    void dollarAmountOfANumber_data();
    void dollarAmountOfANumber();
    void textToNumber_data();
    void textToNumber();
    void withoutThousandsSeparators_data();
    void withoutThousandsSeparators();
    void plainDecimalsReadExactly();
    void moneyTextReadsBackToTheSameAmount();
    void textEquality_data();
    void textEquality();
    void matcherAndKeyFollowTheEquality_data();
    void matcherAndKeyFollowTheEquality();
    void bytesAsQtWritesThem_data();
    void bytesAsQtWritesThem();
    void bytesOfRandomTextsAsQtWritesThem();
};

// The function accepts one whitelisted character and nothing else, so the empty text and two
// accepted letters both fail.
void TestTextFunctions::validDataCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("space") << QStringLiteral(" ") << true;
    QTest::newRow("exclamation mark") << QStringLiteral("!") << true;
    QTest::newRow("double quote") << QStringLiteral("\"") << false;
    QTest::newRow("hash") << QStringLiteral("#") << true;
    QTest::newRow("digit") << QStringLiteral("7") << true;
    QTest::newRow("at") << QStringLiteral("@") << true;
    QTest::newRow("capital") << QStringLiteral("Q") << true;
    QTest::newRow("small k") << QStringLiteral("k") << true;
    QTest::newRow("tilde") << QStringLiteral("~") << true;
    QTest::newRow("delete") << QStringLiteral("\x7f") << false;
    QTest::newRow("tab") << QStringLiteral("\t") << false;
    QTest::newRow("carriage return") << QStringLiteral("\r") << false;
    QTest::newRow("line feed") << QStringLiteral("\n") << false;
    // Beyond ASCII the list is selective: the no-break space and the inverted exclamation mark are
    // out, the inverted question mark is in.
    QTest::newRow("no-break space") << QString(QChar(0x00A0)) << false;
    QTest::newRow("inverted exclamation") << QString(QChar(0x00A1)) << false;
    QTest::newRow("inverted question") << QString(QChar(0x00BF)) << true;
    QTest::newRow("a grave") << QString(QChar(0x00E0)) << true;
    QTest::newRow("Y acute") << QString(QChar(0x00DD)) << true;
    QTest::newRow("n tilde") << QString(QChar(0x00F1)) << true;
    QTest::newRow("y diaeresis") << QString(QChar(0x00FF)) << true;
    // U+0178 lies past Latin-1 yet is accepted; the count test shows no accepted code point above
    // it, so it is the highest one.
    QTest::newRow("Y diaeresis (beyond Latin-1)") << QString(QChar(0x0178)) << true;
    QTest::newRow("c cedilla") << QString(QChar(0x00E7)) << false;
    QTest::newRow("a ring") << QString(QChar(0x00E5)) << false;
    QTest::newRow("o stroke") << QString(QChar(0x00F8)) << false;
    QTest::newRow("ae") << QString(QChar(0x00E6)) << false;
    QTest::newRow("sharp s") << QString(QChar(0x00DF)) << false;
    QTest::newRow("combining acute") << QString(QChar(0x0301)) << false;
    // The emoji is one code point but two UTF-16 units, so this text holds two QChars.
    QTest::newRow("emoji (two UTF-16 units)") << QString::fromUtf8("\xF0\x9F\x98\x80") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("two accepted characters") << QStringLiteral("ab") << false;
}

void TestTextFunctions::validDataCharacter()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isThisAValidDataCharacter(text), valid);
}

void TestTextFunctions::whitelistHoldsExactlyTheListedCharacters()
{
    // 94 printable ASCII characters, 50 letters with a diacritic and the
    // inverted question mark; nothing at all beyond U+0178.
    int ascii = 0, beyond = 0;
    // Scans every code point below 0x3000 and counts the accepted ones on each side of 0x80; an
    // accepted point above 0x178 fails and names its hex value.
    for (char32_t c = 0; c < 0x3000; ++c) {
        if (!isThisAValidDataCodePoint(c))
            continue;
        if (c < 0x80)
            ++ascii;
        else
            ++beyond;
        QVERIFY2(c <= 0x178, qPrintable(QString::number(uint(c), 16)));
    }
    QCOMPARE(ascii, 94);
    // The 51 beyond ASCII are the 50 accented letters and the inverted question mark.
    QCOMPARE(beyond, 51);
}

// Each row gives a text and what remains once every character the whitelist rejects is dropped;
// the kept characters keep their order.
void TestTextFunctions::removeGarbage_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("clean text unchanged") << QStringLiteral("12 Main St. #4, Apt (B)") << QStringLiteral("12 Main St. #4, Apt (B)");
    // Both characters of a CR LF pair go, since each is rejected on its own.
    QTest::newRow("tab, CR and LF removed")
        << QStringLiteral("a\tb\rc\nd\r\ne") << QStringLiteral("abcde");
    QTest::newRow("double quotes removed") << QStringLiteral("say \"hello\" now") << QStringLiteral("say hello now");
    QTest::newRow("Mueller") << QStringLiteral("Müller") << QStringLiteral("Müller");
    QTest::newRow("Sao Paulo") << QStringLiteral("São Paulo") << QStringLiteral("São Paulo");
    QTest::newRow("Anyo") << QStringLiteral("Año") << QStringLiteral("Año");
    QTest::newRow("Zoe") << QStringLiteral("Zoë") << QStringLiteral("Zoë");
    QTest::newRow("Que") << QStringLiteral("¿Qué?") << QStringLiteral("¿Qué?");
    QTest::newRow("Francoise loses the cedilla c") << QStringLiteral("Françoise") << QStringLiteral("Franoise");
    QTest::newRow("Orsted loses its O stroke") << QStringLiteral("Ørsted") << QStringLiteral("rsted");
    // The combining accent after e is dropped on its own and the plain e stays; nothing is joined
    // into an accented letter.
    QTest::newRow("combining mark removed, base kept")
        << QString(QStringLiteral("e") + QChar(0x0301) + QStringLiteral("x")) << QStringLiteral("ex");
    QTest::newRow("only rejected characters") << QStringLiteral("\t\"\n") << QString();
    // The emoji's two UTF-16 units go together, leaving neither half behind.
    QTest::newRow("emoji removed whole") << QString::fromUtf8("a\xF0\x9F\x98\x80z") << QStringLiteral("az");
}

void TestTextFunctions::removeGarbage()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The QString form and the UTF-8 byte form must give the same text for every row.
    QCOMPARE(removeGarbageCharacters(input), expected);
    // The byte form used on record fields gives the same text.
    const QByteArray utf8 = input.toUtf8();
    const std::string bytes = removeGarbageCharacters(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    QCOMPARE(QString::fromStdString(bytes), expected);
}

void TestTextFunctions::removeGarbageFromBytesDropsInvalidUtf8()
{
    // A stray Latin-1 byte, a lone continuation byte and a cut-off sequence.
    const std::string input = std::string("ab\xE9") + "c\x80" + "d\xC3";
    // Each byte that does not start or finish valid UTF-8 is dropped alone, and the ASCII letters
    // around it stay.
    QCOMPARE(removeGarbageCharacters(std::string_view(input)), std::string("abcd"));
}

void TestTextFunctions::removeGarbageNeverRunsTheEventLoop()
{
    int pumps = 0;
    // The hook counts pump calls; the 20000-character text, a quarter of it tabs, is cleaned down
    // to 15000 characters with no call at all.
    platform::EventPump::setPumpForTesting([&] { ++pumps; });
    const QString longText = QString(QStringLiteral("ab\tc")).repeated(5000);
    QCOMPARE(removeGarbageCharacters(longText).size(), 15000);
    platform::EventPump::setPumpForTesting(nullptr);
    QCOMPARE(pumps, 0);
}

// Each row gives input text and its money text with commas, from the false argument, and without,
// from true.
void TestTextFunctions::dollarAmount_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("withCommas");
    QTest::addColumn<QString>("withoutCommas");
    QTest::newRow("1234.5") << "1234.5" << "1,234.50" << "1234.50";
    QTest::newRow("-1234.5") << "-1234.5" << "-1,234.50" << "-1234.50";
    QTest::newRow("12") << "12" << "12.00" << "12.00";
    QTest::newRow("0.5") << "0.5" << "0.50" << "0.50";
    QTest::newRow("-0.75") << "-0.75" << "-0.75" << "-0.75";
    QTest::newRow("1234567.891") << "1234567.891" << "1,234,567.89" << "1234567.89";
    QTest::newRow("1000000") << "1000000" << "1,000,000.00" << "1000000.00";
    // 999.999 rounds up to 1000.00, and the rounding brings in a thousands comma: 1,000.00.
    QTest::newRow("999.999") << "999.999" << "1,000.00" << "1000.00";
    QTest::newRow("empty") << "" << "0.00" << "0.00";
    QTest::newRow("abc") << "abc" << "0.00" << "0.00";
    QTest::newRow("999") << "999" << "999.00" << "999.00";
    QTest::newRow("-1000") << "-1000" << "-1,000.00" << "-1000.00";
    QTest::newRow("-123456789.4") << "-123456789.4" << "-123,456,789.40" << "-123456789.40";
    // -0.001 rounds to zero and loses its sign.
    QTest::newRow("negative rounding to zero") << "-0.001" << "0.00" << "0.00";
    // Reading stops at the blank, so the words after the number are ignored.
    QTest::newRow("number then text") << "12.5 dollars" << "12.50" << "12.50";
    QTest::newRow("thousands commas are read") << "1,234.56" << "1,234.56" << "1234.56";
    QTest::newRow("money text with commas reads back") << "-1,234,567.89" << "-1,234,567.89" << "-1234567.89";
    // Two commas in a row end the number after the 1, giving 1.00.
    QTest::newRow("a comma not between digits ends it") << "1,,234.56" << "1.00" << "1.00";
}

void TestTextFunctions::dollarAmount()
{
    QFETCH(QString, input);
    QFETCH(QString, withCommas);
    QFETCH(QString, withoutCommas);
    QCOMPARE(convertToDollarAmount(input, false), withCommas);
    QCOMPARE(convertToDollarAmount(input, true), withoutCommas);
    const std::string bytes = input.toStdString();
    // The byte form is checked only in the form without commas.
    QCOMPARE(QString::fromStdString(convertToDollarAmount(std::string_view(bytes), true)), withoutCommas);
}

void TestTextFunctions::dollarAmountOfANumber_data()
{
    // Each row gives a number and its text in the four money forms listed in the column comments.
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("grouped");   // the totals on screen
    QTest::addColumn<QString>("plain");     // stored amounts
    QTest::addColumn<QString>("report");    // the report's column
    QTest::addColumn<QString>("total");     // a total with its dollar sign
    QTest::newRow("12.5") << 12.5 << "12.50" << "12.50" << "12.50" << "$12.50";
    // The dollar sign goes before the minus: $-98,765.43.
    QTest::newRow("negative thousands") << -98765.432 << "-98,765.43" << "-98765.43" << "-98765.43" << "$-98,765.43";
    // The report form drops the leading zero: 0 gives .00 and -0.5 gives -.50.
    QTest::newRow("zero") << 0.0 << "0.00" << "0.00" << ".00" << "$0.00";
    QTest::newRow("negative zero") << -0.0 << "0.00" << "0.00" << ".00" << "$0.00";
    QTest::newRow("negative half") << -0.5 << "-0.50" << "-0.50" << "-.50" << "$-0.50";
    QTest::newRow("rounds to zero: no sign") << -0.004 << "0.00" << "0.00" << ".00" << "$0.00";
    // Empty expected texts send this row to the branch at the top of the test body, since its
    // texts are too long to list.
    QTest::newRow("largest double, every digit")
        << std::numeric_limits<double>::max() << "" << "" << "" << "";
    // A total that ran past the largest double shows the same words in
    // every form, with no dollar sign: never 0.00, inf or nan.
    QTest::newRow("infinity") << inf << "too large to show" << "too large to show" << "too large to show"
                              << "too large to show";
    QTest::newRow("minus infinity") << -inf << "too large to show" << "too large to show" << "too large to show"
                                    << "too large to show";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "too large to show"
                                  << "too large to show" << "too large to show" << "too large to show";
}

void TestTextFunctions::dollarAmountOfANumber()
{
    QFETCH(double, amount);
    QFETCH(QString, grouped);
    QFETCH(QString, plain);
    QFETCH(QString, report);
    QFETCH(QString, total);
    if (grouped.isEmpty()) {
        // 309 whole digits: grouped by three, read back to the same double.
        const std::string p = formatMoney(amount, MoneyForm::Plain);
        // 309 whole digits, a point and two decimals make 312 characters; grouping adds a comma
        // before each group of three after the first, 309 / 3 - 1 = 102 commas.
        QCOMPARE(p.size(), std::size_t(309 + 3));
        QCOMPARE(formatMoney(amount, MoneyForm::Grouped).size(), std::size_t(309 + 102 + 3));
        QCOMPARE(formatMoney(amount, MoneyForm::Report), p);
        QCOMPARE(dollarText(amount), "$" + formatMoney(amount, MoneyForm::Grouped));
        // Reading either form back gives the same largest double, so every digit written is exact.
        QCOMPARE(GlobalModule::textToNumber(p), amount);
        QCOMPARE(GlobalModule::textToNumber(formatMoney(amount, MoneyForm::Grouped)), amount);
        return;
    }
    QCOMPARE(QString::fromStdString(formatMoney(amount, MoneyForm::Grouped)), grouped);
    QCOMPARE(QString::fromStdString(formatMoney(amount, MoneyForm::Plain)), plain);
    QCOMPARE(QString::fromStdString(formatMoney(amount, MoneyForm::Report)), report);
    QCOMPARE(QString::fromStdString(dollarText(amount)), total);
    // convertToDollarAmount on a number follows formatMoney: false gives the grouped form, true
    // the plain one.
    QCOMPARE(QString::fromStdString(convertToDollarAmount(amount, false)), grouped);
    QCOMPARE(QString::fromStdString(convertToDollarAmount(amount, true)), plain);
}

// Each row gives a text and the number read from its start; reading stops at the first character
// that cannot go on with the number, and a text with no number at its start reads as 0.
void TestTextFunctions::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("negative decimal") << "-3.5" << -3.5;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("leading blanks") << "  7" << 7.0;
    QTest::newRow("leading tab") << "\t8" << 8.0;
    QTest::newRow("no whole part") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("negative exponent") << "25E-1" << 2.5;
    // An e with no digits after it is not part of the number: 2e reads as 2.
    QTest::newRow("exponent without digits") << "2e" << 2.0;
    // A comma between two digits of the whole part is a thousands separator
    // and is skipped; any other comma ends the number where it stands.
    QTest::newRow("thousands comma") << "1,234" << 1234.0;
    QTest::newRow("money text with commas") << "1,000.00" << 1000.0;
    // Any comma between two whole-part digits is skipped, so 12,5 reads as 125, not 12.5.
    QTest::newRow("commas in any place between digits") << "12,5" << 125.0;
    QTest::newRow("negative, two commas") << "-1,234,567.5" << -1234567.5;
    QTest::newRow("after blanks and a plus sign") << "  +1,000" << 1000.0;
    QTest::newRow("thousands then exponent") << "1,000e3" << 1000000.0;
    QTest::newRow("two commas end it") << "1,,000" << 1.0;
    QTest::newRow("comma first: no number") << ",5" << 0.0;
    QTest::newRow("comma after the sign: no number") << "-,5" << 0.0;
    QTest::newRow("comma last") << "5," << 5.0;
    QTest::newRow("comma before the point") << "1,.5" << 1.0;
    QTest::newRow("comma in the fraction ends it") << "1.5,5" << 1.5;
    // 1e1 is read and the comma ends the exponent, giving 10.
    QTest::newRow("comma in the exponent ends it") << "1e1,0" << 10.0;
    QTest::newRow("a long text with commas, whole")
        << QStringLiteral("1,234").repeated(4) + QStringLiteral(".5") << 1234123412341234.5;
    QTest::newRow("count line") << "12 Orders:" << 12.0;
    QTest::newRow("unit after number") << "12.50 USD" << 12.5;
    QTest::newRow("lone minus") << "-" << 0.0;
    // A second sign leaves nothing the number can start with, so the result is 0.
    QTest::newRow("double sign") << "--1" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    // A value past what a double holds reads as 0, not as infinity.
    QTest::newRow("too large to hold") << "1e999" << 0.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
}

void TestTextFunctions::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The QString and the byte form must read the same value.
    QCOMPARE(GlobalModule::textToNumber(text), value);
    const std::string bytes = text.toStdString();
    QCOMPARE(GlobalModule::textToNumber(std::string_view(bytes)), value);
}

// The commas the reading skips, and no other, leave the text: what is left
// reads as the same number, has no separator left, and keeps every other
// character where it stood.
void TestTextFunctions::withoutThousandsSeparators_data()
{
    // end is where the scan of leading blanks, the sign and the whole-part digits with their
    // separators stops: 5 for 1,000.00, just before the point.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("without");
    QTest::addColumn<int>("end");   // where the separators end
    QTest::newRow("thousands comma") << "1,000.00" << "1000.00" << 5;
    QTest::newRow("between any two digits") << "12,5" << "125" << 4;
    QTest::newRow("two separators") << "-1,234,567.5" << "-1234567.5" << 10;
    QTest::newRow("after blanks and a sign") << " \t+1,000 USD" << " \t+1000 USD" << 8;
    QTest::newRow("comma in the fraction stays") << "1.5,5" << "1.5,5" << 1;
    QTest::newRow("comma first stays") << ",50" << ",50" << 0;
    QTest::newRow("comma after the sign stays") << "-,5" << "-,5" << 1;
    QTest::newRow("two commas stay") << "1,,000" << "1,,000" << 1;
    QTest::newRow("comma last stays") << "5," << "5," << 1;
    QTest::newRow("comma before the point stays") << "1,.5" << "1,.5" << 1;
    QTest::newRow("separators, then a comma that stays") << "1,000,.5" << "1000,.5" << 5;
    QTest::newRow("comma in the exponent stays") << "1,0e1,0" << "10e1,0" << 3;
    QTest::newRow("after the number, commas stay") << "7 of 1,000" << "7 of 1,000" << 1;
    QTest::newRow("no number") << "a,1" << "a,1" << 0;
    QTest::newRow("a long text, whole part and all")
        << QStringLiteral("1,234").repeated(4) + QStringLiteral(".5,") + QStringLiteral("9,9").repeated(3)
        << QStringLiteral("1234").repeated(4) + QStringLiteral(".5,") + QStringLiteral("9,9").repeated(3) << 20;
}

void TestTextFunctions::withoutThousandsSeparators()
{
    QFETCH(QString, text);
    QFETCH(QString, without);
    QFETCH(int, end);
    const std::string bytes = text.toStdString();
    // thousandsSeparatorsEnd reports that offset; no comma past it is removed.
    QCOMPARE(thousandsSeparatorsEnd(bytes), std::size_t(end));
    const std::string result = GlobalModule::withoutThousandsSeparators(bytes);
    QCOMPARE(QString::fromStdString(result), without);
    // Removing the separators must not change the number read, and a second pass must change
    // nothing.
    QCOMPARE(GlobalModule::textToNumber(std::string_view(result)), GlobalModule::textToNumber(std::string_view(bytes)));
    QCOMPARE(GlobalModule::withoutThousandsSeparators(result), result);
}

// Plain decimals are read on a quick path: it must give the very double that
// reading the text as a decimal number gives, to the last bit.
void TestTextFunctions::plainDecimalsReadExactly()
{
    // A fixed seed gives the same random texts on every run.
    std::mt19937_64 random(20261214);
    // The difference, or "" when the two reads agree.
    auto mismatch = [](const std::string& text) {
        double expected = 0;
        // std::from_chars gives the reference value, and memcmp compares the two doubles bit by
        // bit, so even a last-bit difference fails.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const double got = GlobalModule::textToNumber(std::string_view(text));
        if (std::memcmp(&got, &expected, sizeof got) == 0)
            return QString();
        return QStringLiteral("%1 read as %2, not %3")
            .arg(QString::fromStdString(text))
            .arg(got, 0, 'g', 17)
            .arg(expected, 0, 'g', 17);
    };
    // Three texts at fifteen digits, then every amount from 0.00 to 1999.99 in cents, 1205 written
    // as 12.05, then random texts of 1 to 15 digits with a point anywhere, first and last
    // included.
    std::vector<std::string> texts{"999999999999999", "0.000000000000001", "99999999999999.9"};
    for (int cents = 0; cents < 200000; ++cents)
        texts.push_back(std::to_string(cents / 100) + (cents % 100 < 10 ? ".0" : ".") + std::to_string(cents % 100));
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + int(random() % 15);
        std::string text;
        for (int d = 0; d < digits; ++d)
            text += char('0' + random() % 10);
        text.insert(random() % (text.size() + 1), 1, '.');
        texts.push_back(std::move(text));
    }
    for (const std::string& text : texts) {
        const QString difference = mismatch(text);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void TestTextFunctions::moneyTextReadsBackToTheSameAmount()
{
    // Each amount's plain money text must read back to a number whose plain text is the same, and
    // that number must lie within half a cent of the amount.
    const double amounts[] = {0, 0.01, 0.1, 1.05, 12.5, 999.99, 1234567.89, -0.07, -1234.5, 98765432.1};
    for (double amount : amounts) {
        const std::string text = convertToDollarAmount(amount, true);
        QCOMPARE(convertToDollarAmount(GlobalModule::textToNumber(text), true), text);
        QVERIFY(qAbs(GlobalModule::textToNumber(text) - amount) < 0.005 + 1e-9);
    }
}

// Pairs of byte texts and whether they are equal; the test checks both orders, so the equality
// must give the same answer either way.
void TestTextFunctions::textEquality_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << QByteArray("Travel") << QByteArray("Travel") << true;
    QTest::newRow("letter case ignored") << QByteArray("Travel") << QByteArray("tRAVEL") << true;
    QTest::newRow("letter case ignored, A to Z")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << QByteArray("abcdefghijklmnopqrstuvwxyz") << true;
    // Blanks count: nothing is trimmed.
    QTest::newRow("trailing blank differs") << QByteArray("Travel") << QByteArray("Travel ") << false;
    QTest::newRow("no partial match") << QByteArray("Trav") << QByteArray("Travel") << false;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
    QTest::newRow("empty and text") << QByteArray() << QByteArray("x") << false;
    QTest::newRow("accented letter case") << QByteArray("M\xC3\x9CLLER") << QByteArray("m\xC3\xBCller") << true;
    QTest::newRow("accent differs") << QByteArray("Muller") << QByteArray("M\xC3\xBCller") << false;
    // Bytes that are not UTF-8 still compare; ASCII letters beside them match in any case, and
    // differing invalid bytes make the texts differ.
    QTest::newRow("invalid UTF-8 equal bytes") << QByteArray("a\xE9") << QByteArray("a\xE9") << true;
    QTest::newRow("invalid UTF-8, ASCII case") << QByteArray("A\xE9") << QByteArray("a\xE9") << true;
    QTest::newRow("different invalid bytes") << QByteArray("a\xE9") << QByteArray("a\xE8") << false;
}

void TestTextFunctions::textEquality()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);
    const std::string_view va(a.constData(), std::size_t(a.size()));
    const std::string_view vb(b.constData(), std::size_t(b.size()));
    QCOMPARE(textEquals(va, vb), equal);
    QCOMPARE(textEquals(vb, va), equal);
}

// The matcher of one text and the keys of texts give the text equality's
// answer: texts without letters (years, months) compared byte for byte,
// others through the equality; equal texts always share a key.
void TestTextFunctions::matcherAndKeyFollowTheEquality_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("a year") << QByteArray("2019") << QByteArray("2019") << true;
    QTest::newRow("another year") << QByteArray("2019") << QByteArray("2018") << false;
    // Texts of digits only are compared byte for byte, so 1 and 01 differ.
    QTest::newRow("a month of one digit") << QByteArray("1") << QByteArray("01") << false;
    QTest::newRow("a blank after a month") << QByteArray("01") << QByteArray("01 ") << false;
    QTest::newRow("full-width digits are no digits") << QByteArray("\xEF\xBC\x92\xEF\xBC\x90") << QByteArray("20")
                                                     << false;
    QTest::newRow("not UTF-8 against digits") << QByteArray("2\xE9") << QByteArray("2") << false;
    QTest::newRow("letters, case ignored") << QByteArray("Q1") << QByteArray("q1") << true;
    QTest::newRow("a sign that folds to a letter") << QByteArray("\xE2\x84\xAA") << QByteArray("k") << true;
    QTest::newRow("accented letter case") << QByteArray("M\xC3\x9CLLER") << QByteArray("m\xC3\xBCller") << true;
    QTest::newRow("invalid UTF-8, ASCII case") << QByteArray("A\xE9") << QByteArray("a\xE9") << true;
    QTest::newRow("empty") << QByteArray() << QByteArray() << true;
}

void TestTextFunctions::matcherAndKeyFollowTheEquality()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);
    const std::string_view va(a.constData(), std::size_t(a.size()));
    const std::string_view vb(b.constData(), std::size_t(b.size()));
    QCOMPARE(textEquals(va, vb), equal);
    // The matcher is built from one text and tried on the other, in both directions.
    QCOMPARE(GlobalModule::TextEqualsMatcher(va).matches(vb), equal);
    QCOMPARE(GlobalModule::TextEqualsMatcher(vb).matches(va), equal);
    // Equal texts must share a key and its hash; for the unequal rows the keys must differ, so a
    // key picks out exactly its texts here.
    if (equal) {
        QCOMPARE(GlobalModule::textKey(va), GlobalModule::textKey(vb));
        QCOMPARE(GlobalModule::textKeyHash(va), GlobalModule::textKeyHash(vb));
    } else {
        QVERIFY(GlobalModule::textKey(va) != GlobalModule::textKey(vb));
    }
}

// A text is stored as the UTF-8 that QString::toUtf8() gives, byte for byte
// (toBytes writes it itself, in one pass, for fields of megabytes).
void TestTextFunctions::bytesAsQtWritesThem_data()
{
    // Each row's text is converted by toBytes and must match QString::toUtf8 byte for byte.
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII with controls") << QStringLiteral("Invoice\t42\r\n\u0001\u007f");
    QTest::newRow("two-byte characters after ASCII") << QStringLiteral("Müller, Ærø \u07ff");
    QTest::newRow("three-byte characters first") << QStringLiteral("\u0800中文\uffff\ufeffend");
    QTest::newRow("a surrogate pair") << QStringLiteral("a😀b𝄞");
    // Lone surrogates, with no UTF-8 form of their own, must come out exactly as toUtf8 writes
    // them.
    QTest::newRow("a lone high surrogate at the end") << QStringLiteral("ab") + QChar(0xd800);
    QTest::newRow("a lone low surrogate") << QStringLiteral("a") + QChar(0xdc00) + QStringLiteral("b");
    QTest::newRow("two high surrogates, then a low one")
        << QStringLiteral("x") + QChar(0xdbff) + QChar(0xdbff) + QChar(0xdfff);
    QTest::newRow("a long ASCII run, then one character beyond it")
        << QString(100000, QLatin1Char('a')) + QStringLiteral("é");
    // ASCII is written eight units at a time: characters beyond it on
    // either side of such a block, and runs that end within one.
    QTest::newRow("beyond ASCII at the 8th, 9th and 17th unit")
        << QStringLiteral("abcdefgé") + QStringLiteral("ü") + QStringLiteral("1234567") + QStringLiteral("中x");
    QTest::newRow("a pair and a lone surrogate between runs of eight")
        << QStringLiteral("abcdefgh😀abcdefgh") + QChar(0xdc00) + QStringLiteral("abcdefghi") + QChar(0xd800);
}

void TestTextFunctions::bytesAsQtWritesThem()
{
    QFETCH(QString, text);
    const QByteArray qt = text.toUtf8();
    QCOMPARE(toBytes(text), std::string(qt.constData(), std::size_t(qt.size())));
}

void TestTextFunctions::bytesOfRandomTextsAsQtWritesThem()
{
    // Each text is drawn from these units, so random picks place surrogates alone, in pairs and in
    // the wrong order, beside ASCII, a line feed and a zero unit.
    const char16_t units[] = {u'a', 0x7f, 0x80, 0x7ff, 0x800, 0xd7ff, 0xd800, 0xdbff,
                              0xdc00, 0xdfff, 0xe000, 0xfffd, 0xffff, u'\n', 0};
    // A fixed seed makes the texts the same on every run.
    QRandomGenerator random(20261215);
    for (int n = 0; n < 20000; ++n) {
        // Short texts of any units, and longer ones mostly of ASCII.
        const bool mostlyAscii = n % 2 == 1;
        QString text;
        // Odd rounds make up to 59 units, seven in eight of them a; even rounds make up to 13
        // units, all from the list; a length of 0 gives the empty text.
        for (int k = random.bounded(mostlyAscii ? 60 : 14); k > 0; --k) {
            if (mostlyAscii && random.bounded(8) != 0)
                text += QLatin1Char('a');
            else
                text += QChar(units[random.bounded(int(std::size(units)))]);
        }
        const QByteArray qt = text.toUtf8();
        QCOMPARE(toBytes(text), std::string(qt.constData(), std::size_t(qt.size())));
    }
}

QTEST_GUILESS_MAIN(TestTextFunctions)
#include "tst_textfunctions.moc"
