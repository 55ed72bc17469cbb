// The edit field edits and draws a text of megabytes as Qt's own line edit
// does: a large insertion into a long text, then keys, compared after every
// step with Qt's line edit (which lays out all of it, so these take a while).
#include "platform/editfield.h"
#include "support/editscript.h"
#include "support/likeqtfields.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTest>

using namespace likeqt;

class TestEditFieldLikeQtLarge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLargeInsertion();
    void drawsTheCaretAfterALargeInsertion();
};

// A large insertion into a long text, then a key: the field draws the part
// around the caret however much came in, and edits as Qt's line edit does.
void TestEditFieldLikeQtLarge::aLargeInsertion()
{
    runScript(textOf(plainWords(), 20000), 0, false,
              {"End", "paste:" + textOf(plainWords(), 2 * 1024 * 1024), "type:Z", "Left", "Backspace"});
}

// After a large insertion far into a long text, the field still draws the
// characters around the caret: typed after a paste of 2 MB at the end of a
// 20,000-character text, the last key shows at the end of the field, where
// Qt's line edit shows the end of a text. (The part drawn once took in the
// whole pasted block, drew the wrong place from about 2 MB on, and cost a
// layout of the block at every key.)
void TestEditFieldLikeQtLarge::drawsTheCaretAfterALargeInsertion()
{
    platform::EditField field;
    field.resize(200, 24);
    field.setText(textOf(plainWords(), 20000));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.end(false);
    field.repaint();
    QApplication::clipboard()->setText(textOf(plainWords(), 2 * 1024 * 1024));
    QTest::keySequence(&field, QKeySequence::Paste);
    field.repaint();
    QTest::keyClicks(&field, QStringLiteral("Z"));
    QVERIFY(field.drawsLongText());
    QCOMPARE(field.cursorPosition(), int(field.text().size()));
    field.clearFocus();
    const QImage drawn = field.grab().toImage();

    // Qt's line edit showing the end of the same text, and the same without
    // the Z.
    const auto qtDrawing = [](const QString& tail) {
        QLineEdit qt;
        qt.resize(200, 24);
        qt.setText(tail);
        qt.show();
        (void)QTest::qWaitForWindowExposed(&qt);
        qt.setCursorPosition(int(tail.size()));
        qt.repaint();
        qt.clearFocus();
        return qt.grab().toImage();
    };
    const QImage withZ = qtDrawing(field.text().right(300));
    const QImage withoutZ = qtDrawing(field.text().chopped(1).right(300));
    int best = 255;
    int other = 255;
    for (int dx = -1; dx <= 1; ++dx) {
        best = std::min(best, worstBlurredDifference(withZ, drawn, dx));
        other = std::min(other, worstBlurredDifference(withoutZ, drawn, dx));
    }
    QVERIFY2(best <= 64, qPrintable(QStringLiteral("the end of the text differs by %1 in grey").arg(best)));
    QVERIFY2(other > 64, qPrintable(QStringLiteral("the Z is not drawn (differs by only %1)").arg(other)));
}

QTEST_MAIN(TestEditFieldLikeQtLarge)
#include "tst_editfield_likeqt_large.moc"
