// The X runs (scripts/on-x.sh) are worth something only if Qt really is on
// X with the key scheme of the desktop that the run names. Registered on X
// alone: each run checks what Qt gives for the desktop in its environment.
// The editing keys are the same in all three X schemes (and not those of
// Windows, which Qt uses offscreen); the desktops differ in other standard
// keys and in whether Return presses the focused button.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

namespace {

QStringList bindings(QKeySequence::StandardKey key)
{
    QStringList texts;
    for (const QKeySequence& s : QKeySequence::keyBindings(key))
        texts << s.toString();
    return texts;
}

QString desktop()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP");
}

}   // namespace

class TestXDesktops : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onX();
    void editingKeys_data();
    void editingKeys();
    void desktopKeys_data();
    void desktopKeys();
    void returnOnAFocusedButton();
};

void TestXDesktops::onX()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    QVERIFY2(desktop().isEmpty() || desktop() == "GNOME" || desktop() == "KDE", qPrintable(desktop()));
}

void TestXDesktops::editingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("DeleteEndOfLine") << int(QKeySequence::DeleteEndOfLine) << QStringList{"Ctrl+K"};
    QTest::newRow("Redo") << int(QKeySequence::Redo) << QStringList{"Ctrl+Shift+Z"};
    QTest::newRow("Undo") << int(QKeySequence::Undo) << QStringList{"Ctrl+Z", "F14"};
    QTest::newRow("Paste") << int(QKeySequence::Paste)
                           << QStringList{"Ctrl+V", "Ctrl+Shift+Ins", "Shift+Ins", "F18"};
    QTest::newRow("Deselect") << int(QKeySequence::Deselect) << QStringList{"Ctrl+Shift+A"};
}

void TestXDesktops::editingKeys()
{
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    QCOMPARE(bindings(QKeySequence::StandardKey(key)), expected);
}

// A few keys that tell the three schemes apart.
void TestXDesktops::desktopKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("x");
    QTest::addColumn<QStringList>("gnome");
    QTest::addColumn<QStringList>("kde");
    QTest::newRow("Replace") << int(QKeySequence::Replace) << QStringList{} << QStringList{"Ctrl+H"}
                             << QStringList{"Ctrl+R"};
    QTest::newRow("FindNext") << int(QKeySequence::FindNext) << QStringList{"F3"}
                              << QStringList{"Ctrl+G", "F3"} << QStringList{"F3"};
    QTest::newRow("FullScreen") << int(QKeySequence::FullScreen) << QStringList{}
                                << QStringList{"Ctrl+F11"} << QStringList{"F11", "Ctrl+Shift+F"};
}

void TestXDesktops::desktopKeys()
{
    QFETCH(int, key);
    QFETCH(QStringList, x);
    QFETCH(QStringList, gnome);
    QFETCH(QStringList, kde);
    const QStringList& expected = desktop() == "GNOME" ? gnome : desktop() == "KDE" ? kde : x;
    QCOMPARE(bindings(QKeySequence::StandardKey(key)), expected);
}

// On GNOME, Return presses the button that has the focus; elsewhere it
// presses the dialog's default button.
void TestXDesktops::returnOnAFocusedButton()
{
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->move(100, 0);
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    ok->setDefault(true);
    QString pressed;
    connect(ok, &QPushButton::clicked, &dialog, [&] { pressed = "OK"; });
    connect(cancel, &QPushButton::clicked, &dialog, [&] { pressed = "Cancel"; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    QCOMPARE(pressed, desktop() == "GNOME" ? QStringLiteral("Cancel") : QStringLiteral("OK"));
}

QTEST_MAIN(TestXDesktops)
#include "tst_xdesktops.moc"
