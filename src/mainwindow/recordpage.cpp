// The one base of the three record pages (orders, products, expenses): the
// refill with its progress window, creating a record, deleting the selected
// records, the choice of the row whose record the editor shows, and the
// list's selection and focus as the main window asks for them. Each page
// gives its texts and messages (RecordPageRules) and its hooks.

#include "mainwindow/recordpage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/reallydeleteitemdialog.h"
#include "mainwindow/recordlist.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/eventpump.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"

#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

RecordPage::RecordPage(MainWindow& window, QWidget* content, const RecordPageRules& rules)
    : MainWindowPage(window, content), rules_(rules)
{
}

// ---- The refill ----

void RecordPage::refreshList()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    try {
        // Each row takes its texts from its record when it is shown (the
        // list's cell source).
        const int count = recordCount();
        recordlist::RefillProgress progress{recordlist::showsRefillProgress(count, isFront()), rules_.refillCaption,
                                            rules_.refillTitle};
        progress.rowsPerClockReading = rules_.rowsPerClockReading;
        progress.remainingFromFirstCount = rules_.remainingFromFirstCount;
        recordlist::refillRows(
            list(), [this] { return recordCount(); }, [this](int i) { checkRecord(i); }, progress);

        // The selection first, the button second: the refill's rule for the
        // button stands over the change handler's.
        const int totalsBefore = totalsPasses_;
        if (recordCount() > 0) {
            list()->setListIndex(0);
            deleteButton()->setEnabled(true);
        } else {
            list()->setListIndex(-1);
            if (rules_.emptyRefillSwitchesEditorOff)
                setEditorEnabled(false);
            deleteButton()->setEnabled(false);
        }
        // The change handler has usually just written the totals for the
        // same rows and selection; one pass over the records is enough.
        if (totalsPasses_ == totalsBefore)
            totalsAfterRefill();
    } catch (...) {
        // The rows made so far stay in the list.
        platform::showMessage(rules_.refillFailed);
    }
}

// ---- The choice of row ----

void RecordPage::loadSelectedRecord()
{
    try {
        platform::ListBox* rows = list();
        if (rows->listIndex() == -1)
            rows->setListIndex(rows->rowCount() - 1);
        if (rows->selCount() != 1) {
            // No row or several rows: the editor is switched off and keeps its texts.
            setEditorEnabled(false);
            return;
        }
        const int row = rows->listIndex();
        rows->keepRowTexts(row);
        {
            // The flag never stays up after a failure: it would silently drop
            // every later edit.
            const QScopedValueRollback loading(recordIsLoading_, true);
            loadRecord(row + 1);
        }
        recordLoaded();
        requestMenuUpdate();
    } catch (...) {
        platform::showMessage(rules_.loadFailed);
    }
}

bool RecordPage::editorMayStore() const
{
    return list()->listIndex() != -1 && !recordIsLoading_;
}

void RecordPage::setEditorEnabled(bool enabled)
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    for (QWidget* control : controlsWith(EditorGroup))
        control->setEnabled(enabled);
}

// ---- Creating ----

void RecordPage::createNewRecord()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    try {
        const QStringList cells = appendNewRecord();
        const int count = recordCount();
        list()->addRow(cells);
        const int row = list()->rowCount() - 1;
        list()->setListIndex(row);   // loads the new record into the editor
        recordlist::scrollRowToTop(list(), row);
        recordCreated(count);
    } catch (...) {
        platform::showMessage(rules_.createFailed);
    }
}

// ---- Deleting ----

void RecordPage::deleteSelectedRecords()
{
    // The automatic busy cursor stays off until the failure message too.
    platform::AutomaticBusyCursorOff automaticCursorOff;
    try {
        removeSelectedAfterConfirming();
        if (rules_.deletionSwitchesButtonOffBelowTwo && recordCount() < 2)
            deleteButton()->setEnabled(false);
    } catch (...) {
        platform::showMessage(rules_.deleteFailed);
    }
}

void RecordPage::removeSelectedAfterConfirming()
{
    platform::ListBox* rows = list();
    const int remembered = rows->listIndex();
    const int top = recordlist::scrollPosition(rows);
    if (recordCount() == 0)
        return;
    ReallyDeleteItemDialog::showModalWithin(&mainWindow());
    const platform::BusyCursor busy;
    if (!GlobalModule::reallyDeleteItem)
        return;
    GlobalModule::reallyDeleteItem = false;
    {
        // One pass over the list, with nothing let in meanwhile.
        platform::EventPump::Hold hold;
        removeRecords(recordlist::selectedRecordIndexes(rows, recordCount()));
    }
    refillAfterDeletion();
    if (rows->rowCount() > 0) {
        // The refill scrolled to the top: the list goes back to where it
        // was, and selecting scrolls only as far as the new selection needs.
        recordlist::scrollRowToTop(rows, std::min(top, rows->rowCount() - 1));
        rows->setListIndex(std::min(remembered, rows->rowCount() - 1));
    }
    mainWindow().clearFindResults();
    mainWindow().enableSaveMenuItem();
}

// ---- The list as the main window asks for it ----

int RecordPage::listIndex() const
{
    return list()->listIndex();
}

void RecordPage::setListIndex(int row)
{
    list()->setListIndex(row);
}

int RecordPage::rowCount() const
{
    return list()->rowCount();
}

int RecordPage::selCount() const
{
    return list()->selCount();
}

QList<int> RecordPage::selectedRows() const
{
    return list()->selectedRows();
}

void RecordPage::stepSelection(int delta)
{
    list()->setListIndex(list()->listIndex() + delta);
}

void RecordPage::selectAllRows()
{
    // Adding the rows one at a time would cost the selection model time in
    // proportion to the rows already selected on every row: quadratic on a
    // large company.
    list()->selectAllRows();
}

recordlist::ListPlace RecordPage::listPlace() const
{
    return recordlist::placeOf(list());
}

void RecordPage::restoreListPlace(const recordlist::ListPlace& place)
{
    recordlist::restorePlace(list(), place);
}

bool RecordPage::isEditorField(const platform::EditField* field) const
{
    return field && field->parentWidget() == this;
}

void RecordPage::setDeleteButtonEnabled(bool enabled)
{
    deleteButton()->setEnabled(enabled);
}

void RecordPage::windowClosing()
{
    list()->deleteAllRows();
}

// ---- The list's own events ----

void RecordPage::listFocusChanged(bool hasFocus)
{
    listHasFocus_ = hasFocus;
    requestMenuUpdate();
}

void RecordPage::editorFieldGotFocus(platform::EditField* field)
{
    mainWindow().setFocusedEditField(field);
}

void RecordPage::onSortColumn(platform::ListBox* list, const char* name, std::function<bool(int)> handler)
{
    list->setSortColumnHandler([this, name, handler](int column) {
        bool noSort = true;
        guarded(this, name, [&] { noSort = handler(column); });
        return noSort;
    });
}
