// Benchmark of the products and expenses workspace on a generated company.
//
// Generates a deterministic company (bench/generatedcompany.h; by default
// 100,000 orders, 1,000 products and 100,000 expenses) as a file, loads it,
// and times against the floor that every benchmark shares (the file read
// whole into memory and its line ends counted, in the same run):
//   keystroke  one keystroke in the expense amount field: the amount
//              stored and the six expense totals shown again (the sums of
//              the pass made when the expense was loaded, changed by the
//              one amount),
//   totals     one full pass of the six expense totals (loading an expense),
//   replace    one expense re-placed by its date after a date edit, and
//              the bold rows and totals of the expense shown again,
//   rename     a product's new name carried into all orders,
//   types      "Done" in the expense type editor after a rename: the rows
//              made the type list and every expense checked against it,
//   bold       the bold rows of the selected expense's type (the pass the
//              expenses list refill runs).
// Each figure is reported cold (the first run in the process) and warm
// (the best of --repeat runs). Prints machine-readable lines:
//   RESULT expense_keystroke_vs_read <ratio>
//   RESULT expense_replace_vs_read <ratio>
//   RESULT product_rename_vs_read <ratio>
//   RESULT types_done_vs_read <ratio>
//   RESULT expense_bold_vs_read <ratio>
// These time the workspace's logic; the list refills on the tabs are timed
// with the main window.

#include "generatedcompany.h"
#include "platform/eventpump.h"
#include "products_expenses/looppacing.h"
#include "products_expenses/expenseplacement.h"
#include "products_expenses/expenserows.h"
#include "products_expenses/expensetotals.h"
#include "products_expenses/expensetypeedits.h"
#include "products_expenses/productrename.h"
#include "store/companyfile.h"
#include "store/globalmodule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Lets the desktop run its pending work now and then from a long loop.
std::function<void()> pacedPump()
{
    return products_expenses::onceEvery(products_expenses::kEntriesPerTurn, &platform::EventPump::pumpIfDue);
}

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// One measured operation: the first run and the best run.
struct Figure {
    double first = -1;
    double best = 1e300;
    void add(double v)
    {
        if (first < 0)
            first = v;
        best = std::min(best, v);
    }
};

// The floor: the file read whole into memory, as the loader reads it, and
// its line ends counted.
bool readFloor(const QString& path, qint64 lines)
{
    CompanyFile::FileBytes data;
    if (!CompanyFile::readWholeFile(path, data))
        return false;
    const QByteArrayView v = data.view();
    return std::count(v.begin(), v.end(), '\n') == lines;
}

void print(const char* what, const Figure& f, const Figure& floor)
{
    std::printf("%-44s %9.3f ms cold, %9.3f ms warm  (%.3f, %.3f of the read)\n", what, f.first, f.best,
                f.first / floor.first, f.best / floor.best);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    GeneratedCompany::Options o;
    if (!GeneratedCompany::parseOptions(argc, argv, o, false))
        return 2;
    o.repeat = std::max(1, o.repeat);
    o.orders = std::max(o.orders, 2);
    o.products = std::max(o.products, 2);
    o.expenses = std::max(o.expenses, 4);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("products-expenses-bench.kvd"));
    qint64 lines = 0;
    {
        const QByteArray bytes = GeneratedCompany::generateFile(
            {.orders = o.orders, .products = o.products, .expenses = o.expenses, .ordersInDateOrder = true});
        lines = std::count(bytes.begin(), bytes.end(), '\n');
        QFile f(path);
        if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write the company file\n");
            return 1;
        }
        std::printf("company: %d orders, %d products, %d expenses; %lld lines, %.1f MB\n", o.orders, o.products,
                    o.expenses, (long long)lines, double(bytes.size()) / 1e6);
    }

    GlobalModule::databaseFile = path;
    GlobalModule::loadAllData();
    auto& expenseList = GlobalModule::expenses;
    auto& orderList = GlobalModule::orders;
    if (orderList.count() != o.orders || expenseList.count() != o.expenses || GlobalModule::products.count() != o.products) {
        std::fprintf(stderr, "the company did not load\n");
        return 1;
    }

    QElapsedTimer t;
    Figure floor, keystroke, totalsPass, replace, rename, types, bold;
    for (int run = 0; run < o.repeat; ++run) {
        t.start();
        if (!readFloor(path, lines)) {
            std::fprintf(stderr, "the floor read failed\n");
            return 1;
        }
        floor.add(ms(t));

        // One keystroke in the amount field of the middle expense.
        const int selected = expenseList.count() / 2;
        const std::string currentType = expenseList.at(selected)->expenseType;
        expenses::ExpenseTotalsKeeper keeper;
        (void)keeper.totalsText(expenseList, selected, currentType);   // as loading the expense does
        t.start();
        const std::string previous = expenseList.at(selected)->amountPaid;
        expenseList.at(selected)->amountPaid += char('1' + run % 9);
        const QString totals = keeper.totalsTextAfterAmountEdit(expenseList, selected, currentType, previous);
        keystroke.add(ms(t));
        t.start();
        const QString full = expenses::expenseTotalsText(expenseList, selected, currentType);
        totalsPass.add(ms(t));
        if (!totals.startsWith(QStringLiteral("Total Expenses: $")) || totals != full) {
            std::fprintf(stderr, "the kept totals differ from a full pass\n");
            return 1;
        }

        // One re-place: an expense near the end re-dated before all others
        // moves to the front; its bold rows and totals are shown again.
        const int moving = expenseList.count() - 1 - run;
        const Expense* record = expenseList.at(moving).get();
        expenseList.at(moving)->expenseDateInSeconds = expenseList.at(1)->expenseDateInSeconds - 1;
        t.start();
        const int landed = expenses::placeExpenseByDate(expenseList, moving);
        const int found = expenses::indexOfExpense(expenseList, record);
        const std::vector<bool> replacedBold = expenses::boldRows(expenseList, found);
        const QString replacedTotals = expenses::expenseTotalsText(expenseList, found, record->expenseType);
        replace.add(ms(t));
        if (landed != 1 || found != 1 || replacedBold.size() != std::size_t(expenseList.count())
            || replacedTotals.isEmpty()) {
            std::fprintf(stderr, "the expense was not re-placed\n");
            return 1;
        }

        // A product rename carried into every order.
        const std::string oldName = run % 2 == 0 ? "Product 1" : "Renamed Product 1";
        const std::string newName = run % 2 == 0 ? "Renamed Product 1" : "Product 1";
        t.start();
        const int renamed = products::renameProductInOrders(orderList, oldName, newName,
                                                            pacedPump());
        rename.add(ms(t));
        if (renamed == 0 && o.orders >= 1000) {
            std::fprintf(stderr, "no order was renamed\n");
            return 1;
        }

        // "Done" after renaming the type of row 17 (Supplies) in the editor.
        std::vector<std::string> rows;
        for (const std::string& n : GlobalModule::expenseTypes)
            rows.push_back(n);
        const std::string before = rows[16];
        rows[16] = run % 2 == 0 ? before + " and Materials" : before.substr(0, before.size() - 14);
        (void)expenses::carryTypeRename(expenseList, before, rows[16]);
        t.start();
        const bool changed = expenses::replaceExpenseTypes(GlobalModule::expenseTypes, rows);
        const int retyped = expenses::retypeExpensesOfMissingTypes(expenseList, GlobalModule::expenseTypes,
                                                                   pacedPump());
        types.add(ms(t));
        if (!changed || retyped != 0) {
            std::fprintf(stderr, "the type list was not rebuilt as expected\n");
            return 1;
        }

        // The bold pass of the refill.
        t.start();
        const std::vector<bool> b = expenses::boldRows(expenseList, 1);
        bold.add(ms(t));
        if (b.size() != std::size_t(expenseList.count()) || !b[0]) {
            std::fprintf(stderr, "no bold rows\n");
            return 1;
        }
    }

    std::printf("%-44s %9.3f ms cold, %9.3f ms warm\n", "read and count line ends (the floor)", floor.first,
                floor.best);
    print("keystroke in the expense amount (totals)", keystroke, floor);
    print("full pass of the expense totals", totalsPass, floor);
    print("re-place an expense (bold rows, totals)", replace, floor);
    print("product rename carried into the orders", rename, floor);
    print("types Done after a rename", types, floor);
    print("bold rows of one type", bold, floor);
    std::printf("RESULT expense_keystroke_vs_read %.3f\n", keystroke.best / floor.best);
    std::printf("RESULT expense_totals_vs_read %.3f\n", totalsPass.best / floor.best);
    std::printf("RESULT expense_replace_vs_read %.3f\n", replace.best / floor.best);
    std::printf("RESULT product_rename_vs_read %.3f\n", rename.best / floor.best);
    std::printf("RESULT types_done_vs_read %.3f\n", types.best / floor.best);
    std::printf("RESULT expense_bold_vs_read %.3f\n", bold.best / floor.best);
    return 0;
}
