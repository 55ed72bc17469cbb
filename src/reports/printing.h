#pragma once
// Printing the report and the address labels through the print dialog, on
// the page setup kept for the run (reports/pagesetup.h).

#include "store/records.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace reports {

class Painter;

// Shows the print dialog on the page setup of the run (created with the
// platform's defaults when there is none), attached to no window, and when
// the user confirms draws the job on the printer. False when the user
// cancelled; a printer that fails throws. Printed to a file, the PDF is
// written whole or not at all: it replaces an earlier file of that name
// only once complete, and a failure leaves that file as it was. Each job's
// failure message below has the reason under it when a PDF file could not
// be written (a full device, a folder that is gone).
bool printThroughDialog(const std::function<void(Painter&)>& draw);

// Prints report lines, 50 a page. A failure shows "Exception at
// GlobalModule.printExpenseReport"; cancelling shows nothing.
void printReportLines(const QStringList& lines);

// Prints one customer address label per order, from the start label of the
// run, laid out by the label preferences. A failure shows "Exception at
// GlobalModule.printAddresses."; cancelling shows nothing.
void printCustomerLabels(const std::vector<OrderPtr>& orders);

} // namespace reports

namespace GlobalModule {
// Prints numberOfPagesOfLabelsToPrint sheets of the return address, from
// the start label of the run. A failure shows "Exception at
// MainWindow.FilePrint menu handler."; cancelling shows nothing.
void printReturnAddress();
} // namespace GlobalModule
