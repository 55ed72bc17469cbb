#pragma once
// The tab pages of the main window, as the main window sees them.
//
// Each tab is a page class in its area's folder (OrdersPage in src/orders,
// ProductsPage and ExpensesPage in src/products_expenses, ReportPage and
// GraphPage in src/reports). A page owns its slice of the layout table, its
// controls, its flags and its handlers. The main window keeps the frame and
// hands each command to the page that does it, through the interfaces below;
// a page reaches another page only through the main window. The pages are
// made by a factory that the application wires in (MainWindow::setPageFactory).
// The find and export commands, which belong to no page, are handed over the
// same way, to the commands the application wires in (FindExportCommands).
//
// MainWindowPage is what every page shares: the walk over its control table,
// its locks, its focus order, the groups of controls it switches together
// and the guarded binding of control events to handlers. RecordPage adds
// what the three list-and-editor pages share.

#include "mainwindow/controltable.h"
#include "mainwindow/guard.h"

#include "platform/anchors.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>

class MainWindow;
class QPushButton;

namespace platform {
class EditField;
class ListBox;
} // namespace platform

namespace recordlist {
struct ListPlace;
} // namespace recordlist

class MainWindowPage : public QWidget {
    Q_OBJECT
public:
    MainWindowPage(MainWindow& window, QWidget* content);
    ~MainWindowPage() override;

    MainWindow& mainWindow() const { return window_; }

    // Creates the page's controls from its table, in row order, and sets
    // their focus order. The main window calls it once, page by page, after
    // its tab panel exists.
    void CreateControls();
    // Binds each control event to the handler named after the control and
    // the event (with on()); the main window calls it once every control of
    // the window exists.
    virtual void bindEvents() = 0;
    // The controls' own open events, once every control of the window exists.
    virtual void openControls() {}
    // The in-window progress display of a long read: the controls that give
    // way to it are hidden, and shown again at its end.
    void hideForProgress();
    void showAfterProgress();
    // Whether the page's tab is the tab in front.
    bool isFront() const;
    // Moves and sizes the controls for a new content size (their locks).
    void followContentSize(const QSize& size);
    // The window closes: the page lets go of what it shows.
    virtual void windowClosing() {}
    // The company is about to be written (Save, Save As, the close
    // question): an edit that only ends when its field is left ends now.
    virtual void finishPendingEdits() {}

protected:
    // The page's rows of the main window's layout table.
    virtual std::span<const controltable::Row> layoutTable() const = 0;
    // Row flags for the groups a page switches together.
    static constexpr unsigned HiddenWhileLoading = controltable::Group1;
    static constexpr unsigned EditorGroup = controltable::Group2;
    // The page's controls whose rows carry every bit of flags, in row order.
    QList<QWidget*> controlsWith(unsigned flags) const;

    // Runs handler on each signal; a failure it does not catch itself is
    // shown as a message naming the handler and goes no further.
    template <typename Sender, typename Signal, typename Handler>
    void on(Sender* sender, Signal signal, const char* name, Handler handler)
    {
        connect(sender, signal, this, [this, name, handler] { guarded(this, name, handler); });
    }

    // Re-evaluates the menu bar now.
    void requestMenuUpdate();

private:
    MainWindow& window_;
    platform::Anchors anchors_;
};

// Binds a control's event to the page's handler of the same name.
#define KV_ON(sender, signal, handler) on(sender, signal, #handler, [this] { handler(); })
// An edit field's got-focus and text-change handlers, and with its
// lost-focus handler first.
#define KV_FIELD_GT(field) \
    KV_ON(field, &platform::EditField::gotFocus, field##_GotFocus); \
    KV_ON(field, &QLineEdit::textChanged, field##_TextChange)
#define KV_FIELD_LGT(field) \
    KV_ON(field, &platform::EditField::lostFocus, field##_LostFocus); \
    KV_FIELD_GT(field)

// A page with a list of records and an editor: orders, products, expenses.
class RecordPage : public MainWindowPage {
    Q_OBJECT
public:
    using MainWindowPage::MainWindowPage;

    // The commands the main window hands over.
    virtual void createNewRecord() = 0;
    virtual void deleteSelectedRecords() = 0;
    virtual void refreshList() = 0;

    // The list: selected row (-1 for none), rows, selected rows.
    int listIndex() const;
    void setListIndex(int row);
    int rowCount() const;
    int selCount() const;
    QList<int> selectedRows() const;
    // Previous and Next: moves the selection by delta rows; the list's
    // change handler loads the record.
    void stepSelection(int delta);
    // Select All in the list: every row joins the selection in one step.
    void selectAllRows();
    // Where the list stands (its selected records and first visible row),
    // and the same put back after a refill that kept the records.
    recordlist::ListPlace listPlace() const;
    void restoreListPlace(const recordlist::ListPlace& place);
    // The list has the keyboard focus.
    bool listHasFocus() const { return listHasFocus_; }
    // Whether field is one of this page's editor fields.
    bool isEditorField(const platform::EditField* field) const;
    void setDeleteButtonEnabled(bool enabled);

    void windowClosing() override;

protected:
    virtual platform::ListBox* list() const = 0;
    virtual QPushButton* deleteButton() const = 0;
    // The list's got-focus and lost-focus handlers: the flag and the menus.
    void listFocusChanged(bool hasFocus);
    // An editor field's got-focus handler: the field is the main window's
    // editFieldWithFocus.
    void editorFieldGotFocus(platform::EditField* field);
    // Heading clicks never sort: row r shows element r + 1 of its list.
    static bool keepListOrder(int) { return true; }
    // Binds the list's sort-column event to its handler (guarded).
    void onSortColumn(platform::ListBox* list, const char* name, std::function<bool(int)> handler);

private:
    bool listHasFocus_ = false;
};

// What the main window and the other pages ask of the Orders tab.
class OrdersPageInterface : public RecordPage {
    Q_OBJECT
public:
    using RecordPage::RecordPage;
    virtual void refreshProductOrderedPopupMenu() = 0;
    virtual int productPopupRowCount() const = 0;
    virtual QString productPopupRowText(int row) const = 0;
    // The text of the editor's e-mail address field (E-Mail Customer follows it).
    virtual QString emailAddressText() const = 0;
};

// What the main window and the other pages ask of the Expenses tab.
class ExpensesPageInterface : public RecordPage {
    Q_OBJECT
public:
    using RecordPage::RecordPage;
    virtual void clearExpenseTypePopup() = 0;
    virtual void addExpenseTypePopupRow(const QString& name) = 0;
    // True while the list's change handler copies an expense into the editor.
    virtual bool expenseIsLoading() const = 0;
};

// What the main window asks of the Report tab, and the printing commands of
// the reports area that its menu handlers hand over.
class ReportPageInterface : public MainWindowPage {
    Q_OBJECT
public:
    using MainWindowPage::MainWindowPage;
    virtual void refreshExpenseReport() = 0;
    // Sets the starting and then the ending year field.
    virtual void setYears(const QString& year) = 0;
    virtual void pageSetup() = 0;
    virtual void printCustomerAddressLabels() = 0;
    virtual void printReturnAddresses() = 0;
    virtual void printReport() = 0;
};

// What the main window asks of the Graph tab.
class GraphPageInterface : public MainWindowPage {
    Q_OBJECT
public:
    using MainWindowPage::MainWindowPage;
    virtual void refreshGraph() = 0;
    virtual void setYear(const QString& year) = 0;
};

// The five pages, made by the factory the application wires in; each is a
// child of content, the main window's content area.
struct MainWindowPages {
    OrdersPageInterface* orders = nullptr;
    ExpensesPageInterface* expenses = nullptr;
    RecordPage* products = nullptr;
    ReportPageInterface* report = nullptr;
    GraphPageInterface* graph = nullptr;
};
using MainWindowPageFactory = MainWindowPages (*)(MainWindow& window, QWidget* content);

// The find and export commands of the main window's menus: Edit > Find and
// Find Next, File > Export Company Data As XML..., File > Export Customer
// E-Mail List... and Order > E-Mail Customer, which the search and export
// area does. The main window's menu handlers of the same names hand each
// command over, with the window it acts on, and report what it returns. The
// application wires them in once at start-up (MainWindow::setFindExportCommands),
// as it wires the pages.
class FindExportCommands {
public:
    virtual ~FindExportCommands() = default;
    virtual bool EditFind_Action(MainWindow& window) = 0;
    virtual bool EditFindNext_Action(MainWindow& window) = 0;
    virtual bool FileExportEMailList_Action(MainWindow& window) = 0;
    virtual bool OrderEMailCustomer_Action(MainWindow& window) = 0;
    virtual bool FileExportCompanyDataAsXML_Action(MainWindow& window) = 0;
    // The XML export's cleaning of a text.
    virtual QString removeUnsupportedXMLcharacters(const QString& text) const = 0;
};
