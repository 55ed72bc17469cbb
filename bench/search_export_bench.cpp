// Benchmark of finding records and exporting them, on a generated company.
//
// Generates a deterministic company (bench/generatedcompany.h; by default
// 100,000 orders, 1,000 products and 100,000 expenses), reads it into record
// lists once, and times against the floor (the file read whole into memory
// and its line ends counted, as bench_companyfile measures it):
//   order search    the customer name criteria first name "ar" and last name
//                   "Smith", which hit about 1% of the orders: the hits, their
//                   keys recorded for Find Next and the first hit known;
//   expense search  one expense type chosen in the popup, the same steps;
//   XML export      the whole company written to a file through the safe
//                   whole-file write, line by line as it is built.
// Each is the best of --repeat runs, with the first run (cold, what a user
// waits for) beside it. Prints machine-readable lines:
//   RESULT order_search_vs_read <ratio>
//   RESULT expense_search_vs_read <ratio>
//   RESULT xml_export_vs_read <ratio>

#include "generatedcompany.h"
#include "search_export/findresults.h"
#include "search_export/recordsearch.h"
#include "search_export/xmlexport.h"
#include "store/companyfile.h"
#include "store/expensetypes.h"
#include "store/wholefile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Best and first of the runs of one operation, in milliseconds.
struct Timing {
    double best = 1e300;
    double first = -1;
    void add(double ms)
    {
        best = std::min(best, ms);
        if (first < 0)
            first = ms;
    }
};

// Takes every byte and keeps none: the export's own work, without a file.
class NullDevice final : public QIODevice {
public:
    NullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};

double timeMs(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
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
    const QString exported = dir.filePath(QStringLiteral("bench.kvd.xml"));
    qint64 lines = 0;
    {
        const QByteArray generated =
            GeneratedCompany::generateFile({.orders = o.orders, .products = o.products, .expenses = o.expenses});
        lines = std::count(generated.begin(), generated.end(), '\n');
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly) || f.write(generated) != generated.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
            return 1;
        }
    }

    std::optional<CompanyFile::Company> company;
    {
        CompanyFile::FileBytes data;
        if (!CompanyFile::readWholeFile(source, data) || !(company = CompanyFile::readCompany(data.view()))) {
            std::fprintf(stderr, "cannot read the generated company\n");
            return 1;
        }
    }
    std::printf("company: %d orders, %d products, %d expenses; %lld lines, %.1f MB\n", company->orders.count(),
                company->products.count(), company->expenses.count(), (long long)lines,
                double(QFileInfo(source).size()) / 1e6);

    search::OrderCriteria orderCriteria;
    orderCriteria.customerFirstName = "ar";
    orderCriteria.customerLastName = "Smith";
    search::ExpenseCriteria expenseCriteria;
    expenseCriteria.expenseType = GlobalModule::defaultExpenseTypes().at(5);

    // The find results as the main window keeps them.
    OneBasedList<std::string> itemsFound;
    std::string typeOfItemFound;
    int currentItemFound = 0;

    Timing floor, orderSearch, expenseSearch, xmlExport, xmlBuild;
    std::size_t orderHits = 0, expenseHits = 0;
    int firstOrder = 0, firstExpense = 0;
    for (int run = 0; run < o.repeat; ++run) {
        floor.add(timeMs([&] {
            CompanyFile::FileBytes data;
            if (!CompanyFile::readWholeFile(source, data))
                std::exit(1);
            const QByteArrayView v = data.view();
            if (std::count(v.begin(), v.end(), '\n') != lines)
                std::exit(1);
        }));

        orderSearch.add(timeMs([&] {
            search::emptyFindResults(itemsFound, currentItemFound);
            const std::vector<int> hits = search::findOrders(company->orders, orderCriteria);
            search::recordFindResults(itemsFound, typeOfItemFound, currentItemFound, search::Kind::Order,
                                      search::orderKeys(company->orders, hits));
            orderHits = hits.size();
            firstOrder = hits.empty() ? 0 : hits.front();
        }));

        expenseSearch.add(timeMs([&] {
            search::emptyFindResults(itemsFound, currentItemFound);
            const std::vector<int> hits = search::findExpenses(company->expenses, expenseCriteria);
            search::recordFindResults(itemsFound, typeOfItemFound, currentItemFound, search::Kind::Expense,
                                      search::expenseKeys(hits));
            expenseHits = hits.size();
            firstExpense = hits.empty() ? 0 : hits.front();
        }));

        xmlBuild.add(timeMs([&] {
            NullDevice out;
            xmlexport::writeCompanyXml(out, "bench.kvd", company->orders, company->expenses, company->products,
                                       company->expenseTypes);
        }));

        xmlExport.add(timeMs([&] {
            const WholeFile::Result written = WholeFile::write(exported, [&](QIODevice& out) {
                return xmlexport::writeCompanyXml(out, "bench.kvd", company->orders, company->expenses,
                                                  company->products, company->expenseTypes);
            });
            if (!written) {
                std::fprintf(stderr, "export failed: %s\n", qPrintable(written.error));
                std::exit(1);
            }
        }));
    }

    // The export holds exactly its lines.
    {
        QFile f(exported);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray xml = f.readAll();
        const long long expected = xmlexport::lineCount(company->orders.count(), company->expenses.count(),
                                                        company->products.count(), company->expenseTypes.count());
        if (std::count(xml.begin(), xml.end(), '\n') != expected) {
            std::fprintf(stderr, "the export has the wrong number of lines\n");
            return 1;
        }
    }

    const int orders = std::max(1, company->orders.count());
    const int expenses = std::max(1, company->expenses.count());
    std::printf("best of %d runs (first run in brackets):\n", o.repeat);
    std::printf("read and count lines: %9.2f ms  (%.2f)  the floor\n", floor.best, floor.first);
    std::printf("order search:         %9.2f ms  (%.2f)  %zu hits (%.2f%%), first hit order %d\n",
                orderSearch.best, orderSearch.first, orderHits, 100.0 * double(orderHits) / orders, firstOrder);
    std::printf("expense search:       %9.2f ms  (%.2f)  %zu hits (%.2f%%), first hit expense %d\n",
                expenseSearch.best, expenseSearch.first, expenseHits, 100.0 * double(expenseHits) / expenses,
                firstExpense);
    std::printf("XML export:           %9.2f ms  (%.2f)  %.1f MB\n", xmlExport.best, xmlExport.first,
                double(QFileInfo(exported).size()) / 1e6);
    std::printf("for comparison: the export's lines built and thrown away %.2f ms (%.2f); the rest of the "
                "export is writing the file and committing it to disk\n",
                xmlBuild.best, xmlBuild.first);
    std::printf("cold (first run) ratios: order search %.2f, expense search %.2f, XML export %.2f\n",
                orderSearch.first / floor.first, expenseSearch.first / floor.first, xmlExport.first / floor.first);
    std::printf("RESULT order_search_vs_read %.2f\n", orderSearch.best / floor.best);
    std::printf("RESULT expense_search_vs_read %.2f\n", expenseSearch.best / floor.best);
    std::printf("RESULT xml_export_vs_read %.2f\n", xmlExport.best / floor.best);
    std::printf("peak memory: %.0f MB\n", peakRssMb());
    return 0;
}
