// The expenses half of the workspace over plain records: the list's cell
// texts, the bold rows, re-placing one expense by its date key, and the six
// totals.

#include "store/dateplacement.h"
#include "products_expenses/expenseplacement.h"
#include "products_expenses/expenserows.h"
#include "products_expenses/expensetotals.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <QTest>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace {

// One expense given as five C strings, passed in order to the item, amount, year, month and type
// setters by expensesOf, so a test can write a list as a brace list of rows.
struct Row {
    const char* item;
    const char* amount;
    const char* year;
    const char* month;
    const char* type;
};

// Builds a one-based list of fresh shared records, one per row in the order given; the first row
// is at index 1, which is why the tests read the sixth record with at(6).
OneBasedList<ExpensePtr> expensesOf(std::initializer_list<Row> rows)
{
    OneBasedList<ExpensePtr> list;
    for (const Row& r : rows) {
        auto e = std::make_shared<Expense>();
        e->setExpenseItemPurchased(r.item);
        e->setAmountPaid(r.amount);
        e->setExpenseYear(r.year);
        e->setExpenseMonth(r.month);
        e->setExpenseType(r.type);
        list.append(e);
    }
    return list;
}

// Names each record "1", "2", … in key order, so the order string from items() shows where every
// record went after a re-placing; for example, keys {5, 6, 1} give the names "1 2 3" before any
// move.
OneBasedList<ExpensePtr> expensesWithKeys(const QList<double>& keys)
{
    OneBasedList<ExpensePtr> list;
    int n = 0;
    for (double k : keys) {
        auto e = std::make_shared<Expense>();
        e->setExpenseItemPurchased(std::to_string(++n));
        e->expenseDateInSeconds = k;
        list.append(e);
    }
    return list;
}

// Joins the item names with single spaces; the placement tests compare their expected order
// against this string.
QString items(const OneBasedList<ExpensePtr>& list)
{
    QStringList out;
    for (const ExpensePtr& e : list)
        out << toQString(e->ExpenseItemPurchased());
    return out.join(QLatin1Char(' '));
}

// Gives one character per row, 'B' for a bold row and '.' otherwise, so {false, true, false} reads
// ".B.".
QString boldText(const std::vector<bool>& bold)
{
    QString s;
    for (bool b : bold)
        s += b ? QLatin1Char('B') : QLatin1Char('.');
    return s;
}

// A list whose insert fails a given number of times, to show that a
// re-placing that fails while putting the record back loses nothing.
struct FailingList {
    // The records themselves; the tests read the final order from here after the call has thrown.
    OneBasedList<ExpensePtr> list;
    // How many further calls to insert throw before an insert goes through.
    int failures = 0;
    int count() const { return list.count(); }
    const ExpensePtr& at(int i) const { return list.at(i); }
    ExpensePtr takeAt(int i) { return list.takeAt(i); }
    // With failures set to 1, only the first insert throws and every later insert succeeds, so the
    // test can see whether the record is put back after the failed move.
    void insert(int i, ExpensePtr e)
    {
        if (failures > 0) {
            --failures;
            throw std::runtime_error("no memory");
        }
        list.insert(i, std::move(e));
    }
};

} // namespace

// Each slot with a _data twin runs once for every row that its table adds.
class TestExpensesLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellTexts_data();
    void cellTexts();
    void boldRows_data();
    void boldRows();
    void placement_data();
    void placement();
    void placementFailurePutsTheExpenseBack();
    void indexOfExpenseIsByIdentity();
    void totals_data();
    void totals();
    void totalsTextShape();
    void totalsOfNoSelection();
    void onePassGivesTotalsAndBoldRows_data();
    void onePassGivesTotalsAndBoldRows();
    void amountsAreReadBitForBit_data();
    void amountsAreReadBitForBit();
    void largeListIsSummedInListOrder();
};

// The description cell falls back to "Unnamed Expense" only for an empty item; a text of blanks
// counts as a name, and the amount cell shows the stored text as typed, commas and leading blanks
// included.
void TestExpensesLogic::cellTexts_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("amount");
    QTest::addColumn<QString>("descriptionCell");
    QTest::addColumn<QString>("amountCell");
    QTest::newRow("as stored") << QByteArray("Paper") << QByteArray("12.5") << "Paper" << "12.5";
    QTest::newRow("empty description") << QByteArray() << QByteArray() << "Unnamed Expense" << "";
    QTest::newRow("blanks are text") << QByteArray("  ") << QByteArray("1,234.00") << "  " << "1,234.00";
    QTest::newRow("leading blanks kept") << QByteArray("  Ink") << QByteArray(" 3") << "  Ink" << " 3";
}

// A standalone record outside any list, so the two cell texts can depend only on that record's own
// fields.
void TestExpensesLogic::cellTexts()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, amount);
    QFETCH(QString, descriptionCell);
    QFETCH(QString, amountCell);
    Expense e;
    e.setExpenseItemPurchased(item.toStdString());
    e.setAmountPaid(amount.toStdString());
    QCOMPARE(expenses::descriptionCellText(e), descriptionCell);
    QCOMPARE(expenses::amountCellText(e), amountCell);
}

// selected is one-based: 0 and 7, one past the six records, select nothing and give no bold rows.
// The expected strings treat "supplies " as the same type as "Supplies": selecting row 2 bolds row
// 6, and selecting row 6 bolds rows 2, 4 and 6.
void TestExpensesLogic::boldRows_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("bold");
    // A, S, A, S, A (Advertising, Supplies) and one "supplies " read from a file.
    QTest::newRow("a Supplies expense") << 2 << ".B.B.B";
    QTest::newRow("an Advertising expense") << 1 << "B.B.B.";
    QTest::newRow("the cleaned one") << 6 << ".B.B.B";
    QTest::newRow("no row selected") << 0 << "......";
    QTest::newRow("beyond the list") << 7 << "......";
}

void TestExpensesLogic::boldRows()
{
    QFETCH(int, selected);
    QFETCH(QString, bold);
    const auto list = expensesOf({{"1", "", "", "", "Advertising"},
                                  {"2", "", "", "", "Supplies"},
                                  {"3", "", "", "", "Advertising"},
                                  {"4", "", "", "", "Supplies"},
                                  {"5", "", "", "", "Advertising"},
                                  {"6", "", "", "", "supplies "}});
    // The vector holds one entry per record, with entry 0 for record 1, so its string has six
    // characters.
    QCOMPARE(boldText(expenses::boldRows(list, selected)), bold);
    // Nothing about the records changes.
    QCOMPARE(toQString(list.at(6)->expenseType()), QStringLiteral("supplies "));
}

// keys are the date keys in list order, n is the one-based index of the record moved, landed is
// its index afterwards and order is the names after the move. The expectations keep a record whose
// key is not below the one before it and not above the one after it. Otherwise the record is taken
// out and goes before the first greater key, counted from the top. With {1, 5, 7, 2} and n = 4,
// key 2 goes before 5 and lands at 2. With {3, 3, 5, 3} and n = 3, no key is greater than 5, so
// the record goes to the end, at 4.
void TestExpensesLogic::placement_data()
{
    QTest::addColumn<QList<double>>("keys");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("landed");
    QTest::addColumn<QString>("order");

    QTest::newRow("one expense") << QList<double>{5} << 1 << 1 << "1";
    QTest::newRow("newest last stays") << QList<double>{1, 2, 3} << 3 << 3 << "1 2 3";
    // Key 1 sits after 6, so the record is out of place; 5 is the first greater key from the top,
    // so the record lands at 1.
    QTest::newRow("new expense dated before all") << QList<double>{5, 6, 1} << 3 << 1 << "3 1 2";
    QTest::newRow("equal to the next stays") << QList<double>{1, 4, 4, 9} << 2 << 2 << "1 2 3 4";
    QTest::newRow("equal to the previous stays") << QList<double>{1, 4, 4} << 3 << 3 << "1 2 3";
    QTest::newRow("moves after all of its key") << QList<double>{1, 9, 4, 4, 6} << 2 << 5 << "1 3 4 5 2";
    QTest::newRow("moves forward after equal keys") << QList<double>{3, 3, 5, 3} << 3 << 4 << "1 2 4 3";
    QTest::newRow("moves back before the first greater") << QList<double>{1, 5, 7, 2} << 4 << 2 << "1 4 2 3";
    QTest::newRow("first to the end") << QList<double>{9, 1, 2} << 1 << 3 << "2 3 1";
    QTest::newRow("unsorted list: first greater from the top")
        << QList<double>{8, 2, 9, 1, 7} << 4 << 1 << "4 1 2 3 5";
}

void TestExpensesLogic::placement()
{
    QFETCH(QList<double>, keys);
    QFETCH(int, n);
    QFETCH(int, landed);
    QFETCH(QString, order);
    auto list = expensesWithKeys(keys);
    // Taken before the call, so the checks below follow the record by address, not by key or name.
    const Expense* moving = list.at(n).get();
    QCOMPARE(expenses::placeExpenseByDate(list, n), landed);
    QCOMPARE(items(list), order);
    QCOMPARE(list.at(landed).get(), moving);
    // After a move, the record must pass the same in-place test that decides whether a record
    // stays.
    QCOMPARE(expenses::expenseIsInPlace(list, landed), true);
}

void TestExpensesLogic::placementFailurePutsTheExpenseBack()
{
    // Record 4 has key 2 and must move to index 2, so an insert is needed; the first insert
    // throws, and the whole call must leave the order as it began.
    FailingList failing{expensesWithKeys({1, 5, 7, 2}), 1};
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             store::placeByDate(failing, 4, [](const Expense& e) {
                                 return e.expenseDateInSeconds;
                             }));
    QCOMPARE(items(failing.list), QStringLiteral("1 2 3 4"));
}

void TestExpensesLogic::indexOfExpenseIsByIdentity()
{
    auto list = expensesWithKeys({1, 2});
    // A copy with equal fields at another address.
    const Expense twin = *list.at(2);
    QCOMPARE(expenses::indexOfExpense(list, list.at(2).get()), 2);
    // Lookup compares addresses, so the equal copy is not found and the result is 0, which is
    // never a valid index in a one-based list.
    QCOMPARE(expenses::indexOfExpense(list, &twin), 0);
}

// The list used below holds 100 A in 2008/01, 50 B in 2008/01 and 25 A in 2008/02. With record 1
// selected, the year is 2008 and the month is 01: 175, 175, 150; type A gives 125, 125 and 100.
// The type comes from the argument, not from the selected record: "a " counts as A, and an empty
// type makes all three type sums zero.
void TestExpensesLogic::totals_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("sums");   // all, year, month, type: all, year, month

    QTest::newRow("first selected, type A") << 1 << "A"
                                            << QStringList{"175.00", "175.00", "150.00", "125.00", "125.00", "100.00"};
    QTest::newRow("second selected, type B") << 2 << "B"
                                             << QStringList{"175.00", "175.00", "150.00", "50.00", "50.00", "50.00"};
    QTest::newRow("type of another expense's case") << 1 << "a "
                                                    << QStringList{"175.00", "175.00", "150.00", "125.00", "125.00", "100.00"};
    QTest::newRow("no current type") << 1 << ""
                                     << QStringList{"175.00", "175.00", "150.00", "0.00", "0.00", "0.00"};
}

void TestExpensesLogic::totals()
{
    QFETCH(int, selected);
    QFETCH(QString, type);
    QFETCH(QStringList, sums);
    const auto list = expensesOf({{"1", "100.00", "2008", "01", "A"},
                                  {"2", "50.00", "2008", "01", "B"},
                                  {"3", "25.00", "2008", "02", "A"}});
    const QString text = expenses::expenseTotalsText(list, selected, toBytes(type));
    const QChar cr(13);
    // Every line ends in character 13 and never in a newline, and an empty line separates the
    // three general totals from the three totals of the type.
    const QString expected = QStringLiteral("Total Expenses: $") + sums[0] + cr
                             + QStringLiteral("Total Expenses for Year: $") + sums[1] + cr
                             + QStringLiteral("Total Expenses for Month: $") + sums[2] + cr + cr
                             + QStringLiteral("Total Expenses of Current Type: $") + sums[3] + cr
                             + QStringLiteral("Total Expenses of Current Type for Year: $") + sums[4] + cr
                             + QStringLiteral("Total Expenses of Current Type for Month: $") + sums[5] + cr;
    QCOMPARE(text, expected);
}

// Worked sums with record 1 selected (year "2008", month "1", type "T"): all is -492.5, with "abc"
// and the empty amount read as 0. The year total is 1007, because the year "08" is not "2008". The
// month total is 1000, because records 4 and 5 have month "01" and record 2 has the wrong year.
// The type total is 3507.5, since record 6 is of type U.
void TestExpensesLogic::totalsTextShape()
{
    // Years and months as stored texts, amounts that are no number, commas
    // between thousands and a negative sum.
    const auto list = expensesOf({{"1", "1000", "2008", "1", "T"},
                                  {"2", "2500.5", "08", "1", "T"},
                                  {"3", "abc", "2008", "1", "T"},
                                  {"4", "", "2008", "01", "T"},
                                  {"5", "7", "2008", "01", "T"},
                                  {"6", "-4000", "2009", "1", "U"}});
    const expenses::ExpenseTotals t = expenses::sumExpenses(list, 1, "T");
    QCOMPARE(t.all, 1000 + 2500.5 + 7 - 4000);
    QCOMPARE(t.year, 1007.0);
    QCOMPARE(t.month, 1000.0);    // "01" is not "1"
    QCOMPARE(t.allOfType, 3507.5);
    QCOMPARE(t.yearOfType, 1007.0);
    QCOMPARE(t.monthOfType, 1000.0);
    const QString text = expenses::expenseTotalsText(t);
    // Six line ends and one more for the empty line between the two groups.
    QCOMPARE(text.count(QChar(13)), 7);
    QVERIFY(text.startsWith(QStringLiteral("Total Expenses: $-492.50\r")));
    QVERIFY(text.contains(QStringLiteral("Total Expenses of Current Type: $3,507.50\r")));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    // The empty-list text has one line and no line end.
    QCOMPARE(expenses::emptyExpenseTotalsText(), QStringLiteral("Total Expenses: $0.00"));
}

// Unlike boldRows, which gives an all-dot string, the sums need a selected index from 1 to the
// count and throw out_of_range outside it.
void TestExpensesLogic::totalsOfNoSelection()
{
    const auto list = expensesOf({{"1", "1", "2008", "1", "T"}});
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, expenses::sumExpenses(list, 0, "T"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, expenses::sumExpenses(list, 2, "T"));
}

// The types are A, B, "a ", A and "b", so "a " matches A and "b" matches B. In the last row,
// record 5 has its own type "b" and bolds rows 2 and 5, while the type totals use the A that is
// passed in.
void TestExpensesLogic::onePassGivesTotalsAndBoldRows_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("currentType");
    QTest::addColumn<QString>("bold");
    QTest::newRow("type A, its own type shown") << 1 << "A" << "B.BB.";
    QTest::newRow("type B") << 2 << "B" << ".B..B";
    // The popup shows the first type for an expense of an unknown type; the
    // bold rows follow the expense's own type.
    QTest::newRow("own type not shown") << 5 << "A" << ".B..B";
}

void TestExpensesLogic::onePassGivesTotalsAndBoldRows()
{
    QFETCH(int, selected);
    QFETCH(QString, currentType);
    QFETCH(QString, bold);
    const auto list = expensesOf({{"1", "100.00", "2008", "01", "A"},
                                  {"2", "50.00", "2008", "01", "B"},
                                  {"3", "25.00", "2008", "02", "a "},
                                  {"4", "7", "2009", "01", "A"},
                                  {"5", "1", "2008", "01", "b"}});
    std::vector<bool> rows;
    const expenses::ExpenseTotals both =
        expenses::sumExpensesAndBoldRows(list, selected, toBytes(currentType), rows);
    QCOMPARE(boldText(rows), bold);
    QCOMPARE(boldText(rows), boldText(expenses::boldRows(list, selected)));
    // Both sides are compared as whole texts, so every sum and its formatting must agree.
    QCOMPARE(expenses::expenseTotalsText(both), expenses::expenseTotalsText(list, selected, toBytes(currentType)));
}

// value is the double that the C++ literal in the row gives, and the read amount must equal it
// exactly. The text is read up to its first character that cannot continue a number: "12.5.3"
// gives 12.5, "4 " gives 4, and "abc" and the empty text give 0. Commas are read as thousands
// separators, and an exponent is read.
void TestExpensesLogic::amountsAreReadBitForBit_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");    // the number the text begins with, as the compiler reads it
    QTest::addColumn<QString>("money");   // the total as the Expenses tab shows it
    QTest::newRow("0") << QByteArray("0") << 0.0 << "0.00";
    QTest::newRow("7") << QByteArray("7") << 7.0 << "7.00";
    QTest::newRow("12.5") << QByteArray("12.5") << 12.5 << "12.50";
    QTest::newRow("0.1") << QByteArray("0.1") << 0.1 << "0.10";
    QTest::newRow("0.3") << QByteArray("0.3") << 0.3 << "0.30";
    QTest::newRow("123456789.12") << QByteArray("123456789.12") << 123456789.12 << "123,456,789.12";
    QTest::newRow("15 digits") << QByteArray("999999999999999") << 999999999999999.0 << "999,999,999,999,999.00";
    QTest::newRow("16 digits") << QByteArray("9999999999999999") << 9999999999999999.0
                               << "10,000,000,000,000,000.00";
    QTest::newRow("99999999999999.99") << QByteArray("99999999999999.99") << 99999999999999.99
                                       << "99,999,999,999,999.98";
    QTest::newRow("99999999999999.995") << QByteArray("99999999999999.995") << 99999999999999.995
                                        << "100,000,000,000,000.00";
    QTest::newRow("point last") << QByteArray("1.") << 1.0 << "1.00";
    QTest::newRow("point first") << QByteArray(".5") << 0.5 << "0.50";
    QTest::newRow("empty") << QByteArray() << 0.0 << "0.00";
    QTest::newRow("negative") << QByteArray("-2.5") << -2.5 << "-2.50";
    QTest::newRow("plus") << QByteArray("+3") << 3.0 << "3.00";
    QTest::newRow("blank first") << QByteArray(" 4") << 4.0 << "4.00";
    QTest::newRow("blank last") << QByteArray("4 ") << 4.0 << "4.00";
    QTest::newRow("thousands comma") << QByteArray("1,234.00") << 1234.0 << "1,234.00";
    QTest::newRow("two points") << QByteArray("12.5.3") << 12.5 << "12.50";
    QTest::newRow("exponent") << QByteArray("1e3") << 1000.0 << "1,000.00";
    // 0.125 is exact in binary, and the expected text drops the half cent, showing 0.12.
    QTest::newRow("an exact half cent") << QByteArray("0.125") << 0.125 << "0.12";
    QTest::newRow("leading zeros") << QByteArray("00012.30") << 12.3 << "12.30";
    QTest::newRow("letters") << QByteArray("abc") << 0.0 << "0.00";
    QTest::newRow("15 digits of pi") << QByteArray("3.14159265358979") << 3.14159265358979 << "3.14";
    QTest::newRow("15 decimals") << QByteArray("0.000000000000001") << 0.000000000000001 << "0.00";
    QTest::newRow("5.55") << QByteArray("5.55") << 5.55 << "5.55";
    QTest::newRow("1234567.891") << QByteArray("1234567.891") << 1234567.891 << "1,234,567.89";
    // Three decimals just below a half cent: read as anything but the
    // nearest double (the digits times 0.001, say) they round up a cent.
    QTest::newRow("1.005") << QByteArray("1.005") << 1.005 << "1.00";
    QTest::newRow("2.675") << QByteArray("2.675") << 2.675 << "2.67";
    QTest::newRow("1.115") << QByteArray("1.115") << 1.115 << "1.11";
}

void TestExpensesLogic::amountsAreReadBitForBit()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QFETCH(QString, money);
    const std::string amount = text.toStdString();
    // A single record that is both selected and of type A, so all six totals reduce to its amount
    // alone.
    const auto list = expensesOf({{"1", amount.c_str(), "2008", "01", "A"}});
    const expenses::ExpenseTotals t = expenses::sumExpenses(list, 1, "A");
    // ==, not QCOMPARE: QCOMPARE forgives the last bits of a double.
    for (double sum : {t.all, t.year, t.month, t.allOfType, t.yearOfType, t.monthOfType})
        QVERIFY2(sum == value, qPrintable(QStringLiteral("read as %1").arg(sum, 0, 'g', 17)));
    // Reading the text directly must give the same bits as the totals did.
    QVERIFY(GlobalModule::textToNumber(amount) == value);
    QVERIFY2(expenses::expenseTotalsText(t).startsWith(QStringLiteral("Total Expenses: $") + money + QChar(13)),
             qPrintable(expenses::expenseTotalsText(t)));
}

void TestExpensesLogic::largeListIsSummedInListOrder()
{
    // A list long enough to be read in parts. Amounts of three decimals and
    // mixed magnitudes make every sum depend on the order of its additions:
    // the totals must be those of one addition after another in list order.
    OneBasedList<ExpensePtr> list;
    // A fixed seed, so the 300,000 records come out the same on every run.
    std::uint64_t seed = 7;
    // One step of a 64-bit linear congruential generator; the top 31 bits are returned, so the
    // result is never negative.
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return int(seed >> 33);
    };
    for (int i = 0; i < 300000; ++i) {
        auto e = std::make_shared<Expense>();
        const int pick = next();
        char amount[32];
        // About one pick in seven has an integer part up to 999,999 and the rest stay under 100,
        // with three random decimals each, which mixes the magnitudes.
        std::snprintf(amount, sizeof amount, "%d.%03d", (pick % 7 == 0) ? pick % 1000000 : pick % 100,
                      next() % 1000);
        e->setAmountPaid(amount);
        e->setExpenseYear(next() % 3 == 0 ? "2008" : "2009");
        e->setExpenseMonth(next() % 2 == 0 ? "01" : "02");
        // "Postage " carries a trailing blank while the sums below are asked for "postage", so
        // this also checks that the type match ignores case and the trailing blank.
        e->setExpenseType(next() % 4 == 0 ? "Postage " : "Supplies");
        list.append(e);
    }
    const int selected = 1234;
    // The chosen record's year and month decide which records enter the year and month totals.
    const Expense& chosen = *list.at(selected);
    expenses::ExpenseTotals inOrder;
    for (const ExpensePtr& e : list) {
        const double a = GlobalModule::textToNumber(e->amountPaid());
        // Every stored type is one of two exact strings, so an exact comparison here picks out the
        // same records as the looser match under test.
        const bool ofType = e->expenseType() == std::string_view("Postage ");
        inOrder.all += a;
        inOrder.allOfType += ofType ? a : 0.0;
        if (e->ExpenseYear() == chosen.ExpenseYear()) {
            inOrder.year += a;
            inOrder.yearOfType += ofType ? a : 0.0;
            // Nested in the year test, so a record counts for the month only when both its year
            // and its month equal the chosen record's.
            if (e->ExpenseMonth() == chosen.ExpenseMonth()) {
                inOrder.month += a;
                inOrder.monthOfType += ofType ? a : 0.0;
            }
        }
    }
    std::vector<bool> bold;
    // Both ways of summing must give these bits: the totals alone, and the combined pass that also
    // fills bold.
    for (const expenses::ExpenseTotals& t :
         {expenses::sumExpenses(list, selected, "postage"),
          expenses::sumExpensesAndBoldRows(list, selected, "postage", bold)}) {
        // Bit for bit (QCOMPARE would allow a fuzzy difference).
        QCOMPARE(std::bit_cast<std::uint64_t>(t.all), std::bit_cast<std::uint64_t>(inOrder.all));
        QCOMPARE(std::bit_cast<std::uint64_t>(t.year), std::bit_cast<std::uint64_t>(inOrder.year));
        QCOMPARE(std::bit_cast<std::uint64_t>(t.month), std::bit_cast<std::uint64_t>(inOrder.month));
        QCOMPARE(std::bit_cast<std::uint64_t>(t.allOfType), std::bit_cast<std::uint64_t>(inOrder.allOfType));
        QCOMPARE(std::bit_cast<std::uint64_t>(t.yearOfType), std::bit_cast<std::uint64_t>(inOrder.yearOfType));
        QCOMPARE(std::bit_cast<std::uint64_t>(t.monthOfType), std::bit_cast<std::uint64_t>(inOrder.monthOfType));
    }
    // The bold rows from the combined pass must equal those from the standalone call.
    QCOMPARE(boldText(bold), boldText(expenses::boldRows(list, selected)));
}

QTEST_GUILESS_MAIN(TestExpensesLogic)
#include "tst_expenses_logic.moc"
