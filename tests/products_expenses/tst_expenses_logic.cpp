// The expenses half of the workspace over plain records: the list's cell
// texts, matching types after cleaning, the bold rows, re-placing one
// expense by its date key, and the six totals.

#include "store/dateplacement.h"
#include "products_expenses/expenseplacement.h"
#include "products_expenses/expenserows.h"
#include "products_expenses/expensetotals.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <QTest>

#include <stdexcept>

namespace {

struct Row {
    const char* item;
    const char* amount;
    const char* year;
    const char* month;
    const char* type;
};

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

QString items(const OneBasedList<ExpensePtr>& list)
{
    QStringList out;
    for (const ExpensePtr& e : list)
        out << toQString(e->ExpenseItemPurchased());
    return out.join(QLatin1Char(' '));
}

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
    OneBasedList<ExpensePtr> list;
    int failures = 0;
    int count() const { return list.count(); }
    const ExpensePtr& at(int i) const { return list.at(i); }
    ExpensePtr takeAt(int i) { return list.takeAt(i); }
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

class TestExpensesLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellTexts_data();
    void cellTexts();
    void typeMatching_data();
    void typeMatching();
    void indexOfType();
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
    void amountValueReadsAsTextToNumber_data();
    void amountValueReadsAsTextToNumber();
    void keptTotalsFollowAmountKeystrokes();
    void keptTotalsMakeAFullPassWhenOutOfStep_data();
    void keptTotalsMakeAFullPassWhenOutOfStep();
};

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

void TestExpensesLogic::typeMatching_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << QByteArray("Travel") << QByteArray("Travel") << true;
    QTest::newRow("letter case") << QByteArray("travel") << QByteArray("TRAVEL") << true;
    QTest::newRow("trailing blank as read from a file") << QByteArray("Travel ") << QByteArray("Travel") << true;
    QTest::newRow("tab and CR") << QByteArray("\tTravel\r") << QByteArray("Travel") << true;
    QTest::newRow("line end inside") << QByteArray("Tra\nvel") << QByteArray("Travel") << true;
    QTest::newRow("inner blanks count") << QByteArray("Tr avel") << QByteArray("Travel") << false;
    QTest::newRow("prefix is not equal") << QByteArray("Travel") << QByteArray("Travel and Meals") << false;
    QTest::newRow("accented case") << QByteArray("\xc3\xa9t\xc3\xa9") << QByteArray("\xc3\x89T\xc3\x89") << true;
    QTest::newRow("blank and empty") << QByteArray("  ") << QByteArray() << true;
    QTest::newRow("invalid UTF-8 compared as bytes")
        << QByteArray("Caf\xe9") << QByteArray("CAF\xe9") << true;
    QTest::newRow("invalid UTF-8 differs") << QByteArray("Caf\xe9") << QByteArray("Caf\xe8") << false;
}

void TestExpensesLogic::typeMatching()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);
    QCOMPARE(expenses::sameExpenseType(a.toStdString(), b.toStdString()), same);
    QCOMPARE(expenses::sameExpenseType(b.toStdString(), a.toStdString()), same);
    QCOMPARE(expenses::TypeMatcher(a.toStdString()).matches(b.toStdString()), same);
}

void TestExpensesLogic::indexOfType()
{
    OneBasedList<std::string> types;
    for (const char* t : {"Advertising", "Travel", "travel", "Supplies"})
        types.append(t);
    QCOMPARE(expenses::indexOfExpenseType(types, "TRAVEL "), 2);   // the first that matches
    QCOMPARE(expenses::indexOfExpenseType(types, "Supplies"), 4);
    QCOMPARE(expenses::indexOfExpenseType(types, "Rent"), 0);
    QCOMPARE(expenses::indexOfExpenseType(OneBasedList<std::string>(), "Rent"), 0);
}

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
    QCOMPARE(boldText(expenses::boldRows(list, selected)), bold);
    // Nothing about the records changes.
    QCOMPARE(toQString(list.at(6)->expenseType()), QStringLiteral("supplies "));
}

void TestExpensesLogic::placement_data()
{
    QTest::addColumn<QList<double>>("keys");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("landed");
    QTest::addColumn<QString>("order");

    QTest::newRow("one expense") << QList<double>{5} << 1 << 1 << "1";
    QTest::newRow("newest last stays") << QList<double>{1, 2, 3} << 3 << 3 << "1 2 3";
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
    const Expense* moving = list.at(n).get();
    QCOMPARE(expenses::placeExpenseByDate(list, n), landed);
    QCOMPARE(items(list), order);
    QCOMPARE(list.at(landed).get(), moving);
    QCOMPARE(expenses::expenseIsInPlace(list, landed), true);
}

void TestExpensesLogic::placementFailurePutsTheExpenseBack()
{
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
    const Expense twin = *list.at(2);
    QCOMPARE(expenses::indexOfExpense(list, list.at(2).get()), 2);
    QCOMPARE(expenses::indexOfExpense(list, &twin), 0);
}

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
    const QString expected = QStringLiteral("Total Expenses: $") + sums[0] + cr
                             + QStringLiteral("Total Expenses for Year: $") + sums[1] + cr
                             + QStringLiteral("Total Expenses for Month: $") + sums[2] + cr + cr
                             + QStringLiteral("Total Expenses of Current Type: $") + sums[3] + cr
                             + QStringLiteral("Total Expenses of Current Type for Year: $") + sums[4] + cr
                             + QStringLiteral("Total Expenses of Current Type for Month: $") + sums[5] + cr;
    QCOMPARE(text, expected);
}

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
    QCOMPARE(text.count(QChar(13)), 7);
    QVERIFY(text.startsWith(QStringLiteral("Total Expenses: $-492.50\r")));
    QVERIFY(text.contains(QStringLiteral("Total Expenses of Current Type: $3,507.50\r")));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QCOMPARE(expenses::emptyExpenseTotalsText(), QStringLiteral("Total Expenses: $0.00"));
}

void TestExpensesLogic::totalsOfNoSelection()
{
    const auto list = expensesOf({{"1", "1", "2008", "1", "T"}});
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, expenses::sumExpenses(list, 0, "T"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, expenses::sumExpenses(list, 2, "T"));
}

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
    QCOMPARE(expenses::expenseTotalsText(both), expenses::expenseTotalsText(list, selected, toBytes(currentType)));
}

void TestExpensesLogic::amountValueReadsAsTextToNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    for (const char* t : {"0", "7", "12.5", "12.50", "0.1", "0.3", "123456789.12", "999999999999999",
                          "9999999999999999", "99999999999999.99", "1.", ".5", "", "-2.5", "+3", " 4", "4 ",
                          "1,234.00", "12.5.3", "1e3", "0.125", "00012.30", "abc", "3.14159265358979",
                          "0.000000000000001", "5.55", "1234567.891"})
        QTest::newRow(t) << QByteArray(t);
}

void TestExpensesLogic::amountValueReadsAsTextToNumber()
{
    QFETCH(QByteArray, text);
    const std::string s = text.toStdString();
    // The same double, bit for bit.
    QCOMPARE(expenses::amountValue(s), GlobalModule::textToNumber(s));
}

void TestExpensesLogic::keptTotalsFollowAmountKeystrokes()
{
    auto list = expensesOf({{"1", "100.00", "2008", "01", "A"},
                            {"2", "50.00", "2008", "01", "B"},
                            {"3", "25.00", "2008", "02", "A"},
                            {"4", "0.10", "2009", "01", "A"}});
    expenses::ExpenseTotalsKeeper keeper;
    QCOMPARE(keeper.totalsText(list, 3, "A"), expenses::expenseTotalsText(list, 3, "A"));
    // Typing "7.25" over "25.00", then clearing it, one keystroke at a time.
    for (const char* typed : {"", "7", "7.", "7.2", "7.25", "7.2", "abc", "1,5", ""}) {
        const std::string previous(list.at(3)->amountPaid());
        list.at(3)->setAmountPaid(typed);
        QCOMPARE(keeper.totalsTextAfterAmountEdit(list, 3, "A", previous), expenses::expenseTotalsText(list, 3, "A"));
        QVERIFY(keeper.hasKeptSums());
    }
    // An expense not of the current type moves only the overall sums.
    QCOMPARE(keeper.totalsText(list, 2, "A"), expenses::expenseTotalsText(list, 2, "A"));
    const std::string previous(list.at(2)->amountPaid());
    list.at(2)->setAmountPaid("1050");
    QCOMPARE(keeper.totalsTextAfterAmountEdit(list, 2, "A", previous), expenses::expenseTotalsText(list, 2, "A"));
}

void TestExpensesLogic::keptTotalsMakeAFullPassWhenOutOfStep_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("another expense selected") << "select";
    QTest::newRow("the year edited") << "year";
    QTest::newRow("the month edited") << "month";
    QTest::newRow("another current type") << "type";
    QTest::newRow("an expense added") << "append";
    QTest::newRow("the amount changed elsewhere") << "amount";
    QTest::newRow("sums forgotten") << "forget";
}

void TestExpensesLogic::keptTotalsMakeAFullPassWhenOutOfStep()
{
    QFETCH(QString, change);
    auto list = expensesOf({{"1", "100.00", "2008", "01", "A"},
                            {"2", "50.00", "2008", "01", "B"},
                            {"3", "25.00", "2008", "02", "A"}});
    expenses::ExpenseTotalsKeeper keeper;
    (void)keeper.totalsText(list, 1, "A");
    int selected = 1;
    std::string type = "A";
    std::string previous;
    if (change == "select")
        selected = 2;
    else if (change == "year")
        list.at(1)->setExpenseYear("2009");
    else if (change == "month")
        list.at(1)->setExpenseMonth("02");
    else if (change == "type")
        type = "B";
    else if (change == "append")
        list.append(expensesOf({{"4", "1000", "2008", "01", "A"}}).at(1));
    else if (change == "amount")
        list.at(1)->setAmountPaid("60.00");
    else if (change == "forget")
        keeper.forget();
    // What the amount field's handler sees as the amount before the keystroke.
    previous = list.at(selected)->amountPaid();
    list.at(selected)->setAmountPaid(previous + "5");
    QCOMPARE(keeper.totalsTextAfterAmountEdit(list, selected, type, previous),
             expenses::expenseTotalsText(list, selected, type));
}

QTEST_GUILESS_MAIN(TestExpensesLogic)
#include "tst_expenses_logic.moc"
