// The refill that the record pages share (recordlist::refillRows), on a
// bare list box: a record check that fails leaves the rows made before it
// and passes the failure on, and the progress window's remaining count
// follows the count it was told to follow while the list changes under it.
// And how an editor field shows a stored text (leading white space).

#include "mainwindow/recordlist.h"

#include "platform/clock.h"
#include "platform/listbox.h"
#include "shell/loadingwindow.h"
#include "store/globalmodule.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <cstdint>
#include <stdexcept>

namespace {

// A list box whose rows show their record number.
struct NumberedList {
    platform::ListBox list;
    NumberedList()
    {
        list.setColumnCount(1);
        list.setCellSource([](int row, int) { return QString::number(row + 1); });
    }
};

struct CheckFailed : std::runtime_error {
    CheckFailed() : std::runtime_error("record check failed") {}
};

} // namespace

class TestRecordList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void failedCheckKeepsTheRowsBeforeIt_data();
    void failedCheckKeepsTheRowsBeforeIt();
    void remainingCountWhileTheListChanges_data();
    void remainingCountWhileTheListChanges();
    void leadingWhiteSpace_data();
    void leadingWhiteSpace();
};

void TestRecordList::cleanup()
{
    platform::Clock::setMicrosecondsForTesting(nullptr);
    LoadingWindow::closeIfOpen();
}

void TestRecordList::failedCheckKeepsTheRowsBeforeIt_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("failAt");      // the record whose check throws; 0 for none
    QTest::addColumn<bool>("progress");   // the progress window shown (rows added in batches)
    QTest::newRow("ten records") << 10 << 0 << false;
    QTest::newRow("check throws at record 6 of 10") << 10 << 6 << false;
    QTest::newRow("check throws at the first record") << 10 << 1 << false;
    QTest::newRow("check throws at the last record") << 10 << 10 << false;
    QTest::newRow("with progress, check throws at record 1500 of 2000") << 2000 << 1500 << true;
}

void TestRecordList::failedCheckKeepsTheRowsBeforeIt()
{
    QFETCH(int, records);
    QFETCH(int, failAt);
    QFETCH(bool, progress);
    NumberedList numbered;
    platform::ListBox* list = &numbered.list;
    // Rows of an earlier fill go first.
    list->addSourcedRows(3);
    // A clock 50 ms further on at every reading: with progress, rows are
    // added in batches as the window is moved.
    std::int64_t now = 0;
    platform::Clock::setMicrosecondsForTesting([&] { return now += 50000; });
    QList<int> checked;
    bool passedOn = false;
    try {
        recordlist::refillRows(
            list, [records] { return records; },
            [&](int i) {
                checked << i;
                if (i == failAt)
                    throw CheckFailed();
            },
            {.show = progress, .caption = QStringLiteral("Left:"), .title = QStringLiteral("Filling"),
             .rowsPerClockReading = 1});
    } catch (const CheckFailed&) {
        passedOn = true;
    }
    QCOMPARE(passedOn, failAt > 0);
    const int rows = failAt > 0 ? failAt - 1 : records;
    QCOMPARE(list->rowCount(), rows);
    QCOMPARE(checked.size(), failAt > 0 ? failAt : records);
    if (rows > 0)
        QCOMPARE(list->cell(rows - 1, 0), QString::number(rows));
}

// The progress window shows the records still to come: counted from the
// count read at the start when the refill is told so (the orders list), else
// from the list's count read anew, while records come and go during the
// refill.
void TestRecordList::remainingCountWhileTheListChanges_data()
{
    QTest::addColumn<bool>("fromFirstCount");
    QTest::addColumn<int>("change");   // records added (or removed) at the 100th clock reading
    QTest::newRow("from the first count, records removed") << true << -300;
    QTest::newRow("from the first count, records added") << true << 300;
    QTest::newRow("from the current count, records removed") << false << -300;
    QTest::newRow("from the current count, records added") << false << 300;
}

void TestRecordList::remainingCountWhileTheListChanges()
{
    QFETCH(bool, fromFirstCount);
    QFETCH(int, change);
    const int first = 1500;
    int records = first;
    NumberedList numbered;
    std::int64_t now = 0;
    int changedAt = -1;   // the bar's value when the records changed
    // Every pair of shown count and bar value, as the window shows them.
    QList<std::pair<int, int>> shown;
    platform::Clock::setMicrosecondsForTesting([&] {
        if (LoadingWindow* w = LoadingWindow::existing()) {
            const std::pair<int, int> pair{w->CountText->text().toInt(), w->LoadingProgressBar->value()};
            if (shown.isEmpty() || shown.constLast() != pair)
                shown << pair;
            if (changedAt < 0 && pair.second >= 500) {
                records += change;
                changedAt = pair.second;
            }
        }
        return now += 50000;
    });
    recordlist::RefillProgress progress{.show = true, .caption = QStringLiteral("Left:"),
                                        .title = QStringLiteral("Filling")};
    progress.rowsPerClockReading = 1;
    progress.remainingFromFirstCount = fromFirstCount;
    recordlist::refillRows(&numbered.list, [&] { return records; }, [](int) {}, progress);
    QVERIFY(!GlobalModule::LoadingWindowIsVisible);
    QCOMPARE(numbered.list.rowCount(), first + change);

    // The window opened on the first count and counted down from it; after
    // the change every count shown is the count it follows less the records
    // shown.
    QVERIFY(changedAt >= 500);
    QCOMPARE(shown.first().first, first);
    int afterTheChange = 0;
    for (const auto& [count, value] : shown) {
        if (value <= changedAt) {
            QCOMPARE(count, first - value);
            continue;
        }
        // The bar stops at its maximum, the first count, when more records
        // than that are shown.
        if (value >= first)
            continue;
        ++afterTheChange;
        QCOMPARE(count, (fromFirstCount ? first : first + change) - value);
    }
    QVERIFY(afterTheChange > 10);
}

void TestRecordList::leadingWhiteSpace_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two blanks") << "  Widget" << "Widget";
    QTest::newRow("tab and blank") << "\t Widget" << "Widget";
    QTest::newRow("trailing blanks stay") << " Widget  " << "Widget  ";
    QTest::newRow("no-break space") << QStringLiteral("\u00a0Widget") << "Widget";
    QTest::newRow("only blanks") << "   " << "";
    QTest::newRow("nothing to remove") << "Wid get" << "Wid get";
    QTest::newRow("empty") << "" << "";
}

void TestRecordList::leadingWhiteSpace()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(recordlist::withoutLeadingWhiteSpace(stored), shown);
}

QTEST_MAIN(TestRecordList)
#include "tst_mainwindow_recordlist.moc"
