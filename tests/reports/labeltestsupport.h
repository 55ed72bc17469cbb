#pragma once
// Set-up shared by the reports tests that print labels or show the label
// dialogs: reading a printed PDF back, the default label sheet, and dialogs that cancel the print dialog
// and note whether a label dialog was still open when it came up.

#include "platform/dialogs.h"
#include "reports/labeldialogs.h"
#include "store/globalmodule.h"

#include <QList>
#include <QProcess>
#include <QStringList>

namespace labeltest {

// The text of each page of a PDF file, as pdftotext lays it out; empty when
// pdftotext could not read it.
inline QStringList pdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Two labels a row, seven rows, from (1, 1.2) inches, 4 and 1.33 apart;
// printing starts at the first label, one sheet.
inline void useDefaultLabelSheet()
{
    GlobalModule::numberOfLabelsPerRow = 2;
    GlobalModule::numberOfLabelsPerColumn = 7;
    GlobalModule::horizontalPositionOfFirstLabel = 1.0f;
    GlobalModule::verticalPositionOfFirstLabel = 1.2f;
    GlobalModule::horizontalSpecingBetweenlabels = 4.0f;
    GlobalModule::verticalSpacingBetweenLabels = 1.33f;
    GlobalModule::startPrintingFromLabelNumber = 1;
    GlobalModule::numberOfPagesOfLabelsToPrint = 1;
}

// Installed for its lifetime: answers every print dialog with Cancel.
class PrintWatch final : public platform::Dialogs {
public:
    PrintWatch() { previous_ = platform::setDialogs(this); }
    ~PrintWatch() override { platform::setDialogs(previous_); }
    QStringList messages;
    // For each print dialog: whether a label dialog was still open.
    QList<bool> labelDialogOpenAtPrint;

    void message(const QString& text) override { messages << text; }
    int ask(const platform::Question&) override { return 0; }
    int runModal(QDialog&, const platform::Question&) override { return 0; }
    QString openFile(const platform::FileRequest&) override { return {}; }
    QString saveFile(const platform::FileRequest&) override { return {}; }
    bool print(QPrinter&, QWidget*) override
    {
        labelDialogOpenAtPrint << (PrintCustomerAddressLabelsWindow::existing() || ReturnAddressWindow::existing());
        return false;
    }
    bool pageSetup(QPrinter&, QWidget*) override { return false; }

private:
    platform::Dialogs* previous_ = nullptr;
};

} // namespace labeltest
