#pragma once
// The record pages' base: RecordPage, what the three list-and-editor pages
// (orders, products, expenses) share, its code in recordpage.cpp; and
// RecordPageOf, a record page tied to its record list.
//
// OrdersPage, ExpensesPage and ProductsPage each derive from a
// RecordPageOf, over the interface the main window knows them by
// (pageinterfaces.h) and the record type of their list (GlobalModule::orders,
// ::expenses, ::products); row r of the page's list shows element r + 1 of
// that list. The page gives the text of a cell (the rows make their texts
// from the records when they are shown, and a new record's row is made of
// them), a new record (creating), and its fields, filled from a record with
// showStoredTexts.

#include "mainwindow/mainwindowpage.h"
#include "mainwindow/recordlist.h"

#include "platform/editfield.h"
#include "platform/listbox.h"
#include "store/onebasedlist.h"
#include "store/qtext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class MainWindow;
class QPushButton;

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
// RecordPageOf (below) ties it to the page's record list.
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

// A record page tied to its record list: Interface is RecordPage or the
// interface the main window knows the page by, Record the record type.
template <typename Interface, typename Record>
class RecordPageOf : public Interface {
public:
    using Records = OneBasedList<std::shared_ptr<Record>>;

    RecordPageOf(MainWindow& window, QWidget* content, Records& records, const RecordPageRules& rules)
        : Interface(window, content, rules), records_(records)
    {
    }

protected:
    // Element index of the record list; throws std::out_of_range for an
    // index outside the list or an empty slot.
    Record& recordAt(int index) const
    {
        const std::shared_ptr<Record>& record = records_.at(index);
        if (!record)
            throw std::out_of_range("no record at index " + std::to_string(index));
        return *record;
    }
    // The record of the selected row.
    Record& selectedRecord() const { return recordAt(this->list()->listIndex() + 1); }

    // The list's open step: rows make their texts from the records when
    // they are shown (cellText), and the list knows which record each row
    // shows, so that a click acts on the record under the mouse also when
    // the focus change it brings first re-places a record and refills the
    // rows.
    void showRecordsInList()
    {
        this->list()->setCellSource([this](int row, int column) { return cellText(recordAt(row + 1), column); });
        this->list()->setRowKeySource(
            [this](int row) -> platform::ListBox::RowKey { return records_.at(row + 1).get(); });
    }

    // One editor field and the record field it shows.
    struct ShownField {
        platform::EditField* field;
        typename Record::Field value;
    };
    // Fills the fields from record in the order given, each with its stored
    // text less its leading white space (the record keeps it). Each text
    // raises the field's text change, which stores nothing while a record
    // is loading.
    static void showStoredTexts(const Record& record, std::initializer_list<ShownField> fields)
    {
        for (const ShownField& f : fields)
            f.field->setText(recordlist::withoutLeadingWhiteSpace(toQString(record.field(f.value))));
    }

    // ---- Hooks of the page ----
    // The text of one cell of the row that shows record.
    virtual QString cellText(const Record& record, int column) const = 0;
    // A new record for the end of the list.
    virtual std::shared_ptr<Record> newRecord() = 0;

    void removeRecords(std::vector<int> indexes) override { records_.removeIndexes(std::move(indexes)); }

private:
    int recordCount() const final { return records_.count(); }
    void checkRecord(int index) const final { (void)recordAt(index); }
    QStringList appendNewRecord() final
    {
        std::shared_ptr<Record> record = newRecord();
        records_.append(record);
        // The new row shows what the list shows of the new record.
        QStringList cells;
        for (int column = 0; column < this->list()->columnCount(); ++column)
            cells << cellText(*record, column);
        return cells;
    }

    Records& records_;
};
