/*
 * Builds the application's menu bar from tables. Each menu is a list of rows whose name, caption,
 * shortcut and auto-enable flag go to platform::MenuBar::addItem, and whose kind sets the item's
 * Qt menu role. Menu() runs the five builders on its first call and returns the shared bar every
 * time. Every item accessor goes through Menu(), so calling any accessor first also builds the
 * whole bar. The Edit builder hands five of its items to the focused text field, which it can do
 * only after buildMenu has added them.
 */
#include "shell/menu.h"

#include "platform/menubar.h"

#include <QAction>
#include <QMenu>

namespace Menu {

namespace {

// The Qt menu role an item gets. About, Preferences and Quit carry Qt's own roles, which let the
// platform place them in its application menu.
enum class Kind { Ordinary, About, Preferences, Quit };

// One row of a menu table. The kind defaults to Ordinary, so most rows leave it out.
struct Node {
    const char* name;
    const char* caption;   // "-" makes a separator
    const char* shortcut;  // "Cmd+K" or ""
    bool autoEnable;
    Kind kind = Kind::Ordinary;
};

// Appends the menu to the bar, then its items and separators in order.
void buildMenu(platform::MenuBar& bar, const char* menuName, const char* caption,
               std::initializer_list<Node> nodes)
{
    // The menu is added to the bar before its items, so each addItem appends to it in table order.
    QMenu* menu = bar.addMenu(QString::fromLatin1(menuName), QString::fromUtf8(caption));
    for (const Node& n : nodes) {
        QAction* a = bar.addItem(menu, QString::fromLatin1(n.name), QString::fromUtf8(n.caption),
                                 QString::fromLatin1(n.shortcut), n.autoEnable);
        switch (n.kind) {
        case Kind::Ordinary:
            // Real items are pinned to NoRole. Without this, Qt's default text-heuristic role
            // could move an item whose caption looks like About, Preferences or Quit out of its
            // menu. Separators keep the role addItem gave them.
            if (!a->isSeparator())
                a->setMenuRole(QAction::NoRole);
            break;
        case Kind::About: a->setMenuRole(QAction::AboutRole); break;
        case Kind::Preferences: a->setMenuRole(QAction::PreferencesRole); break;
        case Kind::Quit: a->setMenuRole(QAction::QuitRole); break;
        }
    }
}

// Goes through Menu(), so a lookup made before anything else builds the bar first. The result is
// whatever MenuBar::item returns for that name.
QAction* itemNamed(const char* name)
{
    return Menu().item(QString::fromLatin1(name));
}

} // namespace

// An empty bar is the sign that nothing has been built yet. The builders then run once, and their
// call order is the order in which the menus appear on the bar.
platform::MenuBar& Menu()
{
    platform::MenuBar& bar = platform::MenuBar::instance();
    if (bar.menus().isEmpty()) {
        Untitled1(bar);
        Untitled2(bar);
        Untitled3(bar);
        Untitled4(bar);
        Untitled5(bar);
    }
    return bar;
}

// In all five menus, only Export Company Data As XML and Quit are added with autoEnable true. Quit
// and Preferences come last and carry their special roles.
void Untitled1(platform::MenuBar& bar)
{
    buildMenu(bar, "UntitledMenu8", "File", {
        {"FileNewDataBase", "New", "Cmd+N", false},
        {"FileOpendatabase", "Open...", "Cmd+O", false},
        {"UntitledMenu11", "-", "", false},
        {"FileClose", "Close", "Cmd+W", false},
        {"FileSave", "Save", "Cmd+S", false},
        {"FileSaveAs", "Save As...", "", false},
        {"FileRevert", "Revert", "", false},
        {"UntitledMenu10", "-", "", false},
        {"FileShowCompanyDataInFinder", "Show Company Data in Finder", "", false},
        {"FileExportEMailList", "Export Customer E-Mail List...", "", false},
        {"FileExportCompanyDataAsXML", "Export Company Data As XML...", "", true},
        {"UntitledMenu9", "-", "", false},
        {"FilePageSetup", "Page Setup...", "", false},
        {"FilePrint", "Print Customer Address Labels...", "Cmd+P", false},
        {"FilePrintReturnAddresses", "Print Return Address Labels...", "Cmd+[", false},
        {"FilePrintExpenseReport", "Print Report...", "Cmd+]", false},
        {"FileQuit", "Quit", "Cmd+Q", true, Kind::Quit},
        {"FilePreferences", "Preferences...", "", false, Kind::Preferences},
    });
}

void Untitled2(platform::MenuBar& bar)
{
    buildMenu(bar, "UntitledMenu4", "Edit", {
        {"EditUndo", "Undo", "Cmd+Z", false},
        {"UntitledMenu7", "-", "", false},
        {"EditCut", "Cut", "Cmd+X", false},
        {"EditCopy", "Copy", "Cmd+C", false},
        {"EditPaste", "Paste", "Cmd+V", false},
        {"EditClear", "Clear", "", false},
        {"UntitledMenu6", "-", "", false},
        {"EditSelectAll", "Select All", "Cmd+A", false},
        {"UntitledMenu5", "-", "", false},
        {"EditFind", "Find...", "Cmd+F", false},
        {"EditFindNext", "Find Next", "Cmd+G", false},
    });
    // These five are served by the focused text field, not by the application.
    bar.setTextEditingItem(QStringLiteral("EditUndo"), platform::TextCommand::Undo);
    bar.setTextEditingItem(QStringLiteral("EditCut"), platform::TextCommand::Cut);
    bar.setTextEditingItem(QStringLiteral("EditCopy"), platform::TextCommand::Copy);
    bar.setTextEditingItem(QStringLiteral("EditPaste"), platform::TextCommand::Paste);
    bar.setTextEditingItem(QStringLiteral("EditClear"), platform::TextCommand::Clear);
}

// New Order and Next Order use the same shortcuts, Cmd+R and Cmd+=, as the matching items in the
// Expense and Product menus.
void Untitled3(platform::MenuBar& bar)
{
    buildMenu(bar, "OrderMenu", "Order", {
        {"OrderNewOrder", "New Order", "Cmd+R", false},
        {"OrderDeleteOrder", "Delete Order...", "", false},
        {"UntitledMenu3", "-", "", false},
        {"OrderPreviousOrder", "Previous Order", "", false},
        {"OrderNextOrder", "Next Order", "Cmd+=", false},
        {"UntitledMenu2", "-", "", false},
        {"OrderEMailCustomer", "E-Mail Customer", "Cmd+E", false},
    });
}

void Untitled4(platform::MenuBar& bar)
{
    buildMenu(bar, "ExpenseMenu", "Expense", {
        {"ExpenseNewExpense", "New Expense", "Cmd+R", false},
        {"ExpenseDeleteExpense", "Delete Expense...", "", false},
        {"UntitledMenu1", "-", "", false},
        {"ExpensePreviousExpense", "Previous Expense", "", false},
        {"ExpenseNextExpense", "Next Expense", "Cmd+=", false},
    });
}

// The About item sits at the end of the Product menu, marked with AboutRole.
void Untitled5(platform::MenuBar& bar)
{
    buildMenu(bar, "ProductMenu", "Product", {
        {"ProductNewProduct", "New Product", "Cmd+R", false},
        {"ProductDeleteProduct", "Delete Product...", "", false},
        {"UntitledMenu0", "-", "", false},
        {"ProductPreviousProduct", "Previous Product", "", false},
        {"ProductNextProduct", "Next Product", "Cmd+=", false},
        {"AppleAbout", "About Kestrava", "", false, Kind::About},
    });
}

// Each accessor looks its item up by its own function name, turned into a string. So an accessor's
// name must match its table row's name exactly. Separators have no accessors.
#define KV_ITEM_ACCESSOR(name) \
    QAction* name() { return itemNamed(#name); }

KV_ITEM_ACCESSOR(FileNewDataBase)
KV_ITEM_ACCESSOR(FileOpendatabase)
KV_ITEM_ACCESSOR(FileClose)
KV_ITEM_ACCESSOR(FileSave)
KV_ITEM_ACCESSOR(FileSaveAs)
KV_ITEM_ACCESSOR(FileRevert)
KV_ITEM_ACCESSOR(FileShowCompanyDataInFinder)
KV_ITEM_ACCESSOR(FileExportEMailList)
KV_ITEM_ACCESSOR(FileExportCompanyDataAsXML)
KV_ITEM_ACCESSOR(FilePageSetup)
KV_ITEM_ACCESSOR(FilePrint)
KV_ITEM_ACCESSOR(FilePrintReturnAddresses)
KV_ITEM_ACCESSOR(FilePrintExpenseReport)
KV_ITEM_ACCESSOR(FileQuit)
KV_ITEM_ACCESSOR(FilePreferences)
KV_ITEM_ACCESSOR(EditSelectAll)
KV_ITEM_ACCESSOR(EditFind)
KV_ITEM_ACCESSOR(EditFindNext)
KV_ITEM_ACCESSOR(OrderNewOrder)
KV_ITEM_ACCESSOR(OrderDeleteOrder)
KV_ITEM_ACCESSOR(OrderPreviousOrder)
KV_ITEM_ACCESSOR(OrderNextOrder)
KV_ITEM_ACCESSOR(OrderEMailCustomer)
KV_ITEM_ACCESSOR(ExpenseNewExpense)
KV_ITEM_ACCESSOR(ExpenseDeleteExpense)
KV_ITEM_ACCESSOR(ExpensePreviousExpense)
KV_ITEM_ACCESSOR(ExpenseNextExpense)
KV_ITEM_ACCESSOR(ProductNewProduct)
KV_ITEM_ACCESSOR(ProductDeleteProduct)
KV_ITEM_ACCESSOR(ProductPreviousProduct)
KV_ITEM_ACCESSOR(ProductNextProduct)
KV_ITEM_ACCESSOR(AppleAbout)

#undef KV_ITEM_ACCESSOR

} // namespace Menu
