// Benchmark of the company data file on a generated company.
//
// Generates a deterministic company (bench/generatedcompany.h; by default
// 100,000 orders, 1,000 products and 100,000 expenses, about 5.4 million
// lines, the orders not in date order; --empty-records for the same counts
// with every record's lines empty) as a file, then times in one run:
//   load   GlobalModule::readCompanyFile() reading it into the lists and
//          repairExpenseTypes(): the work of loadAllData, without a window,
//   save   GlobalModule::writeCompanyFile() writing it back: the work of
//          saveAllOrdersToDisk, without a window,
// against the floor every benchmark shares (bench/benchfloor.h): the file
// read into memory and its line ends found. The first load and save run in
// a process that has never held the file (cold); the best of --repeat runs
// is the warm figure. Checks that the file written back is byte-identical to
// the generated one, and prints machine-readable lines:
//   RESULT load_vs_read <ratio>        RESULT load_cold_vs_read <ratio>
//   RESULT save_vs_read <ratio>        RESULT save_cold_vs_read <ratio>
//   RESULT peak_rss_mb <n>             peak memory after the first load and save
//   RESULT peak_rss_vs_file <ratio>    the same, divided by the file's size

#include "benchfloor.h"
#include "generatedcompany.h"
#include "platform/memory.h"
#include "store/companystore.h"
#include "store/globalmodule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// One load into the emptied lists and one save to copy; false on a failure.
bool loadAndSave(const QString& source, const QString& copy, const GeneratedCompany::Options& o,
                 BenchFloor::Timing& load, BenchFloor::Timing& save)
{
    GlobalModule::orders.clear();
    GlobalModule::products.clear();
    GlobalModule::expenses.clear();
    GlobalModule::expenseTypes.clear();
    QElapsedTimer t;
    t.start();
    const bool loaded = GlobalModule::readCompanyFile(source).ok();
    if (loaded)
        GlobalModule::repairExpenseTypes();
    load.add(msSince(t));
    if (!loaded || GlobalModule::orders.count() != o.orders || GlobalModule::products.count() != o.products
        || GlobalModule::expenses.count() != o.expenses) {
        std::fprintf(stderr, "loaded counts differ from the generated company\n");
        return false;
    }
    t.start();
    const bool saved = GlobalModule::writeCompanyFile(copy).ok;
    save.add(msSince(t));
    if (!saved) {
        std::fprintf(stderr, "save failed\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    platform::reuseFreedMemory();   // as the application does
    GeneratedCompany::Options o;
    if (!GeneratedCompany::parseOptions(argc, argv, o, false))
        return 2;
    o.repeat = std::max(1, o.repeat);

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString source = dir.filePath(QStringLiteral("bench.kvd"));
    const QString copy = dir.filePath(QStringLiteral("bench-saved.kvd"));
    BenchFloor::GeneratedFile file;
    if (!BenchFloor::writeGeneratedFile({.orders = o.orders,
                                         .products = o.products,
                                         .expenses = o.expenses,
                                         .emptyRecords = o.emptyRecords},
                                        source, file))
        return 1;
    QCoreApplication app(argc, argv);
    std::printf("company: %d orders, %d products, %d expenses%s; %lld lines, %.1f MB\n", o.orders, o.products,
                o.expenses, o.emptyRecords ? " (empty records)" : "", (long long)file.lines,
                double(file.bytes) / 1e6);

    BenchFloor::Timing load, save;
    // The first run, cold: nothing of the file has been in this process.
    if (!loadAndSave(source, copy, o, load, save))
        return 1;
    const double peak = BenchFloor::peakRssBytes();
    const BenchFloor::Timing floor = BenchFloor::measureFloor(source, file.lines, o.repeat);
    for (int run = 1; run < o.repeat; ++run) {
        if (!loadAndSave(source, copy, o, load, save))
            return 1;
    }
    if (readFile(copy) != readFile(source)) {
        std::fprintf(stderr, "the file written back differs from the file read\n");
        return 1;
    }

    std::printf("best of %d runs (first run, cold, in brackets):\n", o.repeat);
    BenchFloor::printFloor(floor);
    std::printf("load into the lists:     %9.2f ms  (%.2f)  GlobalModule::readCompanyFile\n", load.best,
                load.first);
    std::printf("write back:              %9.2f ms  (%.2f)  GlobalModule::writeCompanyFile\n", save.best,
                save.first);
    std::printf("peak memory after the first load and save: %.1f MB, %.2f times the file\n", peak / 1048576.0,
                peak / double(std::max<qint64>(1, file.bytes)));
    BenchFloor::printRatios("load", load, floor);
    BenchFloor::printRatios("save", save, floor);
    std::printf("RESULT peak_rss_mb %.0f\n", peak / 1048576.0);
    std::printf("RESULT peak_rss_vs_file %.2f\n", peak / double(std::max<qint64>(1, file.bytes)));
    return 0;
}
