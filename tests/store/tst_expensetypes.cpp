// The default expense types, the type-name test and type-name cleaning.

#include "store/globalmodule.h"

#include <QTest>

class TestExpenseTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { GlobalModule::resetToStartValues(); }
    void cleanup() { GlobalModule::resetToStartValues(); }
    void defaultsReplaceTheList();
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
        QCOMPARE(GlobalModule::expenseTypes[1], std::string("Advertising"));
        QCOMPARE(GlobalModule::expenseTypes[14], std::string("Rent or Lease (Vehicles, Machinery, and Equipment)"));
        QCOMPARE(GlobalModule::expenseTypes[23], std::string("Other"));
    }
    for (const std::string& name : GlobalModule::expenseTypes) {
        QVERIFY(!name.empty() && name.front() != ' ' && name.back() != ' ');
        QVERIFY(name.find("  ") == std::string::npos);
    }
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
