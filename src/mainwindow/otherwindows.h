#pragma once
// What the main window's menu commands hand over to the reports, graph and
// printing area (defined in src/reports).

namespace GlobalModule {
// Print Report: rebuilds the report and prints its lines.
void printExpenseReport();
} // namespace GlobalModule

// Makes the "Print Customer Address Labels" dialog visible.
void showPrintCustomerAddressLabelsWindow();
// Makes the "Print Return Address Labels" dialog visible.
void showReturnAddressWindow();
