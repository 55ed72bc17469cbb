#include "generatedcompany.h"

#include "store/companyfile.h"
#include "store/expensetypes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GeneratedCompany {

namespace {

// A small deterministic generator (64-bit LCG), so every run writes the same file.
class Random {
public:
    std::uint32_t next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(state_ >> 33);
    }
    // 0 .. n-1 (0 when n < 1).
    int below(int n) { return int(next() % std::uint32_t(std::max(1, n))); }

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

template <std::size_t N>
const char* pick(Random& r, const char* const (&items)[N])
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

// The file is written line by line as it is generated, in the order of the
// company data file's lines, so that the benchmark's memory figures are those
// of the operation it measures and not of the generator. (The file benchmark
// checks that the application writes back exactly these bytes.)
class Lines {
public:
    explicit Lines(std::size_t expectedSize) { out_.reserve(qsizetype(expectedSize)); }
    void line(std::string_view value)
    {
        out_.append(value.data(), qsizetype(value.size()));
        out_.append('\n');
    }
    void empty(int n) { out_.append(qsizetype(n), '\n'); }
    QByteArray take() { return std::move(out_); }

private:
    QByteArray out_;
};

// No expression makes two random draws in an order C++ leaves open, so the
// order of the draws (and so the file) does not depend on the compiler.
void writeOrder(Lines& out, Random& r, const Shape& shape, int i)
{
    const std::string first = pick(r, kFirstNames);
    const std::string last = pick(r, kLastNames);
    out.line(first);
    out.line(last);
    const std::string street = pick(r, kStreets);
    const int houseNumber = 100 + r.below(9900);
    out.line(std::to_string(houseNumber) + " " + street);                 // address line 1
    out.line(r.below(5) == 0 ? "Apt " + std::to_string(1 + r.below(40)) : ""); // address line 2
    out.line(pick(r, kCities));
    out.line(pick(r, kStates));
    out.line(std::to_string(10000 + r.below(89999)));                      // zip
    out.line("USA");
    out.line(first + "." + last + std::to_string(r.below(1000)) + "@example.com");
    out.line(r.below(10) == 0 ? "Please gift wrap" : "");                  // customer comment
    out.line(std::to_string(i));                                           // order number
    out.line("Product " + std::to_string(1 + r.below(shape.products)));

    const int orders = std::max(1, shape.orders);
    int year, month, day;
    if (shape.ordersInDateOrder) {
        // Ten years of twelve 31-day months, spread evenly over the orders.
        const long long dayIndex = (long long)(i - 1) * 3650 / orders;
        const int dayOfYear = int(dayIndex % 365);
        year = 2015 + int(dayIndex / 365);
        month = 1 + std::min(11, dayOfYear / 31);
        day = 1 + std::min(27, dayOfYear % 31);
    } else {
        year = 2015 + int((long long)i * 10 / orders);
        month = 1 + r.below(12);
        day = 1 + r.below(28);
    }
    out.line(twoDigits(month));
    out.line(twoDigits(day));
    out.line(std::to_string(year));
    if (r.below(5) != 0) {
        out.line(twoDigits(month));                                        // shipped two days later
        out.line(twoDigits(std::min(28, day + 2)));
        out.line(std::to_string(year));
        out.line("1Z" + std::to_string(100000000 + r.below(899999999)));   // tracking number
    } else {
        out.empty(4);
    }
    out.line(std::to_string(1 + r.below(5)));                              // quantity
    const bool notes = r.below(20) == 0;
    if (shape.hugeNotesBytes > 0 && i == shape.orders)
        out.line(hugeNotesText(shape.hugeNotesBytes));
    else
        out.line(notes ? "Customer called about delivery" : "");           // notes
    out.line(money(500 + r.below(20000)));                                 // amount paid
    out.empty(CompanyFile::kOrderLines - 22);
}

void writeProduct(Lines& out, Random& r, int i)
{
    out.line("Product " + std::to_string(i));                              // name
    out.line(std::to_string(i));                                           // item number
    out.line("Description of product " + std::to_string(i));
    out.line(money(500 + r.below(20000)));                                 // price
    out.line("MFR-" + std::to_string(10000 + i));                          // manufacturer's item number
    out.line(money(400 + r.below(15000)));                                 // discount price
    out.line(money(r.below(1500)));                                        // shipping
    out.line(money(r.below(1000)));                                        // discount shipping
    out.line(r.below(10) == 0 ? "True" : "False");                         // discontinued
    out.empty(CompanyFile::kProductLines - 9);
}

// The company's expense type names (Shape::expenseTypes).
std::vector<std::string> expenseTypeNames(const Shape& shape)
{
    const auto& defaults = GlobalModule::defaultExpenseTypes();
    const int count = std::max(0, shape.expenseTypes);
    const std::size_t fromDefaults = std::min(std::size_t(count), defaults.size());
    std::vector<std::string> names(defaults.begin(), defaults.begin() + std::ptrdiff_t(fromDefaults));
    for (int k = int(names.size()) + 1; k <= count; ++k)
        names.push_back("Expense Type " + std::to_string(k));
    return names;
}

void writeExpense(Lines& out, Random& r, const Shape& shape, const std::vector<std::string>& types, int i)
{
    out.line("Supplies batch " + std::to_string(i));                       // item purchased
    out.line(r.below(10) == 0 ? "Paid by card" : "");                      // notes
    out.line(money(100 + r.below(50000)));                                 // amount paid
    out.line(twoDigits(1 + r.below(12)));
    out.line(twoDigits(1 + r.below(28)));
    out.line(std::to_string(2015 + (long long)i * 10 / std::max(1, shape.expenses)));
    out.line(types[std::size_t(r.below(int(types.size())))]);
    out.empty(CompanyFile::kExpenseLines - 7);
}

} // namespace

std::string hugeNotesText(int bytes)
{
    // Words of a letter's length, one of them with two-byte characters, so
    // that the text is laid out as a user's text would be.
    static const char* const kWords[] = {"Customer ", "called ", "about ", "delivery, ", "left ", "parcel ",
                                         "with ", "neighbour ", "Müller ", "at ", "number ", "12; "};
    const std::size_t size = std::size_t(std::max(0, bytes));
    std::string text;
    text.reserve(size);
    for (std::size_t k = 0; text.size() < size; ++k)
        text += kWords[k % std::size(kWords)];
    // Cut at a character boundary, then filled up with ASCII.
    text.resize(size);
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0)
        text.pop_back();
    text.resize(size, 'n');
    return text;
}

QByteArray generateFile(const Shape& shape)
{
    Random r;
    Lines out(std::size_t(std::max(0, shape.orders)) * 260 + std::size_t(std::max(0, shape.expenses)) * 90
              + std::size_t(std::max(0, shape.products)) * 120 + std::size_t(std::max(0, shape.hugeNotesBytes)));
    out.line(std::to_string(shape.orders) + " Orders:");
    for (int i = 1; i <= shape.orders; ++i) {
        if (shape.emptyRecords)
            out.empty(CompanyFile::kOrderLines);
        else
            writeOrder(out, r, shape, i);
    }
    out.line(std::to_string(shape.products) + " Products:");
    for (int i = 1; i <= shape.products; ++i) {
        if (shape.emptyRecords)
            out.empty(CompanyFile::kProductLines);
        else
            writeProduct(out, r, i);
    }
    // A file of empty records has no expense types either: its expenses then
    // keep their empty types, and the file reads back to the same bytes.
    const std::vector<std::string> types = shape.emptyRecords ? std::vector<std::string>() : expenseTypeNames(shape);
    out.line(std::to_string(shape.expenses) + " Expenses:");
    for (int i = 1; i <= shape.expenses; ++i) {
        if (shape.emptyRecords || types.empty())
            out.empty(CompanyFile::kExpenseLines);
        else
            writeExpense(out, r, shape, types, i);
    }
    const std::size_t typeCount = types.size();
    out.line(std::to_string(typeCount) + " Expense Types:");
    for (std::size_t k = 0; k < typeCount; ++k)
        out.line(types[k]);
    return out.take();
}

namespace {

bool parseCount(const char* text, int& out)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v < 0 || v > 100000000)
        return false;
    out = int(v);
    return true;
}

} // namespace

bool parseOptions(int argc, char* argv[], Options& o, bool allowScreenshot, bool allowTypes, bool allowHugeField)
{
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (allowScreenshot && a == "--screenshot" && k + 1 < argc) {
            o.screenshot = QString::fromLocal8Bit(argv[++k]);
            continue;
        }
        if (a == "--empty-records") {
            o.emptyRecords = true;
            continue;
        }
        int* target = a == "--orders" ? &o.orders
                    : a == "--products" ? &o.products
                    : a == "--expenses" ? &o.expenses
                    : a == "--repeat" ? &o.repeat
                    : allowTypes && a == "--types" ? &o.types
                    : allowHugeField && a == "--huge-field" ? &o.hugeField : nullptr;
        if (!target || k + 1 >= argc || !parseCount(argv[k + 1], *target) || (target == &o.types && o.types < 1)) {
            std::fprintf(stderr, "usage: %s [--orders N] [--products N] [--expenses N] [--repeat N] [--empty-records]%s%s%s\n",
                         argv[0], allowTypes ? " [--types N]" : "", allowHugeField ? " [--huge-field BYTES]" : "",
                         allowScreenshot ? " [--screenshot PATH]" : "");
            return false;
        }
        ++k;
    }
    return true;
}

} // namespace GeneratedCompany
