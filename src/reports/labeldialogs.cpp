/*
 * Builds the two label-printing dialogs from control tables and ties their fields to
 * application-wide values in GlobalModule. Each window is a single instance held in a QPointer:
 * instance() creates and shows it, existing() only looks, and done() clears the pointer on every
 * close. Construction creates the controls, finds them by name, shrinks labels that overflow,
 * starts the 100 ms OpenTimer, then fills each field from its stored value before connecting that
 * field's change handler. Continue accepts the dialog and then starts printing; Cancel rejects it,
 * leaving stored edits as they are.
 */
#include "reports/labeldialogs.h"

#include "platform/editfield.h"
#include "reports/labels.h"
#include "reports/pagesetup.h"
#include "reports/printing.h"
#include "shell/windowframe.h"
#include "store/globalmodule.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <type_traits>

namespace {

using K = shell::ControlSpec::Kind;

// Finds a control the table created, by its name.
template <typename T>
void findControl(QWidget* content, T*& member, const char* name)
{
    // Q_ASSERT checks only in debug builds; in a release build a name missing from the table
    // leaves the member null.
    member = content->findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(member);
}

// The dialog frame both windows share: title, fixed size, modal.
QWidget* setUpDialog(QDialog* dialog, const char* name, const char* title, QSize size)
{
    // The dialog is deleted once closed, and the QPointer holding it then reads null.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(QString::fromLatin1(title));
    dialog->setModal(true);
    // The returned widget is the one the controls are created in.
    return shell::setUpFixedWindow(dialog, size, false);
}

// The layout gives the labels the width their texts take in the desktop's
// system font; where this desktop's font is wider, the text is set a little
// smaller so that it is shown whole.
void fitLabelsToWidth(QWidget* content)
{
    for (QLabel* label : content->findChildren<QLabel*>()) {
        QFont font = label->font();
        // Steps down one pixel at a time, never below 9, while the text's advance exceeds the
        // label's width; a font set by point size reports a pixel size of −1 and is left alone.
        while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
            font.setPixelSize(font.pixelSize() - 1);
            label->setFont(font);
        }
    }
}

// The single-shot timer whose firing opens the text-change gate.
QTimer* startOpenTimer(QDialog* dialog)
{
    // Parented to the dialog, so it is deleted with it.
    auto* timer = new QTimer(dialog);
    timer->setObjectName(QStringLiteral("OpenTimer"));
    timer->setSingleShot(true);
    // The construction-time setText calls run before the event loop can fire it, so they all find
    // the gate closed.
    timer->setInterval(100);
    timer->start();
    return timer;
}

// Open once the timer has fired (a single-shot timer stops when it fires).
bool gateOpen(const QTimer* timer)
{
    // A timer never started is inactive as well, so this reads as open unless startOpenTimer has
    // run.
    return !timer->isActive();
}

// "of " and the labels per sheet.
QString labelsPerSheetText()
{
    // Replaces the table's initial "of 14" when the dialog opens.
    return QStringLiteral("of ") + QString::number(reports::labelsPerSheet(reports::currentLabelSheet()));
}

// The start-label clamp of both dialogs.
void storeStartLabel(QLineEdit* field)
{
    // start.value is stored every time; rewrite asks for the field to show the clamped value
    // instead of what was typed.
    const reports::FieldNumber start =
        reports::startLabelFromText(field->text(), reports::labelsPerSheet(reports::currentLabelSheet()));
    GlobalModule::startPrintingFromLabelNumber = start.value;
    if (start.rewrite)
        field->setText(QString::number(start.value));
}

} // namespace

// ---------------------------------------------------------------------------
// Customer address labels

QPointer<PrintCustomerAddressLabelsWindow> PrintCustomerAddressLabelsWindow::instance_;

PrintCustomerAddressLabelsWindow* PrintCustomerAddressLabelsWindow::instance()
{
    // Null both after deletion and after done(), so a closed dialog is never handed out again.
    if (!instance_) {
        instance_ = new PrintCustomerAddressLabelsWindow;
        instance_->show();
    }
    return instance_;
}

PrintCustomerAddressLabelsWindow* PrintCustomerAddressLabelsWindow::existing()
{
    // Null when no dialog is open; never creates one.
    return instance_;
}

PrintCustomerAddressLabelsWindow::PrintCustomerAddressLabelsWindow()
{
    QWidget* c = setUpDialog(this, "PrintCustomerAddressLabelsWindow", "Print Customer Address Labels",
                             QSize(355, 95));
    // The names in this table are the ones the findControl calls below look up.
    shell::createControls(c, {
        {.name = "OKButton", .kind = K::PushButton, .geometry = {255, 57, 80, 20}, .text = "Continue", .pointSize = 12},
        {.name = "StaticText1", .kind = K::Label, .geometry = {24, 16, 200, 20}, .text = "Start Printing On Label Number:"},
        {.name = "LabelNumberEditField", .kind = K::EditField, .geometry = {232, 16, 50, 22}, .text = "1", .pointSize = 12},
        {.name = "StaticText2", .kind = K::Label, .geometry = {291, 16, 70, 20}, .text = "of 14"},
        {.name = "PushButton1", .kind = K::PushButton, .geometry = {172, 57, 69, 20}, .text = "Cancel", .pointSize = 12},
    });
    findControl(c, OKButton, "OKButton");
    findControl(c, StaticText1, "StaticText1");
    findControl(c, LabelNumberEditField, "LabelNumberEditField");
    findControl(c, StaticText2, "StaticText2");
    findControl(c, PushButton1, "PushButton1");
    // Runs after createControls so each label has its table width to fit into.
    fitLabelsToWidth(c);
    OKButton->setDefault(true);
    // Started before any field is filled, so the gate is closed during the fills.
    OpenTimer = startOpenTimer(this);

    // Fills the field from the stored start label and selects it all, so typing replaces it.
    LabelNumberEditField_Open();
    StaticText2_Open();
    LabelNumberEditField->setFocus();   // the dialog opens ready for typing
    connect(OKButton, &QPushButton::clicked, this, &PrintCustomerAddressLabelsWindow::OKButton_Action);
    connect(PushButton1, &QPushButton::clicked, this, &PrintCustomerAddressLabelsWindow::PushButton1_Action);
    connect(LabelNumberEditField, &QLineEdit::textChanged, this,
            &PrintCustomerAddressLabelsWindow::LabelNumberEditField_TextChange);
    shell::centreOnMainScreen(this);
}

void PrintCustomerAddressLabelsWindow::LabelNumberEditField_Open()
{
    LabelNumberEditField->setText(QString::number(GlobalModule::startPrintingFromLabelNumber));
    LabelNumberEditField->selectAll();
}

void PrintCustomerAddressLabelsWindow::StaticText2_Open()
{
    StaticText2->setText(labelsPerSheetText());
}

void PrintCustomerAddressLabelsWindow::LabelNumberEditField_TextChange()
{
    // Typing before the timer fires changes neither the stored value nor the text.
    if (gateOpen(OpenTimer))
        storeStartLabel(LabelNumberEditField);
}

void PrintCustomerAddressLabelsWindow::OKButton_Action()
{
    // accept() goes through done(), clearing instance_, before printing begins.
    accept();
    GlobalModule::printAddresses();
}

void PrintCustomerAddressLabelsWindow::PushButton1_Action()
{
    reject();
}

void PrintCustomerAddressLabelsWindow::done(int result)
{
    // Cleared only while it still points at this dialog, so closing an older instance cannot drop
    // a newer one.
    if (instance_ == this)
        instance_ = nullptr;
    QDialog::done(result);
}

// ---------------------------------------------------------------------------
// Return address labels

QPointer<ReturnAddressWindow> ReturnAddressWindow::instance_;

ReturnAddressWindow* ReturnAddressWindow::instance()
{
    if (!instance_) {
        instance_ = new ReturnAddressWindow;
        instance_->show();
    }
    return instance_;
}

ReturnAddressWindow* ReturnAddressWindow::existing()
{
    return instance_;
}

namespace {

// line must be 0 to 3; each index maps to one of the four stored return address lines, in order.
std::string* storedReturnLine(int line)
{
    static std::string* const lines[4] = {&GlobalModule::returnAddressLine1, &GlobalModule::returnAddressLine2,
                                          &GlobalModule::returnAddressLine3, &GlobalModule::returnAddressLine4};
    return lines[line];
}

} // namespace

ReturnAddressWindow::ReturnAddressWindow()
{
    QWidget* c = setUpDialog(this, "ReturnAddressWindow", "Print Return Address Labels", QSize(363, 277));
    shell::createControls(c, {
        {.name = "PrintButton", .kind = K::PushButton, .geometry = {258, 239, 89, 20}, .text = "Continue"},
        {.name = "CancelButton", .kind = K::PushButton, .geometry = {176, 239, 69, 20}, .text = "Cancel"},
        {.name = "ReturnAddressLine1EditField", .kind = K::EditField, .geometry = {16, 32, 329, 22}, .text = ""},
        {.name = "ReturnAddressLine2EditField", .kind = K::EditField, .geometry = {16, 64, 329, 22}, .text = ""},
        {.name = "ReturnAddressLine3EditField", .kind = K::EditField, .geometry = {16, 93, 329, 22}, .text = ""},
        {.name = "ReturnAddressLine4EditField", .kind = K::EditField, .geometry = {16, 125, 329, 22}, .text = ""},
        {.name = "StaticText1", .kind = K::Label, .geometry = {16, 8, 250, 20}, .text = "Return Address:"},
        {.name = "StaticText2", .kind = K::Label, .geometry = {16, 169, 200, 20}, .text = "Start Printing On Label Number:"},
        {.name = "LabelNumberEditField", .kind = K::EditField, .geometry = {249, 169, 50, 22}, .text = "1", .pointSize = 12},
        {.name = "StaticText3", .kind = K::Label, .geometry = {305, 169, 70, 20}, .text = "of 14"},
        {.name = "StaticText4", .kind = K::Label, .geometry = {16, 199, 230, 20}, .text = "Number of Pages of Labels to Print:"},
        {.name = "NumberOfPagesOfLabelsToPrintEditField", .kind = K::EditField, .geometry = {249, 199, 50, 22}, .text = "1", .pointSize = 12},
    });
    findControl(c, PrintButton, "PrintButton");
    findControl(c, CancelButton, "CancelButton");
    findControl(c, ReturnAddressLineEditFields[0], "ReturnAddressLine1EditField");
    findControl(c, ReturnAddressLineEditFields[1], "ReturnAddressLine2EditField");
    findControl(c, ReturnAddressLineEditFields[2], "ReturnAddressLine3EditField");
    findControl(c, ReturnAddressLineEditFields[3], "ReturnAddressLine4EditField");
    findControl(c, StaticText1, "StaticText1");
    findControl(c, StaticText2, "StaticText2");
    findControl(c, LabelNumberEditField, "LabelNumberEditField");
    findControl(c, StaticText3, "StaticText3");
    findControl(c, StaticText4, "StaticText4");
    findControl(c, NumberOfPagesOfLabelsToPrintEditField, "NumberOfPagesOfLabelsToPrintEditField");
    fitLabelsToWidth(c);
    PrintButton->setDefault(true);
    OpenTimer = startOpenTimer(this);

    // Each field is filled before its handler is connected; the lambda captures line so one
    // handler serves all four fields.
    for (int line = 0; line < 4; ++line) {
        ReturnAddressLineEditField_Open(line);
        connect(ReturnAddressLineEditFields[line], &QLineEdit::textChanged, this,
                [this, line] { ReturnAddressLineEditField_TextChange(line); });
    }
    LabelNumberEditField_Open();
    StaticText3_Open();
    NumberOfPagesOfLabelsToPrintEditField_Open();
    ReturnAddressLineEditFields[0]->setFocus();   // the dialog opens ready for typing
    connect(PrintButton, &QPushButton::clicked, this, &ReturnAddressWindow::PrintButton_Action);
    connect(CancelButton, &QPushButton::clicked, this, &ReturnAddressWindow::CancelButton_Action);
    connect(LabelNumberEditField, &QLineEdit::textChanged, this, &ReturnAddressWindow::LabelNumberEditField_TextChange);
    connect(NumberOfPagesOfLabelsToPrintEditField, &QLineEdit::textChanged, this,
            &ReturnAddressWindow::NumberOfPagesOfLabelsToPrintEditField_TextChange);
    shell::centreOnMainScreen(this);
}

void ReturnAddressWindow::ReturnAddressLineEditField_Open(int line)
{
    // The hint is the field's placeholder, shown by the field while it is
    // empty: it is never the field's text, so it is never stored or printed.
    platform::EditField* field = ReturnAddressLineEditFields[line];
    field->setPlaceholderText(QStringLiteral("Return Address Line %1").arg(line + 1));
    field->setToolTip(QStringLiteral("Address line %1").arg(line + 1));
    field->setText(toQString(*storedReturnLine(line)));
}

void ReturnAddressWindow::ReturnAddressLineEditField_TextChange(int line)
{
    // Same gate as the label number: fills and early typing are not stored.
    if (!gateOpen(OpenTimer))
        return;
    platform::EditField* field = ReturnAddressLineEditFields[line];
    const QString cleaned = GlobalModule::removeGarbageCharacters(field->text());
    if (cleaned.size() != field->text().size()) {   // something removed (the cleaning only removes)
        // Put the cleaned text back with the caret after the same kept
        // characters as before.
        const int caret =
            int(GlobalModule::removeGarbageCharacters(field->text().left(field->cursorPosition())).size());
        // setText emits textChanged, so this handler runs again on the cleaned text before the
        // caret is placed.
        field->setText(cleaned);
        field->setCursorPosition(caret);
    }
    *storedReturnLine(line) = toBytes(field->text());
}

void ReturnAddressWindow::LabelNumberEditField_Open()
{
    // Unlike the customer dialog the text is not selected; focus goes to the first address line.
    LabelNumberEditField->setText(QString::number(GlobalModule::startPrintingFromLabelNumber));
}

void ReturnAddressWindow::LabelNumberEditField_TextChange()
{
    if (gateOpen(OpenTimer))
        storeStartLabel(LabelNumberEditField);
}

void ReturnAddressWindow::StaticText3_Open()
{
    StaticText3->setText(labelsPerSheetText());
}

void ReturnAddressWindow::NumberOfPagesOfLabelsToPrintEditField_Open()
{
    NumberOfPagesOfLabelsToPrintEditField->setText(QString::number(GlobalModule::numberOfPagesOfLabelsToPrint));
}

void ReturnAddressWindow::NumberOfPagesOfLabelsToPrintEditField_TextChange()
{
    if (!gateOpen(OpenTimer))
        return;
    const reports::FieldNumber sheets = reports::sheetCountFromText(NumberOfPagesOfLabelsToPrintEditField->text());
    // The same store-then-rewrite order as storeStartLabel; the rewrite re-enters this handler
    // with the clamped text.
    GlobalModule::numberOfPagesOfLabelsToPrint = sheets.value;
    if (sheets.rewrite)
        NumberOfPagesOfLabelsToPrintEditField->setText(QString::number(sheets.value));
}

void ReturnAddressWindow::PrintButton_Action()
{
    // accept() clears instance_ through done() before the return labels print.
    accept();
    GlobalModule::printReturnAddress();
}

void ReturnAddressWindow::CancelButton_Action()
{
    reject();
}

void ReturnAddressWindow::done(int result)
{
    // Only this dialog's own pointer is cleared, as in the customer dialog.
    if (instance_ == this)
        instance_ = nullptr;
    QDialog::done(result);
}
