// The Expenses tab on a real main window (offscreen): the list, its refill
// and bold rows, the change handler, the editor fields' protocol with the
// date caps, advance and re-placing, the amount and the six totals, the
// type popup, creating and deleting expenses, and the expense type editor
// opened from the tab.

#include "petestsupport.h"

#include "platform/cursor.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "products_expenses/expensespage.h"
#include "products_expenses/expensetotals.h"
#include "products_expenses/expensetypeeditingwindow.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>
#include <QSignalSpy>

using namespace petest;

namespace {

// Looks the control up by its object name in the main window, as do the two helpers below.
platform::ListBox* expensesList(MainWindow* w)
{
    return control<platform::ListBox>(w, "ExpensesListBox");
}

platform::EditField* field(MainWindow* w, const char* name)
{
    return control<platform::EditField>(w, name);
}

platform::PopupMenu* popupOf(MainWindow* w)
{
    return control<platform::PopupMenu>(w, "ExpenseTypePopupMenu");
}

// One-based index into the global expense list that the open window edits, so index 1 is list row
// 0.
Expense& expense(int i)
{
    return *GlobalModule::expenses.at(i);
}

// Names joined with '|'; an empty name leaves an empty segment, as in "Expense2||Later".
QString items()
{
    QStringList out;
    for (const ExpensePtr& e : GlobalModule::expenses)
        out << toQString(e->ExpenseItemPurchased());
    return out.join(QLatin1Char('|'));
}

// The totals label on the tab, whose lines end in '\n' and not in character 13.
QString totalsText(MainWindow* w)
{
    return control<QLabel>(w, "TotalExpensesText")->text();
}

} // namespace

class TestExpensesPage : public QObject {
    Q_OBJECT
private:
    // The folder where openCompany writes each company file a test opens.
    QTemporaryDir dir_;

private Q_SLOTS:
    void initTestCase() { initOnce(); }
    // Resetting both before and after every test keeps the shared global lists and windows from
    // leaking from one test into the next.
    void init() { resetAll(); }
    void cleanup() { resetAll(); }

    void refill_data();
    void refill();
    void refillCountsDownFromTheCountReadAnew();
    void changeHandlerAndBoldRows();
    void nothingChangedByBrowsing();
    void loadingFlagDownAfterAFailure();
    void descriptionAndNotes();
    void pastedTextIsCleaned_data();
    void pastedTextIsCleaned();
    void amountAndTotals();
    void totalsTexts();
    void keystrokeTotalsAreAFreshPass();
    void dateFields_data();
    void dateFields();
    void yearReplacesTheExpense();
    void replacingRefillsWithItsProgress_data();
    void replacingRefillsWithItsProgress();
    void leavingADateFieldReplaces();
    void typePopupPick();
    void createExpenses();
    void deleteExpenses_data();
    void deleteExpenses();
    void deleteCancelled();
    void typeEditorFromTheTab_data();
    void typeEditorFromTheTab();
};

// The progress window appears only above 1000 expenses, and only when the Expenses tab is in
// front; with the Products tab in front, even 1001 shows none.
void TestExpensesPage::refill_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("progress");
    QTest::newRow("none") << 0 << kExpensesTab << false;
    QTest::newRow("one") << 1 << kExpensesTab << false;
    QTest::newRow("1000") << 1000 << kExpensesTab << false;
    QTest::newRow("1001") << 1001 << kExpensesTab << true;
    QTest::newRow("1001 with the Products tab in front") << 1001 << kProductsTab << false;
}

void TestExpensesPage::refill()
{
    QFETCH(int, count);
    QFETCH(int, tab);
    QFETCH(bool, progress);
    CompanyFile::Company c = company();
    addExpenses(c, count);
    // An empty name on record 1 checks the "Unnamed Expense" placeholder in row 0 and the empty
    // editor field.
    if (count > 0)
        c.expenses.at(1)->setExpenseItemPurchased("");
    MainWindow* w = openCompany(dir_, c, tab);
    QVERIFY(w);
    auto* list = expensesList(w);
    QSignalSpy changes(list, &platform::ListBox::change);
    {
        ProgressWatch watch;
        guitest::page<ExpensesPage>(w)->refreshExpensesListBox();
        QCOMPARE(watch.seen, progress);
        if (progress) {
            QCOMPARE(watch.maximum, count);
            QCOMPARE(watch.counts.first(), QString::number(count));
            QCOMPARE(watch.caption, QStringLiteral("Expenses Remaining to be displayed:"));
            QCOMPARE(watch.title, QStringLiteral("Displaying Expense orders"));
        }
    }
    QVERIFY(!LoadingWindow::existing());
    // Filling a non-empty list selects row 0 and emits one change; an empty list emits none.
    QCOMPARE(changes.count(), count > 0 ? 1 : 0);
    QCOMPARE(list->rowCount(), count);
    QCOMPARE(list->heading(0), QStringLiteral("Description"));
    QCOMPARE(list->heading(1), QStringLiteral("Amt. Paid"));
    QCOMPARE(list->listIndex(), count > 0 ? 0 : -1);
    QCOMPARE(control<QPushButton>(w, "DeleteExpenseButton")->isEnabled(), count > 0);
    QCOMPARE(field(w, "ExpenseAmtPaidEditField")->isEnabled(), count > 0);
    QCOMPARE(popupOf(w)->isEnabled(), count > 0);
    if (count == 0) {
        QCOMPARE(totalsText(w), QStringLiteral("Total Expenses: $0.00"));
    } else {
        QCOMPARE(list->cell(0, 0), QStringLiteral("Unnamed Expense"));
        QCOMPARE(field(w, "ExpenseItemPurchasedEditField")->text(), QString());
        if (count > 1)
            QCOMPARE(list->cell(count - 1, 0), QStringLiteral("Expense%1").arg(count));
        // Each expense from addExpenses costs 10, so the total is 10 times the count, formatted by
        // the same dollar routine.
        const QString all = toQString(GlobalModule::convertToDollarAmount(10.0 * count, false));
        QVERIFY(totalsText(w).startsWith(QStringLiteral("Total Expenses: $") + all + QLatin1Char('\n')));
    }
    // Refilling alone must not mark the document as changed.
    QVERIFY(!w->documentChanged());
}

// The expenses list counts the expenses still to come down from their
// count read anew, also when expenses are added while it is refilled.
void TestExpensesPage::refillCountsDownFromTheCountReadAnew()
{
    const int first = 1500;
    CompanyFile::Company c = company();
    addExpenses(c, first);
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    // Each pair holds a remaining count that was shown and the progress value beside it. The check
    // requires that the remaining count equal the grown total minus that value, and at least five
    // such updates must be seen.
    const QList<std::pair<int, int>> shown = guitest::remainingCountsWhileGrowing(
        [w] { guitest::page<ExpensesPage>(w)->refreshExpensesListBox(); }, 200, [] {
            for (int k = 0; k < 300; ++k)
                GlobalModule::expenses.append(makeExpense({.item = "Added"}));
        });
    QCOMPARE(expensesList(w)->rowCount(), first + 300);
    int counted = 0;
    for (const auto& [remaining, value] : shown) {
        QCOMPARE(remaining, first + 300 - value);
        ++counted;
    }
    QVERIFY(counted >= 5);
}

void TestExpensesPage::changeHandlerAndBoldRows()
{
    CompanyFile::Company c = company();
    c.expenses.append(makeExpense({.item = "  Ad 1", .amount = "12.5", .month = "3", .day = "", .year = "9"}));
    c.expenses.append(makeExpense({.item = "Paper", .type = "Supplies"}));
    c.expenses.append(makeExpense({.item = "Ad 2"}));
    c.expenses.append(makeExpense({.item = "Ink", .type = "supplies "}));
    c.expenses.append(makeExpense({.item = "Ad 3"}));
    c.expenses.append(makeExpense({.item = "Gone", .type = "Rent"}));
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* list = expensesList(w);
    // Types as they may stand after an edit elsewhere: one not in the list,
    // one stored with another case and a blank.
    expense(6).setExpenseType("Rent");
    expense(4).setExpenseType("supplies ");

    clickRow(list, 1);
    // Row 1 is Supplies, so Ink's "supplies " is bold with it, while Rent and the Advertising rows
    // are not.
    QCOMPARE(boldRows(list), QStringLiteral(".B.B.."));
    QCOMPARE(popupOf(w)->text(), QStringLiteral("Supplies"));
    clickRow(list, 0);
    QCOMPARE(boldRows(list), QStringLiteral("B.B.B."));
    // Listed as stored, shown without leading blanks; dates of one character with a 0.
    QCOMPARE(list->cell(0, 0), QStringLiteral("  Ad 1"));
    QCOMPARE(list->cell(0, 1), QStringLiteral("12.5"));
    // The list cell keeps the leading blanks, the editor field drops them, the one-character month
    // and year fields get a leading 0, and the record keeps "3", "9" and "  Ad 1".
    QCOMPARE(field(w, "ExpenseItemPurchasedEditField")->text(), QStringLiteral("Ad 1"));
    QCOMPARE(field(w, "ExpenseMonthEditField")->text(), QStringLiteral("03"));
    QCOMPARE(field(w, "ExpenseDayEditField")->text(), QString());
    QCOMPARE(field(w, "ExpenseYearEditField")->text(), QStringLiteral("09"));
    QCOMPARE(expense(1).ExpenseMonth(), std::string("3"));
    QCOMPARE(expense(1).ExpenseYear(), std::string("9"));
    QCOMPARE(expense(1).ExpenseItemPurchased(), std::string("  Ad 1"));

    // An expense whose type is not in the list shows the first type and keeps its own.
    clickRow(list, 5);
    QCOMPARE(popupOf(w)->listIndex(), 0);
    QCOMPARE(expense(6).expenseType(), std::string("Rent"));
    // A type stored with a blank is shown as its type and keeps its bytes.
    clickRow(list, 3);
    QCOMPARE(popupOf(w)->text(), QStringLiteral("Supplies"));
    QCOMPARE(expense(4).expenseType(), std::string("supplies "));
    const QString totalsBefore = totalsText(w);

    // A second row: editor off with its texts, bold rows and totals unchanged.
    clickRow(list, 4, Qt::ControlModifier);
    QCOMPARE(list->selCount(), 2);
    QVERIFY(!field(w, "ExpenseItemPurchasedEditField")->isEnabled());
    QVERIFY(!control<QLabel>(w, "E1")->isEnabled());
    QVERIFY(!popupOf(w)->isEnabled());
    QCOMPARE(field(w, "ExpenseItemPurchasedEditField")->text(), QStringLiteral("Ink"));
    QCOMPARE(boldRows(list), QStringLiteral(".B.B.."));
    QCOMPARE(totalsText(w), totalsBefore);

    // An emptied selection selects the last row.
    list->setListIndex(-1);
    QCOMPARE(list->listIndex(), 5);
    QCOMPARE(field(w, "ExpenseItemPurchasedEditField")->text(), QStringLiteral("Gone"));

    // Heading clicks sort nothing.
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    QCOMPARE(column(list, 0), QStringLiteral("  Ad 1|Paper|Ad 2|Ink|Ad 3|Gone"));
}

void TestExpensesPage::nothingChangedByBrowsing()
{
    CompanyFile::Company c = company();
    addExpenses(c, 4);
    c.expenses.at(2)->setExpenseType("Travel");
    c.expenses.at(3)->setExpenseType("TRAVEL");
    c.expenses.at(4)->setExpenseMonth("7");
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* list = expensesList(w);
    list->setFocus();
    // The clicks end on row 2; Down goes to 3, Previous back to 2 and Next to 3 again, so the
    // index checked is 3.
    for (int r : {1, 2, 3, 0, 2})
        clickRow(list, r);
    QTest::keyClick(list, Qt::Key_Down);
    w->ExpensePreviousExpense_Action();
    w->ExpenseNextExpense_Action();
    QCOMPARE(list->listIndex(), 3);
    QVERIFY(!w->documentChanged());
    QVERIFY(!itemEnabled("FileSave"));
    // Browsing must not normalise what is stored: "TRAVEL" keeps its case, and month "7" is not
    // padded, even though the field shows "07".
    QCOMPARE(expense(3).expenseType(), std::string("TRAVEL"));
    QCOMPARE(expense(4).ExpenseMonth(), std::string("7"));
}

void TestExpensesPage::loadingFlagDownAfterAFailure()
{
    platform::ScriptedDialogs dialogs;
    CompanyFile::Company c = company();
    addExpenses(c, 3);
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* page = guitest::page<ExpensesPage>(w);
    const ExpensePtr kept = GlobalModule::expenses.at(2);
    // Row 1 now points at no record, so its change handler fails and reports through the scripted
    // dialog.
    GlobalModule::expenses.at(2) = nullptr;
    clickRow(expensesList(w), 1);
    QCOMPARE(dialogs.messages(), QStringList{"Exception at expensesListBox.change."});
    // The loading flag must come down after the failure; the notes edit that follows shows that
    // edits reach a record again.
    QVERIFY(!page->expenseIsLoading());
    GlobalModule::expenses.at(2) = kept;
    clickRow(expensesList(w), 2);
    retype(field(w, "ExpenseNotesEditField"), QStringLiteral("Paid"));
    QCOMPARE(expense(3).ExpenseNotes(), std::string("Paid"));
}

void TestExpensesPage::descriptionAndNotes()
{
    CompanyFile::Company c = company();
    addExpenses(c, 2);
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* list = expensesList(w);
    clickRow(list, 1);
    auto* item = field(w, "ExpenseItemPurchasedEditField");
    // Each keystroke writes through at once, both to the record and to the list cell, and marks
    // the document changed.
    retype(item, QStringLiteral("Pap"));
    QCOMPARE(expense(2).ExpenseItemPurchased(), std::string("Pap"));
    QCOMPARE(list->cell(1, 0), QStringLiteral("Pap"));
    QVERIFY(w->documentChanged());
    QVERIFY(itemEnabled("FileSave"));
    QTest::keyClick(item, Qt::Key_R);
    QCOMPARE(list->cell(1, 0), QStringLiteral("Papr"));
    // Emptied: record and cell empty; "Unnamed Expense" only after a refill.
    retype(item, QString());
    QCOMPARE(expense(2).ExpenseItemPurchased(), std::string());
    QCOMPARE(list->cell(1, 0), QString());
    guitest::page<ExpensesPage>(w)->refreshExpensesListBox();
    QCOMPARE(list->cell(1, 0), QStringLiteral("Unnamed Expense"));

    clickRow(list, 0);
    retype(field(w, "ExpenseNotesEditField"), QStringLiteral("By card"));
    QCOMPARE(expense(1).ExpenseNotes(), std::string("By card"));
    // Notes do not show in the list, so the cell still holds the name.
    QCOMPARE(list->cell(0, 0), QStringLiteral("Expense1"));
}

// Tabs, carriage returns and line feeds are dropped from pasted text in every field, and the
// cursor ends after the cleaned text.
void TestExpensesPage::pastedTextIsCleaned_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("description") << "ExpenseItemPurchasedEditField" << "A\tB\nC" << "ABC";
    QTest::newRow("notes") << "ExpenseNotesEditField" << "x\ry" << "xy";
    QTest::newRow("amount") << "ExpenseAmtPaidEditField" << "1\t2" << "12";
    QTest::newRow("month") << "ExpenseMonthEditField" << "1\n" << "1";
    QTest::newRow("day") << "ExpenseDayEditField" << "\t2" << "2";
    QTest::newRow("year") << "ExpenseYearEditField" << "20\t2" << "202";
}

void TestExpensesPage::pastedTextIsCleaned()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, pasted);
    QFETCH(QString, cleaned);
    CompanyFile::Company c = company();
    addExpenses(c, 1);
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    platform::EditField* f = field(w, fieldName.toLatin1().constData());
    f->setFocus(Qt::MouseFocusReason);
    f->selectAll();
    f->insert(pasted);
    QCOMPARE(f->text(), cleaned);
    QCOMPARE(f->cursorPosition(), int(cleaned.size()));
    const Expense& e = expense(1);
    // Picks the record field that belongs to the edited field.
    const std::string_view stored = fieldName == "ExpenseItemPurchasedEditField" ? e.ExpenseItemPurchased()
                               : fieldName == "ExpenseNotesEditField"       ? e.ExpenseNotes()
                               : fieldName == "ExpenseAmtPaidEditField"     ? e.amountPaid()
                               : fieldName == "ExpenseMonthEditField"       ? e.ExpenseMonth()
                               : fieldName == "ExpenseDayEditField"         ? e.ExpenseDay()
                                                                            : e.ExpenseYear();
    QCOMPARE(toQString(stored), cleaned);
}

void TestExpensesPage::amountAndTotals()
{
    CompanyFile::Company c = company();
    c.expenses.append(makeExpense({.item = "A", .amount = "100.00", .month = "01", .year = "2008"}));
    c.expenses.append(makeExpense({.item = "B", .amount = "50.00", .month = "01", .year = "2008", .type = "Supplies"}));
    c.expenses.append(makeExpense({.item = "C", .amount = "25.00", .month = "02", .year = "2008"}));
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* list = expensesList(w);
    clickRow(list, 2);
    auto* amount = field(w, "ExpenseAmtPaidEditField");
    retype(amount, QStringLiteral("12"));
    QCOMPARE(expense(3).amountPaid(), std::string("12"));
    QCOMPARE(list->cell(2, 1), QStringLiteral("12"));
    // 100 + 50 + 12 = 162. Record 3 alone has the default type in month 02, so the type's month
    // total equals its own amount.
    QVERIFY(totalsText(w).startsWith(QStringLiteral("Total Expenses: $162.00\n")));
    QTest::keyClicks(amount, QStringLiteral(".5"));
    QCOMPARE(expense(3).amountPaid(), std::string("12.5"));
    QCOMPARE(list->cell(2, 1), QStringLiteral("12.5"));
    QVERIFY(totalsText(w).startsWith(QStringLiteral("Total Expenses: $162.50\n")));
    QVERIFY(totalsText(w).contains(QStringLiteral("Total Expenses of Current Type for Month: $12.50")));
    // Thousands commas are stored as typed until the field is left, and
    // read as thousands commas all along.
    retype(amount, QStringLiteral("1,234.5"));
    QCOMPARE(expense(3).amountPaid(), std::string("1,234.5"));
    // Record 3's amount counts as 1234.5 while the stored text still has its comma: 100 + 50 +
    // 1234.5 = 1384.5.
    QVERIFY(totalsText(w).startsWith(QStringLiteral("Total Expenses: $1,384.50\n")));
    leave(field(w, "ExpenseNotesEditField"));
    // On leaving the field, the amount is rewritten with two decimals and no thousands comma, and
    // the total is unchanged.
    QCOMPARE(amount->text(), QStringLiteral("1234.50"));
    QCOMPARE(expense(3).amountPaid(), std::string("1234.50"));
    QVERIFY(totalsText(w).startsWith(QStringLiteral("Total Expenses: $1,384.50\n")));
    retype(amount, QStringLiteral("12.5"));
    leave(field(w, "ExpenseNotesEditField"));
    QCOMPARE(amount->text(), QStringLiteral("12.50"));
    QCOMPARE(expense(3).amountPaid(), std::string("12.50"));
    QCOMPARE(list->cell(2, 1), QStringLiteral("12.50"));
    // An empty amount stays empty when left.
    retype(amount, QString());
    leave(field(w, "ExpenseNotesEditField"));
    QCOMPARE(amount->text(), QString());
    QCOMPARE(expense(3).amountPaid(), std::string());
    // An empty amount counts as 0, leaving 100 + 50.
    QVERIFY(totalsText(w).startsWith(QStringLiteral("Total Expenses: $150.00\n")));
}

void TestExpensesPage::totalsTexts()
{
    CompanyFile::Company c = company();
    c.expenses.append(makeExpense({.item = "A", .amount = "100.00", .month = "01", .year = "2008"}));
    c.expenses.append(makeExpense({.item = "B", .amount = "50.00", .month = "01", .year = "2008", .type = "Supplies"}));
    c.expenses.append(makeExpense({.item = "C", .amount = "25.00", .month = "02", .year = "2008"}));
    // Year "08" is not "2008", so D counts in the grand total and in its type total but in neither
    // year total.
    c.expenses.append(makeExpense({.item = "D", .amount = "1000000", .month = "01", .year = "08", .type = "Supplies"}));
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    clickRow(expensesList(w), 0);
    QCOMPARE(totalsText(w), QStringLiteral("Total Expenses: $1,000,175.00\nTotal Expenses for Year: $175.00\n"
                                           "Total Expenses for Month: $150.00\n\n"
                                           "Total Expenses of Current Type: $125.00\n"
                                           "Total Expenses of Current Type for Year: $125.00\n"
                                           "Total Expenses of Current Type for Month: $100.00"));
    clickRow(expensesList(w), 1);
    QCOMPARE(totalsText(w), QStringLiteral("Total Expenses: $1,000,175.00\nTotal Expenses for Year: $175.00\n"
                                           "Total Expenses for Month: $150.00\n\n"
                                           "Total Expenses of Current Type: $1,000,050.00\n"
                                           "Total Expenses of Current Type for Year: $50.00\n"
                                           "Total Expenses of Current Type for Month: $50.00"));
    // The label is right-aligned, and its text has no line end after the last line.
    QCOMPARE(control<QLabel>(w, "TotalExpensesText")->alignment() & Qt::AlignRight, Qt::AlignRight);
}

// After every keystroke in the amount field, the totals are, to the bit,
// those that selecting the expense afresh shows.
void TestExpensesPage::keystrokeTotalsAreAFreshPass()
{
    CompanyFile::Company c = company();
    // 65.995 has three decimals; after 29 is typed for A, the sum is 94.995 and the test expects
    // $95.00.
    c.expenses.append(makeExpense({.item = "A", .amount = "90.02"}));
    c.expenses.append(makeExpense({.item = "B", .amount = "65.995"}));
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    platform::ListBox* list = expensesList(w);
    auto* amount = field(w, "ExpenseAmtPaidEditField");
    // What a fresh pass shows for the expense of this row.
    auto shownAfresh = [&](int row) {
        clickRow(list, 1 - row);
        clickRow(list, row);
        return totalsText(w);
    };
    clickRow(list, 0);
    retype(amount, QStringLiteral("29"));
    const QString typed = totalsText(w);
    QVERIFY(typed.startsWith(QStringLiteral("Total Expenses: $95.00\n")));
    QCOMPARE(typed, shownAfresh(0));

    // A run of keystrokes over amounts of up to three decimals: each shown
    // text equals the fresh pass over the list as it then stands.
    auto fresh = [&] {
        QString text = expenses::expenseTotalsText(GlobalModule::expenses, list->listIndex() + 1,
                                                   GlobalModule::expenseTypes.at(1));
        text.chop(1);
        return text.replace(QChar(13), QChar(10));
    };
    const QString keys = QStringLiteral("0123456789.");
    std::uint32_t seed = 17;
    // A fixed seed, so the 300 keystrokes repeat on every run; each step may switch row before
    // typing.
    for (int k = 0; k < 300; ++k) {
        seed = seed * 1664525u + 1013904223u;
        const int row = (seed >> 8) % 2;
        if (list->listIndex() != row)
            clickRow(list, row);
        amount->setFocus(Qt::MouseFocusReason);
        amount->end(false);
        const QString text = amount->text();
        // The count of digits after the first point, or -1 without a point.
        const int decimals = text.contains(QLatin1Char('.')) ? int(text.size() - text.indexOf(QLatin1Char('.')) - 1) : -1;
        // Backspacing at seven characters or at three decimals keeps every amount short and at no
        // more than three decimals.
        if (text.size() >= 7 || decimals >= 3)
            QTest::keyClick(amount, Qt::Key_Backspace);
        else
            QTest::keyClicks(amount, QString(keys[(seed >> 16) % keys.size()]));
        QCOMPARE(totalsText(w), fresh());
    }
}

// A two-character month or day is capped (13 becomes 12, 45 becomes 31) and moves focus to the
// next field with that field's first selectedAfter characters selected. The day is capped at 31
// without regard to the month. One character, or a year of three, keeps focus and gives
// selectedAfter 0.
void TestExpensesPage::dateFields_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("month 13") << "ExpenseMonthEditField" << "13" << "12" << "ExpenseDayEditField" << 2;
    QTest::newRow("month 3") << "ExpenseMonthEditField" << "3" << "3" << "ExpenseMonthEditField" << 0;
    QTest::newRow("month 00") << "ExpenseMonthEditField" << "00" << "00" << "ExpenseDayEditField" << 2;
    QTest::newRow("month 09") << "ExpenseMonthEditField" << "09" << "09" << "ExpenseDayEditField" << 2;
    QTest::newRow("day 45") << "ExpenseDayEditField" << "45" << "31" << "ExpenseYearEditField" << 4;
    QTest::newRow("day 31 of February") << "ExpenseDayEditField" << "31" << "31" << "ExpenseYearEditField" << 4;
    QTest::newRow("day 7") << "ExpenseDayEditField" << "7" << "7" << "ExpenseDayEditField" << 0;
    QTest::newRow("year of three") << "ExpenseYearEditField" << "202" << "202" << "ExpenseYearEditField" << 0;
}

void TestExpensesPage::dateFields()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, focusAfter);
    QFETCH(int, selectedAfter);
    CompanyFile::Company c = company();
    addExpenses(c, 3);
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    clickRow(expensesList(w), 1);
    const ExpensePtr edited = GlobalModule::expenses.at(2);
    const double keyBefore = edited->expenseDateInSeconds;
    const QString totalsBefore = totalsText(w);
    platform::EditField* f = field(w, fieldName.toLatin1().constData());
    retype(f, typed);
    QCOMPARE(f->text(), stored);
    const std::string_view value = fieldName == "ExpenseMonthEditField" ? edited->ExpenseMonth()
                              : fieldName == "ExpenseDayEditField" ? edited->ExpenseDay()
                                                                   : edited->ExpenseYear();
    QCOMPARE(toQString(value), stored);
    // The date key changes on every accepted keystroke, even when the record is not re-placed.
    QVERIFY(edited->expenseDateInSeconds != keyBefore);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QVERIFY(w->documentChanged());
    if (selectedAfter > 0) {
        // The field was left for the next one: the expense went to its date
        // place and is still the one selected and shown.
        auto* next = qobject_cast<platform::EditField*>(QApplication::focusWidget());
        QCOMPARE(next->selStart(), 0);
        QCOMPARE(next->selectedText(), next->text().left(selectedAfter));
        QCOMPARE(GlobalModule::expenses.at(expensesList(w)->listIndex() + 1), edited);
    } else {
        // Still typing: no re-placing and no totals.
        QCOMPARE(items(), QStringLiteral("Expense1|Expense2|Expense3"));
        QCOMPARE(totalsText(w), totalsBefore);
    }
}

void TestExpensesPage::yearReplacesTheExpense()
{
    CompanyFile::Company c = company();
    // All four share one type and differ in the day, so a change of year decides their order by
    // itself.
    addExpenses(c, 4);   // 2020-01-01 .. 2020-01-04
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* list = expensesList(w);
    clickRow(list, 1);
    auto* year = field(w, "ExpenseYearEditField");
    // Three digits of the year leave the list as it is.
    retype(year, QStringLiteral("201"));
    QCOMPARE(items(), QStringLiteral("Expense1|Expense2|Expense3|Expense4"));
    QTest::keyClick(year, Qt::Key_9);
    // The fourth character: moved before the others, still selected and loaded.
    QCOMPARE(items(), QStringLiteral("Expense2|Expense1|Expense3|Expense4"));
    QCOMPARE(column(list, 0), QStringLiteral("Expense2|Expense1|Expense3|Expense4"));
    QCOMPARE(list->listIndex(), 0);
    QCOMPARE(field(w, "ExpenseItemPurchasedEditField")->text(), QStringLiteral("Expense2"));
    // Only the moved expense is dated 2019, and the four rows stay bold because they share one
    // type.
    QVERIFY(totalsText(w).contains(QStringLiteral("Total Expenses for Year: $10.00")));
    QCOMPARE(boldRows(list), QStringLiteral("BBBB"));
    // Into the future: to the end.
    retype(year, QStringLiteral("2031"));
    QCOMPARE(items(), QStringLiteral("Expense1|Expense3|Expense4|Expense2"));
    QCOMPARE(list->listIndex(), 3);
    QVERIFY(year->hasFocus());
}

// Re-placing an expense refills the list through the refill of the list,
// which shows its progress window over more than 1,000 expenses.
void TestExpensesPage::replacingRefillsWithItsProgress_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("progress");
    QTest::newRow("1000") << 1000 << false;
    QTest::newRow("1001") << 1001 << true;
}

void TestExpensesPage::replacingRefillsWithItsProgress()
{
    QFETCH(int, count);
    QFETCH(bool, progress);
    CompanyFile::Company c = company();
    addExpenses(c, count);   // from 2020-01-01 on
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* list = expensesList(w);
    // The last row is selected, so the year 2019 moves its record from the end to the front of the
    // list.
    list->setListIndex(count - 1);
    const ExpensePtr moving = GlobalModule::expenses.at(count);
    auto* year = field(w, "ExpenseYearEditField");
    retype(year, QStringLiteral("201"));
    {
        ProgressWatch watch;
        QTest::keyClicks(year, QStringLiteral("9"));
        QCOMPARE(watch.seen, progress);
        if (progress) {
            QCOMPARE(watch.maximum, count);
            QCOMPARE(watch.caption, QStringLiteral("Expenses Remaining to be displayed:"));
            QCOMPARE(watch.title, QStringLiteral("Displaying Expense orders"));
        }
    }
    QVERIFY(!LoadingWindow::existing());
    QCOMPARE(GlobalModule::expenses.at(1), moving);
    QCOMPARE(list->listIndex(), 0);
    QCOMPARE(list->rowCount(), count);
    QCOMPARE(field(w, "ExpenseItemPurchasedEditField")->text(), QStringLiteral("Expense%1").arg(count));
}

void TestExpensesPage::leavingADateFieldReplaces()
{
    CompanyFile::Company c = company();
    addExpenses(c, 4);
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* list = expensesList(w);
    clickRow(list, 0);
    // Day 3: the expense now falls between Expense3 and Expense4 ... once left.
    retype(field(w, "ExpenseDayEditField"), QStringLiteral("3"));
    QCOMPARE(items(), QStringLiteral("Expense1|Expense2|Expense3|Expense4"));
    leave(field(w, "ExpenseNotesEditField"));
    // Expense1 now has the same date as Expense3 and goes after it, to index 2.
    QCOMPARE(items(), QStringLiteral("Expense2|Expense3|Expense1|Expense4"));
    QCOMPARE(list->listIndex(), 2);
    // An expense already in its place stays, the list is not refilled.
    QSignalSpy changes(list, &platform::ListBox::change);
    field(w, "ExpenseMonthEditField")->setFocus(Qt::MouseFocusReason);
    leave(field(w, "ExpenseNotesEditField"));
    // Leaving a date field without changing it re-places nothing and refills nothing, so no change
    // is emitted.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(items(), QStringLiteral("Expense2|Expense3|Expense1|Expense4"));
    // Left by a click on the list: Expense1 goes to the front first, and the
    // click loads the expense its row showed when the button went down.
    retype(field(w, "ExpenseDayEditField"), QStringLiteral("1"));
    clickRow(list, 1);
    QCOMPARE(items(), QStringLiteral("Expense1|Expense2|Expense3|Expense4"));
    // Row 1 showed Expense3 when the button went down; after Expense1 moved to the front, that
    // record is at row 2, which becomes the selection.
    QCOMPARE(list->selectedRows(), QList<int>{2});
    QCOMPARE(field(w, "ExpenseItemPurchasedEditField")->text(), QStringLiteral("Expense3"));
    QCOMPARE(boldRows(list), QStringLiteral("BBBB"));
    // The arrow keys go on from there.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(field(w, "ExpenseItemPurchasedEditField")->text(), QStringLiteral("Expense4"));
}

void TestExpensesPage::typePopupPick()
{
    CompanyFile::Company c = company();
    addExpenses(c, 3);
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* list = expensesList(w);
    clickRow(list, 1);
    QCOMPARE(boldRows(list), QStringLiteral("BBB"));
    // The popup holds three types, and index 2 is Travel; setting its index stands in for a pick
    // by the user.
    QCOMPARE(popupOf(w)->rowCount(), 3);
    popupOf(w)->setListIndex(2);   // the user's pick
    QCOMPARE(expense(2).expenseType(), std::string("Travel"));
    // Only the edited record now has Travel, so only its row stays bold, and its type total is its
    // own 10.
    QCOMPARE(boldRows(list), QStringLiteral(".B."));
    QVERIFY(totalsText(w).contains(QStringLiteral("Total Expenses of Current Type: $10.00")));
    QVERIFY(w->documentChanged());
    QVERIFY(itemEnabled("FileSave"));
}

void TestExpensesPage::createExpenses()
{
    CompanyFile::Company c = company();
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* list = expensesList(w);
    auto* del = control<QPushButton>(w, "DeleteExpenseButton");
    QCOMPARE(list->rowCount(), 0);
    QTest::mouseClick(control<QPushButton>(w, "NewExpenseButton"), Qt::LeftButton);
    QCOMPARE(GlobalModule::expenses.count(), 1);
    QCOMPARE(list->cell(0, 0), QStringLiteral("Unnamed Expense"));
    QCOMPARE(list->listIndex(), 0);
    // With a single expense, the delete button stays off after a new one is made; a second new
    // expense turns it on.
    QVERIFY(!del->isEnabled());
    QCOMPARE(expense(1).expenseType(), std::string("Advertising"));
    QCOMPARE(expense(1).ExpenseYear(), std::string("2026"));   // the test clock's today
    QVERIFY(field(w, "ExpenseItemPurchasedEditField")->hasFocus());
    QVERIFY(w->documentChanged());
    w->ExpenseNewExpense_Action();
    QVERIFY(del->isEnabled());

    // Dated today: after every earlier expense, before every later one.
    resetAll();
    c = company();
    addExpenses(c, 2);                                        // 2020
    c.expenses.append(makeExpense({.item = "Later", .year = "2030"}));
    w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    list = expensesList(w);
    w->ExpenseNewExpense_Action();
    // Dated by the test clock, the new expense falls between the 2020 records and the 2030 one;
    // its empty name leaves an empty segment here, while the list shows the placeholder.
    QCOMPARE(items(), QStringLiteral("Expense1|Expense2||Later"));
    QCOMPARE(list->listIndex(), 2);
    QCOMPARE(column(list, 0), QStringLiteral("Expense1|Expense2|Unnamed Expense|Later"));
}

void TestExpensesPage::deleteExpenses_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("selectRows");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("deleteEnabled");
    // Deleting rows 1 and 3 removes Expense2 and Expense4, and the selection lands on row 1.
    QTest::newRow("rows 1 and 3 of five") << 5 << QList<int>{1, 3} << "Expense1|Expense3|Expense5" << 1 << true;
    QTest::newRow("every row") << 3 << QList<int>{0, 1, 2} << "" << -1 << false;
    QTest::newRow("down to one") << 2 << QList<int>{1} << "Expense1" << 0 << false;
}

void TestExpensesPage::deleteExpenses()
{
    QFETCH(int, count);
    QFETCH(QList<int>, selectRows);
    QFETCH(QString, left);
    QFETCH(int, selected);
    QFETCH(bool, deleteEnabled);
    platform::ScriptedDialogs dialogs;
    CompanyFile::Company c = company();
    addExpenses(c, count);
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    w->findResults().itemsFound.append("3");
    w->findResults().currentItemFound = 1;
    auto* list = expensesList(w);
    // The list index is set first and the other rows are added to the selection after it, making a
    // multiple selection.
    list->setListIndex(selectRows.first());
    for (int r : selectRows)
        list->setSelected(r, true);
    dialogs.answer(QStringLiteral("OK"));
    QTest::mouseClick(control<QPushButton>(w, "DeleteExpenseButton"), Qt::LeftButton);
    // The question is singular or plural according to the number of selected rows.
    QCOMPARE(dialogs.questions(), QStringList{selectRows.size() > 1
                                                  ? "Are you sure you want to delete the selected expenses?"
                                                  : "Are you sure you want to delete the selected expense?"});
    QCOMPARE(items(), left);
    QCOMPARE(list->rowCount(), GlobalModule::expenses.count());
    QCOMPARE(list->listIndex(), selected);
    QCOMPARE(control<QPushButton>(w, "DeleteExpenseButton")->isEnabled(), deleteEnabled);
    // Deleting clears the find results, and the busy cursor must be gone afterwards.
    QCOMPARE(w->findResults().itemsFound.count(), 0);
    QCOMPARE(w->findResults().currentItemFound, 0);
    QVERIFY(w->documentChanged());
    QVERIFY(!platform::Cursor::busy());
}

void TestExpensesPage::deleteCancelled()
{
    platform::ScriptedDialogs dialogs;
    CompanyFile::Company c = company();
    addExpenses(c, 1);
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    w->findResults().itemsFound.append("1");
    QVERIFY(control<QPushButton>(w, "DeleteExpenseButton")->isEnabled());   // the refill's rule
    dialogs.answer(QStringLiteral("Cancel"));
    w->ExpenseDeleteExpense_Action();
    QCOMPARE(GlobalModule::expenses.count(), 1);
    QCOMPARE(w->findResults().itemsFound.count(), 1);
    // Cancel keeps the expense and the find results and leaves the document unchanged.
    QVERIFY(!w->documentChanged());
    // One expense left: the button goes off even after Cancel.
    QVERIFY(!control<QPushButton>(w, "DeleteExpenseButton")->isEnabled());
    QVERIFY(!platform::Cursor::busy());
}

void TestExpensesPage::typeEditorFromTheTab_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<bool>("changed");
    // Sixty expenses are enough to scroll, so the selection and the top visible row can be checked
    // after the editor closes; only a rename marks the document changed.
    QTest::newRow("no edit, expenses") << 60 << false << false;
    QTest::newRow("renamed, expenses") << 60 << true << true;
    QTest::newRow("renamed, no expenses") << 0 << true << true;
}

void TestExpensesPage::typeEditorFromTheTab()
{
    QFETCH(int, count);
    QFETCH(bool, rename);
    QFETCH(bool, changed);
    CompanyFile::Company c = company();
    addExpenses(c, count);
    MainWindow* w = openCompany(dir_, c, kExpensesTab);
    QVERIFY(w);
    auto* list = expensesList(w);
    if (count > 0) {
        // Row 5 is selected first, then the list is scrolled so row 40 is at the top and row 45 is
        // clicked; both the selection and the scroll position must come through the editor.
        clickRow(list, 5);
        list->scrollTo(list->model()->index(40, 0), QAbstractItemView::PositionAtTop);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(45, 0)).center());
    }
    const int selected = list->listIndex();
    const int top = list->rowAt(0);
    QTest::mouseClick(control<QPushButton>(w, "PushButton3"), Qt::LeftButton);
    ExpenseTypeEditingWindow* sheet = ExpenseTypeEditingWindow::existing();
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    QCOMPARE(sheet->parentWidget(), w);
    if (rename) {
        sheet->ListBox1->setListIndex(0);
        // A double click opens an in-place line editor; the Return key commits the new name, and
        // QTRY waits until editing ends.
        sheet->ListBox1_DoubleClick();
        QLineEdit* editor = sheet->ListBox1->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Marketing"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!sheet->ListBox1->isEditing());
    }
    QTest::mouseClick(sheet->DoneButton, Qt::LeftButton);
    // Runs the pending deferred deletes, so the closed editor is destroyed before the check that
    // none exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ExpenseTypeEditingWindow::existing());
    QCOMPARE(popupOf(w)->rowCount(), 3);
    QCOMPARE(popupOf(w)->rowText(0), rename ? QStringLiteral("Marketing") : QStringLiteral("Advertising"));
    QCOMPARE(list->listIndex(), selected);
    QCOMPARE(list->rowAt(0), top);
    QCOMPARE(w->documentChanged(), changed);
    if (count > 0) {
        QCOMPARE(popupOf(w)->text(), popupOf(w)->rowText(0));
        // Record 46, on row 45, had the first type; after the rename, its stored type reads
        // Marketing as well.
        QCOMPARE(expense(46).expenseType(), rename ? std::string("Marketing") : std::string("Advertising"));
    }
}

QTEST_MAIN(TestExpensesPage)
#include "tst_expenses_page.moc"
