/*
 * Keeps a list box's selection and its delete button in step with its rows: refilling selects the
 * first row, an emptied selection becomes the last row, and a deletion returns to the remembered
 * row.
 */
#include "products_expenses/recordliststandin.h"

#include <algorithm>

namespace products_expenses {

void refill(platform::ListBox* list, QPushButton* deleteButton, std::vector<platform::ListRowModel::Row> rows)
{
    list->deleteAllRows();
    list->addRows(std::move(rows));
    if (list->rowCount() > 0) {
        list->setListIndex(0);
        deleteButton->setEnabled(true);
    } else {
        list->setListIndex(-1);
        deleteButton->setEnabled(false);
    }
}

bool reselectLastRowWhenEmptied(platform::ListBox* list)
{
    if (list->listIndex() == -1 && list->rowCount() > 0) {
        list->setListIndex(list->rowCount() - 1);
        return true;
    }
    return false;
}

void afterDeletion(MainWindow& window, platform::ListBox* list, int remembered)
{
    // A remembered row of 7 with 5 rows left selects row 4, the last; an empty list keeps no
    // selection.
    if (list->rowCount() > 0)
        list->setListIndex(std::min(remembered, list->rowCount() - 1));
    window.clearFindResults();
    window.enableSaveMenuItem();
}

} // namespace products_expenses
