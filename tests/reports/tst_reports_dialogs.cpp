// The two label dialogs with real widgets: their layout, the open gate, the
// start-label clamp, the sheets field, the return address hints and
// cleaning, Cancel keeping every edit, and Continue closing the dialog
// before the print dialog.

#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "labeltestsupport.h"
#include "reports/labeldialogs.h"
#include "reports/pagesetup.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QPointer>

namespace GM = GlobalModule;

namespace {

// Defaults to QLineEdit because most of the looked-up controls are edit fields; a missing name
// stops the run with qFatal.
template <typename T = QLineEdit>
T* control(QWidget* dialog, const char* name)
{
    T* c = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Waits until the dialog's open gate has opened.
bool waitForGate(QWidget* dialog)
{
    // The gate counts as open once the dialog's OpenTimer is no longer active; without such a
    // timer, or if it is still running after 2 seconds, this returns false.
    auto* timer = dialog->findChild<QTimer*>(QStringLiteral("OpenTimer"));
    return timer && QTest::qWaitFor([timer] { return !timer->isActive(); }, 2000);
}

// Rejects whichever label dialog still exists, after every test and inside tests, so that the next
// instance() reads the stored values again.
void closeDialogs()
{
    if (auto* d = PrintCustomerAddressLabelsWindow::existing())
        d->reject();
    if (auto* d = ReturnAddressWindow::existing())
        d->reject();
}

// Any name other than "customer" gives the return address dialog.
QWidget* openDialog(const QString& which)
{
    if (which == "customer")
        return PrintCustomerAddressLabelsWindow::instance();
    return ReturnAddressWindow::instance();
}

} // namespace

class TestLabelDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void customerDialogLayout();
    void returnDialogLayout();
    void oneInstanceReadsTheStoredValuesAgain();
    void startLabelClamp_data();
    void startLabelClamp();
    void startLabelTyped();
    void gateClosedUntilTimerFires_data();
    void gateClosedUntilTimerFires();
    void sheetsField_data();
    void sheetsField();
    void returnAddressHints_data();
    void returnAddressHints();
    void typingIntoAnEmptyLineStoresOnlyWhatIsTyped();
    void lineFieldsAreCleaned();
    void cancelKeepsEveryEdit();
    void continueClosesBeforeThePrintDialog();
};

// Each test starts from the 2 × 7 sheet and four empty return lines, because the dialogs store
// every edit as it is made and a previous test's typing would otherwise remain.
void TestLabelDialogs::init()
{
    labeltest::useDefaultLabelSheet();
    GM::returnAddressLine1.clear();
    GM::returnAddressLine2.clear();
    GM::returnAddressLine3.clear();
    GM::returnAddressLine4.clear();
}

void TestLabelDialogs::cleanup()
{
    closeDialogs();
}

void TestLabelDialogs::customerDialogLayout()
{
    // 14 is 2 labels a row times 7 rows.
    GM::startPrintingFromLabelNumber = 20;   // stale: above the 14 labels a sheet
    auto* d = PrintCustomerAddressLabelsWindow::instance();
    QCOMPARE(d->windowTitle(), QStringLiteral("Print Customer Address Labels"));
    QVERIFY(d->isModal());
    QCOMPARE(d->size(), QSize(355, 95));
    QCOMPARE(control<QLabel>(d, "StaticText2")->text(), QStringLiteral("of 14"));
    QCOMPARE(control<QLabel>(d, "StaticText1")->text(), QStringLiteral("Start Printing On Label Number:"));
    auto* field = control(d, "LabelNumberEditField");
    QCOMPARE(field->geometry(), QRect(232, 16, 50, 22));
    // Shown unchanged, selected so that typing replaces it; nothing stored.
    QCOMPARE(field->text(), QStringLiteral("20"));
    QCOMPARE(field->selectedText(), QStringLiteral("20"));
    // Even after the gate opens, the shown value 20 is not clamped: only edits made after the gate
    // opens are handled.
    QVERIFY(waitForGate(d));
    QCOMPARE(GM::startPrintingFromLabelNumber, 20);
    auto* ok = control<QPushButton>(d, "OKButton");
    QCOMPARE(ok->text(), QStringLiteral("Continue"));
    QVERIFY(ok->isDefault());
    QCOMPARE(control<QPushButton>(d, "PushButton1")->text(), QStringLiteral("Cancel"));

    // A 1 × 12 sheet, then a rebuilt dialog, shows "of 12": the count is taken when the dialog is
    // built.
    GM::numberOfLabelsPerRow = 1;
    GM::numberOfLabelsPerColumn = 12;
    closeDialogs();
    QCOMPARE(control<QLabel>(PrintCustomerAddressLabelsWindow::instance(), "StaticText2")->text(),
             QStringLiteral("of 12"));
}

void TestLabelDialogs::returnDialogLayout()
{
    GM::numberOfPagesOfLabelsToPrint = 3;
    GM::startPrintingFromLabelNumber = 4;
    auto* d = ReturnAddressWindow::instance();
    QCOMPARE(d->windowTitle(), QStringLiteral("Print Return Address Labels"));
    QVERIFY(d->isModal());
    QCOMPARE(d->size(), QSize(363, 277));
    QCOMPARE(control<QLabel>(d, "StaticText3")->text(), QStringLiteral("of 14"));
    QCOMPARE(control(d, "LabelNumberEditField")->text(), QStringLiteral("4"));
    // Unlike the customer dialog, the return dialog leaves the start number unselected when it
    // opens.
    QVERIFY(control(d, "LabelNumberEditField")->selectedText().isEmpty());
    QCOMPARE(control(d, "NumberOfPagesOfLabelsToPrintEditField")->text(), QStringLiteral("3"));
    QCOMPARE(control(d, "ReturnAddressLine4EditField")->geometry(), QRect(16, 125, 329, 22));
    QCOMPARE(control(d, "ReturnAddressLine1EditField")->toolTip(), QStringLiteral("Address line 1"));
    QVERIFY(control<QPushButton>(d, "PrintButton")->isDefault());
    QCOMPARE(control<QPushButton>(d, "CancelButton")->text(), QStringLiteral("Cancel"));
}

void TestLabelDialogs::oneInstanceReadsTheStoredValuesAgain()
{
    auto* first = ReturnAddressWindow::instance();
    // While a window exists, instance() hands back that same window.
    QCOMPARE(ReturnAddressWindow::instance(), first);
    QVERIFY(waitForGate(first));
    control(first, "LabelNumberEditField")->setText("6");
    QPointer<QWidget> gone = first;
    QTest::mouseClick(control<QPushButton>(first, "CancelButton"), Qt::LeftButton);
    // existing() is null as soon as Cancel is clicked, but the widget is deleted later; the
    // QPointer waits for that deletion.
    QVERIFY(!ReturnAddressWindow::existing());
    QVERIFY(QTest::qWaitFor([&] { return gone.isNull(); }, 2000));

    // A fresh window, its gate closed again, showing what was stored.
    auto* second = ReturnAddressWindow::instance();
    QCOMPARE(control(second, "LabelNumberEditField")->text(), QStringLiteral("6"));
    // The new window's timer runs again, so the gate closes on every new window.
    QVERIFY(second->findChild<QTimer*>("OpenTimer")->isActive());
}

void TestLabelDialogs::startLabelClamp_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    struct Case {
        const char* name;
        const char* text;
        int stored;
        const char* shown;
    };
    // The stored value is clamped to 1 to 14 and whole numbers are taken by truncation. The field
    // is rewritten when its text does not read as the stored number: "2.7" stores 2 and shows "2",
    // while "05" reads as 5 and stays as typed.
    const Case cases[] = {
        {"in range", "9", 9, "9"},
        {"above the sheet", "20", 14, "14"},
        {"emptied", "", 1, "1"},
        {"zero", "0", 1, "1"},
        {"negative", "-4", 1, "1"},
        {"no number", "x", 1, "1"},
        {"fraction", "2.7", 2, "2"},
        {"leading zero stays as typed", "05", 5, "05"},
    };
    // Every case runs against both dialogs, in rows named like "return: zero".
    for (const char* dialog : {"customer", "return"})
        for (const Case& c : cases)
            QTest::addRow("%s: %s", dialog, c.name) << QString(dialog) << QString(c.text) << c.stored << QString(c.shown);
}

void TestLabelDialogs::startLabelClamp()
{
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    // Starting from 3 shows that a stored 1 or 14 came from the field's handler.
    GM::startPrintingFromLabelNumber = 3;
    QWidget* d = openDialog(dialog);
    QVERIFY(waitForGate(d));
    auto* field = control(d, "LabelNumberEditField");
    field->setText(text);
    QCOMPARE(GM::startPrintingFromLabelNumber, stored);
    QCOMPARE(field->text(), shown);
}

void TestLabelDialogs::startLabelTyped()
{
    auto* d = PrintCustomerAddressLabelsWindow::instance();
    QVERIFY(waitForGate(d));
    // The dialog must be the active window for the focus check, and keyClicks acts on the focused
    // field.
    QVERIFY(QTest::qWaitForWindowActive(d));
    auto* field = control(d, "LabelNumberEditField");
    QVERIFY(field->hasFocus());
    // The whole number is selected when the dialog opens: typing replaces it.
    QTest::keyClicks(field, "1");
    QCOMPARE(field->text(), QStringLiteral("1"));
    // "1" then "9" makes "19", above 14, so the field is rewritten to "14".
    QTest::keyClicks(field, "9");
    QCOMPARE(field->text(), QStringLiteral("14"));
    QCOMPARE(GM::startPrintingFromLabelNumber, 14);
    // The first backspace leaves "1"; the second empties the field, which is clamped back to 1.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("1"));
    QCOMPARE(GM::startPrintingFromLabelNumber, 1);
}

void TestLabelDialogs::gateClosedUntilTimerFires_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("customer") << "customer";
    QTest::newRow("return") << "return";
}

void TestLabelDialogs::gateClosedUntilTimerFires()
{
    QFETCH(QString, dialog);
    GM::startPrintingFromLabelNumber = 3;
    QWidget* d = openDialog(dialog);
    auto* field = control(d, "LabelNumberEditField");
    field->setText("99");   // within the first 100 ms: neither clamped nor stored
    QCOMPARE(GM::startPrintingFromLabelNumber, 3);
    QCOMPARE(field->text(), QStringLiteral("99"));
    // The return dialog's address and sheets fields wait for the same gate: the tab is not cleaned
    // out and not stored, and "0" sheets is neither stored nor corrected, so the count stays at
    // init's 1.
    if (dialog == "return") {
        control(d, "ReturnAddressLine1EditField")->setText("Early\tline");
        QCOMPARE(GM::returnAddressLine1, std::string());
        control(d, "NumberOfPagesOfLabelsToPrintEditField")->setText("0");
        QCOMPARE(GM::numberOfPagesOfLabelsToPrint, 1);
        QCOMPARE(control(d, "NumberOfPagesOfLabelsToPrintEditField")->text(), QStringLiteral("0"));
    }
    // The next change after the timer fired handles the whole text.
    QVERIFY(waitForGate(d));
    // Opening the gate does not handle the text typed earlier; only the next change does.
    QCOMPARE(GM::startPrintingFromLabelNumber, 3);
    field->setText("990");
    QCOMPARE(GM::startPrintingFromLabelNumber, 14);
    QCOMPARE(field->text(), QStringLiteral("14"));
}

void TestLabelDialogs::sheetsField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // Sheets are clamped only from below, at 1, and fractions are truncated; 5000 shows there is
    // no upper limit.
    QTest::newRow("two") << "2" << 2 << "2";
    QTest::newRow("emptied") << "" << 1 << "1";
    QTest::newRow("below 1") << "-2" << 1 << "1";
    QTest::newRow("fraction") << "2.5" << 2 << "2";
    QTest::newRow("large counts accepted") << "5000" << 5000 << "5000";
}

void TestLabelDialogs::sheetsField()
{
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    // Starting from 7 shows that the stored 1 and 2 came from the handler.
    GM::numberOfPagesOfLabelsToPrint = 7;
    auto* d = ReturnAddressWindow::instance();
    QVERIFY(waitForGate(d));
    auto* field = control(d, "NumberOfPagesOfLabelsToPrintEditField");
    field->setText(text);
    QCOMPARE(GM::numberOfPagesOfLabelsToPrint, stored);
    QCOMPARE(field->text(), shown);
}

void TestLabelDialogs::returnAddressHints_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("first run: nothing stored") << QStringList{"", "", "", ""};
    QTest::newRow("first line empty, others stored") << QStringList{"", "1 Main St", "Salem", "OR"};
    QTest::newRow("all stored") << QStringList{"Kestrava", "1 Main St", "Salem", "OR"};
    QTest::newRow("first stored, an empty line between") << QStringList{"Kestrava", "", "Salem", ""};
}

void TestLabelDialogs::returnAddressHints()
{
    QFETCH(QStringList, stored);
    // Pointers to the stored lines let the same loop set them and, after the dialog opens, check
    // them.
    std::string* lines[] = {&GM::returnAddressLine1, &GM::returnAddressLine2, &GM::returnAddressLine3,
                            &GM::returnAddressLine4};
    for (int i = 0; i < 4; ++i)
        *lines[i] = stored[i].toStdString();
    auto* d = ReturnAddressWindow::instance();
    QVERIFY(waitForGate(d));
    for (int i = 0; i < 4; ++i) {
        auto* field = control(d, qPrintable(QStringLiteral("ReturnAddressLine%1EditField").arg(i + 1)));
        // Each field holds its own stored line; the hint is only the field's
        // placeholder, never its text.
        QCOMPARE(field->text(), stored[i]);
        QCOMPARE(field->placeholderText(), QStringLiteral("Return Address Line %1").arg(i + 1));
        // Showing a stored line in its field stores nothing new.
        QCOMPARE(*lines[i], stored[i].toStdString());
    }
}

void TestLabelDialogs::typingIntoAnEmptyLineStoresOnlyWhatIsTyped()
{
    auto* d = ReturnAddressWindow::instance();
    QVERIFY(waitForGate(d));
    auto* field = control(d, "ReturnAddressLine2EditField");
    field->setFocus();
    QTest::keyClicks(field, "12 Elm St");
    QCOMPARE(GM::returnAddressLine2, std::string("12 Elm St"));
    QCOMPARE(field->text(), QStringLiteral("12 Elm St"));
    QCOMPARE(GM::returnAddressLine1, std::string());
}

void TestLabelDialogs::lineFieldsAreCleaned()
{
    auto* d = ReturnAddressWindow::instance();
    QVERIFY(waitForGate(d));
    auto* field = control(d, "ReturnAddressLine3EditField");
    field->setText("Hello World");
    field->setCursorPosition(5);
    // Both inserted characters are removed, the text and the stored line stay as before, and the
    // cursor stays at 5 instead of moving past them.
    field->insert("\t\"");   // a tab and a double quote, pasted
    QCOMPARE(field->text(), QStringLiteral("Hello World"));
    QCOMPARE(GM::returnAddressLine3, std::string("Hello World"));
    QCOMPARE(field->cursorPosition(), 5);
    field->setText("Caf\u00e9 \u00bfNo\u2603?");   // accented letters kept, a snowman dropped
    // The stored line is a std::string, converted back with toQString so that it can be compared
    // as a QString.
    QCOMPARE(toQString(GM::returnAddressLine3), QString("Caf\u00e9 \u00bfNo?"));
}

void TestLabelDialogs::cancelKeepsEveryEdit()
{
    auto* customer = PrintCustomerAddressLabelsWindow::instance();
    QVERIFY(waitForGate(customer));
    control(customer, "LabelNumberEditField")->setText("5");
    // PushButton1 is the customer dialog's Cancel; it hides the dialog but the typed 5 has already
    // been stored.
    QTest::mouseClick(control<QPushButton>(customer, "PushButton1"), Qt::LeftButton);
    QVERIFY(!customer->isVisible());
    QCOMPARE(GM::startPrintingFromLabelNumber, 5);
    closeDialogs();

    auto* ret = ReturnAddressWindow::instance();
    // Both dialogs read and write the same stored start label, so the 5 from the customer dialog
    // shows here.
    QCOMPARE(control(ret, "LabelNumberEditField")->text(), QStringLiteral("5"));
    QVERIFY(waitForGate(ret));
    control(ret, "ReturnAddressLine1EditField")->setText("Kestrava");
    control(ret, "NumberOfPagesOfLabelsToPrintEditField")->setText("3");
    control(ret, "LabelNumberEditField")->setText("7");
    QTest::keyClick(ret, Qt::Key_Escape);   // the cancel button's key
    QVERIFY(!ret->isVisible());
    QCOMPARE(GM::returnAddressLine1, std::string("Kestrava"));
    QCOMPARE(GM::numberOfPagesOfLabelsToPrint, 3);
    QCOMPARE(GM::startPrintingFromLabelNumber, 7);
}

void TestLabelDialogs::continueClosesBeforeThePrintDialog()
{
    // For this test's scope every print dialog is cancelled, and each one records whether a label
    // dialog still existed when it came up.
    labeltest::PrintWatch dialogs;
    GM::ensureUsersPageSetup();
    GM::startPrintingFromLabelNumber = 3;
    auto* d = ReturnAddressWindow::instance();
    QVERIFY(waitForGate(d));
    QTest::mouseClick(control<QPushButton>(d, "PrintButton"), Qt::LeftButton);
    // One print dialog came up, and no label dialog existed at that moment.
    QCOMPARE(dialogs.labelDialogOpenAtPrint, QList<bool>{false});
    // Cancelling the print dialog prints nothing, says nothing, and keeps
    // the start label; the automatic busy cursor is back.
    QCOMPARE(dialogs.messages, QStringList());
    QCOMPARE(GM::startPrintingFromLabelNumber, 3);
    QVERIFY(platform::Cursor::automaticBusyCursor());

    // Return is the default button's key.
    auto* again = ReturnAddressWindow::instance();
    // instance() may return a new window, or the old one if it is not deleted yet; in either case
    // the old one is no longer shown.
    QVERIFY(again != d || !d->isVisible());
    QTest::keyClick(again, Qt::Key_Return);
    // Return pressed the default Print button, giving a second print dialog, again with no label
    // dialog open.
    QCOMPARE(dialogs.labelDialogOpenAtPrint, (QList<bool>{false, false}));
}

QTEST_MAIN(TestLabelDialogs)
#include "tst_reports_dialogs.moc"
