#pragma once
// Which menu items the main window turns on, as a pure function of the
// window's state, so that the rules can be checked without a menu.

#include "mainwindow/mainwindowtab.h"

#include <QString>
#include <QStringList>

struct MainWindowMenuState {
    int tab = OrdersTab;              // the tab in front (MainWindowTab)
    int ordersCount = 0;              // highest indexes of the record lists
    int productsCount = 0;
    int expensesCount = 0;
    bool documentChanged = false;     // saveMenuItemShouldBeEnabled
    bool hasDataFile = false;         // GlobalModule::databaseFile is set
    int ordersListIndex = -1;         // list index and row count of each list
    int ordersRows = 0;
    int productsListIndex = -1;
    int productsRows = 0;
    int expensesListIndex = -1;
    int expensesRows = 0;
    bool ordersListHasFocus = false;
    bool productsListHasFocus = false;
    bool expensesListHasFocus = false;
    bool dummyFieldHasFocus = false;
    int itemsFoundCount = 0;          // highest index of itemsFound
    QString typeOfItemFound;
    QString emailAddressText;         // the order editor's e-mail field
};

// The names of the items to turn on, in the order the rules test them.
QStringList mainWindowMenuItemsToEnable(const MainWindowMenuState& state);
