#pragma once
// The two dialogs shown before address labels are printed:
// - PrintCustomerAddressLabelsWindow asks on which label of the first sheet
//   printing starts; Continue prints the selected orders' labels;
// - ReturnAddressWindow edits the four return address lines, the start label
//   and the number of sheets; Continue prints the sheets of return labels.
//
// Every edit is stored at once in the application-wide value behind its
// field, so Cancel keeps it. The fields' text-change handling is gated: it
// acts only once the window's 100 ms single-shot OpenTimer has fired, so
// that the texts the window fills in while opening are neither clamped nor
// stored. One instance of each at a time, modal while open; closing ends it.

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace platform {
class EditField;
} // namespace platform

class PrintCustomerAddressLabelsWindow final : public QDialog {
    Q_OBJECT
public:
    // The open dialog; creates and shows one when none is open.
    static PrintCustomerAddressLabelsWindow* instance();
    static PrintCustomerAddressLabelsWindow* existing();

    // Continue: closes the dialog, then prints the labels.
    void OKButton_Action();
    // Cancel: closes the dialog.
    void PushButton1_Action();
    // Every way of closing ends here: the instance is over.
    void done(int result) override;

private:
    PrintCustomerAddressLabelsWindow();
    void LabelNumberEditField_Open();
    void StaticText2_Open();
    void LabelNumberEditField_TextChange();

    QPushButton* OKButton = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* LabelNumberEditField = nullptr;
    QLabel* StaticText2 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QTimer* OpenTimer = nullptr;

    static QPointer<PrintCustomerAddressLabelsWindow> instance_;
};

class ReturnAddressWindow final : public QDialog {
    Q_OBJECT
public:
    static ReturnAddressWindow* instance();
    static ReturnAddressWindow* existing();

    // Continue: closes the dialog, then prints the return labels.
    void PrintButton_Action();
    // Cancel: closes the dialog.
    void CancelButton_Action();
    void done(int result) override;

private:
    ReturnAddressWindow();
    void ReturnAddressLineEditField_Open(int line);
    void ReturnAddressLineEditField_TextChange(int line);
    void LabelNumberEditField_Open();
    void LabelNumberEditField_TextChange();
    void StaticText3_Open();
    void NumberOfPagesOfLabelsToPrintEditField_Open();
    void NumberOfPagesOfLabelsToPrintEditField_TextChange();

    QPushButton* PrintButton = nullptr;
    QPushButton* CancelButton = nullptr;
    platform::EditField* ReturnAddressLineEditFields[4] = {};
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLineEdit* LabelNumberEditField = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLineEdit* NumberOfPagesOfLabelsToPrintEditField = nullptr;
    QTimer* OpenTimer = nullptr;

    static QPointer<ReturnAddressWindow> instance_;
};
