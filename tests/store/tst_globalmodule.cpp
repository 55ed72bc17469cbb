// Putting the application-wide state back: everything, as at start-up, or
// only what a closed main window leaves.

#include "store/globalmodule.h"

#include <QTest>

namespace GM = GlobalModule;

namespace {

// Every value set unlike its start value.
void setEverything()
{
    // Each of the three record lists gets one entry, so a count of zero after the reset can only
    // come from the reset emptying it.
    GM::orders.append(std::make_shared<Order>());
    GM::products.append(std::make_shared<Product>());
    GM::expenses.append(std::make_shared<Expense>());
    GM::expenseTypes.append("Travel");
    GM::databaseFile = "/tmp/Shop.kvd";
    // The identity is taken from the root directory, a path that exists wherever the test runs, so
    // the reset has an identity taken from a real path to clear.
    GM::databaseFileAsLastSeen = {"/tmp/Shop.kvd", fileIdentity(QStringLiteral("/"))};
    // Four stands for four untitled windows already made; only the full reset brings the counter
    // back to zero, while a closed window keeps it so later untitled windows keep counting on.
    GM::numberOfMainWindowsCreatedSoFar = 4;
    GM::mainWindowIsOpen = true;
    GM::pathOfFileToOpenAtLaunch = "/tmp/Launch.kvd";
    GM::FileToOpenAtLaunchHasAlreadyBeenOpened = true;
    GM::askingUserToSearchForDatabase = true;
    GM::reallyDeleteItem = true;
    GM::preventOpenDialogFromAppearing = true;
    GM::LoadingWindowIsVisible = true;
    GM::automaticallySaveCompanyData = "1";
    GM::numberOfLabelsPerRow = 2;
    GM::numberOfLabelsPerColumn = 7;
    GM::horizontalPositionOfFirstLabel = 1.0f;
    GM::verticalPositionOfFirstLabel = 1.2f;
    GM::horizontalSpecingBetweenlabels = 4.0f;
    GM::verticalSpacingBetweenLabels = 1.33f;
    GM::mostRecentProductNameSelected = "Widget";
    GM::returnAddressLine1 = GM::returnAddressLine2 = GM::returnAddressLine3 = GM::returnAddressLine4 = "x";
    // Only three of the unused preferences are set, the first, the seventh and the thirteenth, and
    // the test reads back only the thirteenth.
    for (std::string* s : {&GM::unusedPreference1, &GM::unusedPreference7, &GM::unusedPreference13})
        *s = "kept";
    GM::startPrintingFromLabelNumber = 3;
    GM::numberOfPagesOfLabelsToPrint = 2;
    GM::usersPageSetupSettings = "letter";
}

} // namespace

class TestGlobalModule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each data row, so the row that keeps the preferences does not hand them on to the
    // next row or to another test.
    void cleanup() { GM::resetToStartValues(); }
    void reset_data();
    void reset();
};

// The same checks run twice: true resets with StateScope::Everything, false with
// StateScope::OpenCompany, the scope used when a main window closes.
void TestGlobalModule::reset_data()
{
    QTest::addColumn<bool>("everything");
    QTest::newRow("everything, as at start-up") << true;
    QTest::newRow("what a closed main window leaves") << false;
}

void TestGlobalModule::reset()
{
    QFETCH(bool, everything);
    setEverything();
    // Every expected value below is chosen by the row: with Everything it is the start value,
    // empty, zero or false; with OpenCompany it is what setEverything wrote.
    GM::resetToStartValues(everything ? GM::StateScope::Everything : GM::StateScope::OpenCompany);

    // Gone in both: the company's records, its file, the open window.
    QCOMPARE(GM::orders.count(), 0);
    QCOMPARE(GM::products.count(), 0);
    QCOMPARE(GM::expenses.count(), 0);
    QVERIFY(GM::databaseFile.isEmpty());
    QVERIFY(GM::databaseFileAsLastSeen.path.isEmpty());
    QVERIFY(GM::databaseFileAsLastSeen.identity == FileIdentity{});
    QVERIFY(!GM::mainWindowIsOpen);

    // What a closed window leaves stays: the expense types, the counter of
    // untitled windows, the launch file already opened, the preferences.
    QCOMPARE(GM::expenseTypes.count(), everything ? 0 : 1);
    QCOMPARE(GM::numberOfMainWindowsCreatedSoFar, everything ? 0 : 4);
    QCOMPARE(GM::FileToOpenAtLaunchHasAlreadyBeenOpened, !everything);
    QCOMPARE(GM::pathOfFileToOpenAtLaunch, everything ? std::string() : std::string("/tmp/Launch.kvd"));
    QCOMPARE(GM::automaticallySaveCompanyData, everything ? std::string() : std::string("1"));
    QCOMPARE(GM::numberOfLabelsPerColumn, everything ? 0 : 7);
    // The exact float compare holds because 1.33f is written and read back unchanged as a float,
    // and 0.0f is the start value.
    QCOMPARE(GM::verticalSpacingBetweenLabels, everything ? 0.0f : 1.33f);
    QCOMPARE(GM::mostRecentProductNameSelected, everything ? std::string() : std::string("Widget"));
    QCOMPARE(GM::returnAddressLine4, everything ? std::string() : std::string("x"));
    QCOMPARE(GM::unusedPreference13, everything ? std::string() : std::string("kept"));
    QCOMPARE(GM::numberOfPagesOfLabelsToPrint, everything ? 0 : 2);
    QCOMPARE(GM::usersPageSetupSettings, everything ? QString() : QString("letter"));
    // The two dialog flags also belong to what a closed window leaves: they stay true after the
    // OpenCompany reset and only the full reset clears them.
    QCOMPARE(GM::preventOpenDialogFromAppearing, !everything);
    QCOMPARE(GM::LoadingWindowIsVisible, !everything);
}

// QTEST_GUILESS_MAIN gives the test a main that creates a core application with no GUI and runs
// every private slot.
QTEST_GUILESS_MAIN(TestGlobalModule)
#include "tst_globalmodule.moc"
