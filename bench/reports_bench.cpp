// Benchmark of the report, the graph and the customer labels on a generated
// company (by default 100,000 orders, 1,000 products and 100,000 expenses),
// on the logic alone, each against the floor every benchmark shares
// (bench/benchfloor.h: the company data file read into memory and its line
// ends found, in the same run).
//   report  the year-range report over all years (every order and expense
//           in range, every product and expense type a line);
//   graph   the monthly sums of one year and the chart drawn to a recording
//           painter of the Graph tab's smallest size;
//   labels  customer address labels for every order, as if all were
//           selected, laid out on a recording painter.
// Each is the best of --repeat runs, with the first run (a fresh process)
// beside it. Prints, each also as <name>_cold_vs_read:
//   RESULT report_vs_read <ratio>
//   RESULT graph_vs_read <ratio>
//   RESULT labels_vs_read <ratio>

#include "benchfloor.h"
#include "generatedcompany.h"
#include "platform/memory.h"
#include "reports/graph.h"
#include "reports/labels.h"
#include "reports/painter.h"
#include "reports/reportlines.h"
#include "store/companystore.h"
#include "store/globalmodule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The progress display's part of the work (reading the clock), with
// nothing to show.
class ClockOnlyProgress final : public reports::ReportProgress {
public:
    std::int64_t microseconds() override
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void show(int) override {}
    void setValue(int) override {}
};

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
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
    if (!dir.isValid())
        return 1;
    const QString source = dir.filePath(QStringLiteral("bench.kvd"));
    BenchFloor::GeneratedFile file;
    if (!BenchFloor::writeGeneratedFile({.orders = o.orders, .products = o.products, .expenses = o.expenses},
                                        source, file))
        return 1;
    const qint64 lines = file.lines;
    QCoreApplication app(argc, argv);
    if (GlobalModule::readCompanyFile(source).ok())
        GlobalModule::repairExpenseTypes();
    using GlobalModule::expenses;
    using GlobalModule::expenseTypes;
    using GlobalModule::orders;
    using GlobalModule::products;
    if (orders.count() != o.orders || products.count() != o.products || expenses.count() != o.expenses) {
        std::fprintf(stderr, "loaded counts differ from the generated company\n");
        return 1;
    }
    std::printf("company: %d orders, %d products, %d expenses, %d expense types; %lld lines\n", orders.count(),
                products.count(), expenses.count(), expenseTypes.count(), (long long)lines);

    const int year = orders.isEmpty() ? 2015 : GlobalModule::textToWholeNumber(orders.at(1)->yearOrdered());
    BenchFloor::Timing floor, report, graph, labels;
    qsizetype reportLines = 0, graphOps = 0, labelOps = 0;
    QElapsedTimer t;
    for (int run = 0; run < o.repeat; ++run) {
        // The floor after the first run, which must be cold.
        if (run == 1)
            floor = BenchFloor::measureFloor(source, lines, o.repeat);

        t.start();
        {
            ClockOnlyProgress progress;
            const reports::ReportResult r = reports::buildReport(orders, products, expenses, expenseTypes,
                                                                 QStringLiteral("0"), QStringLiteral("9999"), &progress);
            reportLines = r.lines.size();
        }
        report.add(msSince(t));

        t.start();
        {
            const reports::MonthlySums sums = reports::graphSeries(orders, expenses, year);
            reports::RecordingPainter painter;
            reports::drawGraph(painter, 719, 540, sums, reports::GraphKind::Bars);
            graphOps = painter.count();
        }
        graph.add(msSince(t));

        t.start();
        {
            std::vector<OrderPtr> selected(orders.begin(), orders.end());
            reports::RecordingPainter painter;
            painter.reserve(qsizetype(selected.size()), qsizetype(selected.size()) * 80);
            reports::drawCustomerLabels(painter, reports::LabelSheet{}, 1, selected);
            labelOps = painter.count();
        }
        labels.add(msSince(t));
    }
    if (o.repeat == 1)
        floor = BenchFloor::measureFloor(source, lines, o.repeat);
    if (reportLines != 13 + products.count() + expenseTypes.count() || labelOps != orders.count()) {
        std::fprintf(stderr, "unexpected output: %lld report lines, %lld labels\n", (long long)reportLines,
                     (long long)labelOps);
        return 1;
    }

    std::printf("best of %d runs (first run in brackets):\n", o.repeat);
    BenchFloor::printFloor(floor);
    std::printf("report, all years:    %9.1f ms  (%.1f)  %lld lines\n", report.best, report.first,
                (long long)reportLines);
    std::printf("graph of %d:        %9.1f ms  (%.1f)  %lld drawing calls\n", year, graph.best, graph.first,
                (long long)graphOps);
    std::printf("labels, all orders:   %9.1f ms  (%.1f)  %lld labels\n", labels.best, labels.first,
                (long long)labelOps);
    BenchFloor::printRatios("report", report, floor);
    BenchFloor::printRatios("graph", graph, floor);
    BenchFloor::printRatios("labels", labels, floor);
    return 0;
}
