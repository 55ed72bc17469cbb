#pragma once
// The contents of Kestrava's menu bar: five menus, File, Edit, Order, Expense
// and Product, with their items, separators, captions and shortcuts, and one
// accessor per item that the application's code enables or reads. The bar
// itself (shared actions, handlers by name, enabling) is platform::MenuBar.

#include <QString>

class QAction;

namespace platform {
class MenuBar;
}

namespace Menu {

// The single menu bar; the first call builds the five menus, later calls
// build nothing. Needs a QApplication.
platform::MenuBar& Menu();

// The builders of the five menus, in the order the bar shows them.
void Untitled1(platform::MenuBar& bar);   // File
void Untitled2(platform::MenuBar& bar);   // Edit
void Untitled3(platform::MenuBar& bar);   // Order
void Untitled4(platform::MenuBar& bar);   // Expense
void Untitled5(platform::MenuBar& bar);   // Product

// Item accessors: each returns the item of its own name from the
// application's menu bar. Use the result at once; keep no reference.
QAction* FileNewDataBase();
QAction* FileOpendatabase();
QAction* FileClose();
QAction* FileSave();
QAction* FileSaveAs();
QAction* FileRevert();
QAction* FileShowCompanyDataInFinder();
QAction* FileExportEMailList();
QAction* FileExportCompanyDataAsXML();
QAction* FilePageSetup();
QAction* FilePrint();
QAction* FilePrintReturnAddresses();
QAction* FilePrintExpenseReport();
QAction* FileQuit();            // the Quit item
QAction* FilePreferences();     // the Preferences item
QAction* EditSelectAll();
QAction* EditFind();
QAction* EditFindNext();
QAction* OrderNewOrder();
QAction* OrderDeleteOrder();
QAction* OrderPreviousOrder();
QAction* OrderNextOrder();
QAction* OrderEMailCustomer();
QAction* ExpenseNewExpense();
QAction* ExpenseDeleteExpense();
QAction* ExpensePreviousExpense();
QAction* ExpenseNextExpense();
QAction* ProductNewProduct();
QAction* ProductDeleteProduct();
QAction* ProductPreviousProduct();
QAction* ProductNextProduct();
QAction* AppleAbout();          // the About item

} // namespace Menu
