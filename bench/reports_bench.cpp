// Benchmark of the report, the graph and the customer labels on a generated
// company (by default 100,000 orders, 1,000 products and 100,000 expenses),
// on the logic alone, each against the floor every benchmark shares: the
// company data file read whole into memory and its lines counted, in the
// same run.
//   report  the year-range report over all years (every order and expense
//           in range, every product and expense type a line);
//   graph   the monthly sums of one year and the chart drawn to a recording
//           painter of the Graph tab's smallest size;
//   labels  customer address labels for every order, as if all were
//           selected, laid out on a recording painter.
// Each is the best of --repeat runs, with the first run (a fresh process)
// beside it. Prints:
//   RESULT report_vs_read <ratio>
//   RESULT graph_vs_read <ratio>
//   RESULT labels_vs_read <ratio>

#include "generatedcompany.h"
#include "reports/graph.h"
#include "reports/labels.h"
#include "reports/painter.h"
#include "reports/reportlines.h"
#include "store/companyfile.h"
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

struct Timing {
    double best = 1e300;
    double first = 0;
    void add(int run, double ms)
    {
        best = std::min(best, ms);
        if (run == 0)
            first = ms;
    }
};

double msSince(const QElapsedTimer& t)
{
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
    if (!dir.isValid())
        return 1;
    const QString source = dir.filePath(QStringLiteral("bench.kvd"));
    qint64 lines = 0;
    {
        const QByteArray generated =
            GeneratedCompany::generateFile({.orders = o.orders, .products = o.products, .expenses = o.expenses});
        lines = std::count(generated.begin(), generated.end(), '\n');
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly) || f.write(generated) != generated.size())
            return 1;
    }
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

    const int year = orders.isEmpty() ? 2015 : GlobalModule::textToWholeNumber(orders.at(1)->yearOrdered);
    Timing floor, report, graph, labels;
    qsizetype reportLines = 0, graphOps = 0, labelOps = 0;
    QElapsedTimer t;
    for (int run = 0; run < o.repeat; ++run) {
        t.start();
        {
            CompanyFile::FileBytes data;
            if (!CompanyFile::readWholeFile(source, data))
                return 1;
            const QByteArrayView v = data.view();
            if (std::count(v.begin(), v.end(), '\n') != lines)
                return 1;
        }
        floor.add(run, msSince(t));

        t.start();
        {
            ClockOnlyProgress progress;
            const reports::ReportResult r = reports::buildReport(orders, products, expenses, expenseTypes,
                                                                 QStringLiteral("0"), QStringLiteral("9999"), &progress);
            reportLines = r.lines.size();
        }
        report.add(run, msSince(t));

        t.start();
        {
            const reports::MonthlySums sums = reports::graphSeries(orders, expenses, year);
            reports::RecordingPainter painter;
            reports::drawGraph(painter, 719, 540, sums, reports::GraphKind::Bars);
            graphOps = painter.count();
        }
        graph.add(run, msSince(t));

        t.start();
        {
            std::vector<OrderPtr> selected(orders.begin(), orders.end());
            reports::RecordingPainter painter;
            painter.reserve(qsizetype(selected.size()), qsizetype(selected.size()) * 80);
            reports::drawCustomerLabels(painter, reports::LabelSheet{}, 1, selected);
            labelOps = painter.count();
        }
        labels.add(run, msSince(t));
    }
    if (reportLines != 13 + products.count() + expenseTypes.count() || labelOps != orders.count()) {
        std::fprintf(stderr, "unexpected output: %lld report lines, %lld labels\n", (long long)reportLines,
                     (long long)labelOps);
        return 1;
    }

    std::printf("best of %d runs (first run in brackets):\n", o.repeat);
    std::printf("read and count lines: %9.1f ms  (%.1f)  the floor\n", floor.best, floor.first);
    std::printf("report, all years:    %9.1f ms  (%.1f)  %lld lines\n", report.best, report.first,
                (long long)reportLines);
    std::printf("graph of %d:        %9.1f ms  (%.1f)  %lld drawing calls\n", year, graph.best, graph.first,
                (long long)graphOps);
    std::printf("labels, all orders:   %9.1f ms  (%.1f)  %lld labels\n", labels.best, labels.first,
                (long long)labelOps);
    std::printf("cold (first run) ratios: report %.2f, graph %.3f, labels %.2f\n", report.first / floor.first,
                graph.first / floor.first, labels.first / floor.first);
    std::printf("RESULT report_vs_read %.2f\n", report.best / floor.best);
    std::printf("RESULT graph_vs_read %.3f\n", graph.best / floor.best);
    std::printf("RESULT labels_vs_read %.2f\n", labels.best / floor.best);
    return 0;
}
