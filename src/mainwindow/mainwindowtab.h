#pragma once
// The tabs of the main window, in the order of its tab panel. The panel's
// value is the number of the tab in front; the code names the tab.

enum MainWindowTab : int { OrdersTab, ExpensesTab, ProductsTab, ReportTab, GraphTab };
