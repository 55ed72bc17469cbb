// The main window's menu commands: the handlers registered by item name,
// the simple hand-overs, Select All, Previous and Next, and showing the data
// file's folder. Every handler reports the command as not handled, so that
// the application's handler for the same item runs next, except File > Open
// when it opened a file.

#include "mainwindow/mainwindow.h"
#include "mainwindow/guard.h"
#include "mainwindow/otherwindows.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "platform/listbox.h"
#include "reports/pagesetup.h"
#include "shell/aboutbox.h"
#include "shell/prefswindow.h"
#include "store/globalmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <stdexcept>

void MainWindow::AddMenuHandlers(MainWindow* window)
{
    if (!window)
        throw std::invalid_argument("AddMenuHandlers needs the main window");
    struct Binding {
        const char* item;
        bool (MainWindow::*handler)();
    };
    static const Binding kBindings[] = {
        {"AppleAbout", &MainWindow::_AppleAbout_Action},
        {"EditSelectAll", &MainWindow::_EditSelectAll_Action},
        {"FileRevert", &MainWindow::_FileRevert_Action},
        {"FileExportEMailList", &MainWindow::_FileExportEMailList_Action},
        {"OrderPreviousOrder", &MainWindow::_OrderPreviousOrder_Action},
        {"FilePageSetup", &MainWindow::_FilePageSetup_Action},
        {"FilePrint", &MainWindow::_FilePrint_Action},
        {"OrderEMailCustomer", &MainWindow::_OrderEMailCustomer_Action},
        {"FileNewDatabase", &MainWindow::_FileNewDatabase_Action},
        {"FileOpendatabase", &MainWindow::_FileOpendatabase_Action},
        {"FileClose", &MainWindow::_FileClose_Action},
        {"FileSaveAs", &MainWindow::_FileSaveAs_Action},
        {"FilePreferences", &MainWindow::_FilePreferences_Action},
        {"OrderNewOrder", &MainWindow::_OrderNewOrder_Action},
        {"OrderDeleteOrder", &MainWindow::_OrderDeleteOrder_Action},
        {"ProductNewProduct", &MainWindow::_ProductNewProduct_Action},
        {"ProductDeleteProduct", &MainWindow::_ProductDeleteProduct_Action},
        {"ProductPreviousProduct", &MainWindow::_ProductPreviousProduct_Action},
        {"ProductNextProduct", &MainWindow::_ProductNextProduct_Action},
        {"EditFind", &MainWindow::_EditFind_Action},
        {"EditFindNext", &MainWindow::_EditFindNext_Action},
        {"ExpenseDeleteExpense", &MainWindow::_ExpenseDeleteExpense_Action},
        {"ExpenseNewExpense", &MainWindow::_ExpenseNewExpense_Action},
        {"ExpensePreviousExpense", &MainWindow::_ExpensePreviousExpense_Action},
        {"ExpenseNextExpense", &MainWindow::_ExpenseNextExpense_Action},
        {"FilePrintReturnAddresses", &MainWindow::_FilePrintReturnAddresses_Action},
        {"FilePrintExpenseReport", &MainWindow::_FilePrintExpenseReport_Action},
        {"FileExportCompanyDataAsXML", &MainWindow::_FileExportCompanyDataAsXML_Action},
        {"FileSave", &MainWindow::_FileSave_Action},
        {"OrderNextOrder", &MainWindow::_OrderNextOrder_Action},
        {"FileShowCompanyDataInFinder", &MainWindow::_FileShowCompanyDataInFinder_Action},
    };
    for (const Binding& b : kBindings) {
        const QString item = QString::fromLatin1(b.item);
        const auto handler = b.handler;
        window->addMenuHandler(item, [window, handler, item] {
            bool handled = false;
            guarded(window, item.toLatin1().constData(), [&] { handled = (window->*handler)(); });
            return handled;
        });
    }
}

// ---- Hand-overs ----

bool MainWindow::_AppleAbout_Action()
{
    AboutBox::instance()->showWindow();
    return false;
}

bool MainWindow::_FilePreferences_Action()
{
    PrefsWindow::instance()->showWindow();
    return false;
}

bool MainWindow::_FilePageSetup_Action()
{
    GlobalModule::completePageSetupAction();
    return false;
}

bool MainWindow::_FilePrint_Action()
{
    showPrintCustomerAddressLabelsWindow();
    return false;
}

bool MainWindow::_FilePrintReturnAddresses_Action()
{
    showReturnAddressWindow();
    return false;
}

bool MainWindow::_FilePrintExpenseReport_Action()
{
    GlobalModule::printExpenseReport();
    return false;
}

bool MainWindow::_OrderNewOrder_Action()
{
    createNewOrder();
    return false;
}

bool MainWindow::_OrderDeleteOrder_Action()
{
    deleteOrder();
    return false;
}

bool MainWindow::_ProductNewProduct_Action()
{
    createNewProduct();
    return false;
}

bool MainWindow::_ProductDeleteProduct_Action()
{
    deleteProduct();
    return false;
}

bool MainWindow::_ExpenseNewExpense_Action()
{
    createNewExpense();
    return false;
}

bool MainWindow::_ExpenseDeleteExpense_Action()
{
    deleteExpense();
    return false;
}

// ---- Previous and Next ----

void MainWindow::stepList(platform::ListBox* list, int delta)
{
    list->setListIndex(list->listIndex() + delta);
}

bool MainWindow::_OrderPreviousOrder_Action()
{
    stepList(OrdersListBox, -1);
    return false;
}

bool MainWindow::_OrderNextOrder_Action()
{
    stepList(OrdersListBox, +1);
    return false;
}

bool MainWindow::_ProductPreviousProduct_Action()
{
    stepList(ProductsListBox, -1);
    return false;
}

bool MainWindow::_ProductNextProduct_Action()
{
    stepList(ProductsListBox, +1);
    return false;
}

bool MainWindow::_ExpensePreviousExpense_Action()
{
    stepList(ExpensesListBox, -1);
    return false;
}

bool MainWindow::_ExpenseNextExpense_Action()
{
    stepList(ExpensesListBox, +1);
    return false;
}

// ---- Select All ----

bool MainWindow::_EditSelectAll_Action()
{
    try {
        platform::ListBox* list = nullptr;
        if (ordersListBoxHasFocus)
            list = OrdersListBox;
        else if (productsListBoxHasFocus)
            list = ProductsListBox;
        else if (expensesListBoxHasFocus)
            list = ExpensesListBox;
        if (list) {
            // Every row joins the selection in one step, so the list's change
            // handling runs once. Adding the rows one at a time would cost the
            // selection model time in proportion to the rows already selected
            // on every row: quadratic on a large company.
            list->selectAllRows();
            platform::EventPump::pumpOnce();
            return false;
        }
        const QList<platform::EditField*> editorFields = {
            // Orders tab.
            CustomerFirstNameEditField, CustomerLastNameEditField, CustomerAddressLine1EditField,
            CustomerAddressLine2EditField, CityEditField, CountryEditField, CustomerCommentEditField,
            DayOrderedEditField, DayShippedEditField, MonthOrderedEditField, MonthShippedEditField,
            OrderNumberEditField, ShippingNumberEditField, emailAddressEditField, StateEditField,
            YearOrderedEditField, YearShippedEditField, ZipEditField, QuantityEditField, NotesEditField,
            AmountPaidEditField,
            // Products tab.
            ProductNumberEditField, ProductPriceEditField, DiscountPriceEditField, DiscountShippingEditField,
            ProductNameEditField, ProductDescriptionEditField, ProductShippingEditField,
            // Expenses tab.
            ExpenseItemPurchasedEditField, ExpenseNotesEditField, ExpenseAmtPaidEditField,
            ExpenseMonthEditField, ExpenseDayEditField, ExpenseYearEditField};
        for (platform::EditField* field : editorFields) {
            if (field == editFieldWithFocus) {
                field->selectRange(0, int(field->text().size()));
                break;
            }
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.editSelectAll menu handler."));
    }
    return false;
}

// ---- Showing the data file's folder ----

bool MainWindow::_FileShowCompanyDataInFinder_Action()
{
    try {
        if (GlobalModule::databaseFile.isEmpty())
            return false;
        const QFileInfo file(GlobalModule::databaseFile);
        if (!file.isFile())
            return false;
        platform::desktop().openUrl(QUrl::fromLocalFile(file.absoluteDir().absolutePath()));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.fileShowordersInFinder."));
    }
    return false;
}
