// Benchmark of the products and expenses workspace on a generated company,
// offscreen.
//
// Generates a deterministic company (bench/generatedcompany.h; by default
// 100,000 orders, 1,000 products and 100,000 expenses) as a file, opens a
// main window on it, and times on the Products and Expenses tabs, against
// the floor that every benchmark shares (bench/benchfloor.h: the file read
// into memory and its line ends found, in the same run):
//   refill     the expenses list refilled on the Expenses tab: rows, the
//              first expense loaded, its bold rows and the totals,
//   keystroke  one keystroke in the expense amount field (stored, the row
//              and the six totals shown again),
//   replace    the keystroke that completes a four-digit expense year and
//              so re-places the expense by its date (list refilled, the
//              expense selected and shown with its bold rows and totals),
//   rename     leaving the product name field after a new name was typed:
//              the name carried into every order,
//   types      "Done" in the expense type editor after a rename: the type
//              list, the popup, every expense checked, the list refilled
//              and the selection put back.
// --types N gives the company N expense types (the 23 defaults, then
// "Expense Type 24" and on), its expenses spread over all of them.
// Each figure is reported cold (the first run in the process, which has never
// held the file: a child process generates it) and warm (the best of
// --repeat runs). Prints machine-readable lines, each also as
// <name>_cold_vs_read:
//   RESULT expenses_refill_vs_read <ratio>
//   RESULT expense_keystroke_vs_read <ratio>
//   RESULT expense_replace_vs_read <ratio>
//   RESULT product_rename_vs_read <ratio>
//   RESULT types_done_vs_read <ratio>

#include "benchfloor.h"
#include "benchwindow.h"
#include "generatedcompany.h"
#include "mainwindow/mainwindow.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/memory.h"
#include "platform/menubar.h"
#include "platform/scripteddialogs.h"
#include "platform/tabpanel.h"
#include "products_expenses/expensespage.h"
#include "products_expenses/expensetypeeditingwindow.h"
#include "products_expenses/productspage.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

using Figure = BenchFloor::Timing;

template <typename T>
T* control(const MainWindow* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

void print(const char* what, const Figure& f, const Figure& floor)
{
    std::printf("%-46s %9.2f ms cold, %9.2f ms warm  (%.3f, %.3f of the read)\n", what, f.first, f.best,
                f.first / floor.best, f.best / floor.best);
}

// The progress window and the type editor take the activation while they
// are shown; focus changes need the main window active again.
void activate(MainWindow* w)
{
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w);
}

// The progress window of a long refill closes itself and is deleted once
// control is back in the event loop, which the benchmark never enters: it is
// deleted here, after the figure of the operation that showed it, so that no
// later figure pays for it.
void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    platform::reuseFreedMemory();   // as the application does
    GeneratedCompany::Options o;
    if (!GeneratedCompany::parseOptions(argc, argv, o, true, true))
        return 2;
    o.repeat = std::max(1, o.repeat);
    o.orders = std::max(o.orders, 2);
    o.products = std::max(o.products, 2);
    o.expenses = std::max(o.expenses, 10);

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath(QStringLiteral("products-expenses-bench.kvd"));
    BenchFloor::GeneratedFile file;
    if (!BenchFloor::writeGeneratedFile(
            {.orders = o.orders,
             .products = o.products,
             .expenses = o.expenses,
             .ordersInDateOrder = true,
             .expenseTypes = o.types},
            path, file))
        return 1;
    const qint64 lines = file.lines;
    std::printf("company: %d orders, %d products, %d expenses, %d expense types; %lld lines, %.1f MB\n", o.orders,
                o.products, o.expenses, o.types, (long long)lines, double(file.bytes) / 1e6);
    BenchWindow::useOffscreenUnlessSet();
    QApplication app(argc, argv);

    BenchWindow::setUp();
    platform::ScriptedDialogs dialogs;
    GlobalModule::databaseFile = path;
    MainWindow* w = BenchWindow::openAndWait();
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w);
    auto* tabs = control<platform::TabPanel>(w, "TabPanel1");
    auto* expensesPage = w->findChild<ExpensesPage*>();
    auto* expensesList = control<platform::ListBox>(w, "ExpensesListBox");
    auto* amount = control<platform::EditField>(w, "ExpenseAmtPaidEditField");
    auto* year = control<platform::EditField>(w, "ExpenseYearEditField");
    auto* productsList = control<platform::ListBox>(w, "ProductsListBox");
    auto* productName = control<platform::EditField>(w, "ProductNameEditField");
    auto* productDescription = control<platform::EditField>(w, "ProductDescriptionEditField");

    if (!o.screenshot.isEmpty()) {
        // Several hundred records: the tabs and the type editor, one picture each.
        const QString base = o.screenshot.endsWith(QStringLiteral(".png")) ? o.screenshot.chopped(4) : o.screenshot;
        tabs->setValue(2);
        productsList->setListIndex(std::min(productsList->rowCount() - 1, 6));
        QTest::qWait(300);
        bool saved = w->grab().save(base + QStringLiteral("-products.png"));
        tabs->setValue(1);
        expensesList->setListIndex(std::min(expensesList->rowCount() - 1, 12));
        QTest::qWait(300);
        saved = w->grab().save(base + QStringLiteral("-expenses.png")) && saved;
        ExpenseTypeEditingWindow* sheet = ExpenseTypeEditingWindow::showModalWithin(w, nullptr);
        (void)QTest::qWaitForWindowExposed(sheet);
        QTest::qWait(300);
        saved = sheet->grab().save(base + QStringLiteral("-types.png")) && saved;
        std::printf("screenshots %s-*.png: %s\n", qPrintable(base), saved ? "saved" : "NOT saved");
        delete sheet;
        w->setDocumentChanged(false);
        w->closeWindow();
        return saved ? 0 : 1;
    }

    QElapsedTimer t;
    Figure floor, refill, keystroke, replace, rename, types;
    QString renamedName;   // the type that is renamed, and back, on alternate runs
    for (int run = 0; run < o.repeat; ++run) {
        // The floor after the first run, which must be cold.
        if (run == 1)
            floor = BenchFloor::measureFloor(path, lines, o.repeat);

        // The expenses list refilled on the Expenses tab.
        tabs->setValue(1);
        t.start();
        expensesPage->refreshExpensesListBox();
        refill.add(ms(t));
        deleteClosedWindows();
        if (expensesList->rowCount() != GlobalModule::expenses.count() || expensesList->listIndex() != 0)
            return fail("the expenses list was not refilled");

        // One keystroke in the amount field of a middle expense.
        activate(w);
        const int middle = expensesList->rowCount() / 2;
        expensesList->setListIndex(middle);
        amount->setFocus(Qt::MouseFocusReason);
        amount->setCursorPosition(0);
        t.start();
        QTest::keyClick(amount, Qt::Key_1);
        keystroke.add(ms(t));
        if (expensesList->cell(middle, 1) != amount->text() || !w->documentChanged())
            return fail("the keystroke was not stored");

        // One re-place: the last digit of a year earlier than every other
        // (earlier on each run) moves an expense near the end to the front.
        const int late = expensesList->rowCount() - 2 - run;
        expensesList->setListIndex(late);
        const Expense* moving = GlobalModule::expenses.at(late + 1).get();
        year->setFocus(Qt::MouseFocusReason);
        const QString earlier = QString::number(2009 - run % 10);
        year->setText(earlier.left(3));
        year->setCursorPosition(3);
        t.start();
        QTest::keyClicks(year, earlier.right(1));
        replace.add(ms(t));
        deleteClosedWindows();
        if (GlobalModule::expenses.at(1).get() != moving || expensesList->listIndex() != 0)
            return fail("the expense was not re-placed");

        // A product renamed: the name typed, then the field left.
        activate(w);
        tabs->setValue(2);
        productsList->setListIndex(0);
        productName->setFocus(Qt::MouseFocusReason);
        productName->selectAll();
        const QString newName = run % 2 == 0 ? QStringLiteral("Renamed Product 1") : QStringLiteral("Product 1");
        QTest::keyClicks(productName, newName);
        if (!productName->hasFocus())
            return fail("the name field has no focus");
        t.start();
        productDescription->setFocus(Qt::MouseFocusReason);
        rename.add(ms(t));
        int named = 0;
        for (const OrderPtr& order : GlobalModule::orders)
            named += toQString(order->nameOfProjectOrdered()) == newName;
        if (named == 0 && o.orders >= 20 * o.products)
            return fail("the rename did not reach the orders");

        // "Done" in the type editor after a rename of the selected row.
        tabs->setValue(1);
        expensesList->setListIndex(middle);
        QTest::mouseClick(control<QPushButton>(w, "PushButton3"), Qt::LeftButton);
        ExpenseTypeEditingWindow* sheet = ExpenseTypeEditingWindow::existing();
        if (!sheet)
            return fail("no expense type editor");
        // "Supplies", or the last type of a shorter list.
        const int renamedRow = std::min(16, sheet->ListBox1->rowCount() - 1);
        if (renamedName.isEmpty())
            renamedName = sheet->ListBox1->rowText(renamedRow);
        sheet->ListBox1->setListIndex(renamedRow);
        sheet->ListBox1_DoubleClick();
        QLineEdit* editor = sheet->ListBox1->viewport()->findChild<QLineEdit*>();
        if (!editor)
            return fail("no in-place editor");
        editor->setText(run % 2 == 0 ? renamedName + QStringLiteral(" and More") : renamedName);
        sheet->ListBox1->commitOpenEdit();
        t.start();
        sheet->DoneButton_Action();
        types.add(ms(t));
        deleteClosedWindows();
        if (ExpenseTypeEditingWindow::existing() || expensesList->listIndex() != middle)
            return fail("Done did not close the editor with the selection put back");
    }
    w->setDocumentChanged(false);
    w->closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!dialogs.messages().isEmpty()) {
        for (const QString& m : dialogs.messages())
            std::fprintf(stderr, "message: %s\n", qPrintable(m));
        return fail("messages were shown");
    }

    if (o.repeat == 1)
        floor = BenchFloor::measureFloor(path, lines, o.repeat);
    BenchFloor::printFloor(floor);
    print("expenses list refill (bold rows, totals)", refill, floor);
    print("keystroke in the expense amount", keystroke, floor);
    print("re-place an expense after a year edit", replace, floor);
    print("product rename carried into the orders", rename, floor);
    print("types Done after a rename", types, floor);
    BenchFloor::printRatios("expenses_refill", refill, floor);
    BenchFloor::printRatios("expense_keystroke", keystroke, floor);
    BenchFloor::printRatios("expense_replace", replace, floor);
    BenchFloor::printRatios("product_rename", rename, floor);
    BenchFloor::printRatios("types_done", types, floor);
    return 0;
}
