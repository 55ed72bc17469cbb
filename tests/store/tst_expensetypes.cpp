// The default expense types, the type-name test and type-name cleaning.

#include "store/globalmodule.h"

#include <QTest>

class TestExpenseTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
};

void TestExpenseTypes::defaultsReplaceTheList()
{
    GlobalModule::expenseTypes.append("left over");
    for (int round = 0; round < 2; ++round) {
        GlobalModule::setDefaultExpenseTypes();
        QCOMPARE(GlobalModule::expenseTypes.count(), 23);
    }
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
    QCOMPARE(QByteArray::fromStdString(GlobalModule::expenseTypes[entry]), name);
}

void TestExpenseTypes::isTheNameOfAType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::newRow("Travel") << "Travel" << true;
    QTest::newRow("last entry") << "Other" << true;
    QTest::newRow("letter case ignored") << "meals and ENTERTAINMENT" << true;
    QTest::newRow("trailing blank") << "Travel " << false;
    QTest::newRow("part of a name") << "Interest" << false;
    QTest::newRow("empty") << "" << false;
}

void TestExpenseTypes::isTheNameOfAType()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    GlobalModule::setDefaultExpenseTypes();
    QCOMPARE(GlobalModule::isThisTheNameOfAnExpenseType(name.toStdString()), known);
}

void TestExpenseTypes::emptyListKnowsNoName()
{
    QVERIFY(!GlobalModule::isThisTheNameOfAnExpenseType(""));
    QVERIFY(!GlobalModule::isThisTheNameOfAnExpenseType("Travel"));
}

void TestExpenseTypes::cleanName_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("clean");
    QTest::newRow("blanks, name and CR") << QByteArray("  Travel \r") << QByteArray("Travel");
    QTest::newRow("CR inside") << QByteArray("Off\rice") << QByteArray("Office");
    QTest::newRow("LF inside") << QByteArray("Car\nTruck") << QByteArray("CarTruck");
    QTest::newRow("tabs at the ends") << QByteArray("\tRent\t") << QByteArray("Rent");
    QTest::newRow("inner blanks kept") << QByteArray(" Rent or  Lease ") << QByteArray("Rent or  Lease");
    QTest::newRow("only white space") << QByteArray(" \t\r ") << QByteArray();
}

void TestExpenseTypes::cleanName()
{
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, clean);
    QCOMPARE(QByteArray::fromStdString(GlobalModule::cleanExpenseTypeName(raw.toStdString())), clean);
}

QTEST_GUILESS_MAIN(TestExpenseTypes)
#include "tst_expensetypes.moc"
