// The default expense types, type-name cleaning, and the one rule that
// decides whether an expense is of a type, with its matcher, its hashed
// index and the type-name test.

#include "store/expensetypes.h"
#include "store/globalmodule.h"

#include <QTest>

#include <cstdio>

// Tests of the expense-type rules in GlobalModule: the default list, name cleaning, and the one
// comparison shared by isExpenseOfType, ExpenseTypeMatcher, ExpenseTypeIndex and
// indexOfExpenseType.
class TestExpenseTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs init before each test function and cleanup after it. Tests change the global
    // expenseTypes list, so this reset keeps one test's list from reaching the next.
    void init() { GlobalModule::resetToStartValues(); }
    void cleanup() { GlobalModule::resetToStartValues(); }
    void defaultsReplaceTheList();
    void defaultNames_data();
    void defaultNames();
    void isTheNameOfAType_data();
    void isTheNameOfAType();
    void emptyListKnowsNoName();
    void cleanName_data();
    void cleanName();
    void isExpenseOfType_data();
    void isExpenseOfType();
    void indexFindsTheFirstTypeOfAnExpense_data();
    void indexFindsTheFirstTypeOfAnExpense();
};

void TestExpenseTypes::defaultsReplaceTheList()
{
    // The extra entry and the two rounds show that setDefaultExpenseTypes replaces the list
    // instead of appending to it: the count stays 23, not 24 after the first round or 46 after the
    // second.
    GlobalModule::expenseTypes.append("left over");
    for (int round = 0; round < 2; ++round) {
        GlobalModule::setDefaultExpenseTypes();
        QCOMPARE(GlobalModule::expenseTypes.count(), 23);
    }
    // Every default name must be non-empty, have no blank at either end and contain no run of two
    // blanks.
    for (const std::string& name : GlobalModule::expenseTypes) {
        QVERIFY(!name.empty() && name.front() != ' ' && name.back() != ' ');
        QVERIFY(name.find("  ") == std::string::npos);
    }
}

// Every default type, by its place in the list, byte for byte.
void TestExpenseTypes::defaultNames_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("name");
    // The names are in list order. Row n expects this array's n-th name at expenseTypes[n], so the
    // comparison depends on one-based indexing.
    const char* const names[] = {
        "Advertising",
        "Car and Truck Expenses",
        "Commissions and Fees",
        "Contract Labor",
        "Depletion",
        "Depreciation and Section 179 Expense Deduction",
        "Employee Benefit Programs",
        "Insurance",
        "Interest (Mortgage)",
        "Interest (Other)",
        "Legal and Professional Services",
        "Office Expense",
        "Pension and Profit-Sharing Plans",
        "Rent or Lease (Vehicles, Machinery, and Equipment)",
        "Rent or Lease (Other Business Property)",
        "Repairs and Maintenance",
        "Supplies",
        "Taxes and Licenses",
        "Travel",
        "Meals and Entertainment",
        "Utilities",
        "Wages (Less Employment Credits)",
        "Other",
    };
    // entry is incremented before it is used, so the first row is entry 1 and is named "1
    // Advertising".
    int entry = 0;
    for (const char* name : names) {
        ++entry;
        QTest::addRow("%d %s", entry, name) << entry << QByteArray(name);
    }
}

void TestExpenseTypes::defaultNames()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, name);
    GlobalModule::setDefaultExpenseTypes();
    QCOMPARE(GlobalModule::expenseTypes.count(), 23);
    // The names are compared as QByteArrays, so any difference in case, padding or bytes fails the
    // row.
    QCOMPARE(QByteArray::fromStdString(GlobalModule::expenseTypes[entry]), name);
}

void TestExpenseTypes::isTheNameOfAType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::newRow("Travel") << "Travel" << true;
    QTest::newRow("last entry") << "Other" << true;
    // Matching ignores letter case, so a differently cased name is still known.
    QTest::newRow("letter case ignored") << "meals and ENTERTAINMENT" << true;
    // Recognised as every view recognises an expense's type: once cleaned.
    QTest::newRow("trailing blank") << "travel " << true;
    QTest::newRow("carriage return") << "Travel\r" << true;
    QTest::newRow("leading blank") << " Travel" << true;
    // Cleaning removes only outer white space and line ends, so a blank inside the name keeps it
    // from matching.
    QTest::newRow("inner blank") << "Tra vel" << false;
    // A name must equal a whole entry once both are cleaned. "Interest" only begins two entries
    // and is not known.
    QTest::newRow("part of a name") << "Interest" << false;
    // The empty name matches no default, because every default is non-empty.
    QTest::newRow("empty") << "" << false;
}

void TestExpenseTypes::isTheNameOfAType()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    GlobalModule::setDefaultExpenseTypes();
    QCOMPARE(GlobalModule::isThisTheNameOfAnExpenseType(name.toStdString()), known);
}

// No list is set here, so this test depends on the state that init leaves. In that state neither
// the empty name nor a default name is known.
void TestExpenseTypes::emptyListKnowsNoName()
{
    QVERIFY(!GlobalModule::isThisTheNameOfAnExpenseType(""));
    QVERIFY(!GlobalModule::isThisTheNameOfAnExpenseType("Travel"));
}

void TestExpenseTypes::cleanName_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("clean");
    // Blanks and tabs are trimmed from both ends, and CR and LF are deleted wherever they appear,
    // as the rows below show.
    QTest::newRow("blanks, name and CR") << QByteArray("  Travel \r") << QByteArray("Travel");
    QTest::newRow("CR inside") << QByteArray("Off\rice") << QByteArray("Office");
    QTest::newRow("LF inside") << QByteArray("Car\nTruck") << QByteArray("CarTruck");
    QTest::newRow("tabs at the ends") << QByteArray("\tRent\t") << QByteArray("Rent");
    QTest::newRow("inner blanks kept") << QByteArray(" Rent or  Lease ") << QByteArray("Rent or  Lease");
    // Input made only of white space cleans to an empty string.
    QTest::newRow("only white space") << QByteArray(" \t\r ") << QByteArray();
}

void TestExpenseTypes::cleanName()
{
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, clean);
    QCOMPARE(QByteArray::fromStdString(GlobalModule::cleanExpenseTypeName(raw.toStdString())), clean);
}

void TestExpenseTypes::isExpenseOfType_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("of");
    QTest::newRow("equal") << QByteArray("Travel") << QByteArray("Travel") << true;
    QTest::newRow("letter case") << QByteArray("travel") << QByteArray("TRAVEL") << true;
    QTest::newRow("trailing blank as read from a file") << QByteArray("postage ") << QByteArray("Postage") << true;
    QTest::newRow("carriage return") << QByteArray("Postage\r") << QByteArray("Postage") << true;
    QTest::newRow("leading blank") << QByteArray(" Rent") << QByteArray("Rent") << true;
    QTest::newRow("tab and CR") << QByteArray("\tTravel\r") << QByteArray("Travel") << true;
    QTest::newRow("line end inside") << QByteArray("Tra\nvel") << QByteArray("Travel") << true;
    // Padding on the type side is cleaned as well, not only padding on the stored side.
    QTest::newRow("a padded type name") << QByteArray("Rent") << QByteArray(" rent\r") << true;
    QTest::newRow("inner blanks count") << QByteArray("Tr avel") << QByteArray("Travel") << false;
    QTest::newRow("prefix is not equal") << QByteArray("Travel") << QByteArray("Travel and Meals") << false;
    QTest::newRow("a type that names nothing") << QByteArray("Postage Due") << QByteArray("Postage") << false;
    QTest::newRow("accented case") << QByteArray("\xc3\xa9t\xc3\xa9 ") << QByteArray("\xc3\x89T\xc3\x89") << true;
    QTest::newRow("a sign that folds to an ASCII letter") << QByteArray("\xe2\x84\xaa" "elvin") << QByteArray("kelvin")
                                                         << true;
    QTest::newRow("ends of the alphabet") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                         << QByteArray("abcdefghijklmnopqrstuvwxyz") << true;
    // Both sides clean to empty, so a blank stored type is of the empty type.
    QTest::newRow("blank and empty") << QByteArray("  ") << QByteArray() << true;
    // The letters fold case, but the byte that is not valid UTF-8 must be equal on both sides.
    QTest::newRow("invalid UTF-8 compared as bytes") << QByteArray("Caf\xe9 ") << QByteArray("CAF\xe9") << true;
    QTest::newRow("invalid UTF-8 differs") << QByteArray("Caf\xe9") << QByteArray("Caf\xe8") << false;
}

void TestExpenseTypes::isExpenseOfType()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, type);
    QFETCH(bool, of);
    const std::string s = stored.toStdString();
    const std::string t = type.toStdString();
    // Each row is checked in both argument orders, so the rule must be symmetric. The matcher
    // built once from t must give the same answer.
    QCOMPARE(GlobalModule::isExpenseOfType(s, t), of);
    QCOMPARE(GlobalModule::isExpenseOfType(t, s), of);
    QCOMPARE(GlobalModule::ExpenseTypeMatcher(t).matches(s), of);
    // The type list and its hashed index give the same answer.
    OneBasedList<std::string> types;
    // "Other" is put first to test first-match order. A stored type of "Other" gives index 1, a
    // match on t gives 2, and no match gives 0.
    types.append("Other");
    types.append(t);
    GlobalModule::ExpenseTypeIndex index(types);
    const int expected = GlobalModule::isExpenseOfType(s, "Other") ? 1 : (of ? 2 : 0);
    QCOMPARE(index.find(s), expected);
    QCOMPARE(GlobalModule::indexOfExpenseType(types, s), expected);
    // The expense keeps its stored bytes.
    QCOMPARE(QByteArray::fromStdString(s), stored);
}

// The index answers as a search from the first type down does: the first
// type that the expense is of, among types that differ only in case or
// padding, types that are not valid UTF-8 and many types of one key.
void TestExpenseTypes::indexFindsTheFirstTypeOfAnExpense_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("typeCount");   // 0: the long list; n: "Type 0" .. "Type n-1" alone
    // In the long list, "Travel" is entry 2 and "travel " is entry 3. Both match, and the earlier
    // entry wins.
    QTest::newRow("exact, first of two of one name") << QByteArray("Travel") << 2 << 0;
    QTest::newRow("other case") << QByteArray("TRAVEL") << 2 << 0;
    QTest::newRow("padded") << QByteArray(" travel\r") << 2 << 0;
    QTest::newRow("exact bytes of a later duplicate") << QByteArray("travel ") << 2 << 0;
    QTest::newRow("accented") << QByteArray("\xc3\x89t\xc3\xa9") << 4 << 0;
    QTest::newRow("not valid UTF-8") << QByteArray("caf\xe9") << 5 << 0;
    QTest::newRow("names nothing") << QByteArray("Travels") << 0 << 0;
    // " " cleans to empty and matches entry 6, which is the empty type.
    QTest::newRow("empty names the empty type") << QByteArray(" ") << 6 << 0;
    // Entries 1 to 6 are the fixed names, and "Type k" is entry 7 + k. So "Type 4999 " cleans to
    // entry 5006.
    QTest::newRow("one of many types") << QByteArray("Type 4999 ") << 5006 << 0;
    // Names that differ only in their middle share the hash of their bytes.
    QTest::newRow("told apart in the middle") << QByteArray("Category 050 of the list") << 5057 << 0;
    QTest::newRow("the last of those, in capitals") << QByteArray("CATEGORY 099 OF THE LIST ") << 5106 << 0;
    QTest::newRow("none of those") << QByteArray("Category 100 of the list") << 0 << 0;
    // The index's tables have room for twice the types, a power of two: at
    // 16 and 32 types a table one size smaller would be full, and a search
    // for a name it does not hold would never end.
    QTest::newRow("16 types, a name it does not hold") << QByteArray("Travel") << 0 << 16;
    // With typeCount set, "Type k" is entry k + 1, so "TYPE 15" is entry 16.
    QTest::newRow("16 types, another case of the last") << QByteArray("TYPE 15") << 16 << 16;
    QTest::newRow("32 types, a name it does not hold") << QByteArray("Type 32") << 0 << 32;
}

void TestExpenseTypes::indexFindsTheFirstTypeOfAnExpense()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, index);
    QFETCH(int, typeCount);
    OneBasedList<std::string> types;
    if (typeCount > 0) {
        for (int k = 0; k < typeCount; ++k)
            types.append("Type " + std::to_string(k));
    } else {
        for (const char* t : {"Advertising", "Travel", "travel ", "\xc3\xa9t\xc3\xa9", "CAF\xe9", ""})
            types.append(t);
        for (int k = 0; k < 5000; ++k)
            types.append("Type " + std::to_string(k));
        for (int k = 0; k < 100; ++k) {
            char name[48];
            // %03d pads k to three digits, which gives "Category 000 of the list" through
            // "Category 099 of the list".
            std::snprintf(name, sizeof name, "Category %03d of the list", k);
            types.append(name);
        }
    }
    const std::string s = stored.toStdString();
    const GlobalModule::ExpenseTypeIndex lookup(types);
    // Asked twice: the index changes nothing.
    QCOMPARE(lookup.find(s), index);
    QCOMPARE(lookup.find(s), index);
    QCOMPARE(GlobalModule::indexOfExpenseType(types, s), index);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestExpenseTypes)
#include "tst_expensetypes.moc"
