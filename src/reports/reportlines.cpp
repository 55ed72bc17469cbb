#include "reports/reportlines.h"

#include "reports/painter.h"
#include "store/expensetypes.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <QChar>

#include <cmath>

namespace reports {

QString assembleSpace(int n)
{
    return n < 1 ? QString() : QString(n, QLatin1Char(' '));
}

QString reportAmountText(double amount)
{
    return toQString(GlobalModule::formatMoney(amount, GlobalModule::MoneyForm::Report));
}

int characterCount(const QString& text)
{
    int count = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A surrogate pair counts as one character, so a symbol stored as two UTF-16 units counts
        // once. A lone surrogate counts as one.
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QString reportItemLine(const QString& label, double amount)
{
    const QString amountText = reportAmountText(amount);
    // For example, a 20-character label and "1234.50" (7 characters) give 37 spaces. A
    // 60-character label gives -3, which becomes 0, so that line runs past 64.
    const long long spaces =
        (long long)kReportLineWidth - characterCount(label) - characterCount(amountText);
    return label + assembleSpace(spaces < 1 ? 0 : int(spaces)) + amountText;
}

// ---------------------------------------------------------------------------
// Finding a name in a list

NameLookup::NameLookup(std::vector<std::string_view> names) : names_(std::move(names))
{
    // Index 0 is skipped because it is unused. Indexes are pushed in ascending order, so each
    // bucket is scanned from its lowest index and the first equal name wins, as in a search from 1
    // upwards.
    for (int i = 1; i < int(names_.size()); ++i)
        byKey_[GlobalModule::textKey(names_[std::size_t(i)])].push_back(i);
}

int NameLookup::find(std::string_view name)
{
    // Answers are cached by exact bytes, so a repeated name costs one hash lookup.
    if (const auto known = answers_.find(name); known != answers_.end())
        return known->second;
    int found = 0;
    if (const auto candidates = byKey_.find(GlobalModule::textKey(name)); candidates != byKey_.end()) {
        for (int i : candidates->second) {
            if (GlobalModule::textEquals(names_[std::size_t(i)], name)) {
                found = i;
                break;
            }
        }
    }
    // Misses are cached too, as 0.
    answers_.emplace(std::string(name), found);
    return found;
}

// ---------------------------------------------------------------------------
// The report

ReportProgress::~ReportProgress() = default;

bool reportShowsProgress(int expenses, int products)
{
    // Counting in long long keeps the sum from overflowing. For example, 9,500 expenses and 600
    // products make 10,100 and show the display, and so do 50 expenses with 1,001 products.
    return (long long)expenses + products > 10000 || products > 1000;
}

namespace {

// Updates the bar at most once per interval, as the build goes on.
class ProgressTicker {
public:
    // When the display is not shown, progress_ stays null and every call does nothing.
    ProgressTicker(ReportProgress* progress, bool shown) : progress_(shown ? progress : nullptr)
    {
        if (progress_)
            last_ = progress_->microseconds();
    }
    bool shown() const { return progress_ != nullptr; }
    void start(int maximum) const
    {
        if (progress_)
            progress_->show(maximum);
    }
    void tick(double value)
    {
        if (!progress_)
            return;
        // setValue repaints at once, so updates are limited to one per interval.
        if (progress_->microseconds() - last_ > kReportProgressInterval) {
            progress_->setValue(int(value));
            last_ = progress_->microseconds();
        }
    }

private:
    ReportProgress* progress_;
    std::int64_t last_ = 0;
};

} // namespace

ReportResult buildReport(const OneBasedList<OrderPtr>& orders, const OneBasedList<ProductPtr>& products,
                         const OneBasedList<ExpensePtr>& expenses, const OneBasedList<std::string>& expenseTypes,
                         const QString& startingYearText, const QString& endingYearText,
                         ReportProgress* progress)
{
    ReportResult result;
    buildReport(result, orders, products, expenses, expenseTypes, startingYearText, endingYearText, progress);
    return result;
}

void buildReport(ReportResult& result, const OneBasedList<OrderPtr>& orders, const OneBasedList<ProductPtr>& products,
                 const OneBasedList<ExpensePtr>& expenses, const OneBasedList<std::string>& expenseTypes,
                 const QString& startingYearText, const QString& endingYearText, ReportProgress* progress)
{
    // Resetting out lets a reused result start empty. Lines are then appended into it, so a throw
    // leaves the lines made so far.
    result = ReportResult();
    using GlobalModule::textToNumber;
    const int productCount = products.count();
    const int typeCount = expenseTypes.count();
    // One extra slot lets index j match the one-based lists; slot 0 stays unused.
    std::vector<double> productTotals(std::size_t(productCount) + 1, 0.0);
    std::vector<double> typeTotals(std::size_t(typeCount) + 1, 0.0);

    // The bounds are inclusive. A start above the end puts no record in range, giving the
    // no-income text.
    const double startingYear = GlobalModule::textToWholeNumber(toBytes(startingYearText));
    const double endingYear = GlobalModule::textToWholeNumber(toBytes(endingYearText));
    auto inRange = [&](std::string_view yearText) {
        const double year = textToNumber(yearText);
        return startingYear <= year && year <= endingYear;
    };

    // Income per product and the total income, in one walk over the orders:
    // each order in range adds to the first product of its name, and to the
    // total whether it names a product or not.
    std::vector<std::string_view> productNames(std::size_t(productCount) + 1);
    for (int j = 1; j <= productCount; ++j)
        productNames[std::size_t(j)] = products.at(j)->productName();
    NameLookup productLookup(std::move(productNames));
    double totalIncome = 0;
    const int orderCount = orders.count();
    for (int i = 1; i <= orderCount; ++i) {
        const Order& order = *orders.at(i);
        if (!inRange(order.yearOrdered()))
            continue;
        const double amount = textToNumber(order.amountPaid());
        // find returns 0 for an unknown name, which tests false, so only matched orders add to a
        // product while every order in range adds to the total.
        if (const int j = productLookup.find(order.nameOfProjectOrdered()))
            productTotals[std::size_t(j)] += amount;
        totalIncome += amount;
    }

    // The progress display, over many expenses and products.
    const int expenseCount = expenses.count();
    ProgressTicker ticker(progress, reportShowsProgress(expenseCount, productCount));
    // The maximum uses the scales the ticks use: expenses per 100 and lines per 10. For example,
    // 20,000 expenses and 300 products give 200 + 30 = 230.
    ticker.start(int(expenseCount / 100.0 + productCount / 10.0));

    // Expenses per type, each under the first type it is of (the one rule
    // of GlobalModule::isExpenseOfType); an expense of no type in the list
    // counts nowhere.
    GlobalModule::ExpenseTypeIndex typeLookup(expenseTypes);
    for (int i = 1; i <= expenseCount; ++i) {
        const Expense& expense = *expenses.at(i);
        if (inRange(expense.ExpenseYear())) {
            if (const int j = typeLookup.find(expense.expenseType()))
                typeTotals[std::size_t(j)] += textToNumber(expense.amountPaid());
        }
        ticker.tick(i / 100.0);
    }
    double totalExpenses = 0;
    // The total comes from the per-type sums, so expenses of no listed type are left out.
    for (int j = 1; j <= typeCount; ++j)
        totalExpenses += typeTotals[std::size_t(j)];

    // The range text uses the application's text equality, not the numbers: "2005" and "2005" give
    // "2005", otherwise "2004 through 2005".
    const bool sameTexts = GlobalModule::textEquals(toBytes(startingYearText), toBytes(endingYearText));
    const QString range = sameTexts ? startingYearText : startingYearText + QStringLiteral(" through ") + endingYearText;

    // In this case lines stay empty and only the text is set.
    if (totalIncome == 0 && totalExpenses == 0) {
        result.text = QStringLiteral("No reported income or expenses for ") + range + QLatin1Char('.');
        return;
    }

    QStringList& lines = result.lines;
    // Thirteen lines are fixed: blanks, the two headings and the three total lines.
    lines.reserve(13 + productCount + typeCount);
    lines << QString() << QStringLiteral("Income:") << QString();
    for (int j = 1; j <= productCount; ++j)
        lines << reportItemLine(toQString(products.at(j)->productName()), productTotals[std::size_t(j)]);
    lines << QString();
    lines << reportItemLine(QStringLiteral("Total Income for ") + range + QLatin1Char(':'), totalIncome);
    lines << QString() << QString() << QStringLiteral("Expenses:") << QString();
    for (int j = 1; j <= typeCount; ++j)
        lines << reportItemLine(toQString(expenseTypes.at(j)), typeTotals[std::size_t(j)]);
    lines << QString();
    lines << reportItemLine(QStringLiteral("Total Expenses for ") + range + QLatin1Char(':'), totalExpenses);
    lines << QString();
    lines << reportItemLine(QStringLiteral("Total Profit for ") + range + QLatin1Char(':'),
                            totalIncome - totalExpenses);

    // Each line is followed by one CR, so the text is allocated once.
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + 1;
    QString text;
    text.reserve(length);
    for (qsizetype j = 0; j < lines.size(); ++j) {
        text += lines[j];
        text += QChar(13);
        // Join ticks continue past the last expense tick: line j adds (j + 1) / 10.
        ticker.tick((expenseCount + 1) / 100.0 + double(j + 1) / 10.0);
    }
    result.text = std::move(text);
}

std::optional<QString> steppedYearText(const QString& text, int delta, int lengthLimit)
{
    const double value = GlobalModule::textToNumber(text) + delta;
    // Whole values below 1e15 print as plain integers; other values print with 15 significant
    // digits. "" reads as 0, so +1 gives "1".
    const QString stepped = value == std::trunc(value) && std::fabs(value) < 1e15
                                ? QString::number(static_cast<long long>(value))
                                : QString::number(value, 'g', 15);
    // With a limit of 4, "9999" + 1 gives "10000" (5 characters) and "-999" - 1 gives "-1000", so
    // both return nothing.
    if (lengthLimit > 0 && stepped.size() > lengthLimit)
        return std::nullopt;
    return stepped;
}

void drawReportPages(Painter& painter, const QStringList& lines)
{
    painter.setFont(QStringLiteral("Courier"), 12);
    int k = 0;
    // A page break comes only after every 50th line when more lines follow, so 100 lines fill two
    // pages with no blank third.
    for (qsizetype i = 1; i <= lines.size(); ++i) {
        ++k;
        painter.drawText(72, 13 * k + 59, lines[i - 1]);
        if (i % kReportLinesPerPage == 0 && i < lines.size()) {
            painter.newPage();
            k = 0;
        }
    }
}

} // namespace reports
