#include "reports/printing.h"

#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "reports/labels.h"
#include "reports/pagesetup.h"
#include "reports/qtpainter.h"
#include "reports/reportlines.h"
#include "store/globalmodule.h"

namespace reports {

bool printThroughDialog(const std::function<void(Painter&)>& draw)
{
    QPrinter& printer = GlobalModule::ensureUsersPageSetup();
    if (!platform::dialogs().print(printer, nullptr))
        return false;
    QtPainter painter(printer);
    draw(painter);
    painter.end();
    return true;
}

namespace {

// Runs a print job so that every failure ends in its message and the
// automatic busy cursor comes back on every path.
template <typename F>
void runPrintJob(const char* failureMessage, F&& job)
{
    platform::AutomaticBusyCursorOff cursorOff;
    try {
        job();
    } catch (...) {
        platform::showMessage(QString::fromLatin1(failureMessage));
    }
}

} // namespace

void printReportLines(const QStringList& lines)
{
    runPrintJob("Exception at GlobalModule.printExpenseReport",
                [&] { printThroughDialog([&](Painter& p) { drawReportPages(p, lines); }); });
}

void printCustomerLabels(const std::vector<OrderPtr>& orders)
{
    runPrintJob("Exception at GlobalModule.printAddresses.", [&] {
        printThroughDialog([&](Painter& p) {
            drawCustomerLabels(p, currentLabelSheet(), GlobalModule::startPrintingFromLabelNumber, orders);
        });
    });
}

} // namespace reports

namespace GlobalModule {

// A job cut short by its limits is told before the print dialog, so that
// the user can still cancel it there.
void printReturnAddress()
{
    reports::runPrintJob("Exception at MainWindow.FilePrint menu handler.", [] {
        const reports::LabelSheet sheet = reports::currentLabelSheet();
        const QString shortfall =
            reports::returnLabelShortfall(sheet, startPrintingFromLabelNumber, numberOfPagesOfLabelsToPrint);
        if (!shortfall.isEmpty())
            platform::showMessage(shortfall);
        reports::printThroughDialog([&](reports::Painter& p) {
            reports::drawRepeatedLabel(
                p, sheet, startPrintingFromLabelNumber,
                reports::returnLabelCount(sheet, startPrintingFromLabelNumber, numberOfPagesOfLabelsToPrint),
                reports::returnLabelText(returnAddressLine1, returnAddressLine2, returnAddressLine3,
                                         returnAddressLine4));
        });
    });
}

} // namespace GlobalModule
