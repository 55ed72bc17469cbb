// The main window's locate question (DocumentEvents): asked by the company
// document's reader when the launch file has gone missing, in the
// confirmation dialog worded for it.

#include "mainwindow/mainwindow.h"
#include "mainwindow/reallydeleteitemdialog.h"

#include "store/globalmodule.h"

#include <QScopedValueRollback>

bool MainWindow::askToLocateMissingFile()
{
    // Shown modally on its own, worded for the locate question while the
    // flag is up; the answer is taken and reallyDeleteItem put back to
    // False, so no answer is left pending.
    {
        const QScopedValueRollback asking(GlobalModule::askingUserToSearchForDatabase, true);
        ReallyDeleteItemDialog::showModal();
    }
    const bool ok = GlobalModule::reallyDeleteItem;
    GlobalModule::reallyDeleteItem = false;
    return ok;
}
