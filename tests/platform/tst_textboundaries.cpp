// Where the edit field's moves stop (textboundaries) is where Qt's text
// layout stops when it lays out the whole text as the line edit shows it
// (control characters as spaces). The functions lay out only a window
// around the position, grown until the answer lies well inside it; on
// random texts with words far longer than the first window, and with
// control characters, surrogate pairs, combining marks and right-to-left
// letters, every answer is the whole layout's.
#include "platform/textboundaries.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextLayout>

class TestTextBoundaries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAsTheWholeLayout_data();
    void sameAsTheWholeLayout();
    void shownText();
};

namespace {

struct Whole {
    QTextLayout layout;
    explicit Whole(const QString& text) : layout(platform::textboundaries::shown(text)) {}
    qsizetype next(qsizetype pos, QTextLayout::CursorMode mode) { return layout.nextCursorPosition(int(pos), mode); }
    qsizetype previous(qsizetype pos, QTextLayout::CursorMode mode)
    {
        return layout.previousCursorPosition(int(pos), mode);
    }
};

} // namespace

void TestTextBoundaries::sameAsTheWholeLayout_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("longestWord");
    QTest::newRow("short words, seed 1") << 1u << 2000 << 12;
    QTest::newRow("words longer than the first window, seed 2") << 2u << 6000 << 1500;
    QTest::newRow("one word of 5,000 letters, seed 3") << 3u << 5200 << 5000;
}

void TestTextBoundaries::sameAsTheWholeLayout()
{
    QFETCH(quint32, seed);
    QFETCH(int, length);
    QFETCH(int, longestWord);
    namespace tb = platform::textboundaries;
    QRandomGenerator random(seed);
    const QStringList pieces = {QStringLiteral(" "),  QStringLiteral(", "), QStringLiteral("a\u0001b"),
                                QStringLiteral("\t"), QStringLiteral("😀"), QStringLiteral("e\u0301"),
                                QStringLiteral("שלום"), QStringLiteral("1,000.00"), QStringLiteral("\u2028"),
                                QStringLiteral("a-b"), QStringLiteral("\""), QStringLiteral("中文")};
    QString text;
    while (text.size() < length) {
        if (random.bounded(3) == 0)
            text += pieces.at(random.bounded(int(pieces.size())));
        else
            text += QString(1 + random.bounded(longestWord), QChar(u'a' + random.bounded(26)));
    }
    Whole whole(text);
    for (int k = 0; k < 400; ++k) {
        const qsizetype pos = random.bounded(int(text.size()) + 1);
        QCOMPARE(tb::nextWord(text, pos), whole.next(pos, QTextLayout::SkipWords));
        QCOMPARE(tb::previousWord(text, pos), whole.previous(pos, QTextLayout::SkipWords));
        QCOMPARE(tb::nextCharacter(text, pos), whole.next(pos, QTextLayout::SkipCharacters));
        QCOMPARE(tb::previousCharacter(text, pos), whole.previous(pos, QTextLayout::SkipCharacters));
    }
    // The ends of the text.
    QCOMPARE(tb::nextWord(text, text.size()), text.size());
    QCOMPARE(tb::previousWord(text, 0), qsizetype(0));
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
    QCOMPARE(platform::textboundaries::shown(text), expected);
}

QTEST_MAIN(TestTextBoundaries)
#include "tst_textboundaries.moc"
