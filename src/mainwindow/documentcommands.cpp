// The company as a document, from the File menu: New, Open, Close, Save,
// Save As and Revert, and the pending edits that end before the company is
// written. The close request with its save question is in closing.cpp.

#include "mainwindow/mainwindow.h"
#include "mainwindow/reallydeleteitemdialog.h"
#include "mainwindow/recordlist.h"

#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/companydocument.h"
#include "store/globalmodule.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <array>

void MainWindow::finishPendingEdits()
{
    for (MainWindowPage* page : pageList())
        guarded(this, "finishPendingEdits", [page] { page->finishPendingEdits(); });
}

bool MainWindow::save(bool saveAs)
{
    return GlobalModule::saveAllOrdersToDisk(GlobalModule::databaseFile, saveAs, *this);
}

bool MainWindow::FileSave_Action()
{
    finishPendingEdits();
    save(false);
    requestMenuUpdate();
    return false;
}

bool MainWindow::FileSaveAs_Action()
{
    finishPendingEdits();
    save(true);
    requestMenuUpdate();
    return false;
}

bool MainWindow::FileRevert_Action()
{
    try {
        // Reading a file that is no longer there would replace the company
        // with a new one; say so and keep the company as it is.
        if (GlobalModule::databaseFile.isEmpty() || !QFileInfo(GlobalModule::databaseFile).isFile()) {
            platform::showMessage(QStringLiteral("The company data file could not be found, so the company "
                                                 "was not reverted. It may have been moved or deleted."));
            return false;
        }
        {
            // The confirmation words itself for a Revert while it is asked.
            const QScopedValueRollback reverting(attemptingToRevert, true);
            ReallyDeleteItemDialog::showModalWithin(this);
        }
        if (GlobalModule::reallyDeleteItem) {
            GlobalModule::reallyDeleteItem = false;
            // A file that could not be read leaves the company as it was (the
            // reader said why); its changes are still unsaved, and each list
            // keeps its selection and scroll position. A file read is the
            // current file again, unchanged.
            const std::array<RecordPage*, 3> pages = {&orders(), &products(), &expenses()};
            std::array<recordlist::ListPlace, 3> places;
            for (std::size_t k = 0; k < pages.size(); ++k)
                places[k] = pages[k]->listPlace();
            const bool reverted = GlobalModule::loadAllData(GlobalModule::databaseFile, GlobalModule::LoadPurpose::Revert,
                                                            *this, *this)
                                  == GlobalModule::LoadResult::FileRead;
            orders().refreshProductOrderedPopupMenu();
            for (RecordPage* page : pages)
                page->refreshList();
            if (!reverted)
                for (std::size_t k = 0; k < pages.size(); ++k)
                    pages[k]->restoreListPlace(places[k]);
            if (reverted) {
                // The records were read anew: earlier hits name records that are gone.
                clearFindResults();
            }
            requestMenuUpdate();
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.fileRevert."));
    }
    return false;
}

bool MainWindow::FileClose_Action()
{
    closeWindow();
    return false;
}

bool MainWindow::FileOpendatabase_Action()
{
    try {
        // preventOpenDialogFromAppearing is left set on purpose: it tells the
        // application's handler of the same command, which runs next and
        // clears it, that this command is done and wants no second dialog.
        if (!closeWindow() || GlobalModule::mainWindowIsOpen) {
            GlobalModule::preventOpenDialogFromAppearing = true;
            return false;
        }
        const QString chosen = GlobalModule::chooseCompanyDataFileToOpen();
        if (chosen.isEmpty()) {
            GlobalModule::preventOpenDialogFromAppearing = true;
            return false;
        }
        MainWindow::open(chosen);
        return true;
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at app.FileOpenDatabase"));
        return false;
    }
}

bool MainWindow::FileNewDatabase_Action()
{
    // The application's new-document operation: it closes this window
    // (through the close request) and shows a new untitled one; a refused
    // close changes nothing.
    if (App* app = App::instance()) {
        app->newDocument();
    } else if (closeWindow() && !GlobalModule::mainWindowIsOpen) {
        MainWindow::open({})->showTabPanel();
    }
    return false;
}
