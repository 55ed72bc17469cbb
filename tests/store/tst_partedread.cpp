// Reading a list in parts: the parts cover the list once each, in order,
// whatever its length, and a part that fails or throws fails the read. And
// walking a one-based list while its visits change it: the records still in
// the list are each visited once.

#include "store/onebasedlist.h"
#include "store/partedread.h"
#include "store/records.h"
#include "store/recordwalk.h"

#include <QTest>

#include <algorithm>
#include <mutex>
#include <thread>
#include <stdexcept>
#include <utility>
#include <vector>

class TestPartedRead : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void partsCoverTheListOnce_data();
    void partsCoverTheListOnce();
    void aFailedPartFailsTheRead_data();
    void aFailedPartFailsTheRead();
    void walkWhoseVisitRemovesALaterRecord_data();
    void walkWhoseVisitRemovesALaterRecord();
};

// Each row gives a list length, the length from which the read splits into parts, and whether that
// length should split: 63 items stay one part, 64 split.
void TestPartedRead::partsCoverTheListOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("split");
    QTest::newRow("empty") << 0 << 64 << false;
    QTest::newRow("below the split") << 63 << 64 << false;
    QTest::newRow("at the split") << 64 << 64 << true;
    QTest::newRow("uneven parts") << 1001 << 64 << true;
    // The last row uses the library's own threshold as both the length and the split point, so it
    // checks the default exactly at its edge.
    QTest::newRow("the default split") << int(store::kReadInPartsFrom) << int(store::kReadInPartsFrom) << true;
}

void TestPartedRead::partsCoverTheListOnce()
{
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(bool, split);
    // Each element counts the parts that read it; the parts may run at once, so each one writes
    // only its own elements and takes the mutex only to record its range.
    std::vector<int> reads(std::size_t(count), 0);
    std::mutex mutex;
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> parts;
    QVERIFY(store::readInParts(
        count,
        [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
            for (std::ptrdiff_t k = begin; k < end; ++k)
                ++reads[std::size_t(k)];
            const std::lock_guard<std::mutex> lock(mutex);
            parts.emplace_back(begin, end);
            return true;
        },
        from));
    for (int r : reads)
        QCOMPARE(r, 1);
    // Sorted by begin, the ranges must start at 0, end at count and each begin where the one
    // before ended, so there is no gap and no overlap; the empty list still gets one part, 0 to 0.
    std::sort(parts.begin(), parts.end());
    QCOMPARE(parts.front().first, std::ptrdiff_t(0));
    QCOMPARE(parts.back().second, std::ptrdiff_t(count));
    for (std::size_t p = 1; p < parts.size(); ++p)
        QCOMPARE(parts[p].first, parts[p - 1].second);
    // Below the threshold, or on a machine with fewer than two hardware threads, the read runs as
    // one part; otherwise it must use from two to eight parts.
    if (!split || std::thread::hardware_concurrency() < 2)
        QCOMPARE(int(parts.size()), 1);
    else
        QVERIFY(parts.size() >= 2 && parts.size() <= 8);
    // A split read keeps each part at least half the threshold long: with 1001 items and 64 no
    // part is shorter than 32.
    for (const auto& [begin, end] : parts)
        QVERIFY(!split || end - begin >= from / 2 || parts.size() == 1);
}

void TestPartedRead::aFailedPartFailsTheRead_data()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("a part returns false") << false;
    QTest::newRow("a part throws") << true;
}

void TestPartedRead::aFailedPartFailsTheRead()
{
    QFETCH(bool, throws);
    // Item 700 falls in exactly one part; that part fails by returning false or by throwing, and
    // readInParts must return false instead of letting the exception out.
    const std::ptrdiff_t count = 1000;
    const bool read = store::readInParts(
        count,
        [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
            if (begin <= 700 && 700 < end) {
                if (throws)
                    throw std::runtime_error("no record");
                return false;
            }
            return true;
        },
        64);
    QVERIFY(!read);
}

void TestPartedRead::walkWhoseVisitRemovesALaterRecord_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("visiting");   // the visit that removes a record
    QTest::addColumn<int>("removed");    // the record it removes
    // Each row gives the list length, the visit that removes a record and the one-based index it
    // removes; the expected visits are every record but the removed one, in order.
    QTest::newRow("the first visit removes the last of 40") << 40 << 1 << 40;
    QTest::newRow("a visit removes the next record") << 40 << 10 << 11;
    // Removing the record kRecordsAhead, or twice that, past the current visit hits the record the
    // walk asked for ahead of time, as the row names say.
    QTest::newRow("a visit removes the record asked for ahead") << 40 << 5 << 5 + int(store::kRecordsAhead);
    QTest::newRow("a visit removes the record asked for twice as far ahead")
        << 40 << 5 << 5 + 2 * int(store::kRecordsAhead);
    // In a five-record list the first visit removes the third record, which is closer than the
    // look-ahead distance.
    QTest::newRow("a short list") << 5 << 1 << 3;
}

void TestPartedRead::walkWhoseVisitRemovesALaterRecord()
{
    QFETCH(int, count);
    QFETCH(int, visiting);
    QFETCH(int, removed);
    OneBasedList<OrderPtr> list;
    // Orders are numbered 1 to count, so the recorded numbers show which records were visited and
    // in what order.
    for (int n = 1; n <= count; ++n) {
        auto o = std::make_shared<Order>();
        o->setOrderNumber(std::to_string(n));
        list.append(o);
    }
    QStringList visited;
    bool walked = false;
    try {
        walked = store::walkList(list, [&](int i) {
            visited << QString::fromStdString(std::string(list.at(i)->orderNumber()));
            if (i == visiting)
                list.removeAt(removed);
        });
    } catch (const std::exception& e) {
        // An exception from the walk fails the row with its own message.
        QFAIL(e.what());
    }
    QVERIFY(walked);
    QStringList expected;
    for (int n = 1; n <= count; ++n)
        if (n != removed)
            expected << QString::number(n);
    QCOMPARE(visited, expected);
}

QTEST_GUILESS_MAIN(TestPartedRead)
#include "tst_partedread.moc"
