// Menu enabling: the main window turns on the items whose conditions hold
// and never turns one off (every evaluation starts with them off).

#include "mainwindow/menuenabling.h"
#include "mainwindow/mainwindow.h"

#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "platform/menubar.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QAction>

QStringList mainWindowMenuItemsToEnable(const MainWindowMenuState& s)
{
    QStringList on;
    auto enable = [&on](const char* name) { on << QString::fromLatin1(name); };

    enable("AppleAbout");
    if (s.documentChanged) {
        enable("FileSave");
        if (s.hasDataFile)
            enable("FileRevert");
    }
    enable("FileSaveAs");
    enable("FileClose");
    if (s.hasDataFile)
        enable("FileShowCompanyDataInFinder");
    if (s.ordersCount > 0)
        enable("FileExportEMailList");
    enable("FilePageSetup");
    if (s.ordersListIndex > -1)
        enable("FilePrint");
    enable("FileExportCompanyDataAsXML");
    enable("FilePrintReturnAddresses");
    enable("FilePrintExpenseReport");
    enable("FilePreferences");

    if ((s.ordersCount > 0 && s.tab == 0) || (s.productsCount > 0 && s.tab == 2)
        || (s.expensesCount > 0 && s.tab == 1))
        enable("EditFind");

    if (s.itemsFoundCount > 0) {
        const auto kindIs = [&s](const char* kind) {
            return s.typeOfItemFound.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
        };
        if ((kindIs("order") && s.tab == 0) || (kindIs("product") && s.tab == 2)
            || (kindIs("Expense") && s.tab == 1))
            enable("EditFindNext");
    }

    if (!s.dummyFieldHasFocus) {
        const bool anyListFocus = s.ordersListHasFocus || s.productsListHasFocus || s.expensesListHasFocus;
        if ((s.ordersListHasFocus && s.ordersRows >= 1) || (s.productsListHasFocus && s.productsRows >= 1)
            || (s.expensesListHasFocus && s.expensesRows >= 1) || !anyListFocus)
            enable("EditSelectAll");
    }

    if (s.tab == 0) {
        enable("OrderNewOrder");
        if (s.ordersCount > 1)
            enable("OrderDeleteOrder");
        if (s.ordersCount > 0 && s.ordersListIndex > 0)
            enable("OrderPreviousOrder");
        if (s.ordersCount > 0 && s.ordersListIndex < s.ordersRows - 1)
            enable("OrderNextOrder");
        QString email = s.emailAddressText;
        int lead = 0;
        while (lead < email.size() && email.at(lead).isSpace())
            ++lead;
        if (s.ordersCount > 0 && lead < email.size())
            enable("OrderEMailCustomer");
    }
    if (s.tab == 2) {
        enable("ProductNewProduct");
        if (s.productsCount > 1)
            enable("ProductDeleteProduct");
        if (s.productsCount > 0 && s.productsListIndex > 0)
            enable("ProductPreviousProduct");
        if (s.productsCount > 0 && s.productsListIndex < s.productsRows - 1)
            enable("ProductNextProduct");
    }
    if (s.tab == 1) {
        enable("ExpenseNewExpense");
        if (s.expensesCount > 1)
            enable("ExpenseDeleteExpense");
        if (s.expensesCount > 0 && s.expensesListIndex > 0)
            enable("ExpensePreviousExpense");
        if (s.expensesCount > 0 && s.expensesListIndex < s.expensesRows - 1)
            enable("ExpenseNextExpense");
    }
    return on;
}

void MainWindow::enableMenuItems()
{
    platform::AutomaticBusyCursorOff cursorOff;
    try {
        MainWindowMenuState s;
        s.tab = TabPanel1->value();
        s.ordersCount = GlobalModule::orders.count();
        s.productsCount = GlobalModule::products.count();
        s.expensesCount = GlobalModule::expenses.count();
        s.documentChanged = saveMenuItemShouldBeEnabled;
        s.hasDataFile = !GlobalModule::databaseFile.isEmpty();
        s.ordersListIndex = OrdersListBox->listIndex();
        s.ordersRows = OrdersListBox->rowCount();
        s.productsListIndex = ProductsListBox->listIndex();
        s.productsRows = ProductsListBox->rowCount();
        s.expensesListIndex = ExpensesListBox->listIndex();
        s.expensesRows = ExpensesListBox->rowCount();
        s.ordersListHasFocus = ordersListBoxHasFocus;
        s.productsListHasFocus = productsListBoxHasFocus;
        s.expensesListHasFocus = expensesListBoxHasFocus;
        s.dummyFieldHasFocus = dummyEditFieldHasFocus;
        s.itemsFoundCount = itemsFound.count();
        s.typeOfItemFound = toQString(typeOfItemFound);
        s.emailAddressText = emailAddressEditField->text();
        platform::MenuBar& bar = platform::MenuBar::instance();
        for (const QString& name : mainWindowMenuItemsToEnable(s))
            if (QAction* item = bar.item(name))
                item->setEnabled(true);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.enableMenuItems."));
    }
}

void MainWindow::enableSaveMenuItem()
{
    platform::AutomaticBusyCursorOff cursorOff;
    saveMenuItemShouldBeEnabled = true;
    requestMenuUpdate();
}
