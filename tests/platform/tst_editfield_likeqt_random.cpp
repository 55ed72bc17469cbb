// The edit field edits as Qt's own line edit does: seeded random runs of
// keys and mouse actions over texts of every kind, on Qt's line edit and on
// the three fields of likeqtfields.h, compared after every step.
#include "platform/editfield.h"
#include "support/editscript.h"
#include "support/likeqtfields.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTest>

using namespace likeqt;

// Builds a text from a fixed word list with a seeded generator, starts a Fields object on it at a
// random caret position, then sends it 300 random steps: typed words, click or shiftclick, dclick
// or tclick, drag, and editing keys. The data rows vary the seed, the text length, the clean flag
// given to Fields and whether control characters join the words. The run stops at the first failed
// step and logs its seed and step number, so any failure can be replayed from its row alone.
class TestEditFieldLikeQtRandom : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seededRandomRun_data();
    void seededRandomRun();
};

void TestEditFieldLikeQtRandom::seededRandomRun_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("clean");
    QTest::addColumn<bool>("controls");   // words hold control characters too
    QTest::newRow("short text, seed 1") << 1u << 60 << false << false;
    QTest::newRow("short text, seed 2, cleaned") << 2u << 60 << true << false;
    QTest::newRow("300 characters, seed 3") << 3u << 300 << false << false;
    QTest::newRow("3,000 characters, seed 4") << 4u << 3000 << false << false;
    QTest::newRow("3,000 characters, seed 5, cleaned") << 5u << 3000 << true << false;
    // Words are added whole until the length is reached, so this text ends at most one word and a
    // space past kLaidOutWholeUpTo - 20, and can end on either side of that constant.
    QTest::newRow("near 16,384, seed 6") << 6u << platform::EditField::kLaidOutWholeUpTo - 20 << false << false;
    QTest::newRow("control characters, seed 7") << 7u << 60 << false << true;
    QTest::newRow("control characters, 300, seed 8") << 8u << 300 << false << true;
    QTest::newRow("control characters, 3,000, seed 9, cleaned") << 9u << 3000 << true << true;
}

void TestEditFieldLikeQtRandom::seededRandomRun()
{
    QFETCH(quint32, seed);
    QFETCH(int, length);
    QFETCH(bool, clean);
    QFETCH(bool, controls);
    // Every draw below comes from this one generator in a fixed order, so adding, removing or
    // reordering a bounded() call changes every seeded run.
    QRandomGenerator random(seed);
    QStringList words = {QStringLiteral("alpha"),    QStringLiteral("be"),       QStringLiteral("Müller,"),
                               QStringLiteral("\"quoted\""), QStringLiteral("tab\there"), QStringLiteral("中文"),
                               QStringLiteral("😀"),         QStringLiteral("a𝄞b"),      QStringLiteral("שלום"),
                               QStringLiteral("مرحبا"),      QStringLiteral("e\u0301"),  QStringLiteral("..."),
                               QStringLiteral("1,000.00"),   QStringLiteral("a-b"),      QStringLiteral("über")};
    if (controls) {
        // Every control character from U+0001 to U+001F, alone, inside a
        // word and between words, as a file may hold them.
        for (char16_t c = 1; c < 0x20; ++c) {
            // Three words per control character, 31 characters, so 93 words join the 15 plain
            // ones.
            words << QString(QChar(c)) << QStringLiteral("w") + QChar(c) + QStringLiteral("z")
                  << QStringLiteral("end. ") + QChar(c);
        }
    }
    QString text;
    // With length 60 the loop stops at the first size of 60 or more, so the text may run a few
    // characters past it.
    while (text.size() < length)
        text += words.at(random.bounded(int(words.size()))) + QLatin1Char(' ');
    // bounded(size + 1) gives 0 to size, so the caret can also start after the last character.
    Fields fields(text, random.bounded(int(text.size()) + 1), clean);

    const QStringList keys = {"Left",       "Right",      "Shift+Left",       "Shift+Right",  "Ctrl+Left",
                              "Ctrl+Right", "Shift+Ctrl+Left", "Shift+Ctrl+Right", "Home",   "End",
                              "Shift+Home", "Shift+End",  "Backspace",        "Del",          "Ctrl+Del",
                              "Ctrl+Backspace", "Ctrl+Z", "Ctrl+Shift+Z",     "Ctrl+Y",       "Ctrl+A",
                              "Ctrl+C",     "Ctrl+X",     "Ctrl+V"};
    // The same string is handed to every step of the run.
    QString clipboard = QStringLiteral("«clipboard»");
    for (int n = 0; n < 300; ++n) {
        QString step;
        // bounded(198) gives 0 to 197, so x runs from 1 to 198; it is drawn on every step, even by
        // keys, which keeps the sequence of draws the same for every kind of step.
        const int x = 1 + random.bounded(198);
        // Cases 0 to 3 each come one time in ten; the default, a key, comes six times in ten.
        switch (random.bounded(10)) {
        case 0:
            step = QStringLiteral("type:") + words.at(random.bounded(int(words.size())));
            break;
        case 1:
            step = random.bounded(2) ? QStringLiteral("click:%1").arg(x) : QStringLiteral("shiftclick:%1").arg(x);
            break;
        case 2:
            // Nonzero two times in three, so dclick is twice as likely as tclick.
            step = random.bounded(3) ? QStringLiteral("dclick:%1").arg(x) : QStringLiteral("tclick:%1").arg(x);
            break;
        case 3:
            step = QStringLiteral("drag:%1:%2").arg(x).arg(1 + random.bounded(198));
            break;
        default:
            step = keys.at(random.bounded(int(keys.size())));
            break;
        }
        fields.step(step, clipboard);
        // Checked after every step so the log names the first step that went wrong.
        if (QTest::currentTestFailed()) {
            qInfo("seed %u, step %d", seed, n);
            return;
        }
    }
}

QTEST_MAIN(TestEditFieldLikeQtRandom)
#include "tst_editfield_likeqt_random.moc"
