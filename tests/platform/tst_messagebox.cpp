// The message box: its text and its secondary text (why something failed)
// on a real Qt message box, set up and never shown, and in the scripted
// dialogs. Both texts are plain text: they show file names.
#include "platform/qtdialogs.h"
#include "platform/scripteddialogs.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

class TestMessageBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data();
    void qtMessageBox();
    void qtMessageBox_data() { texts_data(); }
    void scriptedDialogs();
    void scriptedDialogs_data() { texts_data(); }
};

void TestMessageBox::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::newRow("no secondary text") << "Exception at loadAllData." << "";
    QTest::newRow("a reason") << "Exception at GlobalModule.saveAllordersToDisk. n = 5i = 0"
                              << "The folder is not writable.";
    QTest::newRow("markup shows as typed") << "<b>Shop</b>.kvd" << "<i>No space</i> left";
}

void TestMessageBox::qtMessageBox()
{
    QFETCH(QString, text);
    QFETCH(QString, detail);
    QMessageBox box;
    platform::QtDialogs::setUpMessageBox(box, text, detail);
    QCOMPARE(box.text(), text);
    QCOMPARE(box.informativeText(), detail);
    QCOMPARE(box.textFormat(), Qt::PlainText);
    const auto* shown = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (detail.isEmpty()) {
        QVERIFY(!shown || shown->text().isEmpty());
    } else {
        QVERIFY(shown);
        QCOMPARE(shown->text(), detail);
        QCOMPARE(shown->textFormat(), Qt::PlainText);
    }
}

void TestMessageBox::scriptedDialogs()
{
    QFETCH(QString, text);
    QFETCH(QString, detail);
    platform::ScriptedDialogs dialogs;
    platform::showMessage(text, detail);
    QCOMPARE(dialogs.messages(), QStringList{text});
    QCOMPARE(dialogs.details(), QStringList{detail});
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
