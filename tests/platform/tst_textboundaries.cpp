// Where the edit field's moves stop (textboundaries) is where Qt's text
// layout stops when it lays out the whole text as the line edit shows it
// (control characters as spaces). Every answer of the character and word
// moves, and the ends of the word a double-click selects, are compared with
// that layout's: on named texts that show the hard places (long clusters
// whose meaning hangs on what came before, a word of 200,000 letters, words
// at both ends of a long text, marks after spaces and separators,
// right-to-left text, an embedding opened far before a joiner) and on
// seeded random texts with long words.
#include "platform/textboundaries.h"

#include <QList>
#include <QRandomGenerator>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

class TestTextBoundaries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namedTexts_data();
    void namedTexts();
    void randomTexts_data();
    void randomTexts();
    void shownText();
};

namespace {

namespace tb = platform::textboundaries;

// The answers of a layout of the whole shown text.
struct Whole {
    QString text;
    QTextLayout layout;
    explicit Whole(const QString& t) : text(t), layout(tb::shown(t)) {}
    qsizetype next(qsizetype pos, QTextLayout::CursorMode mode)
    {
        return layout.nextCursorPosition(int(pos), mode);
    }
    qsizetype previous(qsizetype pos, QTextLayout::CursorMode mode)
    {
        return layout.previousCursorPosition(int(pos), mode);
    }
    // What a double-click at pos selects in Qt's line edit: from the word
    // move back from just after pos to the word move forward from pos, less
    // the white space that ends it.
    std::pair<qsizetype, qsizetype> word(qsizetype pos)
    {
        const qsizetype start = previous(std::min(pos + 1, text.size()), QTextLayout::SkipWords);
        qsizetype end = next(pos, QTextLayout::SkipWords);
        while (end > pos && text.at(end - 1).isSpace())
            --end;
        return {start, end};
    }
};

QString described(const QString& text, qsizetype pos, const char* what, qsizetype ours, qsizetype layouts)
{
    const QString near = text.mid(std::max<qsizetype>(0, pos - 8), 16);
    QString codes;
    for (QChar c : near)
        codes += QString::number(c.unicode(), 16) + QLatin1Char(' ');
    return QStringLiteral("%1 at %2 of %3 (near: %4): ours %5, the layout's %6")
        .arg(QLatin1String(what))
        .arg(pos)
        .arg(text.size())
        .arg(codes.trimmed())
        .arg(ours)
        .arg(layouts);
}

// The first answer, at the given positions (every position if none is
// given), that differs from the whole layout's; empty if none does.
QString firstDifference(const QString& text, QList<qsizetype> positions)
{
    if (positions.isEmpty())
        for (qsizetype pos = 0; pos <= text.size(); ++pos)
            positions.append(pos);
    Whole whole(text);
    for (qsizetype pos : positions) {
        pos = std::clamp<qsizetype>(pos, 0, text.size());
        const struct {
            const char* what;
            qsizetype ours;
            qsizetype layouts;
        } answers[] = {
            {"nextCharacter", tb::nextCharacter(text, pos), whole.next(pos, QTextLayout::SkipCharacters)},
            {"previousCharacter", tb::previousCharacter(text, pos), whole.previous(pos, QTextLayout::SkipCharacters)},
            {"nextWord", tb::nextWord(text, pos), whole.next(pos, QTextLayout::SkipWords)},
            {"previousWord", tb::previousWord(text, pos), whole.previous(pos, QTextLayout::SkipWords)},
            {"wordAt's start", tb::wordAt(text, pos).first, whole.word(pos).first},
            {"wordAt's end", tb::wordAt(text, pos).second, whole.word(pos).second},
        };
        for (const auto& a : answers)
            if (a.ours != a.layouts)
                return described(text, pos, a.what, a.ours, a.layouts);
    }
    return {};
}

// The positions within reach of each of the given ones.
QList<qsizetype> around(std::initializer_list<qsizetype> points, qsizetype reach)
{
    QList<qsizetype> positions;
    for (qsizetype p : points)
        for (qsizetype q = p - reach; q <= p + reach; ++q)
            positions.append(q);
    return positions;
}

// Ordinary words and punctuation, as many characters as asked for.
QString prose(qsizetype length)
{
    QString s;
    while (s.size() < length)
        s += QStringLiteral("Lorem ipsum, dolor sit amet; consectetur (adipiscing) elit. ");
    s.truncate(length);
    return s;
}

QString repeated(const QString& piece, qsizetype times)
{
    QString s;
    for (qsizetype k = 0; k < times; ++k)
        s += piece;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(QList<qsizetype>)

void TestTextBoundaries::namedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("positions"); // none: every position

    QTest::newRow("words, separators and white space")
        << QStringLiteral("hello world  a.b ..a.. a . b x_y 1,000.00 \"q\" (p) [r]{s}<t> ~!@#$%^&*-+=|\\/?;:'` end.")
        << QList<qsizetype>{};
    // A mark after a space or a separator clusters with it for the arrow
    // keys, but a word move treats it as a word character of its own.
    QTest::newRow("marks after spaces and separators")
        << QStringLiteral("a \u0301b .\u0301c\t\u0308d,\u0301\u0301e \u200d\u200df -\u20e3g \u0301\u0301 h") << QList<qsizetype>{};
    QTest::newRow("white space of every kind, control characters")
        << QStringLiteral("a\tb\u0001\u0002c\u2028d\u2029e \u0085f\u00a0g\u1680h\u2000\u200ai\u202fj\u205fk\u3000l\r\nm"
                          "\u001f n\u007fo\u200bp\ufeffq\u00adr\u3001s\u00bft")
        << QList<qsizetype>{};
    QTest::newRow("surrogate pairs, emoji, modifiers, a lone surrogate")
        << QStringLiteral("ab😀cd 😀😀 x😀, 👍🏽👍🏽 🇫🇷🇩🇪 a\U0001F600\u0301 ") + QChar(0xd800) + QStringLiteral("x")
               + QChar(0xdc00) + QStringLiteral("😀.")
        << QList<qsizetype>{};
    {
        // One cluster of 304 units: emoji with skin tones joined by
        // zero-width joiners.
        QString text = QStringLiteral("ab 👩🏽") + repeated(QStringLiteral("\u200d👩🏽"), 60) + QStringLiteral(" cd");
        QTest::newRow("a zero-width-joined emoji sequence of 304 units") << text << QList<qsizetype>{};
        text = prose(2000) + QStringLiteral("👩🏽") + repeated(QStringLiteral("\u200d👩🏽"), 60) + prose(500);
        QTest::newRow("the same sequence in a long text") << text << around({2000, 2304}, 40);
        // A joiner joins the emoji after it to the emoji before it across
        // any number of marks between.
        text = prose(1000) + QStringLiteral("😀") + QString(600, QChar(0x0301)) + QStringLiteral("\u200d😀 x");
        QTest::newRow("an emoji, 600 marks and a joiner before another emoji") << text << around({1000, 1602, 1605}, 4);
    }
    {
        // Regional indicators pair up from the start of their run: the last
        // of an odd run stands alone, however long the run.
        const QString flags = repeated(QStringLiteral("🇫"), 301);
        QTest::newRow("301 regional indicators after a short text")
            << QStringLiteral("Flags: ") + flags + QStringLiteral(" and words") << QList<qsizetype>{};
        const QString text = prose(1000) + flags + QStringLiteral("x") + flags + flags + prose(50);
        QList<qsizetype> positions;
        for (qsizetype pos = 990; pos <= text.size(); ++pos)
            positions.append(pos);
        QTest::newRow("runs of 301 and 602 regional indicators after a long text") << text << positions;
    }
    {
        const QString text = QStringLiteral("ab cd, ef\tgh ") + prose(20000) + QStringLiteral(" ij.kl mn op");
        QTest::newRow("short words at both ends of a long text")
            << text << around({0, 10000, text.size()}, 30);
        const QString longWords = QString(3000, QLatin1Char('x')) + QStringLiteral(". ") + prose(20000)
                                  + QStringLiteral(" ,") + QString(3000, QLatin1Char('y'));
        QTest::newRow("long words at both ends of a long text")
            << longWords << around({0, 1500, 3000, longWords.size() - 3000, longWords.size() - 1500, longWords.size()}, 4);
    }
    {
        const qsizetype n = 200000;
        QTest::newRow("a word of 200,000 letters")
            << QStringLiteral("ab cd ") + QString(n, QLatin1Char('w')) + QStringLiteral(" ef gh")
            << around({0, 6, 6 + n / 2, 6 + n, 12 + n}, 3);
        QTest::newRow("a run of 200,000 separators")
            << QStringLiteral("ab cd ") + QString(n, QLatin1Char('.')) + QStringLiteral(" ef gh")
            << around({0, 6, 6 + n / 2, 6 + n, 12 + n}, 3);
        QTest::newRow("a run of 200,000 spaces")
            << QStringLiteral("ab cd") + QString(n, QLatin1Char(' ')) + QStringLiteral("ef gh")
            << around({0, 5, 5 + n / 2, 5 + n, 10 + n}, 3);
        QTest::newRow("a word of 200,000 marks after a space")
            << QStringLiteral("ab ") + QString(n, QChar(0x0301)) + QStringLiteral(" cd") << around({0, 3, 3 + n / 2, 3 + n, 6 + n}, 3);
    }
    QTest::newRow("right to left, with marks, digits and Latin")
        << QStringLiteral("שָׁלוֹם, עוֹלָם! مَرْحَبًا بِالْعَالَمِ (123) abc ־ עוד.") << QList<qsizetype>{};
    {
        const QString text = QStringLiteral("שלום ") + QString(5000, QChar(0x05e9)) + QStringLiteral(", عالم ")
                             + QString(5000, QChar(0x0639)) + QStringLiteral("\u064e סוף.");
        QTest::newRow("long right-to-left words near both ends")
            << text << around({0, 5, 2500, 5005, 5012, 10012, text.size()}, 4);
    }
    QTest::newRow("Thai, Devanagari, Hangul syllables and jamo, CJK, kana")
        << QStringLiteral("ภาษาไทย กำลัง 😀ก นมัสเต नमस्ते क्षत्रिय 한국어 \u1100\u1161\u11a8 中文字 かな カナ")
        << QList<qsizetype>{};
    {
        // Digits, spaces and emoji take the script of the letters before
        // them, and Thai clusters them otherwise: a space does not take a
        // Thai vowel sign after it, and an emoji splits in two.
        const QString digits = repeated(QStringLiteral("12 "), 200);
        const QString latin = QStringLiteral("abc ") + digits + QStringLiteral("\u0e31 x");
        QTest::newRow("a Thai vowel sign after Latin letters, digits and a space")
            << latin << around({latin.size() - 3}, 4);
        const QString thai = QStringLiteral("ภาษา ") + digits + QStringLiteral("🏽 x");
        QTest::newRow("an emoji after Thai letters, digits and a space") << thai << around({thai.size() - 4}, 4);
    }
    {
        // The first letter of the text sets its direction, which sets the
        // level of a joiner at the very end, and with it where the last
        // cluster splits.
        const QString text = QStringLiteral("\u05d0") + prose(3000) + QStringLiteral("ab\u0915\u200d");
        QTest::newRow("a Hebrew letter long before a joiner at the end") << text << around({text.size()}, 4);
    }
    {
        // An embedding opened at the start sets the level of a joiner at the
        // very end, and with it where the last cluster splits.
        const QString text = QStringLiteral("\u202b") + prose(3000) + QStringLiteral("ab\u0915\u200d");
        QTest::newRow("an embedding opened long before a joiner at the end") << text << around({text.size()}, 4);
    }
}

void TestTextBoundaries::namedTexts()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, positions);
    const QString difference = firstDifference(text, positions);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestTextBoundaries::randomTexts_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("longestWord");
    QTest::newRow("short words, seed 1") << 1u << 3000 << 12;
    QTest::newRow("words of up to 1,500 letters, seed 2") << 2u << 8000 << 1500;
    QTest::newRow("words of up to 5,000 letters, seed 3") << 3u << 12000 << 5000;
    QTest::newRow("pieces packed together, seed 4") << 4u << 3000 << 1;
}

void TestTextBoundaries::randomTexts()
{
    QFETCH(quint32, seed);
    QFETCH(int, length);
    QFETCH(int, longestWord);
    // Pieces of every kind the classes and clusters tell apart.
    static const QStringList pieces = {
        // every separator, the underscore, digits
        QStringLiteral("!\"#$%&'()*+,-./"), QStringLiteral(":;<=>?@"), QStringLiteral("[\\]^`{|}~"), QStringLiteral("_"),
        QStringLiteral("1,000.00"),
        // white space of several kinds, control characters
        QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\u00a0"), QStringLiteral("\u3000"),
        QStringLiteral("\u2003"), QStringLiteral("\u0085"), QStringLiteral("\u2028"), QStringLiteral("\u0001"),
        QStringLiteral("\r\n"), QStringLiteral("\u007f"),
        // marks, joiners, emoji, modifiers, regional indicators
        QStringLiteral("\u0301"), QStringLiteral("e\u0301\u0308"), QStringLiteral("\u200d"), QStringLiteral("\u200c"),
        QStringLiteral("😀"), QStringLiteral("👍🏽"), QStringLiteral("🏽"), QStringLiteral("👩\u200d👩\u200d👧"),
        QStringLiteral("🇫"), QStringLiteral("🇫🇷🇫"), QStringLiteral("\u2764\ufe0f"), QStringLiteral("1\ufe0f\u20e3"),
        // Hangul jamo and syllables, Hebrew, Arabic, CJK, Thai, Devanagari
        QStringLiteral("\u1100\u1161\u11a8"), QStringLiteral("\u1100"), QStringLiteral("\u11a8"), QStringLiteral("한"),
        QStringLiteral("שָׁלוֹם"), QStringLiteral("ש"), QStringLiteral("مَرْحَبًا"), QStringLiteral("\u064e"),
        QStringLiteral("中文"), QStringLiteral("ภาษา"), QStringLiteral("\u0e31"), QStringLiteral("क्ष"),
        QStringLiteral("\u093f")};
    QRandomGenerator random(seed);
    QString text;
    while (text.size() < length) {
        if (random.bounded(3) == 0) {
            text += pieces.at(random.bounded(int(pieces.size())));
        } else {
            // A word: one letter repeated, from several scripts.
            static const char16_t letters[] = {u'a', u'z', u'Q', 0x05d0, 0x0628, 0x4e2d, 0x0e01, 0x00e9};
            text += QString(1 + random.bounded(longestWord), QChar(letters[random.bounded(int(std::size(letters)))]));
        }
    }
    QList<qsizetype> positions = {0, text.size()};
    for (int k = 0; k < 600; ++k)
        positions.append(random.bounded(int(text.size()) + 1));
    const QString difference = firstDifference(text, positions);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The line edit shows every control character but the tab as a space, and
// line and paragraph separators too; nothing else changes.
void TestTextBoundaries::shownText()
{
    QString text;
    for (char16_t c = 0; c < 0x20; ++c)
        text += QChar(c);
    text += QStringLiteral("\u2028\u2029\u007f\u00a0x");
    QString expected(0x20, QLatin1Char(' '));
    expected[9] = QLatin1Char('\t');
    expected += QStringLiteral("  \u007f\u00a0x");
    QCOMPARE(tb::shown(text), expected);
}

QTEST_MAIN(TestTextBoundaries)
#include "tst_textboundaries.moc"
