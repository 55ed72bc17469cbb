#include "reports/printing.h"

#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "reports/labels.h"
#include "reports/pagesetup.h"
#include "reports/qtpainter.h"
#include "reports/reportlines.h"
#include "store/globalmodule.h"
#include "store/wholefile.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace reports {

namespace {

// Passes every byte of a PDF on to its file and notes what the PDF writer
// does not see: a write the file refused, how many bytes it took, and the
// last bytes, with which a complete PDF ends ("%%EOF").
class CheckedPdfStream final : public QIODevice {
public:
    explicit CheckedPdfStream(QIODevice& file) : file_(file) {}
    bool isSequential() const override { return true; }
    qint64 taken() const { return taken_; }
    // Every byte taken, and the document ended.
    bool complete() const { return !failed_ && taken_ > 0 && tail_.trimmed().endsWith("%%EOF"); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (failed_ || file_.write(data, length) != length) {
            failed_ = true;
            return -1;
        }
        taken_ += length;
        constexpr qsizetype kTail = 32;
        const qsizetype keep = std::min<qsizetype>(kTail, qsizetype(length));
        tail_.append(data + length - keep, keep);
        if (tail_.size() > kTail)
            tail_.remove(0, tail_.size() - kTail);
        return length;
    }

private:
    QIODevice& file_;
    QByteArray tail_;
    qint64 taken_ = 0;
    bool failed_ = false;
};

// A print job that failed for a reason the user can be told: a PDF file
// that could not be written, and why.
class PrintFailure final : public std::runtime_error {
public:
    PrintFailure(const QString& what, QString reason)
        : std::runtime_error(what.toStdString()), reason_(std::move(reason))
    {
    }
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// A file's own idea of its size, once everything written is handed to the
// system, agrees with the bytes written to it (always true of a device that
// is not a file).
bool fileHoldsAll(QIODevice& device, qint64 written)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    return !file || (file->flush() && file->error() == QFileDevice::NoError && file->size() == written);
}

// Printing to a file. Qt 6.4's printer writes the file itself and reports
// success after a write that failed (QPainter::end() true, the printer not
// in its error state), leaving a cut file in place of the earlier one. So
// the document is drawn by a PDF writer with the printer's page layout,
// resolution, title and creator, into a whole-file write: a temporary file
// beside the target, checked to hold the whole document, flushed, and only
// then put in the target's place. On any failure the earlier file stays as
// it was, and the failure reaches the job's own message with its reason.
void printToPdfFile(const QPrinter& printer, const std::function<void(Painter&)>& draw)
{
    const WholeFile::Result written = WholeFile::write(printer.outputFileName(), [&](QIODevice& file) {
        CheckedPdfStream stream(file);
        if (!stream.open(QIODevice::WriteOnly))
            return false;
        {
            QPdfWriter writer(&stream);
            writer.setPdfVersion(printer.pdfVersion());
            writer.setTitle(printer.docName());
            writer.setCreator(printer.creator());
            writer.setResolution(printer.resolution());
            writer.setPageLayout(printer.pageLayout());
            QtPainter painter(writer);
            draw(painter);
            painter.end();
        }
        return stream.complete() && fileHoldsAll(file, stream.taken());
    });
    if (!written)
        throw PrintFailure(written.error, WholeFile::reasonForUser(written, QStringLiteral("PDF")));
}

} // namespace

bool printThroughDialog(const std::function<void(Painter&)>& draw)
{
    QPrinter& printer = GlobalModule::ensureUsersPageSetup();
    if (!platform::dialogs().print(printer, nullptr))
        return false;
    if (!printer.outputFileName().isEmpty()) {
        printToPdfFile(printer, draw);
        return true;
    }
    QtPainter painter(printer);
    draw(painter);
    painter.end();
    return true;
}

namespace {

// Runs a print job so that every failure ends in its message (with the
// reason under it where there is one to tell) and the automatic busy cursor
// comes back on every path.
template <typename F>
void runPrintJob(const char* failureMessage, F&& job)
{
    platform::AutomaticBusyCursorOff cursorOff;
    try {
        job();
    } catch (const PrintFailure& failure) {
        platform::showMessage(QString::fromLatin1(failureMessage), failure.reason());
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
