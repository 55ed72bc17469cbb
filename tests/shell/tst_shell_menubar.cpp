// The menu bar: its table of menus and items, the item accessors, handler
// dispatch (front window first, then the application; names ignoring case),
// the enabling pass, the shared shortcuts, Quit, and the text-editing items.

#include "platform/menubar.h"
#include "shell/menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using platform::MenuBar;
using platform::MenuHandlers;
using Accessor = QAction* (*)();

namespace {

// A stand-in for a window or the application: records which handlers ran
// and enables a given set of items.
class Recorder : public MenuHandlers {
public:
    // Names of the handlers that ran, in call order; tests compare it with the expected list after
    // a dispatch or key press.
    QStringList ran;
    // Item names this object turns on when the menu bar runs its enabling pass; items not listed
    // are left as the pass set them.
    QStringList enables;
    // Registers a handler under name that appends name to ran and returns result; a false result
    // reports the item as not handled, so dispatch goes on to the next handler, as the
    // dispatchOrder rows show.
    void handle(const QString& name, bool result)
    {
        // Captures this, so the handler must not outlive the Recorder; cleanup clears the bar's
        // pointers to Recorders after each test.
        addMenuHandler(name, [this, name, result] {
            ran << name;
            return result;
        });
    }
    // Called during the bar's enabling pass; each name is looked up with MenuBar::item and
    // switched on.
    void enableMenuItems() override
    {
        for (const QString& n : std::as_const(enables))
            MenuBar::instance().item(n)->setEnabled(true);
    }
};

// A real top-level window with its own menu bar and one line edit, used where key presses, focus
// or the front-window lookup matter.
class RecorderWindow : public QWidget, public Recorder {
public:
    RecorderWindow()
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
        // Gives the window the five menus, so shortcuts typed into it reach the shared items.
        MenuBar::instance().createMenuBarFor(this);
        resize(300, 120);
    }
    QLineEdit* edit;
};

// A main-window stand-in whose enabling follows the tab in front, as the
// main window's does for the record menus.
class TabbedWindow : public RecorderWindow {
public:
    // Index into kinds: 0 orders, 1 expenses, 2 products; any other value, such as 3 or 4, enables
    // no record items.
    int tab = 0;
    // Three New items share Ctrl+R and three Next items share Ctrl+=; enabling only the set for
    // the current tab leaves one enabled item per key, so the key reaches that tab's handler.
    void enableMenuItems() override
    {
        static const QStringList kinds[] = {
            {"OrderNewOrder", "OrderDeleteOrder", "OrderPreviousOrder", "OrderNextOrder", "OrderEMailCustomer"},
            {"ExpenseNewExpense", "ExpenseDeleteExpense", "ExpensePreviousExpense", "ExpenseNextExpense"},
            {"ProductNewProduct", "ProductDeleteProduct", "ProductPreviousProduct", "ProductNextProduct"},
        };
        // Guards the array index; tabs 3 and 4 in sharedShortcuts rely on this to expect no
        // handler to run.
        if (tab >= 0 && tab < 3)
            for (const QString& n : kinds[tab])
                MenuBar::instance().item(n)->setEnabled(true);
    }
};

// Maps a menu role to the word used in the role column of itemTable_data; every role other than
// these three, including the default text heuristic, counts as ordinary.
QString roleName(QAction::MenuRole role)
{
    switch (role) {
    case QAction::AboutRole: return "About";
    case QAction::PreferencesRole: return "Preferences";
    case QAction::QuitRole: return "Quit";
    default: return "ordinary";
    }
}

} // namespace

class TestMenuBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void menusInOrder();
    void itemTable_data();
    void itemTable();
    void secondCallBuildsNothing();
    void accessors_data();
    void accessors();

    void dispatchOrder_data();
    void dispatchOrder();
    void namesIgnoreCase();

    void enablingPass_data();
    void enablingPass();
    void enablingRunsBeforeMenuOpens();

    void sharedShortcuts_data();
    void sharedShortcuts();
    void commandKeysBeforeTheTextField_data();
    void commandKeysBeforeTheTextField();
    void quitWhenNobodyTakesIt_data();
    void quitWhenNobodyTakesIt();

    void textEditingItems();
};

// Builds the menu bar once before any test; secondCallBuildsNothing checks that later calls return
// the same object without adding items.
void TestMenuBar::initTestCase()
{
    Menu::Menu();
}

// Runs after each test. Several tests hand the bar pointers to stack-local Recorders, so both
// overrides are cleared before the next test can dispatch through them.
void TestMenuBar::cleanup()
{
    MenuBar::instance().setFrontWindowOverride(nullptr);
    MenuBar::instance().setApplicationHandlers(nullptr);
    // Top-level widgets are gathered as QPointers first, because deleting one window may delete
    // another; a pointer already nulled is then skipped.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows << w;
    // Only windows that are also MenuHandlers, the RecorderWindows made with new by the tests, are
    // deleted; other top-level widgets stay.
    for (const QPointer<QWidget>& w : windows)
        if (w && dynamic_cast<MenuHandlers*>(w.data()))
            delete w.data();
}

void TestMenuBar::menusInOrder()
{
    // objectName is the internal item-table name and title is the caption the user sees; both
    // lists must keep the same File, Edit, Order, Expense, Product order.
    const QList<QMenu*> menus = Menu::Menu().menus();
    QStringList names, captions;
    for (QMenu* m : menus) {
        names << m->objectName();
        captions << m->title();
    }
    QCOMPARE(names, QStringList({"UntitledMenu8", "UntitledMenu4", "OrderMenu", "ExpenseMenu", "ProductMenu"}));
    QCOMPARE(captions, QStringList({"File", "Edit", "Order", "Expense", "Product"}));

    // A window's bar shows the five menus, left to right.
    QWidget w;
    // The bar is parented to a local window, so it goes away at the end of this test.
    QMenuBar* bar = Menu::Menu().createMenuBarFor(&w);
    QStringList shown;
    for (QAction* a : bar->actions())
        shown << a->text();
    QCOMPARE(shown, captions);
}

void TestMenuBar::itemTable_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // QKeySequence::PortableText keeps "Ctrl" on every platform, so the expected text does not
    // change with the host.
    QTest::addColumn<QString>("shortcut");   // as the key sequence in portable text
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("autoEnable");

    // One row per menu node in bar order: 47 rows, 37 commands and 10 separators. aut is true only
    // for FileExportCompanyDataAsXML and FileQuit.
    struct Row { const char* menu; const char* name; const char* caption; const char* key; const char* role; bool aut; };
    const Row rows[] = {
        {"UntitledMenu8", "FileNewDataBase", "New", "Ctrl+N", "ordinary", false},
        {"UntitledMenu8", "FileOpendatabase", "Open...", "Ctrl+O", "ordinary", false},
        {"UntitledMenu8", "UntitledMenu11", "-", "", "separator", false},
        {"UntitledMenu8", "FileClose", "Close", "Ctrl+W", "ordinary", false},
        {"UntitledMenu8", "FileSave", "Save", "Ctrl+S", "ordinary", false},
        {"UntitledMenu8", "FileSaveAs", "Save As...", "", "ordinary", false},
        {"UntitledMenu8", "FileRevert", "Revert", "", "ordinary", false},
        {"UntitledMenu8", "UntitledMenu10", "-", "", "separator", false},
        {"UntitledMenu8", "FileShowCompanyDataInFinder", "Show Company Data in Finder", "", "ordinary", false},
        {"UntitledMenu8", "FileExportEMailList", "Export Customer E-Mail List...", "", "ordinary", false},
        {"UntitledMenu8", "FileExportCompanyDataAsXML", "Export Company Data As XML...", "", "ordinary", true},
        {"UntitledMenu8", "UntitledMenu9", "-", "", "separator", false},
        {"UntitledMenu8", "FilePageSetup", "Page Setup...", "", "ordinary", false},
        {"UntitledMenu8", "FilePrint", "Print Customer Address Labels...", "Ctrl+P", "ordinary", false},
        {"UntitledMenu8", "FilePrintReturnAddresses", "Print Return Address Labels...", "Ctrl+[", "ordinary", false},
        {"UntitledMenu8", "FilePrintExpenseReport", "Print Report...", "Ctrl+]", "ordinary", false},
        {"UntitledMenu8", "FileQuit", "Quit", "Ctrl+Q", "Quit", true},
        {"UntitledMenu8", "FilePreferences", "Preferences...", "", "Preferences", false},
        {"UntitledMenu4", "EditUndo", "Undo", "Ctrl+Z", "ordinary", false},
        {"UntitledMenu4", "UntitledMenu7", "-", "", "separator", false},
        {"UntitledMenu4", "EditCut", "Cut", "Ctrl+X", "ordinary", false},
        {"UntitledMenu4", "EditCopy", "Copy", "Ctrl+C", "ordinary", false},
        {"UntitledMenu4", "EditPaste", "Paste", "Ctrl+V", "ordinary", false},
        {"UntitledMenu4", "EditClear", "Clear", "", "ordinary", false},
        {"UntitledMenu4", "UntitledMenu6", "-", "", "separator", false},
        {"UntitledMenu4", "EditSelectAll", "Select All", "Ctrl+A", "ordinary", false},
        {"UntitledMenu4", "UntitledMenu5", "-", "", "separator", false},
        {"UntitledMenu4", "EditFind", "Find...", "Ctrl+F", "ordinary", false},
        {"UntitledMenu4", "EditFindNext", "Find Next", "Ctrl+G", "ordinary", false},
        {"OrderMenu", "OrderNewOrder", "New Order", "Ctrl+R", "ordinary", false},
        {"OrderMenu", "OrderDeleteOrder", "Delete Order...", "", "ordinary", false},
        {"OrderMenu", "UntitledMenu3", "-", "", "separator", false},
        {"OrderMenu", "OrderPreviousOrder", "Previous Order", "", "ordinary", false},
        {"OrderMenu", "OrderNextOrder", "Next Order", "Ctrl+=", "ordinary", false},
        {"OrderMenu", "UntitledMenu2", "-", "", "separator", false},
        {"OrderMenu", "OrderEMailCustomer", "E-Mail Customer", "Ctrl+E", "ordinary", false},
        {"ExpenseMenu", "ExpenseNewExpense", "New Expense", "Ctrl+R", "ordinary", false},
        {"ExpenseMenu", "ExpenseDeleteExpense", "Delete Expense...", "", "ordinary", false},
        {"ExpenseMenu", "UntitledMenu1", "-", "", "separator", false},
        {"ExpenseMenu", "ExpensePreviousExpense", "Previous Expense", "", "ordinary", false},
        {"ExpenseMenu", "ExpenseNextExpense", "Next Expense", "Ctrl+=", "ordinary", false},
        {"ProductMenu", "ProductNewProduct", "New Product", "Ctrl+R", "ordinary", false},
        {"ProductMenu", "ProductDeleteProduct", "Delete Product...", "", "ordinary", false},
        {"ProductMenu", "UntitledMenu0", "-", "", "separator", false},
        {"ProductMenu", "ProductPreviousProduct", "Previous Product", "", "ordinary", false},
        {"ProductMenu", "ProductNextProduct", "Next Product", "Ctrl+=", "ordinary", false},
        {"ProductMenu", "AppleAbout", "About Kestrava", "", "About", false},
    };
    // Each row is tagged with its item name, so a failure names the item.
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.menu << r.name << r.caption << r.key << r.role << r.aut;
}

void TestMenuBar::itemTable()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, role);
    QFETCH(bool, autoEnable);

    // Lookup works both ways: item(name) gives the action and itemName(action) must give the same
    // name back, matching the action's objectName.
    MenuBar& bar = Menu::Menu();
    QAction* a = bar.item(name);
    QVERIFY(a);
    QCOMPARE(bar.itemName(a), name);
    QCOMPARE(a->objectName(), name);

    // The node sits in its menu, right after the row before it in the table.
    QMenu* owner = nullptr;
    // Searches every menu, so an item placed in the wrong menu fails on the owner's name rather
    // than going unnoticed.
    for (QMenu* m : bar.menus())
        if (m->actions().contains(a))
            owner = m;
    QVERIFY(owner);
    QCOMPARE(owner->objectName(), menu);
    const QList<QAction*> all = bar.items();
    const qsizetype index = all.indexOf(a);
    QVERIFY(index >= 0);
    // Data rows run in table order, so this static holds the previous row's name. Example:
    // UntitledMenu11 sits at index 2 and must follow FileOpendatabase; the first row, at index 0,
    // has nothing to compare.
    static QString lastName;
    if (index > 0)
        QCOMPARE(bar.itemName(all.at(index - 1)), lastName);
    lastName = name;

    // Separators have no caption, shortcut, role or auto-enable to check, so only the separator
    // flag is checked before returning.
    if (role == "separator") {
        QVERIFY(a->isSeparator());
        return;
    }
    QVERIFY(!a->isSeparator());
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
    QCOMPARE(roleName(a->menuRole()), role);
    // Auto-enabled items are the ones the enabling pass keeps on without any handler asking.
    QCOMPARE(bar.isAutoEnable(name), autoEnable);
}

void TestMenuBar::secondCallBuildsNothing()
{
    MenuBar& first = Menu::Menu();
    const qsizetype items = first.items().size();
    MenuBar& second = Menu::Menu();
    // Same address proves the bar is shared; same item count proves the second call added no
    // duplicate nodes.
    QCOMPARE(&second, &first);
    QCOMPARE(second.items().size(), items);
    QCOMPARE(second.menus().size(), 5);
    // 37 commands and 10 separators.
    int separators = 0;
    for (QAction* a : second.items())
        separators += a->isSeparator() ? 1 : 0;
    // The count matches the ten UntitledMenu separator rows in itemTable_data; 47 items minus 10
    // leaves 37 commands.
    QCOMPARE(separators, 10);
    QCOMPARE(items - separators, 37);
}

void TestMenuBar::accessors_data()
{
    // Accessor is a plain function pointer, so each Menu::n must be a static function taking no
    // arguments.
    QTest::addColumn<Accessor>("accessor");
    QTest::addColumn<QString>("name");
// Stringizing n gives both the row tag and the expected name, so an accessor returning another
// item fails on its own row. EditUndo, EditCut, EditCopy, EditPaste, EditClear and the separators
// have no row here.
#define ROW(n) QTest::newRow(#n) << &Menu::n << QStringLiteral(#n);
    ROW(FileNewDataBase) ROW(FileOpendatabase) ROW(FileClose) ROW(FileSave) ROW(FileSaveAs)
    ROW(FileRevert) ROW(FileShowCompanyDataInFinder) ROW(FileExportEMailList)
    ROW(FileExportCompanyDataAsXML) ROW(FilePageSetup) ROW(FilePrint) ROW(FilePrintReturnAddresses)
    ROW(FilePrintExpenseReport) ROW(FileQuit) ROW(FilePreferences) ROW(EditSelectAll) ROW(EditFind)
    ROW(EditFindNext) ROW(OrderNewOrder) ROW(OrderDeleteOrder) ROW(OrderPreviousOrder)
    ROW(OrderNextOrder) ROW(OrderEMailCustomer) ROW(ExpenseNewExpense) ROW(ExpenseDeleteExpense)
    ROW(ExpensePreviousExpense) ROW(ExpenseNextExpense) ROW(ProductNewProduct)
    ROW(ProductDeleteProduct) ROW(ProductPreviousProduct) ROW(ProductNextProduct) ROW(AppleAbout)
#undef ROW
}

void TestMenuBar::accessors()
{
    QFETCH(Accessor, accessor);
    QFETCH(QString, name);
    QAction* a = accessor();
    QVERIFY(a);
    // The accessor must return the node registered under its own name, not merely some action.
    QCOMPARE(Menu::Menu().itemName(a), name);
    QVERIFY(!a->isSeparator());
}

void TestMenuBar::dispatchOrder_data()
{
    // Each row fixes whether the front window has a handler, what that handler returns, and
    // whether the application has one. The rule under test: the front window runs first, the
    // application runs only when the front handler is missing or returns false, and handled is
    // true only when some handler returned true.
    QTest::addColumn<bool>("frontHasHandler");
    QTest::addColumn<bool>("frontResult");
    QTest::addColumn<bool>("appHasHandler");
    QTest::addColumn<QStringList>("expectedRuns");
    QTest::addColumn<bool>("handled");

    QTest::newRow("front handles") << true << true << true << QStringList{"front"} << true;
    QTest::newRow("front not handled, app runs") << true << false << true << QStringList{"front", "app"} << true;
    QTest::newRow("front not handled, app none") << true << false << false << QStringList{"front"} << false;
    // The front Recorder exists but registers nothing, so dispatch goes straight to the
    // application.
    QTest::newRow("no front handler") << false << false << true << QStringList{"app"} << true;
    QTest::newRow("nobody") << false << false << false << QStringList{} << false;
}

void TestMenuBar::dispatchOrder()
{
    QFETCH(bool, frontHasHandler);
    QFETCH(bool, frontResult);
    QFETCH(bool, appHasHandler);
    QFETCH(QStringList, expectedRuns);
    QFETCH(bool, handled);

    QStringList runs;
    Recorder front, app;
    // Both handlers append to the local runs list captured by reference, giving one ordered record
    // across both handler sets.
    if (frontHasHandler)
        front.addMenuHandler("AppleAbout", [&] { runs << "front"; return frontResult; });
    if (appHasHandler)
        app.addMenuHandler("AppleAbout", [&] { runs << "app"; return true; });
    MenuBar& bar = Menu::Menu();
    bar.setApplicationHandlers(&app);
    bar.setFrontWindowOverride(&front);
    QCOMPARE(bar.dispatch("AppleAbout"), handled);
    QCOMPARE(runs, expectedRuns);

    // Choosing the item runs the same dispatch.
    runs.clear();
    // The item is enabled first so that trigger() fires; an earlier enabling pass may have left it
    // off.
    Menu::AppleAbout()->setEnabled(true);
    Menu::AppleAbout()->trigger();
    QCOMPARE(runs, expectedRuns);
}

void TestMenuBar::namesIgnoreCase()
{
    // The main window registers its New handler as "FileNewDatabase"; the
    // item is "FileNewDataBase".
    Recorder front, app;
    // The front handler returns false, so dispatch goes on to the application; both lists
    // recording a run shows that each name matched despite differing in case.
    front.handle("FileNewDatabase", false);
    app.handle("FileNewDataBase", true);
    MenuBar& bar = Menu::Menu();
    bar.setApplicationHandlers(&app);
    bar.setFrontWindowOverride(&front);
    QVERIFY(bar.dispatch("FileNewDataBase"));
    QCOMPARE(front.ran, QStringList{"FileNewDatabase"});
    QCOMPARE(app.ran, QStringList{"FileNewDataBase"});
    // Item lookup also ignores case: an all-lowercase name finds the same action the accessor
    // returns.
    QCOMPARE(bar.item("filenewdatabase"), Menu::FileNewDataBase());
}

void TestMenuBar::enablingPass_data()
{
    QTest::addColumn<QStringList>("appEnables");
    QTest::addColumn<QStringList>("frontEnables");
    QTest::addColumn<bool>("withFront");

    // The application enables the same four items in every row; only the front window's extra
    // items change.
    const QStringList app = {"AppleAbout", "FileNewDataBase", "FileOpendatabase", "FilePreferences"};
    QTest::newRow("no window in front") << app << QStringList{} << false;
    // Example: with FileClose from the front window, seven command items end up on: the
    // application's four, FileClose, and the two auto-enabled items; every other command item must
    // be off.
    QTest::newRow("about window in front") << app << QStringList{"FileClose"} << true;
    QTest::newRow("preferences window in front")
        << app << QStringList{"FileClose", "FilePageSetup", "FilePrint"} << true;
    QTest::newRow("a window that enables nothing") << app << QStringList{} << true;
}

void TestMenuBar::enablingPass()
{
    QFETCH(QStringList, appEnables);
    QFETCH(QStringList, frontEnables);
    QFETCH(bool, withFront);

    MenuBar& bar = Menu::Menu();
    // Everything on first, so that the pass must turn items off.
    for (QAction* a : bar.items())
        a->setEnabled(true);
    Recorder app, front;
    app.enables = appEnables;
    front.enables = frontEnables;
    bar.setApplicationHandlers(&app);
    if (withFront)
        bar.setFrontWindowOverride(&front);
    bar.updateEnabling();

    const QStringList textItems = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"};
    for (QAction* a : bar.items()) {
        if (a->isSeparator())
            continue;
        const QString name = bar.itemName(a);
        // These five depend on the focused text field, which this test does not set up;
        // textEditingItems covers them.
        if (textItems.contains(name))
            continue; // follow the focused text field; none here
        // An item is expected on exactly when it is auto-enabled or named by the application or
        // the front window.
        const bool expected = bar.isAutoEnable(name) || appEnables.contains(name) || frontEnables.contains(name);
        QVERIFY2(a->isEnabled() == expected, qPrintable(name));
    }
    // Both stay on in every row, including the one whose front window enables nothing, because
    // they are auto-enabled.
    QVERIFY(Menu::FileQuit()->isEnabled());
    QVERIFY(Menu::FileExportCompanyDataAsXML()->isEnabled());
}

void TestMenuBar::enablingRunsBeforeMenuOpens()
{
    MenuBar& bar = Menu::Menu();
    Recorder app;
    app.enables = {"FilePreferences"};
    bar.setApplicationHandlers(&app);
    // FileSave starts on and nothing enables it, so finding it off after the popup shows that the
    // pass ran; FilePreferences starts off for the opposite check.
    Menu::FileSave()->setEnabled(true);
    Menu::FilePreferences()->setEnabled(false);

    // Index 0 is the File menu, per the order checked in menusInOrder.
    QMenu* file = bar.menus().at(0);
    file->popup(QPoint(10, 10));
    QVERIFY(Menu::FilePreferences()->isEnabled());
    QVERIFY(!Menu::FileSave()->isEnabled());
    // Closes the popup so it does not stay open into later tests.
    file->hide();
}

void TestMenuBar::sharedShortcuts_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("afterNew");    // Ctrl+R
    QTest::addColumn<QStringList>("afterNext");   // Ctrl+=

    QTest::newRow("Orders") << 0 << QStringList{"OrderNewOrder"} << QStringList{"OrderNextOrder"};
    QTest::newRow("Expenses") << 1 << QStringList{"ExpenseNewExpense"} << QStringList{"ExpenseNextExpense"};
    QTest::newRow("Products") << 2 << QStringList{"ProductNewProduct"} << QStringList{"ProductNextProduct"};
    QTest::newRow("Report") << 3 << QStringList{} << QStringList{};
    QTest::newRow("Graph") << 4 << QStringList{} << QStringList{};
}

void TestMenuBar::sharedShortcuts()
{
    QFETCH(int, tab);
    QFETCH(QStringList, afterNew);
    QFETCH(QStringList, afterNext);

    // Created with new and left for cleanup to delete; it registers handlers for all six
    // shared-key items so that only enabling decides which one runs.
    auto* window = new TabbedWindow;
    window->tab = tab;
    for (const char* n : {"OrderNewOrder", "ExpenseNewExpense", "ProductNewProduct",
                          "OrderNextOrder", "ExpenseNextExpense", "ProductNextProduct"})
        window->handle(n, true);
    // Leave the enabling of a previous front window behind: the pass that
    // runs before the key is matched must replace it.
    for (QAction* a : Menu::Menu().items())
        a->setEnabled(true);

    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The cast is needed because MenuHandlers is a second base of the window, so its address
    // differs from the QWidget part; the bar must report this window as the one in front.
    QCOMPARE(Menu::Menu().frontWindow(), static_cast<MenuHandlers*>(window));

    // The key goes to the line edit inside the window; the handler that runs must belong to the
    // item the tab enables, for example ExpenseNewExpense on tab 1.
    QTest::keyClick(window->edit, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(window->ran, afterNew);
    window->ran.clear();
    QTest::keyClick(window->edit, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(window->ran, afterNext);
}

void TestMenuBar::commandKeysBeforeTheTextField_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("handlerRuns");
    // The field's text after the key: "abc" when the text was kept, empty when the field itself
    // cut the selection.
    QTest::addColumn<QString>("textAfter");   // of the field holding "abc", all selected

    // Keys a text field would keep for itself.
    QTest::newRow("Select All") << "EditSelectAll" << int(Qt::Key_A) << true << true << "abc";
    // Ctrl+E with an enabled item runs the handler, and the field's text stays unchanged.
    QTest::newRow("E-Mail Customer") << "OrderEMailCustomer" << int(Qt::Key_E) << true << true << "abc";
    // A disabled item leaves the key to the field.
    QTest::newRow("Select All disabled") << "EditSelectAll" << int(Qt::Key_A) << false << false << "abc";
    // Copy and Paste stay with the field, which does them itself.
    QTest::newRow("Cut stays with the field") << "EditCut" << int(Qt::Key_X) << true << false << "";
}

void TestMenuBar::commandKeysBeforeTheTextField()
{
    QFETCH(QString, item);
    QFETCH(int, key);
    QFETCH(bool, enabled);
    QFETCH(bool, handlerRuns);
    QFETCH(QString, textAfter);

    auto* window = new RecorderWindow;
    // The handler is registered in every row; only the enables list decides whether the item is on
    // when the key arrives.
    window->handle(item, true);
    if (enabled)
        window->enables << item;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->edit->setFocus();
    // The text is set after focusing the field, and all of it is selected, so a Ctrl+X that
    // reaches the field empties it.
    window->edit->setText("abc");
    window->edit->selectAll();
    QTest::keyClick(window->edit, Qt::Key(key), Qt::ControlModifier);
    // A handler that runs records the item's name once; otherwise the list stays empty.
    QCOMPARE(window->ran, handlerRuns ? QStringList{item} : QStringList{});
    QCOMPARE(window->edit->text(), textAfter);
}

void TestMenuBar::quitWhenNobodyTakesIt_data()
{
    // Whether the front window registers a FileQuit handler; the application handlers are null
    // after cleanup, so there is no second handler to fall back to.
    QTest::addColumn<bool>("frontTakesQuit");
    QTest::newRow("no handler: the application quits") << false;
    QTest::newRow("the front window takes Quit") << true;
}

void TestMenuBar::quitWhenNobodyTakesIt()
{
    QFETCH(bool, frontTakesQuit);
    Recorder front;
    if (frontTakesQuit)
        front.handle("FileQuit", true);
    Menu::Menu().setFrontWindowOverride(&front);
    // quitRequested is emitted only when no handler takes Quit: once when the front window has
    // none, never when its handler returns true.
    QSignalSpy quit(&Menu::Menu(), &MenuBar::quitRequested);
    Menu::Menu().updateEnabling();
    // Quit is auto-enabled, so it is on even when the front window enables nothing.
    QVERIFY(Menu::FileQuit()->isEnabled());
    Menu::FileQuit()->trigger();
    QCOMPARE(quit.count(), frontTakesQuit ? 0 : 1);
}

void TestMenuBar::textEditingItems()
{
    auto* window = new RecorderWindow;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->edit->setFocus();
    // Waits for focus, which may arrive later than the activation; the text items follow the
    // focused field.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->edit));
    // Something must be on the clipboard so that Paste can be enabled.
    QApplication::clipboard()->setText("pasted");

    window->edit->setText("hello world");
    // Selects "hello", characters 0 to 4, so Cut, Copy and Clear have a selection to act on.
    window->edit->setSelection(0, 5);
    MenuBar& bar = Menu::Menu();
    bar.updateEnabling();
    QAction* cut = bar.item("EditCut");
    QAction* copy = bar.item("EditCopy");
    QAction* paste = bar.item("EditPaste");
    QAction* clear = bar.item("EditClear");
    QVERIFY(cut->isEnabled());
    QVERIFY(copy->isEnabled());
    QVERIFY(paste->isEnabled());
    QVERIFY(clear->isEnabled());

    cut->trigger();
    // Cut removes "hello" and puts it on the clipboard, replacing "pasted".
    QCOMPARE(window->edit->text(), QString(" world"));
    QCOMPARE(QApplication::clipboard()->text(), QString("hello"));
    bar.updateEnabling();
    // The cut left something to undo, so Undo turns on; with no selection left, Copy turns off.
    QVERIFY(bar.item("EditUndo")->isEnabled());
    QVERIFY(!copy->isEnabled()); // nothing selected any more

    // Selects the leading space of " world"; Clear deletes it without touching the clipboard,
    // leaving "world".
    window->edit->setSelection(0, 1);
    bar.updateEnabling();
    clear->trigger();
    QCOMPARE(window->edit->text(), QString("world"));
    window->edit->setCursorPosition(0);
    bar.updateEnabling();
    // With the cursor at 0, Paste inserts the clipboard's "hello" from the earlier Cut, giving
    // "helloworld"; the original "pasted" is gone.
    paste->trigger();
    QCOMPARE(window->edit->text(), QString("helloworld"));

    // A read-only field offers Copy only.
    window->edit->setReadOnly(true);
    window->edit->selectAll();
    bar.updateEnabling();
    QVERIFY(copy->isEnabled());
    QVERIFY(!cut->isEnabled());
    QVERIFY(!paste->isEnabled());
    QVERIFY(!clear->isEnabled());
}

// Creates the application object that the windows, focus and clipboard above require, then runs
// the private slots in declaration order.
QTEST_MAIN(TestMenuBar)
#include "tst_shell_menubar.moc"
