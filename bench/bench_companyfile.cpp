// Benchmark of the company data file on a generated company.
//
// Generates a deterministic company (by default 100,000 orders, 1,000
// products and 100,000 expenses, about 5.4 million lines) as a file, then
// times in one run:
//   floor  reading the file whole into memory (as the loader reads it) and
//          counting its lines,
//   load   GlobalModule::loadAllData() reading it into the lists,
//   save   GlobalModule::saveAllOrdersToDisk() writing it back,
// each the best of --repeat runs, checks that the file written back is
// byte-identical to the generated one, and prints machine-readable lines:
//   RESULT load_vs_read <ratio>
//   RESULT save_vs_read <ratio>
//   RESULT peak_rss_mb <n>

#include "store/companyfile.h"
#include "store/globalmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Options {
    int orders = 100000;
    int products = 1000;
    int expenses = 100000;
    int repeat = 3;
};

// A small deterministic generator (64-bit LCG), so every run writes the same file.
class Random {
public:
    std::uint32_t next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(state_ >> 33);
    }
    int below(int n) { return int(next() % std::uint32_t(n)); }

private:
    std::uint64_t state_ = 0x4b657374726176ULL;
};

const char* const kFirstNames[] = {"James", "Mary", "Robert", "Patricia", "John", "Jennifer", "Michael",
                                   "Linda", "David", "Elizabeth", "William", "Barbara", "Richard", "Susan",
                                   "Joseph", "Jessica", "Thomas", "Sarah", "Zoë", "José"};
const char* const kLastNames[] = {"Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller",
                                  "Davis", "Rodriguez", "Martinez", "Hernández", "Lopez", "Gonzalez",
                                  "Wilson", "Anderson", "Thomas", "Taylor", "Moore", "Jackson", "Müller"};
const char* const kStreets[] = {"Maple Street", "Oak Avenue", "Pine Road", "Cedar Lane", "Elm Court",
                                "Washington Blvd", "Lakeview Drive", "Hillcrest Way"};
const char* const kCities[] = {"Springfield", "Riverside", "Franklin", "Greenville", "Bristol", "Clinton",
                               "Fairview", "Salem", "Madison", "Georgetown"};
const char* const kStates[] = {"IL", "CA", "TX", "NY", "OH", "PA", "MI", "GA", "NC", "WA"};

template <typename T, std::size_t N>
const char* pick(Random& r, T (&items)[N])
{
    return items[r.below(int(N))];
}

std::string twoDigits(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string money(int cents)
{
    char b[32];
    std::snprintf(b, sizeof b, "%d.%02d", cents / 100, cents % 100);
    return b;
}

QByteArray generateCompany(const Options& o)
{
    Random r;
    std::string out;
    out.reserve(std::size_t(o.orders) * 260 + std::size_t(o.expenses) * 90 + std::size_t(o.products) * 120);
    auto line = [&](const std::string& v) {
        out += v;
        out += '\n';
    };
    auto empty = [&](int n) { out.append(std::size_t(n), '\n'); };

    line(std::to_string(o.orders) + " Orders:");
    for (int i = 1; i <= o.orders; ++i) {
        const std::string first = pick(r, kFirstNames);
        const std::string last = pick(r, kLastNames);
        line(first);
        line(last);
        line(std::to_string(100 + r.below(9900)) + " " + pick(r, kStreets));
        line(r.below(5) == 0 ? "Apt " + std::to_string(1 + r.below(40)) : "");
        line(pick(r, kCities));
        line(pick(r, kStates));
        line(std::to_string(10000 + r.below(89999)));
        line("USA");
        line(first + "." + last + std::to_string(r.below(1000)) + "@example.com");
        line(r.below(10) == 0 ? "Please gift wrap" : "");
        line(std::to_string(i));
        line("Product " + std::to_string(1 + r.below(std::max(1, o.products))));
        const int year = 2015 + (i * 10) / std::max(1, o.orders);
        const int month = 1 + r.below(12);
        const int day = 1 + r.below(28);
        line(twoDigits(month));
        line(twoDigits(day));
        line(std::to_string(year));
        if (r.below(5) != 0) {
            line(twoDigits(month));
            line(twoDigits(std::min(28, day + 2)));
            line(std::to_string(year));
            line("1Z" + std::to_string(100000000 + r.below(899999999)));
        } else {
            empty(4);
        }
        line(std::to_string(1 + r.below(5)));
        line(r.below(20) == 0 ? "Customer called about delivery" : "");
        line(money(500 + r.below(20000)));
        empty(12);
    }
    line(std::to_string(o.products) + " Products:");
    for (int i = 1; i <= o.products; ++i) {
        line("Product " + std::to_string(i));
        line(std::to_string(i));
        line("Description of product " + std::to_string(i));
        line(money(500 + r.below(20000)));
        line("MFR-" + std::to_string(10000 + i));
        line(money(400 + r.below(15000)));
        line(money(r.below(1500)));
        line(money(r.below(1000)));
        line(r.below(10) == 0 ? "True" : "False");
        empty(11);
    }
    line(std::to_string(o.expenses) + " Expenses:");
    const auto& types = GlobalModule::defaultExpenseTypes();
    for (int i = 1; i <= o.expenses; ++i) {
        line("Supplies batch " + std::to_string(i));
        line(r.below(10) == 0 ? "Paid by card" : "");
        line(money(100 + r.below(50000)));
        line(twoDigits(1 + r.below(12)));
        line(twoDigits(1 + r.below(28)));
        line(std::to_string(2015 + (i * 10) / std::max(1, o.expenses)));
        line(types[std::size_t(r.below(int(types.size())))]);
        empty(13);
    }
    line(std::to_string(types.size()) + " Expense Types:");
    for (const std::string& t : types)
        line(t);
    return QByteArray(out.data(), qsizetype(out.size()));
}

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

bool parseInt(const char* text, int& out)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v < 0 || v > 100000000)
        return false;
    out = int(v);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Options o;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        int* target = a == "--orders" ? &o.orders
                    : a == "--products" ? &o.products
                    : a == "--expenses" ? &o.expenses
                    : a == "--repeat" ? &o.repeat : nullptr;
        if (!target || k + 1 >= argc || !parseInt(argv[k + 1], *target)) {
            std::fprintf(stderr, "usage: %s [--orders N] [--products N] [--expenses N] [--repeat N]\n", argv[0]);
            return 2;
        }
        ++k;
    }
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
        const QByteArray generated = generateCompany(o);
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
        GlobalModule::databaseFile = source;
        t.start();
        GlobalModule::loadAllData();
        loadMs = std::min(loadMs, double(t.nsecsElapsed()) / 1e6);
        if (run == 0)
            firstLoadMs = double(t.nsecsElapsed()) / 1e6;
        if (GlobalModule::orders.count() != o.orders || GlobalModule::products.count() != o.products
            || GlobalModule::expenses.count() != o.expenses) {
            std::fprintf(stderr, "loaded counts differ from the generated company\n");
            return 1;
        }

        // Save it back to another file.
        GlobalModule::databaseFile = copy;
        t.start();
        const bool saved = GlobalModule::saveAllOrdersToDisk(false);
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
    std::printf("load into the lists:  %9.1f ms  (%.1f)  GlobalModule::loadAllData\n", loadMs, firstLoadMs);
    std::printf("write back:           %9.1f ms  (%.1f)  GlobalModule::saveAllOrdersToDisk\n", saveMs,
                firstSaveMs);
    std::printf("for comparison: QFile::readAll and count %.1f ms; read into memory already mapped and count "
                "%.1f ms\n",
                readAllMs, warmFloorMs);
    std::printf("RESULT load_vs_read %.2f\n", loadMs / floorMs);
    std::printf("RESULT save_vs_read %.2f\n", saveMs / floorMs);
    std::printf("RESULT peak_rss_mb %.0f\n", peakRssMb());
    return 0;
}
