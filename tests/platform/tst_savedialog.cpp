// The save dialog's default suffix: a name chosen without an extension gets
// it, a name with any extension is kept as typed. Checked on a real Qt file
// dialog set up from a request (never shown) and on the scripted dialogs.
#include "platform/qtdialogs.h"
#include "platform/scripteddialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

class TestSaveDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultSuffix_data();
    void qtDialog();
    void qtDialog_data() { defaultSuffix_data(); }
    void scriptedDialog();
    void scriptedDialog_data() { defaultSuffix_data(); }
};

void TestSaveDialog::defaultSuffix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("untitled name gets .kvd") << "kvd" << "Untitled 4" << "Untitled 4.kvd";
    QTest::newRow(".kvd typed") << "kvd" << "Shop.kvd" << "Shop.kvd";
    QTest::newRow("other extension kept") << "kvd" << "Shop.txt" << "Shop.txt";
    QTest::newRow("no suffix asked") << "" << "Untitled 4" << "Untitled 4";
}

void TestSaveDialog::qtDialog()
{
    QFETCH(QString, suffix);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    platform::FileRequest request;
    request.directory = dir.path();
    request.nameFilters = QStringList{QStringLiteral("Kestrava Company Data File (*.kvd)")};
    request.suggestedName = typed;
    request.defaultSuffix = suffix;
    QFileDialog dialog(nullptr, QString(), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    platform::QtDialogs::setUpSaveDialog(dialog, request);
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.defaultSuffix(), suffix);
    // The file the dialog hands back for the name in its name field.
    const QStringList files = dialog.selectedFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(QDir::cleanPath(files.first()), QDir(dir.path()).filePath(chosen));
}

void TestSaveDialog::scriptedDialog()
{
    QFETCH(QString, suffix);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    platform::ScriptedDialogs dialogs;
    platform::FileRequest request;
    request.defaultSuffix = suffix;
    dialogs.chooseFile(QStringLiteral("/some/folder/") + typed);
    dialogs.chooseFile(QString());
    QCOMPARE(platform::dialogs().saveFile(request), QStringLiteral("/some/folder/") + chosen);
    // Cancelled stays cancelled.
    QCOMPARE(platform::dialogs().saveFile(request), QString());
    QCOMPARE(dialogs.records().size(), 2);
    QCOMPARE(dialogs.records().first().file.defaultSuffix, suffix);
    QCOMPARE(dialogs.unexpected, 0);
}

QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
