// The save dialog's default suffix: a name chosen without an extension gets
// it, a name with any extension is kept as typed. Checked on a real Qt file
// dialog set up from a request (never shown) and on the scripted dialogs.
// And the prompt: a line of its own above the dialog's widgets, neither the
// window title nor the name field's label.
#include "platform/qtdialogs.h"
#include "platform/scripteddialogs.h"

#include <QDir>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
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
    void promptAboveTheWidgets();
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

void TestSaveDialog::promptAboveTheWidgets()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString prompt = QStringLiteral("Please select a name and location for the exported XML Company Data.");
    platform::FileRequest request;
    request.actionButton = QStringLiteral("Export");
    request.suggestedName = QStringLiteral("Shop.kvd.xml");
    request.directory = dir.path();
    // The same dialog without a prompt, at the same size, is the measure.
    QFileDialog plain(nullptr, QString(), dir.path());
    plain.setOption(QFileDialog::DontUseNativeDialog);
    platform::QtDialogs::setUpSaveDialog(plain, request);
    request.prompt = prompt;
    QFileDialog prompted(nullptr, QString(), dir.path());
    prompted.setOption(QFileDialog::DontUseNativeDialog);
    platform::QtDialogs::setUpSaveDialog(prompted, request);
    for (QFileDialog* d : {&plain, &prompted}) {
        d->resize(700, 450);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
    }

    QCOMPARE(prompted.windowTitle(), plain.windowTitle());
    QVERIFY(prompted.windowTitle() != prompt);
    QCOMPARE(prompted.labelText(QFileDialog::FileName), plain.labelText(QFileDialog::FileName));
    QCOMPARE(prompted.labelText(QFileDialog::Accept), QStringLiteral("Export"));

    QLabel* shown = nullptr;
    for (QLabel* label : prompted.findChildren<QLabel*>())
        if (label->text() == prompt)
            shown = label;
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->textFormat(), Qt::PlainText);
    auto* lookIn = prompted.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    auto* name = prompted.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(lookIn && name);
    QVERIFY(shown->geometry().bottom() < lookIn->geometry().top());
    QCOMPARE(name->text(), QStringLiteral("Shop.kvd.xml"));
    // The name field keeps the width it has without a prompt.
    QCOMPARE(name->width(), plain.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->width());
}

QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
