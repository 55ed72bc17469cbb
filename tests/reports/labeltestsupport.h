#pragma once
// Set-up shared by the reports tests that print labels or show the label
// dialogs: the default label sheet, and dialogs that cancel the print dialog
// and note whether a label dialog was still open when it came up.

#include "platform/dialogs.h"
#include "reports/labeldialogs.h"
#include "store/globalmodule.h"

#include <QList>
#include <QStringList>

namespace labeltest {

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
