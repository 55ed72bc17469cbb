// Benchmark of the company data file on a generated company.
//
// Generates a deterministic company (bench/generatedcompany.h; by default
// 100,000 orders, 1,000 products and 100,000 expenses, about 5.4 million
// lines, the orders not in date order) as a file, then times in one run:
//   floor  reading the file whole into memory (as the loader reads it) and
//          counting its lines,
//   load   GlobalModule::readCompanyFile() reading it into the lists and
//          repairExpenseTypes(): the work of loadAllData, without a window,
//   save   GlobalModule::writeCompanyFile() writing it back: the work of
//          saveAllOrdersToDisk, without a window,
// each the best of --repeat runs, checks that the file written back is
// byte-identical to the generated one, and prints machine-readable lines:
//   RESULT load_vs_read <ratio>
//   RESULT save_vs_read <ratio>
//   RESULT peak_rss_mb <n>

#include "generatedcompany.h"
#include "store/companyfile.h"
#include "store/companystore.h"
#include "store/globalmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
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

    qint64 lines = 0;
    qint64 bytes = 0;
    {
        const QByteArray generated =
            GeneratedCompany::generateFile({.orders = o.orders, .products = o.products, .expenses = o.expenses});
        bytes = generated.size();
        lines = std::count(generated.begin(), generated.end(), '\n');
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly) || f.write(generated) != generated.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
            return 1;
        }
    }
    std::printf("company: %d orders, %d products, %d expenses; %lld lines, %.1f MB\n", o.orders, o.products,
                o.expenses, (long long)lines, double(bytes) / 1e6);

    QElapsedTimer t;
    double floorMs = 1e300, warmFloorMs = 1e300, readAllMs = 1e300, loadMs = 1e300, saveMs = 1e300;
    double firstFloorMs = 0, firstLoadMs = 0, firstSaveMs = 0;
    QByteArray warm(qsizetype(bytes), Qt::Uninitialized); // touched once, then reused
    std::memset(warm.data(), 0, std::size_t(warm.size()));
    for (int run = 0; run < o.repeat; ++run) {
        // For comparison only: the same read into memory that is already
        // mapped, without the cost of mapping fresh memory for the file.
        t.start();
        {
            QFile f(source);
            if (!f.open(QIODevice::ReadOnly) || f.read(warm.data(), warm.size()) != warm.size())
                return 1;
            if (std::count(warm.cbegin(), warm.cend(), '\n') != lines)
                return 1;
        }
        warmFloorMs = std::min(warmFloorMs, double(t.nsecsElapsed()) / 1e6);

        // Floor: the file read whole into memory, as the loader reads it, and
        // its lines counted.
        t.start();
        {
            CompanyFile::FileBytes data;
            if (!CompanyFile::readWholeFile(source, data))
                return 1;
            const QByteArrayView v = data.view();
            if (std::count(v.begin(), v.end(), '\n') != lines) {
                std::fprintf(stderr, "line count mismatch\n");
                return 1;
            }
        }
        floorMs = std::min(floorMs, double(t.nsecsElapsed()) / 1e6);
        if (run == 0)
            firstFloorMs = double(t.nsecsElapsed()) / 1e6;

        // For comparison: the plainest read, QFile::readAll into a new buffer.
        t.start();
        {
            const QByteArray data = readFile(source);
            if (std::count(data.begin(), data.end(), '\n') != lines)
                return 1;
        }
        readAllMs = std::min(readAllMs, double(t.nsecsElapsed()) / 1e6);

        // Load into the lists (emptied first, as a newly opened window has them).
        GlobalModule::orders.clear();
        GlobalModule::products.clear();
        GlobalModule::expenses.clear();
        GlobalModule::expenseTypes.clear();
        t.start();
        const bool loaded = GlobalModule::readCompanyFile(source).ok();
        if (loaded)
            GlobalModule::repairExpenseTypes();
        loadMs = std::min(loadMs, double(t.nsecsElapsed()) / 1e6);
        if (run == 0)
            firstLoadMs = double(t.nsecsElapsed()) / 1e6;
        if (!loaded || GlobalModule::orders.count() != o.orders || GlobalModule::products.count() != o.products
            || GlobalModule::expenses.count() != o.expenses) {
            std::fprintf(stderr, "loaded counts differ from the generated company\n");
            return 1;
        }

        // Save it back to another file.
        t.start();
        const bool saved = GlobalModule::writeCompanyFile(copy).ok;
        saveMs = std::min(saveMs, double(t.nsecsElapsed()) / 1e6);
        if (run == 0)
            firstSaveMs = double(t.nsecsElapsed()) / 1e6;
        if (!saved) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
    }
    if (readFile(copy) != readFile(source)) {
        std::fprintf(stderr, "the file written back differs from the file read\n");
        return 1;
    }

    std::printf("best of %d runs (first run in brackets):\n", o.repeat);
    std::printf("read and count lines: %9.1f ms  (%.1f)  the floor: the loader's whole-file read, count LF\n",
                floorMs, firstFloorMs);
    std::printf("load into the lists:  %9.1f ms  (%.1f)  GlobalModule::readCompanyFile\n", loadMs, firstLoadMs);
    std::printf("write back:           %9.1f ms  (%.1f)  GlobalModule::writeCompanyFile\n", saveMs,
                firstSaveMs);
    std::printf("for comparison: QFile::readAll and count %.1f ms; read into memory already mapped and count "
                "%.1f ms\n",
                readAllMs, warmFloorMs);
    std::printf("RESULT load_vs_read %.2f\n", loadMs / floorMs);
    std::printf("RESULT save_vs_read %.2f\n", saveMs / floorMs);
    std::printf("RESULT peak_rss_mb %.0f\n", peakRssMb());
    return 0;
}
