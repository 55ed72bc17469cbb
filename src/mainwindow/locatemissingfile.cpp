// The main window's locate question (DocumentEvents): asked by the company
// document's reader when the launch file has gone missing, in the
// confirmation dialog worded for it.

#include "mainwindow/mainwindow.h"
#include "mainwindow/reallydeleteitemdialog.h"

#include "store/globalmodule.h"

bool MainWindow::askToLocateMissingFile()
{
    // Shown modally on its own; the answer is taken and the resting value
    // False put back, so no question is left pending.
    GlobalModule::askingUserToSearchForDatabase = true;
    ReallyDeleteItemDialog::showModal();
    GlobalModule::askingUserToSearchForDatabase = false;
    const bool ok = GlobalModule::reallyDeleteItem;
    GlobalModule::reallyDeleteItem = false;
    return ok;
}
