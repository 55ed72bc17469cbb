// Menu enabling: the main window turns on the items whose conditions hold
// and never turns one off (every evaluation starts with them off).

#include "mainwindow/menuenabling.h"
#include "mainwindow/mainwindow.h"

#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/menubar.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QAction>

// Built from s alone. Some items are always named: AppleAbout, FileSaveAs, FileClose,
// FilePageSetup, the XML export, both print-label items, the expense report and FilePreferences.
// Items left out are not touched here, and enableMenuItems only ever turns named items on.
QStringList mainWindowMenuItemsToEnable(const MainWindowMenuState& s)
{
    QStringList on;
    auto enable = [&on](const char* name) { on << QString::fromLatin1(name); };

    enable("AppleAbout");
    // Save needs only an unsaved change; Revert needs that change and a file to go back to.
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
    // Print needs a selected order row; a list index of -1 means none is selected.
    if (s.ordersListIndex > -1)
        enable("FilePrint");
    enable("FileExportCompanyDataAsXML");
    enable("FilePrintReturnAddresses");
    enable("FilePrintExpenseReport");
    enable("FilePreferences");

    if ((s.ordersCount > 0 && s.tab == OrdersTab) || (s.productsCount > 0 && s.tab == ProductsTab)
        || (s.expensesCount > 0 && s.tab == ExpensesTab))
        enable("EditFind");

    if (s.itemsFoundCount > 0) {
        const auto kindIs = [&s](const char* kind) {
            // The kind of the earlier find is compared ignoring case, so "Expense" and "expense"
            // both match; Find Next also needs the tab the found items belong to.
            return s.typeOfItemFound.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
        };
        if ((kindIs("order") && s.tab == OrdersTab) || (kindIs("product") && s.tab == ProductsTab)
            || (kindIs("Expense") && s.tab == ExpensesTab))
            enable("EditFindNext");
    }

    // Never while the dummy field has the focus. Otherwise it is on when a focused list has at
    // least one row, or when no list has the focus at all.
    if (!s.dummyFieldHasFocus) {
        const bool anyListFocus = s.ordersListHasFocus || s.productsListHasFocus || s.expensesListHasFocus;
        if ((s.ordersListHasFocus && s.ordersRows >= 1) || (s.productsListHasFocus && s.productsRows >= 1)
            || (s.expensesListHasFocus && s.expensesRows >= 1) || !anyListFocus)
            enable("EditSelectAll");
    }

    // New, Delete, Previous and Next of the record menu of the tab in front.
    const auto recordItems = [&on](const char* kind, int count, int listIndex, int rows) {
        const QString k = QString::fromLatin1(kind);
        // Names are kind, verb, kind: "Order" gives OrderNewOrder, OrderDeleteOrder,
        // OrderPreviousOrder and OrderNextOrder, matching the names registered by AddMenuHandlers.
        on << QStringLiteral("%1New%1").arg(k);
        // Delete needs a count above 1, not merely above 0.
        if (count > 1)
            on << QStringLiteral("%1Delete%1").arg(k);
        if (count > 0 && listIndex > 0)
            on << QStringLiteral("%1Previous%1").arg(k);
        // With 5 rows, indexes -1 to 3 enable Next and 4 does not; indexes 0 and -1 leave Previous
        // off.
        if (count > 0 && listIndex < rows - 1)
            on << QStringLiteral("%1Next%1").arg(k);
    };
    if (s.tab == OrdersTab) {
        recordItems("Order", s.ordersCount, s.ordersListIndex, s.ordersRows);
        QString email = s.emailAddressText;
        int lead = 0;
        // Skips leading whitespace: an address of "  " ends with lead 2, equal to its size, so
        // E-Mail Customer stays off.
        while (lead < email.size() && email.at(lead).isSpace())
            ++lead;
        if (s.ordersCount > 0 && lead < email.size())
            enable("OrderEMailCustomer");
    }
    if (s.tab == ProductsTab)
        recordItems("Product", s.productsCount, s.productsListIndex, s.productsRows);
    if (s.tab == ExpensesTab)
        recordItems("Expense", s.expensesCount, s.expensesListIndex, s.expensesRows);
    return on;
}

void MainWindow::enableMenuItems()
{
    platform::AutomaticBusyCursorOff cursorOff;
    try {
        MainWindowMenuState s;
        s.tab = currentTab();
        s.ordersCount = GlobalModule::orders.count();
        s.productsCount = GlobalModule::products.count();
        s.expensesCount = GlobalModule::expenses.count();
        s.documentChanged = saveMenuItemShouldBeEnabled;
        s.hasDataFile = !GlobalModule::databaseFile.isEmpty();
        s.ordersListIndex = orders().listIndex();
        s.ordersRows = orders().rowCount();
        s.productsListIndex = products().listIndex();
        s.productsRows = products().rowCount();
        s.expensesListIndex = expenses().listIndex();
        s.expensesRows = expenses().rowCount();
        s.ordersListHasFocus = orders().listHasFocus();
        s.productsListHasFocus = products().listHasFocus();
        s.expensesListHasFocus = expenses().listHasFocus();
        s.dummyFieldHasFocus = dummyEditFieldHasFocus;
        s.itemsFoundCount = itemsFound.count();
        s.typeOfItemFound = toQString(typeOfItemFound);
        s.emailAddressText = orders().emailAddressText();
        platform::MenuBar& bar = platform::MenuBar::instance();
        // Names the menu bar has no item for come back null and are skipped.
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
    // Marks the company changed and asks for a menu update, so Save and Revert follow the rules
    // above at the next evaluation.
    saveMenuItemShouldBeEnabled = true;
    requestMenuUpdate();
}

void MainWindow::clearFindResults()
{
    itemsFound.clear();
    // The position within the found items goes back to 0 along with the list.
    currentItemFound = 0;
}
