// The main window's menu commands: the handlers registered by item name,
// the simple hand-overs (to the pages, to the windows of the shell and to
// the find and export commands), Select All, Previous and Next, and showing
// the data file's folder. Every handler reports the command as not handled,
// so that the application's handler for the same item runs next, except
// File > Open when it opened a file.

#include "mainwindow/mainwindow.h"
#include "mainwindow/guard.h"

#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/eventpump.h"
#include "shell/aboutbox.h"
#include "shell/prefswindow.h"
#include "store/globalmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <stdexcept>

// Registers one menu handler per kBindings entry, each wrapping its member function so that the
// member's result becomes the handler's result. A null window throws std::invalid_argument before
// anything is registered.
void MainWindow::AddMenuHandlers(MainWindow* window)
{
    if (!window)
        throw std::invalid_argument("AddMenuHandlers needs the main window");
    // An item name as addMenuHandler receives it, paired with the member that runs for it; every
    // member takes no arguments and returns whether the command was handled.
    struct Binding {
        const char* item;
        bool (MainWindow::*handler)();
    };
    // Each name is the member's name without "_Action", spelled as it stands, "FileOpendatabase"
    // included; the table is built once and shared by every call.
    static const Binding kBindings[] = {
        {"AppleAbout", &MainWindow::AppleAbout_Action},
        {"EditSelectAll", &MainWindow::EditSelectAll_Action},
        {"FileRevert", &MainWindow::FileRevert_Action},
        {"FileExportEMailList", &MainWindow::FileExportEMailList_Action},
        {"OrderPreviousOrder", &MainWindow::OrderPreviousOrder_Action},
        {"FilePageSetup", &MainWindow::FilePageSetup_Action},
        {"FilePrint", &MainWindow::FilePrint_Action},
        {"OrderEMailCustomer", &MainWindow::OrderEMailCustomer_Action},
        {"FileNewDatabase", &MainWindow::FileNewDatabase_Action},
        {"FileOpendatabase", &MainWindow::FileOpendatabase_Action},
        {"FileClose", &MainWindow::FileClose_Action},
        {"FileSaveAs", &MainWindow::FileSaveAs_Action},
        {"FilePreferences", &MainWindow::FilePreferences_Action},
        {"OrderNewOrder", &MainWindow::OrderNewOrder_Action},
        {"OrderDeleteOrder", &MainWindow::OrderDeleteOrder_Action},
        {"ProductNewProduct", &MainWindow::ProductNewProduct_Action},
        {"ProductDeleteProduct", &MainWindow::ProductDeleteProduct_Action},
        {"ProductPreviousProduct", &MainWindow::ProductPreviousProduct_Action},
        {"ProductNextProduct", &MainWindow::ProductNextProduct_Action},
        {"EditFind", &MainWindow::EditFind_Action},
        {"EditFindNext", &MainWindow::EditFindNext_Action},
        {"ExpenseDeleteExpense", &MainWindow::ExpenseDeleteExpense_Action},
        {"ExpenseNewExpense", &MainWindow::ExpenseNewExpense_Action},
        {"ExpensePreviousExpense", &MainWindow::ExpensePreviousExpense_Action},
        {"ExpenseNextExpense", &MainWindow::ExpenseNextExpense_Action},
        {"FilePrintReturnAddresses", &MainWindow::FilePrintReturnAddresses_Action},
        {"FilePrintExpenseReport", &MainWindow::FilePrintExpenseReport_Action},
        {"FileExportCompanyDataAsXML", &MainWindow::FileExportCompanyDataAsXML_Action},
        {"FileSave", &MainWindow::FileSave_Action},
        {"OrderNextOrder", &MainWindow::OrderNextOrder_Action},
        {"FileShowCompanyDataInFinder", &MainWindow::FileShowCompanyDataInFinder_Action},
    };
    for (const Binding& b : kBindings) {
        // The name is converted once and captured by value together with the member pointer, so
        // each lambda keeps its own copies after the loop moves on.
        const QString item = QString::fromLatin1(b.item);
        const auto handler = b.handler;
        window->addMenuHandler(item, [window, handler, item] {
            // handled is set only when the member returns, so the handler reports false unless the
            // member's own result says otherwise.
            bool handled = false;
            // guarded receives the item's name as Latin-1 bytes along with the work; handled is
            // captured by reference, so the member's result written here reaches the return below.
            guarded(window, item.toLatin1().constData(), [&] { handled = (window->*handler)(); });
            return handled;
        });
    }
}

// ---- Hand-overs ----

bool MainWindow::AppleAbout_Action()
{
    AboutBox::instance()->showWindow();
    return false;
}

bool MainWindow::FilePreferences_Action()
{
    PrefsWindow::instance()->showWindow();
    return false;
}

bool MainWindow::FilePageSetup_Action()
{
    report().pageSetup();
    return false;
}

bool MainWindow::FilePrint_Action()
{
    report().printCustomerAddressLabels();
    return false;
}

bool MainWindow::FilePrintReturnAddresses_Action()
{
    report().printReturnAddresses();
    return false;
}

bool MainWindow::FilePrintExpenseReport_Action()
{
    report().printReport();
    return false;
}

bool MainWindow::OrderNewOrder_Action()
{
    orders().createNewRecord();
    return false;
}

bool MainWindow::OrderDeleteOrder_Action()
{
    orders().deleteSelectedRecords();
    return false;
}

bool MainWindow::ProductNewProduct_Action()
{
    products().createNewRecord();
    return false;
}

bool MainWindow::ProductDeleteProduct_Action()
{
    products().deleteSelectedRecords();
    return false;
}

bool MainWindow::ExpenseNewExpense_Action()
{
    expenses().createNewRecord();
    return false;
}

bool MainWindow::ExpenseDeleteExpense_Action()
{
    expenses().deleteSelectedRecords();
    return false;
}

bool MainWindow::EditFind_Action()
{
    // The find and export commands return their own handled flag, which passes straight through;
    // in this file these are the only handlers whose result can be true.
    return findExportCommands().EditFind_Action(*this);
}

bool MainWindow::EditFindNext_Action()
{
    return findExportCommands().EditFindNext_Action(*this);
}

bool MainWindow::FileExportEMailList_Action()
{
    return findExportCommands().FileExportEMailList_Action(*this);
}

bool MainWindow::OrderEMailCustomer_Action()
{
    return findExportCommands().OrderEMailCustomer_Action(*this);
}

bool MainWindow::FileExportCompanyDataAsXML_Action()
{
    return findExportCommands().FileExportCompanyDataAsXML_Action(*this);
}

QString MainWindow::removeUnsupportedXMLcharacters(const QString& text)
{
    // Not a menu handler and not in kBindings: it forwards the text to the find and export
    // commands and returns their result unchanged.
    return findExportCommands().removeUnsupportedXMLcharacters(text);
}

// ---- Previous and Next ----

bool MainWindow::OrderPreviousOrder_Action()
{
    // stepSelection takes a signed step, -1 for the previous row and +1 for the next; the same
    // pattern serves all three record pages.
    orders().stepSelection(-1);
    return false;
}

bool MainWindow::OrderNextOrder_Action()
{
    orders().stepSelection(+1);
    return false;
}

bool MainWindow::ProductPreviousProduct_Action()
{
    products().stepSelection(-1);
    return false;
}

bool MainWindow::ProductNextProduct_Action()
{
    products().stepSelection(+1);
    return false;
}

bool MainWindow::ExpensePreviousExpense_Action()
{
    expenses().stepSelection(-1);
    return false;
}

bool MainWindow::ExpenseNextExpense_Action()
{
    expenses().stepSelection(+1);
    return false;
}

// ---- Select All ----

bool MainWindow::EditSelectAll_Action()
{
    // Any exception from either loop ends in a message, and the command still reports not handled.
    try {
        // The list with the focus takes every row; otherwise the editor
        // field that had the focus last selects its whole text.
        for (RecordPage* page : recordPages()) {
            // The first page in recordPages() whose list has the focus wins, and no later page is
            // looked at.
            if (page->listHasFocus()) {
                page->selectAllRows();
                // One round of pending events is processed right after the rows are selected,
                // before returning.
                platform::EventPump::pumpOnce();
                return false;
            }
        }
        for (RecordPage* page : recordPages()) {
            // The remembered field is used only if some page claims it as one of its editor
            // fields; if none does, nothing is selected.
            if (page->isEditorField(editFieldWithFocus)) {
                // Selects from 0 to the text's length: a 12-character text gives selectRange(0,
                // 12).
                editFieldWithFocus->selectRange(0, int(editFieldWithFocus->text().size()));
                break;
            }
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.editSelectAll menu handler."));
    }
    return false;
}

// ---- Showing the data file's folder ----

bool MainWindow::FileShowCompanyDataInFinder_Action()
{
    try {
        // An untitled company has no file, so nothing happens.
        if (GlobalModule::databaseFile.isEmpty())
            return false;
        const QFileInfo file(GlobalModule::databaseFile);
        // Also stops when the path names no existing regular file, for example a file moved away
        // after it was opened.
        if (!file.isFile())
            return false;
        // Opens the folder that contains the file, not the file itself: for a file inside folder
        // X, the desktop is asked to open X.
        platform::desktop().openUrl(QUrl::fromLocalFile(file.absoluteDir().absolutePath()));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.fileShowordersInFinder."));
    }
    return false;
}
