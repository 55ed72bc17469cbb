#pragma once
// What the Products and Expenses tabs share while their workspace is still
// to be built: the least the main window relies on of a list and its
// records (refill, keeping a selection, deleting the selected records after
// the confirmation question).

#include "mainwindow/mainwindow.h"
#include "mainwindow/reallydeleteitemdialog.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"

#include <QPushButton>

#include <vector>

namespace products_expenses {

// Refills list with rows and selects the first one (none when empty); the
// delete button is on while there are rows.
void refill(platform::ListBox* list, QPushButton* deleteButton, std::vector<platform::ListRowModel::Row> rows);

// An emptied selection becomes the last row (true when it did: the change
// handler runs again, nested).
bool reselectLastRowWhenEmptied(platform::ListBox* list);

// Deletes the records of the list's selected rows after the confirmation
// question; true when the user confirmed.
template <typename List>
bool deleteSelected(MainWindow& window, platform::ListBox* list, List& records)
{
    if (records.count() >= 1)
        ReallyDeleteItemDialog::showModalWithin(&window);
    if (!GlobalModule::reallyDeleteItem)
        return false;
    GlobalModule::reallyDeleteItem = false;
    std::vector<int> indexes;
    for (int row : list->selectedRows())
        indexes.push_back(row + 1);
    records.removeIndexes(indexes);
    return true;
}

// After a deletion: the selection goes back to the remembered row, or the
// last one; the find results are stale; the document has changed.
void afterDeletion(MainWindow& window, platform::ListBox* list, int remembered);

} // namespace products_expenses
