// ReallyDeleteItemDialog: its wording as a function of the flags, the tab in
// front and the selection count, and how its answer reaches the askers.

#include "mwtestsupport.h"

#include "mainwindow/reallydeleteitemdialog.h"
#include "platform/canvas.h"
#include "platform/listbox.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using Situation = ReallyDeleteItemDialog::Situation;
using Wording = ReallyDeleteItemDialog::Wording;

// Registers Situation with Qt's meta-type system so it can be stored in a test-data column by
// QTest::addColumn and read back by QFETCH.
Q_DECLARE_METATYPE(Situation)

class TestMainWindowConfirmation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { mwtest::initOnce(); }
    // Qt runs init and cleanup around every test function and every data row, so each row starts
    // from the state resetAll sets up and leaves it behind again.
    void init() { mwtest::resetAll(); }
    void cleanup() { mwtest::resetAll(); }

    void wording_data();
    void wording();
    void answers_data();
    void answers();
    void deleteQuestionReadsTheWindow();
    void layout_data();
    void layout();
    void keys_data();
    void keys();
};

// Each row pairs a Situation with the headline, detail and bold flag that wordingFor must give.
// One Situation is reused across rows, so the assignments show exactly what changed from the row
// before.
void TestMainWindowConfirmation::wording_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("bold");

    const QString orderOne = QStringLiteral("Are you sure you want to delete the selected order?");
    const QString orderOneDetail = QStringLiteral(
        "If you delete this order, it will not be recoverable unless you revert prior to saving or quitting.");
    const QString orderMany = QStringLiteral("Are you sure you want to delete the selected orders?");
    const QString orderManyDetail = QStringLiteral("If you delete these orders, they will not be recoverable "
                                                   "unless you revert prior to saving or quitting.");
    const QString locate = QStringLiteral("The company data file was not found. It may have been moved or "
                                          "deleted. Would you like to locate it?");

    // Reset with s = {} at each group so flags from the previous group, such as the revert flag,
    // cannot decide the next row.
    Situation s;
    s.askingUserToSearchForDatabase = true;
    s.attemptingToRevert = true;   // the locate question wins
    s.databaseFileName = QStringLiteral("a.kvd");
    // The locate question has no detail line and a plain headline. The file name set here does not
    // appear in it.
    QTest::newRow("locate, plain") << s << locate << QString() << false;

    s = {};
    s.attemptingToRevert = true;
    s.tab = 2;
    s.productsSelected = 5;
    // The angle brackets must reach the headline unchanged, with nothing escaped.
    s.databaseFileName = QStringLiteral("Acme <Co>.kvd");
    // Revert wording is used here even though tab 2 has 5 products selected, so the revert flag
    // comes before any tab-based wording.
    QTest::newRow("revert, any tab") << s << QStringLiteral("Revert to saved version of Acme <Co>.kvd?")
                                     << QStringLiteral("Reverting will lose your current changes.") << true;

    s = {};
    s.tab = 0;
    s.ordersSelected = 1;
    s.productsSelected = 3;   // another list's selection does not count
    QTest::newRow("one order") << s << orderOne << orderOneDetail << true;
    // A count of zero still gives the singular text: only counts above one switch to the plural.
    s.ordersSelected = 0;
    QTest::newRow("no order selected: singular") << s << orderOne << orderOneDetail << true;
    s.ordersSelected = 2;
    QTest::newRow("two orders") << s << orderMany << orderManyDetail << true;

    s = {};
    s.tab = 2;
    s.productsSelected = 1;
    QTest::newRow("one product") << s << QStringLiteral("Are you sure you want to delete the selected product?")
                                 << QStringLiteral("If you delete this product, it will not be recoverable unless "
                                                   "you revert prior to saving or quitting.")
                                 << true;
    s.productsSelected = 4;
    QTest::newRow("four products") << s
                                   << QStringLiteral("Are you sure you want to delete the selected products?")
                                   << QStringLiteral("If you delete these products, they will not be recoverable "
                                                     "unless you revert prior to saving or quitting.")
                                   << true;

    s = {};
    s.tab = 1;
    s.expensesSelected = 1;
    // Tab 1 words by the expense count alone, so the 7 orders here change nothing.
    s.ordersSelected = 7;
    QTest::newRow("one expense") << s << QStringLiteral("Are you sure you want to delete the selected expense?")
                                 << QStringLiteral("If you delete this expense, it will not be recoverable unless "
                                                   "you revert prior to saving or quitting.")
                                 << true;
    s.expensesSelected = 3;
    QTest::newRow("three expenses") << s
                                    << QStringLiteral("Are you sure you want to delete the selected expenses?")
                                    << QStringLiteral("If you delete these expenses, they will not be recoverable "
                                                      "unless you revert prior to saving or quitting.")
                                    << true;

    // On tabs 3 and 4 every selection count is ignored, and the texts are the ones the layout
    // itself carries, as checked in layout_data.
    s = {};
    s.tab = 3;
    s.ordersSelected = 2;
    const QString record = QStringLiteral("Are you sure you want to delete the selected record?");
    const QString recordDetail = QStringLiteral("If you delete this record, it will not be recoverable unless "
                                                "you revert prior to saving or quitting.");
    QTest::newRow("report tab: layout texts") << s << record << recordDetail << true;
    s.tab = 4;
    QTest::newRow("graph tab: layout texts") << s << record << recordDetail << true;
}

void TestMainWindowConfirmation::wording()
{
    QFETCH(Situation, situation);
    QFETCH(QString, headline);
    QFETCH(QString, detail);
    QFETCH(bool, bold);
    // wordingFor is static and reads only the Situation, so these rows need no window and show no
    // dialog.
    const Wording w = ReallyDeleteItemDialog::wordingFor(situation);
    QCOMPARE(w.headline, headline);
    QCOMPARE(w.detail, detail);
    QCOMPARE(w.boldHeadline, bold);
}

void TestMainWindowConfirmation::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("reallyDelete");
    QTest::newRow("OK") << "OK" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    // An empty button means no answer is scripted at all, and the result must then be the same as
    // for Cancel.
    QTest::newRow("closed without a button") << "" << false;
}

void TestMainWindowConfirmation::answers()
{
    QFETCH(QString, button);
    QFETCH(bool, reallyDelete);
    platform::ScriptedDialogs dialogs;
    if (!button.isEmpty())
        dialogs.answer(button);
    MainWindow* w = MainWindow::instance();
    // The scripted answer is taken from ScriptedDialogs, and the result lands in
    // GlobalModule::reallyDeleteItem rather than being returned.
    ReallyDeleteItemDialog::showModalWithin(w);
    QCOMPARE(GlobalModule::reallyDeleteItem, reallyDelete);
    QVERIFY(!ReallyDeleteItemDialog::existing());   // the instance ended with the answer
    // The first record is the delete question just asked; the locate question and the second
    // delete question follow at indexes 1 and 2.
    const platform::Question& q = dialogs.records().first().question;
    QCOMPARE(q.icon, platform::Question::Icon::Stop);
    QCOMPARE(q.parent, static_cast<QWidget*>(w));
    // Buttons are listed left to right; defaultButton and cancelButton are indexes into that list.
    QCOMPARE(q.buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));   // left to right
    QCOMPARE(q.buttons.at(q.defaultButton), QStringLiteral("OK"));     // Return
    QCOMPARE(q.buttons.at(q.cancelButton), QStringLiteral("Cancel")); // Escape
    // The locate question after it: on its own, plain; the next delete
    // question is bold again.
    GlobalModule::reallyDeleteItem = false;
    dialogs.answer(QStringLiteral("OK"));
    QVERIFY(w->askToLocateMissingFile());
    QVERIFY(!GlobalModule::reallyDeleteItem);   // taken and put back
    QVERIFY(!GlobalModule::askingUserToSearchForDatabase);
    // Unlike the delete question, the locate question is asked without a parent window.
    QCOMPARE(dialogs.records().at(1).question.parent, nullptr);
    QVERIFY(!dialogs.records().at(1).question.boldMessage);
    // Asking the delete question again after the plain locate question checks that the bold
    // headline comes back and does not stay off.
    dialogs.answer(QStringLiteral("Cancel"));
    ReallyDeleteItemDialog::showModalWithin(w);
    QVERIFY(dialogs.records().at(2).question.boldMessage);
}

void TestMainWindowConfirmation::deleteQuestionReadsTheWindow()
{
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    // The file name given here becomes the name the revert headline quotes below, without its
    // directory.
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir.filePath(QStringLiteral("del.kvd")), mwtest::company(4, 3, 2));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    // Tab 2 is the products tab, as the wording rows show.
    guitest::tabPanel(w)->setValue(2);
    guitest::control<platform::ListBox>(w, "ProductsListBox")->setListIndex(0);
    // Row 0 is chosen as the list index and row 2 is added to the selection, giving two selected
    // products and so the plural question.
    guitest::control<platform::ListBox>(w, "ProductsListBox")->setSelected(2, true);
    dialogs.answer(QStringLiteral("Cancel"));
    ReallyDeleteItemDialog::showModalWithin(w);
    QCOMPARE(dialogs.questions(),
             QStringList{QStringLiteral("Are you sure you want to delete the selected products?")});
    // The revert flag on the window words it for reverting.
    w->setAttemptingToRevert(true);
    dialogs.answer(QStringLiteral("Cancel"));
    ReallyDeleteItemDialog::showModalWithin(w);
    QCOMPARE(dialogs.questions().last(), QStringLiteral("Revert to saved version of del.kvd?"));
    // Cleared again so the window does not carry the revert wording into later questions.
    w->setAttemptingToRevert(false);
}

// The window's own layout: its size, and each control where the layout puts
// it, "Cancel" left of "OK" whatever the desktop's button order.
void TestMainWindowConfirmation::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    // OK starts at x=322 and Cancel ends at 228+80=308, so Cancel lies left of OK. OK's right edge
    // at 402 leaves 20 pixels inside the 422-wide window.
    QTest::newRow("OK") << "PushButton1" << QRect(322, 93, 80, 20) << "OK" << 13 << false;
    QTest::newRow("Cancel") << "PushButton2" << QRect(228, 93, 80, 20) << "Cancel" << 13 << false;
    QTest::newRow("headline") << "StaticText1" << QRect(74, 14, 300, 79)
                              << "Are you sure you want to delete the selected record?" << 13 << true;
    // The detail line uses an 11-pixel font against the 13-pixel headline and buttons.
    QTest::newRow("detail line") << "StaticText2" << QRect(74, 57, 310, 28)
                                 << "If you delete this record, it will not be recoverable unless you revert "
                                    "prior to saving or quitting."
                                 << 11 << false;
    // A pixel size of 0 skips the font checks, since the canvas has no text.
    QTest::newRow("stop icon") << "Canvas1" << QRect(20, 13, 48, 64) << QString() << 0 << false;
}

void TestMainWindowConfirmation::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    // No main window: the layout's own texts stay.
    QPointer<ReallyDeleteItemDialog> dialog = ReallyDeleteItemDialog::instance();
    QVERIFY(dialog);
    // A second call must return the same object rather than build a new dialog.
    QCOMPARE(ReallyDeleteItemDialog::instance(), dialog.data());   // one instance
    QCOMPARE(dialog->minimumSize(), QSize(422, 133));
    QCOMPARE(dialog->maximumSize(), QSize(422, 133));
    QVERIFY(dialog->windowTitle().isEmpty());
    auto* control = dialog->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), static_cast<QWidget*>(dialog.data()));
    QCOMPARE(control->geometry(), rect);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
        // Only OK is the default button. With auto-default off on both, a focused Cancel never
        // takes over as default.
        QCOMPARE(button->isDefault(), name == "PushButton1");
        QVERIFY(!button->autoDefault());
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        // Plain text format keeps any markup in a headline, such as a file name with angle
        // brackets, from being read as rich text.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->wordWrap());
    } else {
        auto* canvas = qobject_cast<platform::Canvas*>(control);
        QVERIFY(canvas);
        QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
        // The stop icon's backdrop must be loaded and fit inside the canvas's 48x64 rectangle.
        QVERIFY(!canvas->backdrop().isNull());
        QVERIFY(canvas->backdrop().width() <= rect.width());
        QVERIFY(canvas->backdrop().height() <= rect.height());
    }
    if (pixelSize > 0) {
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QCOMPARE(control->font().bold(), bold);
    }
    // Deleting the dialog must end the instance, so the next instance() call builds a new one.
    delete dialog.data();
    QVERIFY(!ReallyDeleteItemDialog::existing());
}

namespace {

// Whether Return on a focused button presses that button rather than the
// dialog's default one, as on GNOME (Qt follows the desktop there): asked of
// a plain dialog with the same two buttons.
bool returnPressesTheFocusedButton()
{
    // A bare QDialog with the same default and auto-default settings isolates the platform's own
    // Return handling from ReallyDeleteItemDialog.
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    ok->setDefault(true);
    bool cancelPressed = false;
    QObject::connect(cancel, &QPushButton::clicked, &dialog, [&cancelPressed] { cancelPressed = true; });
    dialog.show();
    (void)QTest::qWaitForWindowExposed(&dialog);
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    // True only if Return on the focused Cancel clicked Cancel instead of the default OK.
    return cancelPressed;
}

} // namespace

// Return presses "OK" and Escape "Cancel", whichever button has the focus;
// either answer closes the dialog and ends the instance. Only where the
// desktop has Return press the focused button (GNOME) does Return on a
// focused "Cancel" cancel, as everywhere on that desktop.
void TestMainWindowConfirmation::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");   // objectName of the control the key goes to
    QTest::addColumn<bool>("reallyDelete");
    // The probe runs once, while the rows are built, and sets the expected answer for the rows
    // where Return or Enter goes to Cancel.
    const bool onFocused = returnPressesTheFocusedButton();
    QTest::newRow("Return on OK") << int(Qt::Key_Return) << "PushButton1" << true;
    QTest::newRow("Return on Cancel") << int(Qt::Key_Return) << "PushButton2" << !onFocused;
    // Enter on the keypad is expected to behave exactly as Return does.
    QTest::newRow("Enter on Cancel") << int(Qt::Key_Enter) << "PushButton2" << !onFocused;
    // Escape cancels on every desktop, whichever button has the focus.
    QTest::newRow("Escape on OK") << int(Qt::Key_Escape) << "PushButton1" << false;
    QTest::newRow("Escape on Cancel") << int(Qt::Key_Escape) << "PushButton2" << false;
}

void TestMainWindowConfirmation::keys()
{
    QFETCH(int, key);
    QFETCH(QString, focused);
    QFETCH(bool, reallyDelete);
    // The opposite of the expected answer, so the button must write it.
    GlobalModule::reallyDeleteItem = !reallyDelete;
    QPointer<ReallyDeleteItemDialog> dialog = ReallyDeleteItemDialog::instance();
    // show() returns at once, unlike showModalWithin, so the key below can reach the dialog while
    // it is open.
    dialog->show();   // shown without waiting, so the test drives it
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* target = dialog->findChild<QPushButton*>(focused);
    QVERIFY(target);
    target->setFocus();
    // The column stores the key as an int so it fits a plain test-data column, and it is cast back
    // to Qt::Key here.
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(GlobalModule::reallyDeleteItem, reallyDelete);
    // The instance counts as ended as soon as the answer is given.
    QVERIFY(!ReallyDeleteItemDialog::existing());
    // The widget itself may be destroyed only once events are processed, so QTRY_VERIFY polls
    // until the QPointer turns null.
    QTRY_VERIFY(!dialog);
    // Cleared so the flag written by this row does not reach the next one.
    GlobalModule::reallyDeleteItem = false;
}

// Creates the application object that the widgets need and runs every private slot in declaration
// order, each _data slot before its test.
QTEST_MAIN(TestMainWindowConfirmation)
#include "tst_mainwindow_confirmation.moc"
