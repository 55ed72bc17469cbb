// Every view gives one answer. Many small companies, made from a fixed seed,
// are each opened in a real main window and read the way the user reads
// them: the Report tab, the Expenses and Orders tabs' totals, the graph's
// monthly sums, the rows in bold and Find Expense. Then they are edited
// through the tabs' own controls (amount keystrokes, the expense type
// editor, product names, new and deleted records), read again, saved, and
// the saved file is compared with the company as it was loaded.
//
// Company k of a run is made by std::mt19937(kSeed + k); a failure names the
// company and the figures that disagree, and the company can be run alone:
//   tst_views_agree viewsAgree:"company 7"

#include "support/guitestsupport.h"

#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "platform/scripteddialogs.h"
#include "products_expenses/expensetypeeditingwindow.h"
#include "reports/graph.h"
#include "reports/painter.h"
#include "reports/reportlines.h"
#include "search_export/findwindows.h"
#include "store/qtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

using guitest::control;

namespace {

constexpr std::uint32_t kSeed = 20260314;
constexpr int kCompanies = 16;

constexpr int kOrdersTab = 0, kExpensesTab = 1, kProductsTab = 2, kReportTab = 3, kGraphTab = 4;

// ---------------------------------------------------------------------------
// The generator

// Draws from a std::mt19937; the values depend on the seed alone (no
// distribution objects, whose results differ between standard libraries).
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    int between(int lo, int hi) { return lo + int(engine_() % std::uint32_t(hi - lo + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <typename T>
    const T& pick(const std::vector<T>& from)
    {
        return from[std::size_t(between(0, int(from.size()) - 1))];
    }

private:
    std::mt19937 engine_;
};

const std::vector<std::string> kTypeNames = {"Postage",   "Supplies", "Travel", "Rent", "Advertising",
                                             "Utilities", "Repairs and Maintenance"};
const std::vector<std::string> kProductNames = {"Widget", "Gadget", "Lamp shade", "Desk", "Zinc Plate", "Gizmo"};
// Names typed in the type editor and the product editor: new ones, and
// others that name an existing type or product in another letter case.
const std::vector<std::string> kTypedTypeNames = {"Trips", "Shipping", "Marketing", "fees", " Office ", "POSTAGE",
                                                  "supplies"};
const std::vector<std::string> kTypedProductNames = {"Sprocket", "Lamp", "desk", "Zinc plate", " Bracket"};
// Years of a company, and years far outside them. The years are four-digit
// texts only: the totals of the tabs compare year texts as texts ("08" is not
// "2008") while the report and the graph compare them as numbers, so other
// forms are meant to give different figures there.
const std::vector<std::string> kYears = {"2019", "2020", "2021", "2022", "2023"};
const std::vector<std::string> kFarYears = {"1998", "2031"};
// Month texts other than "01" to "12", which the graph counts in no month.
const std::vector<std::string> kOddMonths = {"3", "13", "00", "", " 04"};

std::string twoDigits(int n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// A name as it may stand elsewhere: letters in another case, blanks around it.
std::string varied(Random& r, const std::string& name, int percentCase, int percentBlanks)
{
    std::string s = name;
    if (r.chance(percentCase)) {
        const int how = r.between(0, 2);
        for (char& c : s) {
            const bool upper = how == 1 || (how == 2 && r.chance(50));
            c = char(upper ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (r.chance(percentBlanks)) {
        switch (r.between(0, 2)) {
        case 0: s = " " + s; break;
        case 1: s += " "; break;
        default: s = "  " + s + " "; break;
        }
    }
    return s;
}

// An amount text: 0 to 3 decimals (3 in at least percentThree of them), now
// and then a thousands comma (skipped in every view) or a minus sign.
std::string amountText(Random& r, int percentThree = 0)
{
    const int whole = r.chance(20) ? r.between(1000, 99999) : r.between(0, 999);
    std::string s = std::to_string(whole);
    if (whole >= 1000 && r.chance(40))
        s.insert(s.size() - 3, ",");
    const int decimals = r.chance(percentThree) ? 3 : r.between(0, 3);
    if (decimals > 0) {
        s += '.';
        for (int i = 0; i < decimals; ++i)
            s += char('0' + r.between(0, 9));
    }
    if (r.chance(15))
        s.insert(0, "-");
    return s;
}

CompanyFile::Company makeCompany(Random& r)
{
    CompanyFile::Company c;
    std::vector<std::string> years = kYears;
    while (years.size() > 2)
        years.erase(years.begin() + r.between(0, int(years.size()) - 1));
    auto year = [&] { return r.chance(8) ? r.pick(kFarYears) : r.pick(years); };
    const bool oddMonths = r.chance(25);
    auto month = [&] { return oddMonths && r.chance(20) ? r.pick(kOddMonths) : twoDigits(r.between(1, 12)); };
    auto day = [&] { return twoDigits(r.between(1, 28)); };

    // Types; the reader trims the names of the type list, not the expenses' types.
    std::vector<std::string> types = kTypeNames;
    while (int(types.size()) > r.between(3, 5))
        types.erase(types.begin() + r.between(0, int(types.size()) - 1));
    for (const std::string& t : types)
        c.expenseTypes.append(r.chance(25) ? varied(r, t, 0, 100) : t);

    std::vector<std::string> products = kProductNames;
    while (int(products.size()) > r.between(2, 4))
        products.erase(products.begin() + r.between(0, int(products.size()) - 1));
    for (std::size_t k = 0; k < products.size(); ++k) {
        auto p = std::make_shared<Product>();
        p->setItemNumber("P" + std::to_string(k + 1));
        p->setProductName(r.chance(10) ? std::string() : varied(r, products[k], 20, 20));
        p->setPrice("10.00");
        p->setShipping("1.00");
        p->setDiscontinued("False");
        c.products.append(p);
    }

    const int orders = r.between(3, 10);
    for (int k = 1; k <= orders; ++k) {
        auto o = std::make_shared<Order>();
        o->setOrderNumber("O" + std::to_string(k));
        o->setCustomerLastName("Customer " + std::to_string(k));
        o->setYearOrdered(year());
        o->setMonthOrdered(month());
        o->setDayOrdered(day());
        o->setQuantity("1");
        o->setAmountPaid(amountText(r));
        o->setNameOfProjectOrdered(r.chance(20)   ? std::string()
                                   : r.chance(10) ? std::string("Sample")
                                                  : varied(r, r.pick(products), 35, 25));
        c.orders.append(o);
    }

    // Every expense names a type of the list, in some letter case and with
    // blanks: an expense of a type not in the list counts in the tab's
    // totals and the graph but, as designed, not in the report.
    const int expenses = r.between(5, 14);
    for (int k = 1; k <= expenses; ++k) {
        auto e = std::make_shared<Expense>();
        e->setExpenseItemPurchased("Item " + std::to_string(k));
        e->setExpenseNotes("N" + std::to_string(k));
        e->setAmountPaid(amountText(r));
        e->setExpenseYear(year());
        e->setExpenseMonth(month());
        e->setExpenseDay(day());
        e->setExpenseType(varied(r, r.pick(types), 35, 30));
        c.expenses.append(e);
    }
    return c;
}

// ---------------------------------------------------------------------------
// What the test knows of the texts on its own

// An expense type name with its blanks (and any line ends) at both ends
// removed and its letters in lower case: two names that give the same key
// name the same type. (The generated names are ASCII.)
std::string typeKey(std::string_view name)
{
    std::string s;
    for (char c : name)
        if (c != '\r' && c != '\n')
            s += char(std::tolower(static_cast<unsigned char>(c)));
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Whole texts equal ignoring the letter case (how orders name products).
bool sameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                  return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
              });
}

// An exact sum of amounts, in thousandths. The views add doubles and round
// to the cent by rules of their own (the report's mask, the tabs' money
// text): a sum that lies exactly on half a cent may show as either
// neighbour, so two views' figures for it may differ by one cent. Any other
// sum has one right figure, and the views must agree on it.
struct ExactSum {
    long long thousandths = 0;
    bool exact = true;   // false when an amount had more than three decimals

    void add(std::string_view amount)
    {
        // The number the text begins with: a sign, digits (with thousands
        // commas between them), a point, digits.
        auto digit = [&amount](std::size_t k) {
            return k < amount.size() && std::isdigit(static_cast<unsigned char>(amount[k]));
        };
        std::size_t i = 0;
        const bool negative = i < amount.size() && amount[i] == '-';
        if (negative)
            ++i;
        long long value = 0;
        while (digit(i)) {
            value = value * 10 + (amount[i++] - '0');
            if (i < amount.size() && amount[i] == ',' && digit(i + 1))
                ++i;
        }
        int decimals = 0;
        if (i < amount.size() && amount[i] == '.') {
            ++i;
            while (i < amount.size() && std::isdigit(static_cast<unsigned char>(amount[i]))) {
                if (decimals == 3) {
                    exact = false;
                    break;
                }
                value = value * 10 + (amount[i++] - '0');
                ++decimals;
            }
        }
        while (decimals++ < 3)
            value *= 10;
        thousandths += negative ? -value : value;
    }
    bool onHalfCent() const { return !exact || std::llabs(thousandths) % 10 == 5; }
};

// The cents of a money text as a view shows it: "$-1,234.50", "1234.50",
// "-.50", ".00". None when the text is not money.
std::optional<long long> cents(QString text)
{
    text.remove(QLatin1Char('$'));
    text.remove(QLatin1Char(','));
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0 || text.size() - dot != 3)
        return std::nullopt;
    long long value = 0;
    for (QChar c : text.left(dot) + text.mid(dot + 1)) {
        if (!c.isDigit())
            return std::nullopt;
        value = value * 10 + c.digitValue();
    }
    return negative ? -value : value;
}

QString money(long long c)
{
    return QStringLiteral("%1%2.%3")
        .arg(c < 0 ? QStringLiteral("-") : QString())
        .arg(std::llabs(c) / 100)
        .arg(std::llabs(c) % 100, 2, 10, QLatin1Char('0'));
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
}

// ---------------------------------------------------------------------------
// What the saved file must hold

#define KV_FIELD_NAME(name, Setter) #name,
const char* const kOrderFieldNames[] = {KESTRAVA_ORDER_FIELDS(KV_FIELD_NAME)};
const char* const kProductFieldNames[] = {KESTRAVA_PRODUCT_FIELDS(KV_FIELD_NAME)};
const char* const kExpenseFieldNames[] = {KESTRAVA_EXPENSE_FIELDS(KV_FIELD_NAME)};
#undef KV_FIELD_NAME

// One kind of record of the loaded company, by key (order number, item
// number, the expense's notes: unique in the generated companies and touched
// by no edit), with what each field must hold after the edits: the loaded
// bytes, the bytes an edit gives, or anything (std::nullopt) where an edit
// typed a value of its own.
struct ExpectedRecords {
    using Image = std::vector<std::optional<std::string>>;
    const char* kind = "";
    const char* const* fieldNames = nullptr;
    std::map<std::string, Image> loaded, expected;
    std::set<std::string> deleted;
    int made = 0;   // new records, which no key of the loaded ones names

    template <typename Ptr>
    void load(const OneBasedList<Ptr>& list, int keyField)
    {
        for (const Ptr& record : list) {
            Image image;
            for (int i = 0; i < std::decay_t<decltype(*record)>::kFieldCount; ++i)
                image.emplace_back(std::string(record->field(i)));
            loaded[*image[std::size_t(keyField)]] = image;
        }
        expected = loaded;
    }
    bool has(const std::string& key) const { return expected.count(key) > 0; }
    void anything(const std::string& key, int field)
    {
        if (has(key))
            expected[key][std::size_t(field)].reset();
    }
    void remove(const std::string& key)
    {
        if (expected.erase(key) > 0)
            deleted.insert(key);
        else
            --made;   // a record made by the edits
    }

    template <typename Ptr>
    void compare(const OneBasedList<Ptr>& saved, int keyField, QStringList& faults) const
    {
        std::map<std::string, int> seen;
        int unknown = 0;
        for (const Ptr& record : saved) {
            const std::string key(record->field(keyField));
            const auto it = expected.find(key);
            if (it == expected.end()) {
                if (loaded.count(key))
                    faults << QStringLiteral("the saved file holds the deleted %1 %2").arg(QString::fromLatin1(kind), toQString(key));
                else
                    ++unknown;
                continue;
            }
            ++seen[key];
            for (std::size_t i = 0; i < it->second.size(); ++i) {
                const std::optional<std::string>& want = it->second[i];
                if (want && record->field(int(i)) != *want)
                    faults << QStringLiteral("the saved %1 %2 holds %3 \"%4\", expected \"%5\" (loaded \"%6\")")
                                  .arg(QString::fromLatin1(kind), toQString(key), QString::fromLatin1(fieldNames[i]),
                                       toQString(record->field(int(i))), toQString(*want),
                                       toQString(*loaded.at(key)[i]));
            }
        }
        for (const auto& [key, image] : expected)
            if (seen[key] != 1)
                faults << QStringLiteral("the saved file holds the %1 %2 %3 times")
                              .arg(QString::fromLatin1(kind), toQString(key))
                              .arg(seen[key]);
        if (unknown != made)
            faults << QStringLiteral("the saved file holds %1 new %2 records, the edits made %3")
                          .arg(unknown)
                          .arg(QString::fromLatin1(kind))
                          .arg(made);
    }
};

// ---------------------------------------------------------------------------
// The views

struct ReportFigures {
    long long totalIncome = 0, totalExpenses = 0;
    std::vector<long long> typeLines;   // one per expense type, in list order
};

// Scrolls a row of a list into view and clicks it as the user would.
void clickRow(platform::ListBox* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// One generated company open in the main window: reads its views, drives
// its edits, and notes every disagreement.
class Session {
public:
    Session(MainWindow* w, Random& r, platform::ScriptedDialogs& dialogs, QStringList& faults)
        : w_(w), r_(r), picks_(std::uint32_t(r.between(0, 1 << 30))), dialogs_(dialogs), faults_(faults)
    {
        orders_.kind = "order";
        orders_.fieldNames = kOrderFieldNames;
        orders_.load(GlobalModule::orders, int(Order::Field::orderNumber));
        products_.kind = "product";
        products_.fieldNames = kProductFieldNames;
        products_.load(GlobalModule::products, int(Product::Field::ItemNumber));
        expenses_.kind = "expense";
        expenses_.fieldNames = kExpenseFieldNames;
        expenses_.load(GlobalModule::expenses, int(Expense::Field::ExpenseNotes));
        for (const std::string& t : GlobalModule::expenseTypes)
            expectedTypes_.push_back(t);
    }

    void checkViews(const QString& when);
    void edit();
    void saveAndCompare();
    // Messages shown that no step asked for.
    void checkMessages();
    QString editsText() const { return edits_.join(QStringLiteral("; ")); }

private:
    // ---- Reading the views ----
    ReportFigures report(const QString& year);
    // The figure after "label: $" in a totals text.
    std::optional<long long> totalsFigure(const QString& text, const QString& label);
    QString expenseTotalsText() { return control<QLabel>(w_, "TotalExpensesText")->text(); }
    QString incomeTotalsText() { return control<QLabel>(w_, "TotalIncomeText")->text(); }
    std::vector<int> boldRows();
    // The rows Find Expense hits for type index j (1 .. count).
    std::optional<std::vector<int>> findExpensesOfType(int j);

    void checkExpenseTotals(const QString& year, const ReportFigures& report);
    void checkIncomeTotals(const QString& year, const ReportFigures& report);
    void checkGraph(const QString& year, const ReportFigures& report);
    void checkFindAndBold();
    // Two views' figures a and b of one sum agree: to the cent, or within a
    // cent where the sum lies on half a cent. what names them, with {a} and
    // {b} where the figures go.
    void agree(long long a, long long b, const ExactSum& sum, const QString& what);
    void fault(const QString& what) { faults_ << when_ + QStringLiteral(": ") + what; }

    // ---- Edits ----
    void typeAmountKeystrokes();
    void typeOrderAmountKeystrokes();
    void editExpenseTypes();
    void renameProduct();
    void makeProduct();
    void makeExpense();
    void makeOrder();
    void deleteRecord(int tab, const char* listName, const char* buttonName);

    void showTab(int tab) { guitest::tabPanel(w_)->setValue(tab); }
    platform::ListBox* list(const char* name) { return control<platform::ListBox>(w_, name); }
    platform::EditField* field(const char* name) { return control<platform::EditField>(w_, name); }
    void retype(platform::EditField* f, const QString& text);
    void leaveFor(QWidget* next) { next->setFocus(Qt::MouseFocusReason); }
    // The rows of the expenses (orders) list whose record passes.
    template <typename Pred>
    std::vector<int> expenseRows(Pred pass) const;
    template <typename Pred>
    std::vector<int> orderRows(Pred pass) const;
    std::string expenseKey(int row) const { return std::string(GlobalModule::expenses.at(row + 1)->ExpenseNotes()); }
    // The expense in a row, for the messages: "expense N4", or a new one.
    QString expenseName(int row) const
    {
        const std::string key = expenseKey(row);
        return key.empty() ? QStringLiteral("the new expense in row %1").arg(row)
                           : QStringLiteral("expense ") + toQString(key);
    }

    MainWindow* w_;
    Random& r_;       // the edits
    Random picks_;    // which record of a kind a check selects
    platform::ScriptedDialogs& dialogs_;
    QStringList& faults_;
    QString when_;
    QStringList edits_;   // what the edits did, for the messages
    ExpectedRecords orders_, products_, expenses_;
    std::vector<std::string> expectedTypes_;
};

void Session::retype(platform::EditField* f, const QString& text)
{
    f->setFocus(Qt::MouseFocusReason);
    f->selectAll();
    QTest::keyClicks(f, text);
}

template <typename Pred>
std::vector<int> Session::expenseRows(Pred pass) const
{
    std::vector<int> rows;
    for (int i = 1; i <= GlobalModule::expenses.count(); ++i)
        if (pass(*GlobalModule::expenses.at(i)))
            rows.push_back(i - 1);
    return rows;
}

template <typename Pred>
std::vector<int> Session::orderRows(Pred pass) const
{
    std::vector<int> rows;
    for (int i = 1; i <= GlobalModule::orders.count(); ++i)
        if (pass(*GlobalModule::orders.at(i)))
            rows.push_back(i - 1);
    return rows;
}

void Session::agree(long long a, long long b, const ExactSum& sum, const QString& what)
{
    if (a == b || (sum.onHalfCent() && std::llabs(a - b) == 1))
        return;
    fault(QString(what).replace(QStringLiteral("{a}"), money(a)).replace(QStringLiteral("{b}"), money(b)));
}

std::optional<long long> Session::totalsFigure(const QString& text, const QString& label)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(label + QStringLiteral(": $")))
            return cents(line.mid(label.size() + 3));
    return std::nullopt;
}

ReportFigures Session::report(const QString& year)
{
    // The years are set while another tab is in front, and the report is
    // built once, when its tab comes to the front.
    showTab(kExpensesTab);
    field("ReportStartingYearEditField")->setText(year);
    field("ReportEndingYearEditField")->setText(year);
    showTab(kReportTab);
    const QString text = control<QPlainTextEdit>(w_, "ReportText")->toPlainText();
    const int products = GlobalModule::products.count();
    const int types = GlobalModule::expenseTypes.count();
    ReportFigures f;
    f.typeLines.assign(std::size_t(types), 0);
    if (text == QStringLiteral("No reported income or expenses for ") + year + QLatin1Char('.'))
        return f;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.size() != 13 + products + types) {
        fault(QStringLiteral("the report for %1 has %2 lines, not %3: %4")
                  .arg(year).arg(lines.size()).arg(13 + products + types).arg(oneLine(text)));
        return f;
    }
    // An item line: the label, blanks, the amount.
    auto amount = [&](int line, const QString& label) -> long long {
        const QString& l = lines.at(line);
        const std::optional<long long> c = l.startsWith(label) ? cents(l.mid(label.size()).trimmed()) : std::nullopt;
        if (!c)
            fault(QStringLiteral("report line %1 is \"%2\", not an amount for \"%3\"").arg(line).arg(l, label));
        return c.value_or(0);
    };
    f.totalIncome = amount(4 + products, QStringLiteral("Total Income for ") + year + QLatin1Char(':'));
    for (int j = 1; j <= types; ++j)
        f.typeLines[std::size_t(j - 1)] = amount(8 + products + j, toQString(GlobalModule::expenseTypes.at(j)));
    f.totalExpenses = amount(10 + products + types, QStringLiteral("Total Expenses for ") + year + QLatin1Char(':'));
    return f;
}

// The report's Total Expenses and type lines for the year, against the
// Expenses tab's "for Year" totals with an expense of that year (and type)
// selected.
void Session::checkExpenseTotals(const QString& year, const ReportFigures& report)
{
    const std::string y = toBytes(year);
    const std::vector<int> ofYear = expenseRows([&](const Expense& e) { return e.ExpenseYear() == y; });
    if (ofYear.empty())
        return;
    showTab(kExpensesTab);
    auto* expenses = list("ExpensesListBox");
    auto* popup = control<platform::PopupMenu>(w_, "ExpenseTypePopupMenu");
    ExactSum all;
    for (int row : ofYear)
        all.add(GlobalModule::expenses.at(row + 1)->amountPaid());
    const int chosen = picks_.pick(ofYear);
    clickRow(expenses, chosen);
    const std::optional<long long> tabYear = totalsFigure(expenseTotalsText(), QStringLiteral("Total Expenses for Year"));
    if (!tabYear)
        fault(QStringLiteral("the Expenses tab shows no total for the year: ") + oneLine(expenseTotalsText()));
    else
        agree(report.totalExpenses, *tabYear, all,
              QStringLiteral("the report's Total Expenses for %1 is {a}, the Expenses tab's for Year {b} (%2 selected)")
                  .arg(year, expenseName(chosen)));

    const OneBasedList<std::string>& types = GlobalModule::expenseTypes;
    for (int j = 1; j <= types.count(); ++j) {
        // A name listed twice (a rename may do that) gets its sum in the first
        // of its lines, and the tab's popup shows that first one.
        bool first = true;
        for (int k = 1; k < j && first; ++k)
            first = typeKey(types.at(k)) != typeKey(types.at(j));
        const std::vector<int> ofType =
            first ? expenseRows([&](const Expense& e) {
                return e.ExpenseYear() == y && typeKey(e.expenseType()) == typeKey(types.at(j));
            })
                  : std::vector<int>{};
        if (ofType.empty())
            continue;
        ExactSum sum;
        for (int row : ofType)
            sum.add(GlobalModule::expenses.at(row + 1)->amountPaid());
        const int row = picks_.pick(ofType);
        clickRow(expenses, row);
        const QString typeName = toQString(types.at(j));
        const QString selected = QStringLiteral("%1 of type \"%2\" selected")
                                     .arg(expenseName(row), toQString(GlobalModule::expenses.at(row + 1)->expenseType()));
        if (popup->listIndex() != j - 1)
            fault(QStringLiteral("the type popup shows \"%1\", not \"%2\", with %3").arg(popup->text(), typeName, selected));
        const std::optional<long long> tabType =
            totalsFigure(expenseTotalsText(), QStringLiteral("Total Expenses of Current Type for Year"));
        if (!tabType) {
            fault(QStringLiteral("the Expenses tab shows no type total: ") + oneLine(expenseTotalsText()));
            continue;
        }
        agree(report.typeLines[std::size_t(j - 1)], *tabType, sum,
              QStringLiteral("the report's line \"%1\" for %2 is {a}, the Expenses tab's of Current Type for Year {b} (%3)")
                  .arg(typeName, year, selected));
    }
}

// The report's Total Income for the year, against the Orders tab's "Total
// Income for" the year with an order of that year selected.
void Session::checkIncomeTotals(const QString& year, const ReportFigures& report)
{
    const std::string y = toBytes(year);
    const std::vector<int> ofYear = orderRows([&](const Order& o) { return o.yearOrdered() == y; });
    if (ofYear.empty())
        return;
    showTab(kOrdersTab);
    ExactSum sum;
    for (int row : ofYear)
        sum.add(GlobalModule::orders.at(row + 1)->amountPaid());
    const int row = picks_.pick(ofYear);
    clickRow(list("OrdersListBox"), row);
    const std::optional<long long> tabYear =
        totalsFigure(incomeTotalsText(), QStringLiteral("  Total Income for ") + year);
    if (!tabYear) {
        fault(QStringLiteral("the Orders tab shows no income for %1: %2").arg(year, oneLine(incomeTotalsText())));
        return;
    }
    agree(report.totalIncome, *tabYear, sum,
          QStringLiteral("the report's Total Income for %1 is {a}, the Orders tab's {b} (order %2 selected)")
              .arg(year, toQString(GlobalModule::orders.at(row + 1)->orderNumber())));
}

// The graph's twelve months of the year, added up, against the report's
// totals; only where every record of the year has a month "01" to "12"
// (other month texts are in no month of the graph, by design). The sums are
// those the Graph tab draws for the year in its field; the field is set
// while the tab is not in front, so nothing is drawn here.
void Session::checkGraph(const QString& year, const ReportFigures& report)
{
    const std::string y = toBytes(year);
    auto canonical = [](std::string_view m) {
        return m.size() == 2 && std::isdigit(static_cast<unsigned char>(m[0])) && std::isdigit(static_cast<unsigned char>(m[1]))
               && m >= "01" && m <= "12";
    };
    auto* yearField = field("GraphYearEditField");
    yearField->setText(year);
    const reports::MonthlySums sums =
        reports::graphSeries(GlobalModule::orders, GlobalModule::expenses, reports::graphYear(yearField->text()));
    struct Side {
        const char* name;
        const std::array<double, 12>& months;
        long long reported;
        bool canonical = true;
        ExactSum sum;
    };
    Side expenses{"expense", sums.expenses, report.totalExpenses, true, {}};
    Side income{"income", sums.income, report.totalIncome, true, {}};
    for (const ExpensePtr& e : GlobalModule::expenses)
        if (e->ExpenseYear() == y) {
            expenses.canonical = expenses.canonical && canonical(e->ExpenseMonth());
            expenses.sum.add(e->amountPaid());
        }
    for (const OrderPtr& o : GlobalModule::orders)
        if (o->yearOrdered() == y) {
            income.canonical = income.canonical && canonical(o->monthOrdered());
            income.sum.add(o->amountPaid());
        }
    for (Side* side : {&expenses, &income}) {
        if (!side->canonical)
            continue;
        double total = 0;
        for (double m : side->months)
            total += m;
        agree(side->reported, std::llround(total * 100), side->sum,
              QStringLiteral("the graph's %1 months of %2 add up to {b}, the report's total is {a}")
                  .arg(QString::fromLatin1(side->name), year));
    }
}

std::vector<int> Session::boldRows()
{
    auto* expenses = list("ExpensesListBox");
    std::vector<int> rows;
    for (int r = 0; r < expenses->rowCount(); ++r) {
        if (expenses->cellBold(r, 0) != expenses->cellBold(r, 1))
            fault(QStringLiteral("row %1 is bold in one column only").arg(r));
        if (expenses->cellBold(r, 0))
            rows.push_back(r);
    }
    return rows;
}

std::optional<std::vector<int>> Session::findExpensesOfType(int j)
{
    const qsizetype before = dialogs_.messages().size();
    platform::MenuBar::instance().dispatch(QStringLiteral("EditFind"));
    FindExpenseWindow* find = FindExpenseWindow::existing();
    if (!find) {
        fault(QStringLiteral("Edit > Find on the Expenses tab shows no Find Expense window"));
        return std::nullopt;
    }
    // Row 0 is "Unspecified"; row j is type j.
    auto* popup = control<platform::PopupMenu>(find, "ExpenseTypePopupMenu");
    popup->setListIndex(j);
    find->Timer1_Action();   // as the window's timer does every 80 ms
    QTest::mouseClick(control<QPushButton>(find, "SearchButton"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList messages = dialogs_.messages();
    if (messages.size() > before && messages.constLast() == QStringLiteral("Sorry, but no results were found.")) {
        return std::vector<int>{};
    }
    if (w_->findResults().itemsFound.count() == 0)   // a single hit is only selected
        return std::vector<int>{list("ExpensesListBox")->listIndex()};
    std::vector<int> rows;
    for (const std::string& key : w_->findResults().itemsFound)
        rows.push_back(std::stoi(key) - 1);
    return rows;
}

QString rowsText(const std::vector<int>& rows)
{
    QStringList s;
    for (int r : rows)
        s << QString::number(r);
    return QLatin1Char('{') + s.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Find Expense by a type hits exactly the rows shown in bold while an
// expense of that type is selected.
void Session::checkFindAndBold()
{
    const OneBasedList<std::string>& types = GlobalModule::expenseTypes;
    for (int j = 1; j <= types.count(); ++j) {
        const std::vector<int> ofType =
            expenseRows([&](const Expense& e) { return typeKey(e.expenseType()) == typeKey(types.at(j)); });
        if (ofType.empty())
            continue;
        showTab(kExpensesTab);
        const int row = picks_.pick(ofType);
        clickRow(list("ExpensesListBox"), row);
        const std::vector<int> bold = boldRows();
        const std::optional<std::vector<int>> hits = findExpensesOfType(j);
        if (hits && *hits != bold)
            fault(QStringLiteral("Find Expense by type \"%1\" hits rows %2, the rows in bold with %3 of type \"%4\" "
                                 "selected are %5")
                      .arg(toQString(types.at(j)), rowsText(*hits), expenseName(row),
                           toQString(GlobalModule::expenses.at(row + 1)->expenseType()), rowsText(bold)));
    }
}

void Session::checkViews(const QString& when)
{
    when_ = when;
    std::set<std::string> years;
    for (const ExpensePtr& e : GlobalModule::expenses)
        years.insert(std::string(e->ExpenseYear()));
    for (const OrderPtr& o : GlobalModule::orders)
        years.insert(std::string(o->yearOrdered()));
    for (const std::string& y : years) {
        const QString year = toQString(y);
        const ReportFigures figures = report(year);
        checkExpenseTotals(year, figures);
        checkIncomeTotals(year, figures);
        checkGraph(year, figures);
    }
    checkFindAndBold();
}

void Session::checkMessages()
{
    const QStringList messages = dialogs_.messages();
    int expected = 0;
    for (const QString& m : messages)
        if (m == QStringLiteral("Sorry, but no results were found."))
            ++expected;
    if (messages.size() != expected)
        fault(QStringLiteral("messages shown: ") + messages.join(QStringLiteral(" / ")));
}

// ---- Edits ----

// The lines in which a totals text shown differs from a fresh pass's.
QString differingLines(const QString& shown, const QString& fresh)
{
    const QStringList a = shown.split(QLatin1Char('\n')), b = fresh.split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            out << QStringLiteral("\"%1\", a fresh pass \"%2\"").arg(a.value(i), b.value(i));
    return out.join(QStringLiteral("; "));
}

// Types an amount into the selected expense's amount field, a key at a
// time; after each key, and after leaving the field, the totals shown are
// those of a fresh pass over the expenses.
void Session::typeAmountKeystrokes()
{
    showTab(kExpensesTab);
    auto* expenses = list("ExpensesListBox");
    if (expenses->rowCount() == 0)
        return;
    if (expenses->listIndex() < 0 || r_.chance(80))
        clickRow(expenses, r_.between(0, expenses->rowCount() - 1));
    const int row = expenses->listIndex();
    const std::string key = expenseKey(row);
    const QString name = expenseName(row);
    auto* page = guitest::page<ExpensesPage>(w_);
    auto* amount = field("ExpenseAmtPaidEditField");
    auto checkFresh = [&](const QString& after) {
        const QString shown = expenseTotalsText();
        page->updateTotalExpensesText();
        if (shown != expenseTotalsText())
            fault(QStringLiteral("after %1 in the amount of %2 the totals read %3")
                      .arg(after, name, differingLines(shown, expenseTotalsText())));
    };
    amount->setFocus(Qt::MouseFocusReason);
    amount->selectAll();
    // Amounts of three decimals are where sums kept from keystroke to
    // keystroke drift from a fresh count.
    QString typed = toQString(amountText(r_, 50));
    if (r_.chance(30)) {
        typed += QStringLiteral("\b\b");
        typed += QString::number(r_.between(0, 99));
    }
    QString sofar;
    for (QChar c : typed) {
        if (c == QLatin1Char('\b')) {
            QTest::keyClick(amount, Qt::Key_Backspace);
            sofar += QStringLiteral("<Backspace>");
        } else {
            QTest::keyClicks(amount, QString(c));
            sofar += c;
        }
        checkFresh(QStringLiteral("typing \"%1\"").arg(sofar));
    }
    leaveFor(field("ExpenseItemPurchasedEditField"));
    checkFresh(QStringLiteral("typing \"%1\" and leaving the field").arg(sofar));
    expenses_.anything(key, int(Expense::Field::amountPaid));
    edits_ << QStringLiteral("\"%1\" typed as the amount of %2").arg(sofar, name);
}

// The same in the order editor; the income totals follow each key.
void Session::typeOrderAmountKeystrokes()
{
    showTab(kOrdersTab);
    auto* orders = list("OrdersListBox");
    if (orders->rowCount() == 0)
        return;
    const int row = r_.between(0, orders->rowCount() - 1);
    clickRow(orders, row);
    const std::string key(GlobalModule::orders.at(row + 1)->orderNumber());
    auto* page = guitest::page<OrdersPage>(w_);
    auto* amount = field("AmountPaidEditField");
    auto checkFresh = [&](const QString& after) {
        const QString shown = incomeTotalsText();
        page->updateTotalIncomeText();
        if (shown != incomeTotalsText())
            fault(QStringLiteral("after %1 in the amount of order %2 the totals read %3")
                      .arg(after, toQString(key), differingLines(shown, incomeTotalsText())));
    };
    amount->setFocus(Qt::MouseFocusReason);
    amount->selectAll();
    QString sofar;
    for (QChar c : toQString(amountText(r_))) {
        QTest::keyClicks(amount, QString(c));
        sofar += c;
        checkFresh(QStringLiteral("typing \"%1\"").arg(sofar));
    }
    leaveFor(field("NotesEditField"));
    checkFresh(QStringLiteral("typing \"%1\" and leaving the field").arg(sofar));
    orders_.anything(key, int(Order::Field::amountPaid));
    edits_ << QStringLiteral("\"%1\" typed as the amount of order %2").arg(sofar, toQString(key));
}

// One to three changes in the expense type editor, then "Done". What the
// expenses' types must be afterwards is worked out beside it: a rename
// carries the row's new name into the expenses of its old name when the
// edit ends; "-" while a name is being typed first ends that edit on its own
// row; at "Done" the expenses of a type no longer listed get the first type.
void Session::editExpenseTypes()
{
    showTab(kExpensesTab);
    QTest::mouseClick(control<QPushButton>(w_, "PushButton3"), Qt::LeftButton);
    ExpenseTypeEditingWindow* sheet = ExpenseTypeEditingWindow::existing();
    if (!sheet || !QTest::qWaitForWindowExposed(sheet)) {
        fault(QStringLiteral("\"Edit Expense Types...\" shows no sheet"));
        return;
    }
    ExpenseTypeListBox* rows = sheet->ListBox1;
    std::vector<std::string> model = expectedTypes_;
    QStringList done;

    auto centre = [rows](int row) { return rows->visualRect(rows->model()->index(row, 0)).center(); };
    auto carry = [this](const std::string& from, const std::string& to) {
        if (from == to)
            return;
        for (auto& [key, image] : expenses_.expected) {
            std::optional<std::string>& type = image[std::size_t(Expense::Field::expenseType)];
            if (type && typeKey(*type) == typeKey(from))
                type = to;
        }
    };
    // The name a row keeps when its edit ends: the typed name without the
    // blanks at its ends, or the name it had when nothing else is left.
    auto endedName = [](const std::string& typed, const std::string& previous) {
        const auto first = typed.find_first_not_of(' ');
        return first == std::string::npos ? previous : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    };
    // The open in-place editor: the visible one (an editor that was closed
    // may still wait for its deletion).
    auto openEditor = [rows]() -> QLineEdit* {
        if (!rows->isEditing())
            return nullptr;
        for (QLineEdit* editor : rows->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    };
    // Types a name into the editor that a double-click or "+" opened; the
    // edit stays open.
    auto beginEdit = [&](const std::string& typed) -> bool {
        QLineEdit* editor = openEditor();
        if (!editor) {
            fault(QStringLiteral("the type editor opened no in-place editor"));
            return false;
        }
        editor->selectAll();
        QTest::keyClicks(editor, toQString(typed));
        return true;
    };
    auto endWithReturn = [&] {
        if (QLineEdit* editor = openEditor())
            QTest::keyClick(editor, Qt::Key_Return);
        if (!QTest::qWaitFor([rows] { return !rows->isEditing(); }, 1000))
            fault(QStringLiteral("Return did not end the type editor's in-place edit"));
    };

    const int changes = r_.between(1, 3);
    for (int c = 0; c < changes; ++c) {
        const int n = int(model.size());
        const int row = r_.between(0, n - 1);
        const std::string typed = r_.chance(10) ? std::string("   ") : r_.pick(kTypedTypeNames);
        int op = r_.between(0, 3);
        if (n < 2 && (op == 1 || op == 2))
            op = 0;
        if (op == 3) {   // "+", a name, Return
            QTest::mouseClick(sheet->PlusButton, Qt::LeftButton);
            if (!beginEdit(typed))
                break;
            endWithReturn();
            model.push_back(endedName(typed, "Untitled Expense"));
            done << QStringLiteral("\"+\" and \"%1\"").arg(toQString(typed));
            continue;
        }
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, centre(row));
        if (op == 1) {   // select a row, "-"
            QTest::mouseClick(sheet->MinusButton, Qt::LeftButton);
            done << QStringLiteral("\"-\" on \"%1\"").arg(toQString(model[std::size_t(row)]));
            model.erase(model.begin() + row);
            continue;
        }
        QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, centre(row));
        if (!beginEdit(typed))
            break;
        const std::string to = endedName(typed, model[std::size_t(row)]);
        carry(model[std::size_t(row)], to);
        if (op == 0) {   // rename, Return
            endWithReturn();
            done << QStringLiteral("\"%1\" renamed \"%2\"").arg(toQString(model[std::size_t(row)]), toQString(typed));
            model[std::size_t(row)] = to;
        } else {   // rename, and "-" while the name is still being typed
            QTest::mouseClick(sheet->MinusButton, Qt::LeftButton);
            if (!QTest::qWaitFor([rows] { return !rows->isEditing(); }, 1000))
                fault(QStringLiteral("\"-\" left the type editor's in-place edit open"));
            done << QStringLiteral("\"%1\" renamed \"%2\" and \"-\" before the edit ended")
                        .arg(toQString(model[std::size_t(row)]), toQString(typed));
            model.erase(model.begin() + row);
        }
    }
    QTest::mouseClick(sheet->DoneButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ExpenseTypeEditingWindow::existing()) {
        // Closed here, so that the edits after it reach the main window.
        fault(QStringLiteral("\"Done\" left the type editor open"));
        delete ExpenseTypeEditingWindow::existing();
    }
    // "Done": a type no longer listed gives way to the first.
    for (auto& [key, image] : expenses_.expected) {
        std::optional<std::string>& type = image[std::size_t(Expense::Field::expenseType)];
        const bool listed = !type || std::any_of(model.begin(), model.end(), [&](const std::string& t) {
            return typeKey(t) == typeKey(*type);
        });
        if (!listed)
            type = model.front();
    }
    expectedTypes_ = model;
    edits_ << QStringLiteral("type editor: ") + done.join(QStringLiteral(", "));
}

// A product renamed in its name field: on leaving the field, the orders of
// its old name get the new one. An empty old name names no order.
void Session::renameProduct()
{
    showTab(kProductsTab);
    auto* products = list("ProductsListBox");
    if (products->rowCount() == 0)
        return;
    const int row = r_.between(0, products->rowCount() - 1);
    clickRow(products, row);
    const Product& product = *GlobalModule::products.at(row + 1);
    const std::string key(product.ItemNumber());
    const std::string old(product.productName());
    const std::string typed = r_.pick(kTypedProductNames);
    retype(field("ProductNameEditField"), toQString(typed));
    leaveFor(field("ProductDescriptionEditField"));
    if (products_.has(key))
        products_.expected[key][std::size_t(Product::Field::productName)] = typed;
    // A name left as it was (the same bytes) is no rename.
    if (!old.empty() && old != typed)
        for (auto& [orderKey, image] : orders_.expected) {
            std::optional<std::string>& name = image[std::size_t(Order::Field::nameOfProjectOrdered)];
            if (name && sameText(*name, old))
                name = typed;
        }
    edits_ << QStringLiteral("product %1 \"%2\" renamed \"%3\"").arg(toQString(key), toQString(old), toQString(typed));
}

// "New Product", then a name typed into its name field and the field left.
void Session::makeProduct()
{
    showTab(kProductsTab);
    QTest::mouseClick(control<QPushButton>(w_, "NewProductButton"), Qt::LeftButton);
    const std::string typed = r_.pick(kTypedProductNames);
    retype(field("ProductNameEditField"), toQString(typed));
    leaveFor(field("ProductDescriptionEditField"));
    ++products_.made;
    edits_ << QStringLiteral("new product \"%1\"").arg(toQString(typed));
}

// "New Expense", and now and then an amount typed into it.
void Session::makeExpense()
{
    showTab(kExpensesTab);
    QTest::mouseClick(control<QPushButton>(w_, "NewExpenseButton"), Qt::LeftButton);
    ++expenses_.made;
    edits_ << QStringLiteral("new expense");
    if (r_.chance(50))
        typeAmountKeystrokes();
}

void Session::makeOrder()
{
    showTab(kOrdersTab);
    QTest::mouseClick(control<QPushButton>(w_, "NewOrderButton"), Qt::LeftButton);
    ++orders_.made;
    edits_ << QStringLiteral("new order");
}

void Session::deleteRecord(int tab, const char* listName, const char* buttonName)
{
    showTab(tab);
    auto* records = list(listName);
    if (records->rowCount() < 2)
        return;
    const int row = r_.between(0, records->rowCount() - 1);
    clickRow(records, row);
    std::string key;
    ExpectedRecords* expected = nullptr;
    if (tab == kOrdersTab) {
        key = GlobalModule::orders.at(row + 1)->orderNumber();
        expected = &orders_;
    } else if (tab == kExpensesTab) {
        key = expenseKey(row);
        expected = &expenses_;
    } else {
        key = GlobalModule::products.at(row + 1)->ItemNumber();
        expected = &products_;
    }
    dialogs_.answer(QStringLiteral("OK"));
    QTest::mouseClick(control<QPushButton>(w_, buttonName), Qt::LeftButton);
    expected->remove(key);
    edits_ << QStringLiteral("%1 %2 deleted").arg(QString::fromLatin1(expected->kind), toQString(key));
}

// The edits: every kind at least once (an expense amount twice), a few more
// drawn at random, all in a random order.
void Session::edit()
{
    when_ = QStringLiteral("while editing");
    enum Edit { ExpenseAmount, OrderAmount, ExpenseTypes, ProductName, NewProduct, NewRecord, Delete, kEdits };
    std::vector<int> edits = {ExpenseAmount, ExpenseAmount, OrderAmount, ExpenseTypes, ProductName, NewProduct,
                              NewRecord,     Delete};
    for (int extra = r_.between(0, 2); extra > 0; --extra)
        edits.push_back(r_.between(0, kEdits - 1));
    for (int i = int(edits.size()) - 1; i > 0; --i)
        std::swap(edits[std::size_t(i)], edits[std::size_t(r_.between(0, i))]);
    for (int e : edits) {
        // Focus changes reach only the active window; a sheet or a question
        // that closed may have left none active.
        w_->activateWindow();
        if (!QTest::qWaitForWindowActive(w_))
            fault(QStringLiteral("the main window cannot be made the active window"));
        switch (e) {
        case ExpenseAmount: typeAmountKeystrokes(); break;
        case OrderAmount: typeOrderAmountKeystrokes(); break;
        case ExpenseTypes: editExpenseTypes(); break;
        case ProductName: renameProduct(); break;
        case NewProduct: makeProduct(); break;
        case NewRecord: r_.chance(50) ? makeExpense() : makeOrder(); break;
        default:
            switch (r_.between(0, 2)) {
            case 0: deleteRecord(kExpensesTab, "ExpensesListBox", "DeleteExpenseButton"); break;
            case 1: deleteRecord(kOrdersTab, "OrdersListBox", "DeleteOrderButton"); break;
            default: deleteRecord(kProductsTab, "ProductsListBox", "DeleteProductButton"); break;
            }
        }
    }
}

// File > Save, then the saved file against the loaded company and the edits.
void Session::saveAndCompare()
{
    when_ = QStringLiteral("after saving (edits: %1)").arg(edits_.join(QStringLiteral("; ")));
    platform::MenuBar::instance().dispatch(QStringLiteral("FileSave"));
    QFile file(GlobalModule::databaseFile);
    QString error;
    std::optional<CompanyFile::Company> saved;
    if (file.open(QIODevice::ReadOnly))
        saved = CompanyFile::readCompany(file, &error);
    if (!saved) {
        fault(QStringLiteral("the saved file cannot be read: ") + error);
        return;
    }
    QStringList differences;
    orders_.compare(saved->orders, int(Order::Field::orderNumber), differences);
    products_.compare(saved->products, int(Product::Field::ItemNumber), differences);
    expenses_.compare(saved->expenses, int(Expense::Field::ExpenseNotes), differences);
    QStringList types, wanted;
    for (const std::string& t : saved->expenseTypes)
        types << toQString(t);
    for (const std::string& t : expectedTypes_)
        wanted << toQString(t);
    if (types != wanted)
        differences << QStringLiteral("the saved type list is \"%1\", expected \"%2\"")
                           .arg(types.join(QStringLiteral("|")), wanted.join(QStringLiteral("|")));
    for (const QString& d : differences)
        fault(d);
}


// ---------------------------------------------------------------------------
// One amount text through every view

// Money text of two decimals with commas between the thousands.
QString grouped(QString plain)
{
    const bool negative = plain.startsWith(QLatin1Char('-'));
    if (negative)
        plain.remove(0, 1);
    for (qsizetype k = plain.indexOf(QLatin1Char('.')) - 3; k > 0; k -= 3)
        plain.insert(k, QLatin1Char(','));
    return negative ? QLatin1Char('-') + plain : plain;
}

// The report's form of money text: no whole digit for a whole part of 0.
QString reportForm(const QString& plain)
{
    if (plain.startsWith(QLatin1String("0.")))
        return plain.mid(1);
    if (plain.startsWith(QLatin1String("-0.")))
        return QLatin1Char('-') + plain.mid(2);
    return plain;
}

// The line of a multi-line text that begins with label (blanks before it
// ignored); empty when there is none.
QString lineOf(const QString& text, const QString& label)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    for (const QString& line : text.split(lineEnd))
        if (line.trimmed().startsWith(label))
            return line.trimmed();
    return {};
}

// A field emptied and typed into as the user does, then left for next.
void typeAndLeave(platform::EditField* field, const QString& text, QWidget* next)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    next->setFocus(Qt::MouseFocusReason);
}

ExpensePtr makeExpense(const std::string& month, const std::string& day, const std::string& type,
                       const std::string& amount)
{
    auto e = std::make_shared<Expense>();
    e->setExpenseItemPurchased("Item " + month + day);
    e->setExpenseYear("2026");
    e->setExpenseMonth(month);
    e->setExpenseDay(day);
    e->setExpenseType(type);
    e->setAmountPaid(amount);
    return e;
}

OrderPtr makeOrder(const std::string& month, const std::string& day, const std::string& product,
                   const std::string& amount)
{
    auto o = std::make_shared<Order>();
    o->setOrderNumber(month + day);
    o->setYearOrdered("2026");
    o->setMonthOrdered(month);
    o->setDayOrdered(day);
    o->setQuantity("1");
    o->setNameOfProjectOrdered(product);
    o->setAmountPaid(amount);
    return o;
}

ProductPtr makeProduct(const std::string& name, const std::string& price)
{
    auto p = std::make_shared<Product>();
    p->setItemNumber(name);
    p->setProductName(name);
    p->setPrice(price);
    p->setShipping("0.00");
    p->setDiscontinued("False");
    return p;
}

// A company of the product "Widget" (price 1.00) and the expense types
// "Rent" and "Supplies", for records to be added.
CompanyFile::Company widgetRentAndSupplies()
{
    CompanyFile::Company c;
    c.products.append(makeProduct("Widget", "1.00"));
    c.expenseTypes.append("Rent");
    c.expenseTypes.append("Supplies");
    return c;
}

// The Report tab's text for the year 2026, set while another tab is in front.
QString reportOf2026(MainWindow* w)
{
    guitest::tabPanel(w)->setValue(kExpensesTab);
    control<platform::EditField>(w, "ReportStartingYearEditField")->setText(QStringLiteral("2026"));
    control<platform::EditField>(w, "ReportEndingYearEditField")->setText(QStringLiteral("2026"));
    guitest::tabPanel(w)->setValue(kReportTab);
    return control<QPlainTextEdit>(w, "ReportText")->toPlainText();
}

} // namespace

class TestViewsAgree : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { guitest::initOnce(); }
    void init() { guitest::resetAll(); }
    void cleanup() { guitest::resetAll(); }

    void viewsAgree_data();
    void viewsAgree();
    void oneReadingOfAnAmount_data();
    void oneReadingOfAnAmount();
    void savedWhileTypingAnAmount_data();
    void savedWhileTypingAnAmount();
    void totalsTooLargeToShow();

private:
    QTemporaryDir dir_;
};

void TestViewsAgree::viewsAgree_data()
{
    QTest::addColumn<int>("company");
    for (int k = 0; k < kCompanies; ++k)
        QTest::addRow("company %d", k) << k;
}

void TestViewsAgree::viewsAgree()
{
    QFETCH(int, company);
    Random r(kSeed + std::uint32_t(company));
    const CompanyFile::Company generated = makeCompany(r);
    platform::ScriptedDialogs dialogs;
    MainWindow* w = guitest::openCompany(dir_, generated);
    QVERIFY(w);

    QStringList faults;
    Session session(w, r, dialogs, faults);
    session.checkViews(QStringLiteral("as loaded"));
    session.edit();
    session.checkViews(QStringLiteral("after the edits"));
    session.saveAndCompare();
    session.checkMessages();

    // Every disagreement on a line of its own, then the failure with the first.
    const QString where = QStringLiteral("seed %1, company %2").arg(kSeed).arg(company);
    for (const QString& f : faults)
        qInfo().noquote() << where + QStringLiteral(", ") + f;
    if (!faults.isEmpty())
        qInfo().noquote() << where + QStringLiteral(", the edits: ") + session.editsText();
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 disagreements, the first: %2, %3")
                                              .arg(faults.size())
                                              .arg(where, faults.value(0))));
}

// One amount text, read by every view: the income and expense totals, the
// report and the graph as the text was loaded; clicking into the amount
// field and out again, which changes no total; and the text typed afresh
// into each editor's field that reads an amount (order amount, quantity
// re-pricing, product price and shipping, expense amount) and the field
// left. Every view reads the same number.
void TestViewsAgree::oneReadingOfAnAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");   // as every view reads the text
    QTest::addColumn<QString>("money");   // its money text, two decimals and no commas
    QTest::newRow("thousands comma") << "1,000.00" << 1000.0 << "1000.00";
    QTest::newRow("comma between any two digits") << "12,5" << 125.0 << "125.00";
    QTest::newRow("blank first") << " 7" << 7.0 << "7.00";
    QTest::newRow("plus sign") << "+3" << 3.0 << "3.00";
    QTest::newRow("exponent") << "1e3" << 1000.0 << "1000.00";
    QTest::newRow("empty") << "" << 0.0 << "0.00";
    QTest::newRow("no number") << "abc" << 0.0 << "0.00";
    QTest::newRow("minus zero") << "-0" << 0.0 << "0.00";
    QTest::newRow("17 digits") << "99999999999999.995" << 99999999999999.995 << "100000000000000.00";
}

void TestViewsAgree::oneReadingOfAnAmount()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(QString, money);
    const std::string bytes = toBytes(text);
    // January holds the text in an order (of "Widget", price 1.00) and an
    // expense (of "Rent"); February an order of "Priced", whose price is the
    // text, and an expense of 1.00, so that the report is never empty.
    CompanyFile::Company c = widgetRentAndSupplies();
    c.products.append(makeProduct("Priced", bytes));
    c.orders.append(makeOrder("01", "05", "Widget", bytes));
    c.orders.append(makeOrder("02", "05", "Priced", "0.00"));
    c.expenses.append(makeExpense("01", "05", "Rent", bytes));
    c.expenses.append(makeExpense("02", "05", "Supplies", "1.00"));
    platform::ScriptedDialogs dialogs;
    MainWindow* w = guitest::openCompany(dir_, c);
    QVERIFY(w);
    auto field = [w](const char* name) { return control<platform::EditField>(w, name); };
    auto label = [w](const char* name) { return control<QLabel>(w, name)->text(); };
    const QString incomeLine = QStringLiteral("Total Income for January 2026: $") + grouped(money);
    const QString expenseLine = QStringLiteral("Total Expenses for Month: $") + grouped(money);

    // The graph's January, as loaded.
    const reports::MonthlySums sums = reports::graphSeries(GlobalModule::orders, GlobalModule::expenses, 2026);
    QVERIFY2(sums.income[0] == number, qPrintable(QString::number(sums.income[0], 'g', 17)));
    QVERIFY2(sums.expenses[0] == number, qPrintable(QString::number(sums.expenses[0], 'g', 17)));

    // The report, as loaded.
    const QString report = reportOf2026(w);
    QCOMPARE(lineOf(report, QStringLiteral("Widget")).section(QLatin1Char(' '), -1), reportForm(money));
    QCOMPARE(lineOf(report, QStringLiteral("Total Income for 2026:")).section(QLatin1Char(' '), -1),
             reportForm(money));
    QCOMPARE(lineOf(report, QStringLiteral("Rent")).section(QLatin1Char(' '), -1), reportForm(money));

    // The income totals, as loaded, then with the amount field clicked into
    // and left: the field becomes money text and the totals stay.
    guitest::tabPanel(w)->setValue(kOrdersTab);
    clickRow(guitest::ordersList(w), 0);
    QCOMPARE(lineOf(label("TotalIncomeText"), QStringLiteral("Total Income for January")), incomeLine);
    field("AmountPaidEditField")->setFocus(Qt::MouseFocusReason);
    field("NotesEditField")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(field("AmountPaidEditField")->text(), money);
    QCOMPARE(lineOf(label("TotalIncomeText"), QStringLiteral("Total Income for January")), incomeLine);

    // The same for the expense totals (an empty amount field stays empty).
    guitest::tabPanel(w)->setValue(kExpensesTab);
    clickRow(control<platform::ListBox>(w, "ExpensesListBox"), 0);
    QCOMPARE(lineOf(label("TotalExpensesText"), QStringLiteral("Total Expenses for Month")), expenseLine);
    field("ExpenseAmtPaidEditField")->setFocus(Qt::MouseFocusReason);
    field("ExpenseItemPurchasedEditField")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(field("ExpenseAmtPaidEditField")->text(), text.isEmpty() ? QString() : money);
    QCOMPARE(lineOf(label("TotalExpensesText"), QStringLiteral("Total Expenses for Month")), expenseLine);

    // Typed into the expense amount field and left.
    typeAndLeave(field("ExpenseAmtPaidEditField"), text, field("ExpenseItemPurchasedEditField"));
    QCOMPARE(field("ExpenseAmtPaidEditField")->text(), text.isEmpty() ? QString() : money);
    QCOMPARE(toQString(GlobalModule::expenses.at(1)->amountPaid()), text.isEmpty() ? QString() : money);
    QCOMPARE(lineOf(label("TotalExpensesText"), QStringLiteral("Total Expenses for Month")), expenseLine);

    // Typed into the order amount field and left.
    guitest::tabPanel(w)->setValue(kOrdersTab);
    clickRow(guitest::ordersList(w), 0);
    typeAndLeave(field("AmountPaidEditField"), text, field("NotesEditField"));
    QCOMPARE(field("AmountPaidEditField")->text(), money);
    QCOMPARE(toQString(GlobalModule::orders.at(1)->amountPaid()), money);
    QCOMPARE(lineOf(label("TotalIncomeText"), QStringLiteral("Total Income for January")), incomeLine);

    // Quantity re-pricing: the price "Priced" holds, times a quantity of 1;
    // then the text as the quantity of the Widget order (price 1.00), where
    // it fits the quantity field.
    clickRow(guitest::ordersList(w), 1);
    typeAndLeave(field("QuantityEditField"), QStringLiteral("1"), field("NotesEditField"));
    QCOMPARE(field("AmountPaidEditField")->text(), money);
    QCOMPARE(toQString(GlobalModule::orders.at(2)->amountPaid()), money);
    if (const int limit = field("QuantityEditField")->lengthLimit(); limit == 0 || text.size() <= limit) {
        clickRow(guitest::ordersList(w), 0);
        typeAndLeave(field("QuantityEditField"), text, field("NotesEditField"));
        QCOMPARE(field("AmountPaidEditField")->text(), money);
    }

    // Typed into the product price and shipping fields and left.
    guitest::tabPanel(w)->setValue(kProductsTab);
    clickRow(control<platform::ListBox>(w, "ProductsListBox"), 0);
    typeAndLeave(field("ProductPriceEditField"), text, field("ProductDescriptionEditField"));
    QCOMPARE(field("ProductPriceEditField")->text(), money);
    QCOMPARE(toQString(GlobalModule::products.at(1)->price()), money);
    typeAndLeave(field("ProductShippingEditField"), text, field("ProductDescriptionEditField"));
    QCOMPARE(field("ProductShippingEditField")->text(), money);
    QCOMPARE(toQString(GlobalModule::products.at(1)->shipping()), money);
    QCOMPARE(dialogs.messages(), QStringList());
}

// File > Save while the caret is still in the order amount field, then the
// field left and the company saved again: both files read the same number,
// the one the field shows once left. The keystroke keeps the text as typed
// less the commas the reading skips, so a comma that ends the number stays
// in the text and goes on ending it.
void TestViewsAgree::savedWhileTypingAnAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");  // the first file's amount
    QTest::addColumn<double>("number");   // what both files read
    QTest::addColumn<QString>("shown");   // the field once left
    QTest::newRow("comma in the fraction") << "1.5,5" << "1.5,5" << 1.5 << "1.50";
    QTest::newRow("comma first") << ",50" << ",50" << 0.0 << "0.00";
    QTest::newRow("two commas") << "1,,000" << "1,,000" << 1.0 << "1.00";
    QTest::newRow("comma last") << "5," << "5," << 5.0 << "5.00";
    QTest::newRow("comma before the point") << "1,.5" << "1,.5" << 1.0 << "1.00";
    QTest::newRow("thousands then a stray comma") << "1,000,.5" << "1000,.5" << 1000.0 << "1000.00";
    QTest::newRow("thousands comma") << "1,000.00" << "1000.00" << 1000.0 << "1000.00";
    QTest::newRow("comma between any two digits") << "12,5" << "125" << 125.0 << "125.00";
    QTest::newRow("after blanks and a sign") << " -1,234.5" << " -1234.5" << -1234.5 << "-1234.50";
}

void TestViewsAgree::savedWhileTypingAnAmount()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(double, number);
    QFETCH(QString, shown);
    CompanyFile::Company c = widgetRentAndSupplies();
    c.orders.append(makeOrder("01", "05", "Widget", "2.00"));
    platform::ScriptedDialogs dialogs;
    MainWindow* w = guitest::openCompany(dir_, c, kOrdersTab);
    QVERIFY(w);
    clickRow(guitest::ordersList(w), 0);
    auto* amount = control<platform::EditField>(w, "AmountPaidEditField");
    // File > Save as the menu offers it, and the amount the file then holds.
    auto saveAndRead = [](QString& amountSaved) {
        QVERIFY(guitest::itemEnabled("FileSave"));
        platform::MenuBar::instance().item(QStringLiteral("FileSave"))->trigger();
        QFile file(GlobalModule::databaseFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const std::optional<CompanyFile::Company> saved = CompanyFile::readCompany(file, &error);
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(saved->orders.count(), 1);
        amountSaved = toQString(saved->orders.at(1)->amountPaid());
    };

    amount->setFocus(Qt::MouseFocusReason);
    amount->selectAll();
    QTest::keyClick(amount, Qt::Key_Delete);
    QTest::keyClicks(amount, text);
    QString whileTyping;
    saveAndRead(whileTyping);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(amount->hasFocus());
    QCOMPARE(amount->text(), text);

    control<platform::EditField>(w, "NotesEditField")->setFocus(Qt::MouseFocusReason);
    QString afterLeaving;
    saveAndRead(afterLeaving);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(amount->text(), shown);
    QCOMPARE(GlobalModule::textToNumber(amount->text()), number);
    QCOMPARE(GlobalModule::textToNumber(whileTyping), number);
    QCOMPARE(GlobalModule::textToNumber(afterLeaving), number);
    QCOMPARE(whileTyping, stored);
    QCOMPARE(afterLeaving, shown);
    QCOMPARE(dialogs.messages(), QStringList());
}

// Amounts whose sums run past the largest double (1e308 + 1e308): every
// view shows the same words for such a total, never $0.00, inf or nan, and
// the graph says so above its plot.
void TestViewsAgree::totalsTooLargeToShow()
{
    const QString tooLarge = QStringLiteral("too large to show");
    CompanyFile::Company c = widgetRentAndSupplies();
    c.orders.append(makeOrder("03", "01", "Widget", "1e308"));
    c.orders.append(makeOrder("03", "02", "Widget", "1e308"));
    c.orders.append(makeOrder("04", "01", "Widget", "2.50"));
    c.expenses.append(makeExpense("03", "01", "Rent", "1e308"));
    c.expenses.append(makeExpense("03", "02", "Rent", "1e308"));
    c.expenses.append(makeExpense("03", "03", "Rent", "-1e308"));
    c.expenses.append(makeExpense("04", "01", "Supplies", "5.00"));
    platform::ScriptedDialogs dialogs;
    MainWindow* w = guitest::openCompany(dir_, c);
    QVERIFY(w);
    auto field = [w](const char* name) { return control<platform::EditField>(w, name); };
    auto noNumberWords = [](const QString& text) {
        return !text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan"));
    };

    // The Orders tab, with a March and then the April order selected.
    clickRow(guitest::ordersList(w), 0);
    QString income = control<QLabel>(w, "TotalIncomeText")->text();
    QCOMPARE(lineOf(income, QStringLiteral("Total Income:")), QStringLiteral("Total Income: ") + tooLarge);
    QCOMPARE(lineOf(income, QStringLiteral("Total Income for 2026:")),
             QStringLiteral("Total Income for 2026: ") + tooLarge);
    QCOMPARE(lineOf(income, QStringLiteral("Total Income for March")),
             QStringLiteral("Total Income for March 2026: ") + tooLarge);
    clickRow(guitest::ordersList(w), 2);
    income = control<QLabel>(w, "TotalIncomeText")->text();
    QCOMPARE(lineOf(income, QStringLiteral("Total Income for April")), QStringLiteral("Total Income for April 2026: $2.50"));
    QVERIFY2(noNumberWords(income) && !income.contains(QLatin1String("$0.00")), qPrintable(income));

    // The Expenses tab, with a March Rent and then the April expense selected.
    guitest::tabPanel(w)->setValue(kExpensesTab);
    auto* expenses = control<platform::ListBox>(w, "ExpensesListBox");
    clickRow(expenses, 0);
    QString spent = control<QLabel>(w, "TotalExpensesText")->text();
    for (const char* what : {"Total Expenses", "Total Expenses for Year", "Total Expenses for Month",
                             "Total Expenses of Current Type", "Total Expenses of Current Type for Year",
                             "Total Expenses of Current Type for Month"})
        QCOMPARE(lineOf(spent, QLatin1String(what) + QLatin1Char(':')), QLatin1String(what) + QStringLiteral(": ") + tooLarge);
    clickRow(expenses, 3);
    spent = control<QLabel>(w, "TotalExpensesText")->text();
    QCOMPARE(lineOf(spent, QStringLiteral("Total Expenses:")), QStringLiteral("Total Expenses: ") + tooLarge);
    QCOMPARE(lineOf(spent, QStringLiteral("Total Expenses for Month:")), QStringLiteral("Total Expenses for Month: $5.00"));
    QVERIFY2(noNumberWords(spent) && !spent.contains(QLatin1String("$0.00")), qPrintable(spent));

    // The report: the lines of such totals end in the same words, in the
    // amounts' column; the profit of two of them too.
    const QString report = reportOf2026(w);
    for (const char* what : {"Widget", "Total Income for 2026:", "Rent", "Total Expenses for 2026:",
                             "Total Profit for 2026:"}) {
        const QString line = lineOf(report, QLatin1String(what));
        QVERIFY2(line.endsWith(QLatin1Char(' ') + tooLarge) && line.size() == reports::kReportLineWidth,
                 qPrintable(line));
    }
    QVERIFY(lineOf(report, QStringLiteral("Supplies")).endsWith(QLatin1String(" 5.00")));
    QVERIFY2(noNumberWords(report), qPrintable(report));

    // The graph: March's sums are past the largest double; the chart says so
    // above its plot, in the same words, and draws inside its frame.
    guitest::tabPanel(w)->setValue(kExpensesTab);
    field("GraphYearEditField")->setText(QStringLiteral("2026"));
    guitest::tabPanel(w)->setValue(kGraphTab);
    const reports::MonthlySums sums = reports::graphSeries(GlobalModule::orders, GlobalModule::expenses,
                                                           reports::graphYear(field("GraphYearEditField")->text()));
    QVERIFY(!std::isfinite(sums.income[2]) && !std::isfinite(sums.expenses[2]));
    QCOMPARE(sums.expenses[3], 5.0);
    const QSize canvas = control<QWidget>(w, "GraphCanvas")->size();
    reports::RecordingPainter painter;
    reports::drawGraph(painter, canvas.width(), canvas.height(), sums, reports::GraphKind::Bars);
    bool noted = false;
    for (const reports::RecordingPainter::Op& op : painter.ops(reports::RecordingPainter::Kind::Text)) {
        noted = noted || op.text == QStringLiteral("Mar: ") + tooLarge;
        QVERIFY2(noNumberWords(op.text) && op.x >= 0, qPrintable(op.text));
    }
    QVERIFY(noted);
    QCOMPARE(dialogs.messages(), QStringList());
}

QTEST_MAIN(TestViewsAgree)
#include "tst_views_agree.moc"
