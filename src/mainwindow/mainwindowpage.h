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
#include <QStringList>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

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

// What one record page says, and the few rules in which the three record
// pages differ; each page gives its own (see its constructor).
struct RecordPageRules {
    // The progress window of a long refill: its caption and title.
    QString refillCaption;
    QString refillTitle;
    // The refill reads the clock every so many rows while the progress
    // window shows (reading it costs more than adding a row).
    int rowsPerClockReading = 64;
    // The remaining count shown counts down from the count read at the
    // start, not from the count read anew.
    bool remainingFromFirstCount = false;
    // A refill that leaves the list empty switches the editor off: with no
    // row to select, no change handler runs to do it.
    bool emptyRefillSwitchesEditorOff = true;
    // A deletion that leaves fewer than two records switches the Delete
    // button off (also after Cancel, and with no record to delete).
    bool deletionSwitchesButtonOffBelowTwo = true;
    // The messages of a failed refill, loading of the selected record,
    // creation and deletion; each ends its operation.
    QString refillFailed;
    QString loadFailed;
    QString createFailed;
    QString deleteFailed;
};

// A page with a list of records and an editor: orders, products, expenses.
// Its code is the one skeleton of the three pages (recordpage.cpp): the
// refill with its progress window, creating a record, deleting the selected
// ones, and the choice of the row whose record the editor shows. A page adds
// its texts, fields and messages (RecordPageRules) and the hooks below;
// RecordPageOf (recordpage.h) ties it to the page's record list.
class RecordPage : public MainWindowPage {
    Q_OBJECT
public:
    RecordPage(MainWindow& window, QWidget* content, const RecordPageRules& rules);

    // ---- The commands the main window hands over ----
    // Appends a new record, adds its row and selects it (the change handler
    // loads it into the editor), scrolls it to the top of the list, then the
    // page's recordCreated. The automatic busy cursor is off meanwhile.
    void createNewRecord();
    // With records, asks the confirmation question as a sheet of the main
    // window; from the answer to the end the busy cursor shows. Confirmed:
    // the records of the selected rows are removed in one pass, nothing let
    // in meanwhile; refillAfterDeletion rebuilds the list; the list goes
    // back to where it was and selects the row nearest the one selected
    // before; the find results are emptied and the document is marked
    // changed. The automatic busy cursor is off throughout, also while a
    // failure is told.
    void deleteSelectedRecords();
    // Empties the list and adds a row per record (with the progress window
    // over a long list on the page's tab in front), then selects the first
    // row, which loads its record (or none, with no record) and sets the
    // Delete button; then totalsAfterRefill, unless the change handler has
    // just written the totals. A failure leaves the rows made so far.
    void refreshList();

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

    // ---- The list's change handler ----
    // The choice of row: an emptied selection becomes the last row (the
    // handler then runs once more, nested); with no row or several rows
    // selected the editor is switched off (keeping its texts) and nothing
    // else happens. Otherwise the selected row keeps the texts it shows
    // (only the editor's own cell writes change them), its record is loaded
    // with the loading flag up (down again on every way out), then
    // recordLoaded and a menu update. A failure shows rules.loadFailed.
    void loadSelectedRecord();
    // True while loadSelectedRecord loads a record: the editor's handlers
    // store nothing meanwhile.
    bool recordIsLoading() const { return recordIsLoading_; }
    // Step 1 of every editor field's handler: a row is selected and no
    // record is being loaded into the editor.
    bool editorMayStore() const;
    // Switches the editor's group of controls (EditorGroup) on or off.
    void setEditorEnabled(bool enabled);

    // ---- Hooks ----
    // The page's record list (RecordPageOf): its count, a check that throws
    // for a record that cannot be shown, a new record appended (the texts of
    // its new row come back), and the records at the given indexes removed.
    virtual int recordCount() const = 0;
    virtual void checkRecord(int index) const = 0;
    virtual QStringList appendNewRecord() = 0;
    virtual void removeRecords(std::vector<int> indexes) = 0;
    // Switches the editor on and shows record index in it.
    virtual void loadRecord(int index) = 0;
    // After a record was loaded, the loading flag down again.
    virtual void recordLoaded() {}
    // The rest of a creation, with the new record selected and scrolled to
    // the top; count is the number of records with the new one.
    virtual void recordCreated(int count) = 0;
    // Rebuilds the list after a confirmed deletion.
    virtual void refillAfterDeletion() { refreshList(); }
    // After the refill's selection, unless the change handler has just
    // written the totals.
    virtual void totalsAfterRefill() {}
    // A pass of the page's totals was made (or failed): a refill does not
    // make another one at once.
    void countTotalsPass() { ++totalsPasses_; }

    // ---- The list's own events ----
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
    // The confirmation and the removal of deleteSelectedRecords, with the
    // busy cursor from the answer on.
    void removeSelectedAfterConfirming();

    const RecordPageRules rules_;
    bool listHasFocus_ = false;
    bool recordIsLoading_ = false;
    int totalsPasses_ = 0;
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
