// Menu enabling (the rules as a table, and on a real window) and the menu
// commands: registration by name, Select All, Previous and Next, and showing
// the data file's folder.

#include "mwtestsupport.h"

#include "mainwindow/menuenabling.h"

#include <QTemporaryDir>

// Registers MainWindowMenuState with Qt's meta-type system, so that QTest::addColumn and QFETCH
// can carry it as a column of data-driven rows.
Q_DECLARE_METATYPE(MainWindowMenuState)

namespace {

// The items the window turns on in every state.
const QStringList kAlways = {
    QStringLiteral("AppleAbout"), QStringLiteral("FileSaveAs"), QStringLiteral("FileClose"),
    QStringLiteral("FilePageSetup"), QStringLiteral("FileExportCompanyDataAsXML"),
    QStringLiteral("FilePrintReturnAddresses"), QStringLiteral("FilePrintExpenseReport"),
    QStringLiteral("FilePreferences")};

// Takes the list by value and returns a sorted copy, leaving the caller's list untouched.
// Comparing sorted lists makes enablingRules ignore the order in which the rules emit item names,
// but a name emitted twice still makes the comparison fail.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

// init and cleanup both call mwtest::resetAll, so each slot starts from the same global state and
// leaves none behind for the next slot.
class TestMainWindowMenus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { mwtest::initOnce(); }
    void init() { mwtest::resetAll(); }
    void cleanup() { mwtest::resetAll(); }

    void enablingRules_data();
    void enablingRules();
    void enablingOnWindow();
    void handlersRegisteredByName();
    void selectAllList();
    void selectAllEditorField();
    void selectAllWithoutEditorField();
    void previousAndNext_data();
    void previousAndNext();
    void showDataFileFolder();
};

// Each row pairs a state with the items expected on beyond kAlways. Many rows build on the
// previous row's state by changing a few fields, so reordering rows or adding assignments between
// them changes what later rows test; `s = {}` starts again from a default state.
void TestMainWindowMenus::enablingRules_data()
{
    QTest::addColumn<MainWindowMenuState>("state");
    QTest::addColumn<QStringList>("extra");   // items on besides the ones always on

    // The default state stands for an empty company on tab 0 with no list focused and no data
    // file: only Select All and New Order are on beyond kAlways.
    MainWindowMenuState s;
    // A company with nothing in it, Orders tab, nothing focused.
    QTest::newRow("empty company, orders tab")
        << s << QStringList{"EditSelectAll", "OrderNewOrder"};

    s = {};
    s.ordersCount = 1;
    s.ordersRows = 1;
    // One order at index 0 has neither a previous nor a next row, so both stepping items stay off,
    // and a single record also leaves Delete off. An address of spaces only keeps E-mail Customer
    // off.
    s.ordersListIndex = 0;
    s.emailAddressText = QStringLiteral("   ");
    QTest::newRow("one order selected, blank e-mail")
        << s << QStringList{"FileExportEMailList", "FilePrint", "EditFind", "EditSelectAll", "OrderNewOrder"};

    // With index -1 and one row nothing is selected: Print goes off, Next comes on because it can
    // step to row 0, and an address with only leading spaces counts as filled, so E-mail Customer
    // comes on.
    s.ordersListIndex = -1;
    s.emailAddressText = QStringLiteral("  a@b.c");
    QTest::newRow("one order, none selected: Next on")
        << s << QStringList{"FileExportEMailList", "EditFind", "EditSelectAll", "OrderNewOrder",
                            "OrderNextOrder", "OrderEMailCustomer"};

    s = {};
    s.ordersCount = 3;
    s.ordersRows = 3;
    // The middle of three rows turns on both Previous and Next. documentChanged turns Save on, but
    // without a data file Revert and the folder item stay off.
    s.ordersListIndex = 1;
    s.documentChanged = true;
    QTest::newRow("changed untitled, middle order")
        << s << QStringList{"FileSave", "FileExportEMailList", "FilePrint", "EditFind", "EditSelectAll",
                            "OrderNewOrder", "OrderDeleteOrder", "OrderPreviousOrder", "OrderNextOrder"};

    // Keeps the changed three-order state. The data file adds Revert and the folder item, and
    // moving to the last index (2) drops Next but keeps Previous.
    s.hasDataFile = true;
    s.ordersListIndex = 2;
    QTest::newRow("changed with file, last order")
        << s << QStringList{"FileSave", "FileRevert", "FileShowCompanyDataInFinder", "FileExportEMailList",
                            "FilePrint", "EditFind", "EditSelectAll", "OrderNewOrder", "OrderDeleteOrder",
                            "OrderPreviousOrder"};

    s = {};
    s.hasDataFile = true;   // saved, unchanged: no Revert either
    // On tab 3 Print stays on, but every Order item and Find are expected off even with an order
    // selected.
    s.tab = 3;
    s.ordersCount = 2;
    s.ordersRows = 2;
    s.ordersListIndex = 0;
    QTest::newRow("report tab: record menus and Find off, Print on")
        << s << QStringList{"FileShowCompanyDataInFinder", "FileExportEMailList", "FilePrint", "EditSelectAll"};

    s = {};
    s.tab = 1;
    s.expensesCount = 2;
    s.expensesRows = 2;
    s.expensesListIndex = 0;
    // Find Next needs hits (itemsFoundCount above 0) whose type matches the current tab's record
    // kind. The row after this one keeps the same hits on tab 0, and Find Next goes off there.
    s.itemsFoundCount = 2;
    s.typeOfItemFound = QStringLiteral("expense");   // matches "Expense" ignoring case
    s.expensesListHasFocus = true;
    QTest::newRow("expenses tab, expense hits, focused list")
        << s << QStringList{"EditFind", "EditFindNext", "EditSelectAll", "ExpenseNewExpense",
                            "ExpenseDeleteExpense", "ExpenseNextExpense"};

    s.tab = 0;
    QTest::newRow("expense hits on the orders tab: no Find Next")
        << s << QStringList{"EditSelectAll", "OrderNewOrder"};

    s = {};
    s.tab = 2;
    s.productsCount = 1;
    s.productsRows = 1;
    s.productsListIndex = 0;
    // With zero hits Find Next stays off even though the type is product. As in the one-order row,
    // a single product at index 0 leaves Delete, Previous and Next off.
    s.itemsFoundCount = 0;
    s.typeOfItemFound = QStringLiteral("product");
    s.ordersListHasFocus = true;   // focused list without rows: no Select All
    QTest::newRow("products tab, single product, empty focused list")
        << s << QStringList{"EditFind", "ProductNewProduct"};

    s.ordersListHasFocus = false;
    s.dummyFieldHasFocus = true;
    QTest::newRow("focus sink: no Select All") << s << QStringList{"EditFind", "ProductNewProduct"};

    s.dummyFieldHasFocus = false;
    s.productsCount = 3;
    s.productsRows = 3;
    s.productsListIndex = 2;
    s.productsListHasFocus = true;
    s.itemsFoundCount = 2;
    QTest::newRow("products tab, last of three, product hits")
        << s << QStringList{"EditFind", "EditFindNext", "EditSelectAll", "ProductNewProduct",
                            "ProductDeleteProduct", "ProductPreviousProduct"};

    s = {};
    // On tab 4 only Export E-mail List and Select All are expected beyond kAlways, even with three
    // orders and order hits.
    s.tab = 4;
    s.itemsFoundCount = 3;
    s.typeOfItemFound = QStringLiteral("order");
    s.ordersCount = 3;
    s.ordersRows = 3;
    s.ordersListIndex = -1;
    QTest::newRow("graph tab") << s << QStringList{"FileExportEMailList", "EditSelectAll"};
}

void TestMainWindowMenus::enablingRules()
{
    QFETCH(MainWindowMenuState, state);
    QFETCH(QStringList, extra);
    // The returned items must equal kAlways plus the row's extras exactly, with none missing and
    // none added.
    QCOMPARE(sorted(mainWindowMenuItemsToEnable(state)), sorted(kAlways + extra));
}

void TestMainWindowMenus::enablingOnWindow()
{
    platform::ScriptedDialogs dialogs;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    // Shows the panel first. On a fresh window the panel stays hidden until hideProgressBar runs,
    // as hideWithoutShowOnlyShowsPanel checks.
    guitest::tabPanel(w)->show();
    // The front window's own rules turn its items on; App's items and the
    // others stay off (no App here).
    QVERIFY(mwtest::itemEnabled("OrderNewOrder"));
    QVERIFY(!mwtest::itemEnabled("OrderDeleteOrder"));
    QVERIFY(!mwtest::itemEnabled("FileSave"));
    QVERIFY(!mwtest::itemEnabled("FileNewDataBase"));
    w->createNewOrder();   // marks the document changed through enableSaveMenuItem
    QVERIFY(w->documentChanged());
    QVERIFY(mwtest::itemEnabled("FileSave"));
    QVERIFY(mwtest::itemEnabled("OrderDeleteOrder"));
    // The window has no data file yet, so Revert stays off although the document changed.
    QVERIFY(!mwtest::itemEnabled("FileRevert"));
    // Tab 2 holds the products: the Order items go off and the Product items come on.
    guitest::tabPanel(w)->setValue(2);
    QVERIFY(!mwtest::itemEnabled("OrderNewOrder"));
    QVERIFY(mwtest::itemEnabled("ProductNewProduct"));
    // With another window in front the main window enables nothing.
    platform::MenuHandlers other;
    // Puts another handler set in front; setting w back afterwards keeps the override from
    // outliving this slot.
    platform::MenuBar::instance().setFrontWindowOverride(&other);
    QVERIFY(!mwtest::itemEnabled("FileSave"));
    platform::MenuBar::instance().setFrontWindowOverride(w);
}

// The window must own a handler for each item listed here, including the always-on ones, and must
// own none for Quit or for the standard Undo, Cut, Copy, Paste and Clear items.
void TestMainWindowMenus::handlersRegisteredByName()
{
    MainWindow* w = MainWindow::instance();
    const char* items[] = {"AppleAbout", "EditSelectAll", "FileRevert", "FileExportEMailList",
                           "OrderPreviousOrder", "FilePageSetup", "FilePrint", "OrderEMailCustomer",
                           "FileNewDataBase", "FileOpendatabase", "FileClose", "FileSaveAs", "FilePreferences",
                           "OrderNewOrder", "OrderDeleteOrder", "ProductNewProduct", "ProductDeleteProduct",
                           "ProductPreviousProduct", "ProductNextProduct", "EditFind", "EditFindNext",
                           "ExpenseDeleteExpense", "ExpenseNewExpense", "ExpensePreviousExpense",
                           "ExpenseNextExpense", "FilePrintReturnAddresses", "FilePrintExpenseReport",
                           "FileExportCompanyDataAsXML", "FileSave", "OrderNextOrder",
                           "FileShowCompanyDataInFinder"};
    // QVERIFY2 reports the item name, so a failure names the missing handler.
    for (const char* item : items)
        QVERIFY2(w->hasMenuHandler(QString::fromLatin1(item)), item);
    for (const char* item : {"FileQuit", "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
        QVERIFY2(!w->hasMenuHandler(QString::fromLatin1(item)), item);
}

void TestMainWindowMenus::selectAllList()
{
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    // company(3, 1, 1) writes three orders, one product and one expense, which gives Select All
    // three rows to select.
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir.filePath(QStringLiteral("sel.kvd")), mwtest::company(3, 1, 1));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    guitest::tabPanel(w)->show();
    w->activateWindow();
    // The list only reports focus once the window is active, so the test waits for that before
    // setting focus.
    QVERIFY(QTest::qWaitForWindowActive(w));
    guitest::ordersList(w)->setFocus(Qt::MouseFocusReason);
    QVERIFY(guitest::page<OrdersPage>(w)->ordersListBoxHasFocus());
    QVERIFY(mwtest::itemEnabled("EditSelectAll"));
    // The order editor: every edit field of the Orders tab and the product popup.
    QList<QWidget*> editor;
    for (platform::EditField* field : guitest::tabPanel(w)->page(0)->findChildren<platform::EditField*>())
        editor << field;
    editor << guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu");
    QCOMPARE(editor.size(), 22);   // 21 fields and the popup: the loops below check something
    for (QWidget* control : editor)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    // Goes through the menu bar by item name, as a menu choice would. Like the direct action calls
    // below, it is expected to return false.
    QVERIFY(!platform::MenuBar::instance().dispatch(QStringLiteral("EditSelectAll")));
    // All three rows are selected, and selCount agrees.
    QCOMPARE(guitest::ordersList(w)->selectedRows(), (QList<int>{0, 1, 2}));
    QCOMPARE(guitest::ordersList(w)->selCount(), 3);
    // The list's change handling follows the new selection: with several
    // rows selected the editor is switched off.
    for (QWidget* control : editor)
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY(guitest::ordersList(w)->isEnabled());
    // The focus sink takes the focus: Select All is off.
    guitest::control<platform::EditField>(w, "DummyEditField")->setFocus(Qt::TabFocusReason);
    QVERIFY(!guitest::page<OrdersPage>(w)->ordersListBoxHasFocus());
    QVERIFY(!mwtest::itemEnabled("EditSelectAll"));
}

void TestMainWindowMenus::selectAllEditorField()
{
    platform::ScriptedDialogs dialogs;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    guitest::tabPanel(w)->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    guitest::control<platform::EditField>(w, "NotesEditField")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(w->focusedEditField(), guitest::control<platform::EditField>(w, "NotesEditField"));
    guitest::control<platform::EditField>(w, "NotesEditField")->setText(QStringLiteral("ship before Friday"));
    // Clears the selection, so that the check below proves Select All made it.
    guitest::control<platform::EditField>(w, "NotesEditField")->deselect();
    // The focus moves on to the report's year field, which is no editor
    // field: Select All still acts on the notes.
    guitest::tabPanel(w)->setValue(3);
    guitest::control<platform::EditField>(w, "ReportStartingYearEditField")->setFocus(Qt::MouseFocusReason);
    guitest::control<platform::EditField>(w, "ReportStartingYearEditField")->deselect();
    // The notes field stays the focused editor field even though the report year field now holds
    // the focus.
    QCOMPARE(w->focusedEditField(), guitest::control<platform::EditField>(w, "NotesEditField"));
    QVERIFY(!w->EditSelectAll_Action());
    QCOMPARE(guitest::control<platform::EditField>(w, "NotesEditField")->selectedText(), QStringLiteral("ship before Friday"));
    // A selection that starts at 0 and covers the whole text means all of it was selected.
    QCOMPARE(guitest::control<platform::EditField>(w, "NotesEditField")->selStart(), 0);
    QVERIFY(guitest::control<platform::EditField>(w, "ReportStartingYearEditField")->selectedText().isEmpty());
    // Select All leaves the keyboard focus on the year field.
    QVERIFY(guitest::control<platform::EditField>(w, "ReportStartingYearEditField")->hasFocus());
}

void TestMainWindowMenus::selectAllWithoutEditorField()
{
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir.filePath(QStringLiteral("none.kvd")), mwtest::company(2, 1, 1));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    // No editor field has had focus yet, so Select All has no field to act on.
    QCOMPARE(w->focusedEditField(), nullptr);
    guitest::control<platform::EditField>(w, "NotesEditField")->setText(QStringLiteral("abc"));
    guitest::control<platform::EditField>(w, "NotesEditField")->deselect();
    QVERIFY(!w->EditSelectAll_Action());
    QVERIFY(guitest::control<platform::EditField>(w, "NotesEditField")->selectedText().isEmpty());
    // The list keeps its one selected row, since the open sequence leaves each list on its last
    // row, and the action shows no dialog.
    QCOMPARE(guitest::ordersList(w)->selCount(), 1);
    QCOMPARE(dialogs.records().size(), 0);
}

// Each row names the item, the tab (0 orders, 1 expenses, 2 products), the start index and the
// index expected afterwards. company(3, 2, 3) is written below, so every step stays inside its
// list; the two products only allow 0 and 1.
void TestMainWindowMenus::previousAndNext_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("next order") << "OrderNextOrder" << 0 << 0 << 1;
    QTest::newRow("previous order") << "OrderPreviousOrder" << 0 << 2 << 1;
    QTest::newRow("next product") << "ProductNextProduct" << 2 << 0 << 1;
    QTest::newRow("previous product") << "ProductPreviousProduct" << 2 << 1 << 0;
    QTest::newRow("next expense") << "ExpenseNextExpense" << 1 << 1 << 2;
    QTest::newRow("previous expense") << "ExpensePreviousExpense" << 1 << 2 << 1;
}

void TestMainWindowMenus::previousAndNext()
{
    QFETCH(QString, item);
    QFETCH(int, tab);
    QFETCH(int, from);
    QFETCH(int, to);
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir.filePath(QStringLiteral("steps.kvd")), mwtest::company(3, 2, 3));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    guitest::tabPanel(w)->setValue(tab);
    // Tabs other than 0 and 1 fall through to the products list.
    platform::ListBox* list = tab == 0 ? guitest::ordersList(w) : tab == 1 ? guitest::control<platform::ListBox>(w, "ExpensesListBox") : guitest::control<platform::ListBox>(w, "ProductsListBox");
    list->setListIndex(from);
    QCOMPARE(list->listIndex(), from);
    int changes = 0;
    // Connected only after setListIndex(from), so the count covers just the step made by the menu
    // item.
    connect(list, &platform::ListBox::change, this, [&changes] { ++changes; });
    // itemEnabled takes a const char*, hence the Latin-1 conversion.
    QVERIFY(mwtest::itemEnabled(item.toLatin1().constData()));
    QVERIFY(!platform::MenuBar::instance().dispatch(item));
    QCOMPARE(list->listIndex(), to);
    QCOMPARE(list->selCount(), 1);
    QCOMPARE(changes, 1);   // the change handler loads the record once
}

void TestMainWindowMenus::showDataFileFolder()
{
    platform::ScriptedDialogs dialogs;
    // Collects in desktop.opened the URLs the window asks the desktop to open.
    platform::RecordingDesktop desktop;
    QTemporaryDir dir;
    const QString path =
        mwtest::writeCompanyFile(dir.filePath(QStringLiteral("folder.kvd")), mwtest::company(1, 1, 1));
    GlobalModule::databaseFile = path;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QVERIFY(mwtest::itemEnabled("FileShowCompanyDataInFinder"));
    QVERIFY(!platform::MenuBar::instance().dispatch(QStringLiteral("FileShowCompanyDataInFinder")));
    QCOMPARE(desktop.opened.size(), 1);
    // The file's folder is opened, not the file itself: absolutePath of a file named folder.kvd
    // inside the temporary directory gives that directory.
    QCOMPARE(desktop.opened.first(), QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    // The file deleted on disk: still enabled, but it does nothing, silently.
    QVERIFY(QFile::remove(path));
    QVERIFY(mwtest::itemEnabled("FileShowCompanyDataInFinder"));
    // Enabling depends on a data file being set, not on the file existing. The action then returns
    // false, opens nothing and shows no dialog.
    QVERIFY(!w->FileShowCompanyDataInFinder_Action());
    QCOMPARE(desktop.opened.size(), 1);
    QCOMPARE(dialogs.records().size(), 0);
}

// QTEST_MAIN creates the application object and runs the private slots in declaration order. The
// .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindowMenus)
#include "tst_mainwindow_menus.moc"
