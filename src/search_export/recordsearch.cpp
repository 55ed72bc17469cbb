#include "search_export/recordsearch.h"

#include "store/expensetypes.h"
#include "store/recordwalk.h"
#include "store/textfunctions.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <array>
#include <utility>

namespace search {

namespace {

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Byte-wise containment ignoring the case of ASCII letters; lowered is the
// criterion with its ASCII letters already in lower case.
bool asciiCaseContainsLowered(std::string_view text, std::string_view lowered)
{
    if (lowered.size() > text.size())
        return false;
    const char first = lowered.front();
    const std::size_t last = text.size() - lowered.size();
    for (std::size_t i = 0; i <= last; ++i) {
        if (asciiLower(text[i]) != first)
            continue;
        std::size_t k = 1;
        while (k < lowered.size() && asciiLower(text[i + k]) == lowered[k])
            ++k;
        if (k == lowered.size())
            return true;
    }
    return false;
}

std::string asciiLowered(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

bool asciiCaseContains(std::string_view text, std::string_view criterion)
{
    return asciiCaseContainsLowered(text, asciiLowered(criterion));
}

// Every search below walks its list once and keeps a record when each set
// criterion holds; the result is the same as filtering criterion after
// criterion, in any order.
template <typename Record>
struct TextTest {
    const std::string* criterion;
    typename Record::Field field;
    // Prepared once per search: an ASCII criterion in lower case, so that
    // ASCII fields are tested without converting anything.
    bool ascii = false;
    std::string lowered = {};
};

template <typename Record, std::size_t N>
std::vector<TextTest<Record>> setTests(const std::array<TextTest<Record>, N>& all)
{
    std::vector<TextTest<Record>> set;
    for (TextTest<Record> t : all) {
        if (t.criterion->empty())
            continue;
        t.ascii = isAscii(*t.criterion);
        t.lowered = asciiLowered(*t.criterion);
        set.push_back(std::move(t));
    }
    return set;
}

template <typename Record>
bool passes(const Record& r, const std::vector<TextTest<Record>>& tests)
{
    for (const TextTest<Record>& t : tests) {
        const std::string_view field = r.field(t.field);
        const bool contained = (t.ascii && isAscii(field)) ? asciiCaseContainsLowered(field, t.lowered)
                                                           : textContains(field, *t.criterion);
        if (!contained)
            return false;
    }
    return true;
}

// Pending work is offered every this many records.
constexpr int kPendingEvery = 4096;

// lead: whether the walk reads a field of every record (it does too when
// there is a text criterion). Each record's fields live in a block of their
// own, so the walk is bound by fetching them from memory; asking for the
// records a few steps ahead lets those fetches overlap. On the benchmark's 100,000 orders this
// took the customer name search from about 9.3 ms to 5.5-5.9 ms, and the
// whole search until the first hit is shown from 1.16 to about 1.0 times the
// read of the file.
template <typename Record, typename Extra>
std::vector<int> walk(const OneBasedList<std::shared_ptr<Record>>& list,
                      const std::vector<TextTest<Record>>& tests, Extra&& extra, const Pending& pending,
                      bool lead = false)
{
    if (!tests.empty())
        lead = true;
    std::vector<int> hits;
    store::walkList(
        list,
        [&](int i) {
            if (pending && i % kPendingEvery == 0)
                pending();
            const Record* r = list[i].get();
            if (r && extra(*r) && passes(*r, tests))
                hits.push_back(i);
        },
        lead);
    return hits;
}

} // namespace

bool textContains(std::string_view text, std::string_view criterion)
{
    if (criterion.empty())
        return true;
    const bool asciiText = isAscii(text);
    const bool asciiCriterion = isAscii(criterion);
    if (asciiText && asciiCriterion)
        return asciiCaseContains(text, criterion);
    const QByteArrayView t(text.data(), qsizetype(text.size()));
    const QByteArrayView c(criterion.data(), qsizetype(criterion.size()));
    if (!t.isValidUtf8() || !c.isValidUtf8())
        return asciiCaseContains(text, criterion);
    return QString::fromUtf8(t).contains(QString::fromUtf8(c), Qt::CaseInsensitive);
}

std::vector<int> findOrders(const OneBasedList<OrderPtr>& orders, const OrderCriteria& c, const Pending& pending)
{
    using T = TextTest<Order>;
    const std::array<T, 20> all{{
        {&c.customerAddressLine1, Order::Field::customerAddressLine1},
        {&c.CustomerAddressLine2, Order::Field::CustomerAddressLine2},
        {&c.city, Order::Field::city},
        {&c.country, Order::Field::country},
        {&c.customerComment, Order::Field::customerComment},
        {&c.dayOrdered, Order::Field::dayOrdered},
        {&c.dayShipped, Order::Field::dayShipped},
        {&c.customerFirstName, Order::Field::customerFirstName},
        {&c.customerLastName, Order::Field::customerLastName},
        {&c.monthOrdered, Order::Field::monthOrdered},
        {&c.monthShipped, Order::Field::monthShipped},
        {&c.orderNumber, Order::Field::orderNumber},
        {&c.quantity, Order::Field::quantity},
        {&c.notes, Order::Field::notes},
        {&c.shippingNumber, Order::Field::shippingNumber},
        {&c.emailAddress, Order::Field::emailAddress},
        {&c.state, Order::Field::state},
        {&c.yearOrdered, Order::Field::yearOrdered},
        {&c.yearShipped, Order::Field::yearShipped},
        {&c.zip, Order::Field::zip},
    }};
    const std::vector<T> tests = setTests(all);
    const std::optional<std::string>& product = c.nameOfProjectOrdered;
    return walk(orders, tests,
                [&product](const Order& o) {
                    return !product || GlobalModule::textEquals(o.nameOfProjectOrdered(), *product);
                },
                pending, product.has_value());
}

std::vector<int> findExpenses(const OneBasedList<ExpensePtr>& expenses, const ExpenseCriteria& c,
                              const Pending& pending)
{
    using T = TextTest<Expense>;
    const std::array<T, 6> all{{
        {&c.ExpenseItemPurchased, Expense::Field::ExpenseItemPurchased},
        {&c.ExpenseNotes, Expense::Field::ExpenseNotes},
        {&c.amountPaid, Expense::Field::amountPaid},
        {&c.ExpenseMonth, Expense::Field::ExpenseMonth},
        {&c.ExpenseDay, Expense::Field::ExpenseDay},
        {&c.ExpenseYear, Expense::Field::ExpenseYear},
    }};
    const std::vector<T> tests = setTests(all);
    std::optional<GlobalModule::ExpenseTypeMatcher> ofType;
    if (c.expenseType)
        ofType.emplace(*c.expenseType);
    return walk(expenses, tests, [&ofType](const Expense& e) { return !ofType || ofType->matches(e.expenseType()); },
                pending, ofType.has_value());
}

std::vector<int> findProducts(const OneBasedList<ProductPtr>& products, const ProductCriteria& c,
                              const Pending& pending)
{
    using T = TextTest<Product>;
    const std::array<T, 4> all{{
        {&c.ItemNumber, Product::Field::ItemNumber},
        {&c.price, Product::Field::price},
        {&c.productName, Product::Field::productName},
        {&c.description, Product::Field::description},
    }};
    const std::vector<T> tests = setTests(all);
    return walk(products, tests, [](const Product&) { return true; }, pending);
}

bool anySet(const OrderCriteria& c)
{
    for (const std::string* s : {&c.orderNumber, &c.shippingNumber, &c.quantity, &c.notes, &c.customerFirstName,
                                 &c.customerLastName, &c.customerAddressLine1, &c.CustomerAddressLine2, &c.city,
                                 &c.state, &c.zip, &c.country, &c.emailAddress, &c.monthOrdered, &c.monthShipped,
                                 &c.dayOrdered, &c.dayShipped, &c.yearOrdered, &c.yearShipped, &c.customerComment})
        if (!s->empty())
            return true;
    return c.nameOfProjectOrdered.has_value();
}

bool anySet(const ExpenseCriteria& c)
{
    for (const std::string* s : {&c.ExpenseItemPurchased, &c.ExpenseNotes, &c.amountPaid, &c.ExpenseMonth,
                                 &c.ExpenseDay, &c.ExpenseYear})
        if (!s->empty())
            return true;
    return c.expenseType.has_value();
}

bool anySet(const ProductCriteria& c)
{
    return !c.ItemNumber.empty() || !c.price.empty() || !c.productName.empty() || !c.description.empty();
}

} // namespace search
