// The expense type editor's edits over plain lists: the name an ended edit
// leaves, a rename carried into the expenses, the row after a removal,
// "Done" making the rows the type list and retyping expenses whose type is
// gone, and the editor's row model (bytes kept, rows moved by dragging).

#include "products_expenses/expensetypeedits.h"
#include "products_expenses/expensetyperowmodel.h"
#include "store/expensetypes.h"
#include "store/qtext.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {

// Builds one expense per entry, in the given order, with each stored type set to exactly those
// bytes, so the tests can seed blanks, letter case and non-UTF-8 bytes.
OneBasedList<ExpensePtr> expensesOfTypes(const QList<QByteArray>& types)
{
    OneBasedList<ExpensePtr> list;
    for (const QByteArray& t : types) {
        auto e = std::make_shared<Expense>();
        e->setExpenseType(t.toStdString());
        list.append(e);
    }
    return list;
}

// Reads each expense's stored type back as raw bytes, so every comparison with an expected list is
// byte for byte and would catch any re-encoding or trimming.
QList<QByteArray> typesOf(const OneBasedList<ExpensePtr>& list)
{
    QList<QByteArray> out;
    for (const ExpensePtr& e : list)
        out << QByteArray::fromStdString(std::string(e->expenseType()));
    return out;
}

// Makes a type list in the given order, one entry per name, with the bytes kept as they are.
OneBasedList<std::string> typeList(const QList<QByteArray>& names)
{
    OneBasedList<std::string> list;
    for (const QByteArray& n : names)
        list.append(n.toStdString());
    return list;
}

QList<QByteArray> namesOf(const OneBasedList<std::string>& list)
{
    QList<QByteArray> out;
    for (const std::string& n : list)
        out << QByteArray::fromStdString(n);
    return out;
}

} // namespace

// Each data-driven slot pairs with its `_data` slot. The plain slots each seed their own lists, so
// no state is shared between slots.
class TestExpenseTypeEdits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void endedEdit_data();
    void endedEdit();
    void renameCarriedIntoExpenses_data();
    void renameCarriedIntoExpenses();
    void renameTwiceCarriesTheSameExpenses();
    void rowAfterRemoving_data();
    void rowAfterRemoving();
    void done_data();
    void done();
    void doneWithoutTypesAndExpenses();
    void doneWithManyTypes();
    void rowModelKeepsBytes();
    void rowModelMovesRows_data();
    void rowModelMovesRows();
};

// Columns are the text left in the editor, the name the row had before the edit, and the name the
// edit should leave. The rows show outer blanks trimmed, inner blanks kept, a blank edit falling
// back to the previous name, line-break characters dropped even mid-word, and other non-ASCII
// bytes passed through.
void TestExpenseTypeEdits::endedEdit_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("previous");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("trimmed") << QByteArray("  Rent  ") << QByteArray("Old") << QByteArray("Rent");
    QTest::newRow("inner blanks kept") << QByteArray("Rent or Lease") << QByteArray("") << QByteArray("Rent or Lease");
    QTest::newRow("empty gives the name back") << QByteArray("") << QByteArray("Travel") << QByteArray("Travel");
    QTest::newRow("blanks only give the name back") << QByteArray(" \t ") << QByteArray("Travel")
                                                    << QByteArray("Travel");
    QTest::newRow("a new row left empty") << QByteArray("") << QByteArray("Untitled Expense")
                                          << QByteArray("Untitled Expense");
    QTest::newRow("pasted line end removed") << QByteArray("Ren\nt\r") << QByteArray("") << QByteArray("Rent");
    QTest::newRow("not cleaned by the whitelist") << QByteArray("Rent \xc2\xa7 1") << QByteArray("")
                                                  << QByteArray("Rent \xc2\xa7 1");
}

void TestExpenseTypeEdits::endedEdit()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, previous);
    QFETCH(QByteArray, name);
    QCOMPARE(QByteArray::fromStdString(expenses::endedEditName(typed.toStdString(), previous.toStdString())), name);
}

// `changed` is the number of expenses whose stored type was rewritten. A stored type matches
// `from` despite outer blanks or a different letter case. A rename to the same name changes
// nothing, while a new letter case counts as a rename. An empty `from`, as for a row just added,
// matches no expense.
void TestExpenseTypeEdits::renameCarriedIntoExpenses_data()
{
    QTest::addColumn<QList<QByteArray>>("before");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QList<QByteArray>>("after");
    QTest::addColumn<int>("changed");

    QTest::newRow("every expense of the type")
        << QList<QByteArray>{"Travel", "Rent", "Travel"} << QByteArray("Travel") << QByteArray("Trips")
        << QList<QByteArray>{"Trips", "Rent", "Trips"} << 2;
    QTest::newRow("stored with a blank or another case")
        << QList<QByteArray>{"Travel ", "TRAVEL", "Rent"} << QByteArray("Travel") << QByteArray("Trips")
        << QList<QByteArray>{"Trips", "Trips", "Rent"} << 2;
    QTest::newRow("same name changes nothing")
        << QList<QByteArray>{"Travel", "Travel "} << QByteArray("Travel") << QByteArray("Travel")
        << QList<QByteArray>{"Travel", "Travel "} << 0;
    QTest::newRow("a new letter case is a rename")
        << QList<QByteArray>{"Travel", "Travel "} << QByteArray("Travel") << QByteArray("travel")
        << QList<QByteArray>{"travel", "travel"} << 2;
    QTest::newRow("a row added with + has no expenses")
        << QList<QByteArray>{"Travel"} << QByteArray("") << QByteArray("New")
        << QList<QByteArray>{"Travel"} << 0;
    QTest::newRow("bytes that are not UTF-8")
        << QList<QByteArray>{"Caf\xe9", "Rent"} << QByteArray("Caf\xe9") << QByteArray("Cafe")
        << QList<QByteArray>{"Cafe", "Rent"} << 1;
}

// The callback runs once for every expense in the list, whether or not that expense changed. That
// is why `turns` must equal the input size and not `changed`.
void TestExpenseTypeEdits::renameCarriedIntoExpenses()
{
    QFETCH(QList<QByteArray>, before);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QList<QByteArray>, after);
    QFETCH(int, changed);
    auto list = expensesOfTypes(before);
    int turns = 0;
    QCOMPARE(expenses::carryTypeRename(list, from.toStdString(), to.toStdString(), [&] { ++turns; }), changed);
    QCOMPARE(typesOf(list), after);
    QCOMPARE(turns, before.size());
}

// The second rename matches the name the first one wrote. Both renames touch the same two
// expenses, and "Rent" is left alone each time.
void TestExpenseTypeEdits::renameTwiceCarriesTheSameExpenses()
{
    auto list = expensesOfTypes({"Travel", "Rent", "Travel"});
    QCOMPARE(expenses::carryTypeRename(list, "Travel", "Trips"), 2);
    QCOMPARE(expenses::carryTypeRename(list, "Trips", "Journeys"), 2);
    QCOMPARE(typesOf(list), (QList<QByteArray>{"Journeys", "Rent", "Journeys"}));
}

// `k` is the removed row and `rowsNow` is the row count after removal. The result is the row to
// select, and -1 means there are no rows left. With 5 rows, removing row 3 selects 2 and removing
// the last row, 4, selects 3. Row 0 or no selection (-1) gives 0.
void TestExpenseTypeEdits::rowAfterRemoving_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("rowsNow");
    QTest::addColumn<int>("row");
    QTest::newRow("row 3 of 5: the row above") << 3 << 4 << 2;
    QTest::newRow("row 0: the new row 0") << 0 << 4 << 0;
    QTest::newRow("the last row") << 4 << 4 << 3;
    QTest::newRow("none selected") << -1 << 4 << 0;
    QTest::newRow("empty list") << 0 << 0 << -1;
}

void TestExpenseTypeEdits::rowAfterRemoving()
{
    QFETCH(int, k);
    QFETCH(int, rowsNow);
    QFETCH(int, row);
    QCOMPARE(expenses::rowAfterRemoving(k, rowsNow), row);
}

// `listChanged` is what `replaceExpenseTypes` returns after the type list takes the editor rows.
// `retyped` counts expenses whose type is missing from the new list; these get the list's first
// entry. For example, when "Rent" is removed, both "Rent" and "rent" become "Advertising", so 2
// are retyped. A pure reorder still reports a change, and duplicate rows are kept as two entries.
void TestExpenseTypeEdits::done_data()
{
    QTest::addColumn<QList<QByteArray>>("typesBefore");
    QTest::addColumn<QList<QByteArray>>("rows");
    QTest::addColumn<QList<QByteArray>>("expensesBefore");
    QTest::addColumn<bool>("listChanged");
    QTest::addColumn<QList<QByteArray>>("expensesAfter");
    QTest::addColumn<int>("retyped");

    const QList<QByteArray> abc{"Advertising", "Rent", "Travel"};
    QTest::newRow("no change") << abc << abc << QList<QByteArray>{"Rent", "Travel"} << false
                               << QList<QByteArray>{"Rent", "Travel"} << 0;
    QTest::newRow("stored bytes of a type kept") << abc << abc << QList<QByteArray>{"rent ", "TRAVEL"} << false
                                                 << QList<QByteArray>{"rent ", "TRAVEL"} << 0;
    QTest::newRow("removed type gets the first")
        << abc << QList<QByteArray>{"Advertising", "Travel"} << QList<QByteArray>{"Rent", "Travel", "rent"} << true
        << QList<QByteArray>{"Advertising", "Travel", "Advertising"} << 2;
    QTest::newRow("dragged to the top becomes the first")
        << abc << QList<QByteArray>{"Travel", "Advertising"} << QList<QByteArray>{"Rent", "Advertising"} << true
        << QList<QByteArray>{"Travel", "Advertising"} << 1;
    QTest::newRow("reordered only") << abc << QList<QByteArray>{"Rent", "Advertising", "Travel"}
                                    << QList<QByteArray>{} << true << QList<QByteArray>{} << 0;
    QTest::newRow("two rows of one name both kept")
        << abc << QList<QByteArray>{"Rent", "Rent"} << QList<QByteArray>{"Rent"} << true
        << QList<QByteArray>{"Rent"} << 0;
    QTest::newRow("a type not UTF-8 kept byte for byte")
        << QList<QByteArray>{"Caf\xe9"} << QList<QByteArray>{"Caf\xe9"} << QList<QByteArray>{"Caf\xe9"} << false
        << QList<QByteArray>{"Caf\xe9"} << 0;
}

// The order matters: the list is replaced first, and expenses are then checked against the new
// list. That is how a row dragged to the top becomes the fallback type.
void TestExpenseTypeEdits::done()
{
    QFETCH(QList<QByteArray>, typesBefore);
    QFETCH(QList<QByteArray>, rows);
    QFETCH(QList<QByteArray>, expensesBefore);
    QFETCH(bool, listChanged);
    QFETCH(QList<QByteArray>, expensesAfter);
    QFETCH(int, retyped);

    auto types = typeList(typesBefore);
    std::vector<std::string> rowNames;
    for (const QByteArray& r : rows)
        rowNames.push_back(r.toStdString());
    auto list = expensesOfTypes(expensesBefore);
    QCOMPARE(expenses::replaceExpenseTypes(types, rowNames), listChanged);
    QCOMPARE(namesOf(types), rows);
    QCOMPARE(expenses::retypeExpensesOfMissingTypes(list, types), retyped);
    QCOMPARE(typesOf(list), expensesAfter);
}

void TestExpenseTypeEdits::doneWithoutTypesAndExpenses()
{
    // No types left and an expense that needs the first type: a failure,
    // with the list already emptied, and the expense keeps its type.
    auto types = typeList({"Rent"});
    auto list = expensesOfTypes({"Rent"});
    QCOMPARE(expenses::replaceExpenseTypes(types, {}), true);
    QCOMPARE(types.count(), 0);
    // The throw is expected to leave both the list and the expense untouched, as the next check
    // shows.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, expenses::retypeExpensesOfMissingTypes(list, types));
    QCOMPARE(typesOf(list), QList<QByteArray>{"Rent"});
    // Without expenses an empty list is fine.
    OneBasedList<ExpensePtr> none;
    QCOMPARE(expenses::retypeExpensesOfMissingTypes(none, types), 0);
}

// "Done" over a long type list: every expense keeps its stored bytes when it
// is of one of the types, as the one rule decides, and gets the first type
// otherwise.
void TestExpenseTypeEdits::doneWithManyTypes()
{
    // "General" is appended first, so it is the first type and the one a missing type falls back
    // to.
    OneBasedList<std::string> types;
    types.append("General");
    for (int k = 0; k < 10000; ++k)
        types.append("Type " + std::to_string(k));
    types.append("Caf\xc3\xa9");
    // The stored types mix outer blanks, tabs, letter case, a number past the last type, a bare
    // prefix, an empty string and a doubled inner blank.
    const QList<QByteArray> before{"Type 0",      "type 9999 ", "\tTYPE 5000\r", "Type 10000", "Type 1",
                                   "CAF\xc3\x89", "Type",       "",               "Type 42",    "Type  42"};
    auto list = expensesOfTypes(before);
    QList<QByteArray> expected;
    int retyped = 0;
    // The expected result comes from `GlobalModule::isExpenseOfType` tried against every type. The
    // test therefore checks that retyping follows that one predicate, without restating its rules.
    for (const QByteArray& stored : before) {
        bool known = false;
        for (const std::string& t : types)
            known = known || GlobalModule::isExpenseOfType(stored.toStdString(), t);
        expected << (known ? stored : QByteArray("General"));
        retyped += known ? 0 : 1;
    }
    // Fixing the count at 4 makes the test fail if the predicate drifts to match every stored type
    // or none of them.
    QCOMPARE(retyped, 4);
    QCOMPARE(expenses::retypeExpensesOfMissingTypes(list, types), retyped);
    QCOMPARE(typesOf(list), expected);
}

void TestExpenseTypeEdits::rowModelKeepsBytes()
{
    expenses::ExpenseTypeRowModel model;
    // The tester checks the model's invariants and signals on every change, and reports through
    // QTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setNames({"Caf\xe9", "Rent"});
    const QModelIndex first = model.index(0);
    // An edit that ends with the text shown keeps the bytes.
    QVERIFY(model.setData(first, model.data(first, Qt::EditRole), Qt::EditRole));
    QCOMPARE(model.name(0), std::string("Caf\xe9"));
    // A typed name is stored as UTF-8.
    QVERIFY(model.setData(first, QStringLiteral("Café"), Qt::EditRole));
    QCOMPARE(model.name(0), std::string("Caf\xc3\xa9"));
    QCOMPARE(model.data(model.index(1), Qt::DisplayRole).toString(), QStringLiteral("Rent"));
    // Rows can be edited and dragged but cannot be dropped onto. Only the invalid root index
    // accepts drops, so a drag lands between rows rather than on one.
    QVERIFY(model.flags(first) & Qt::ItemIsEditable);
    QVERIFY(model.flags(first) & Qt::ItemIsDragEnabled);
    QVERIFY(!(model.flags(first) & Qt::ItemIsDropEnabled));
    QVERIFY(model.flags(QModelIndex()) & Qt::ItemIsDropEnabled);
}

// `before` is an insertion position counted in the list as it was before the move, so 4 means
// after the last of the 4 rows. A `before` equal to `from` or `from + 1` leaves the order as it
// was, and the move reports false. A position past the end (5) is refused.
void TestExpenseTypeEdits::rowModelMovesRows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("order");
    QTest::newRow("last to the top") << 3 << 0 << true << "D A B C";
    QTest::newRow("top to the end") << 0 << 4 << true << "B C D A";
    QTest::newRow("down one") << 1 << 3 << true << "A C B D";
    QTest::newRow("onto itself") << 1 << 1 << false << "A B C D";
    QTest::newRow("just below itself") << 1 << 2 << false << "A B C D";
    QTest::newRow("beyond the end") << 1 << 5 << false << "A B C D";
}

void TestExpenseTypeEdits::rowModelMovesRows()
{
    QFETCH(int, from);
    QFETCH(int, before);
    QFETCH(bool, moved);
    QFETCH(QString, order);
    expenses::ExpenseTypeRowModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setNames({"A", "B", "C", "D"});
    QCOMPARE(model.moveName(from, before), moved);
    QStringList names;
    // `names()` gives the rows in model order. Joining them with single spaces lets each row be
    // compared against a short string such as "D A B C".
    for (const std::string& n : model.names())
        names << toQString(n);
    QCOMPARE(names.join(QLatin1Char(' ')), order);
}

// Runs the tests without a GUI application object, so the model and the tester run with no
// display.
QTEST_GUILESS_MAIN(TestExpenseTypeEdits)
#include "tst_expense_type_edits.moc"
