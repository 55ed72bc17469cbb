#include "store/records.h"

#include "platform/clock.h"
#include "store/globalmodule.h"
#include "store/textfunctions.h"

#include <QDateTime>

#include <cmath>
#include <cstdint>

namespace {

// A date part as a whole number: the number the text begins with, fraction
// dropped, held within a range where the arithmetic below cannot overflow.
std::int64_t datePart(std::string_view text)
{
    double value = std::trunc(GlobalModule::textToNumber(text));
    constexpr double limit = 100000000.0;
    if (value > limit)
        value = limit;
    if (value < -limit)
        value = -limit;
    return std::int64_t(value);
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days from 1970-01-01 to year/month/1 in the proleptic Gregorian calendar,
// for any year (year 0 included) and a month of 1..12.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m)
{
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (m + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5; // day 1 of the month
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Two-digit month and day, four-digit year, as the application makes dates.
std::string leadingZeros(const std::string& text, std::size_t width)
{
    if (text.size() >= width)
        return text;
    std::string padded(width - text.size(), '0');
    padded.append(text);
    return padded;
}

void padDate(std::string& month, std::string& day, std::string& year)
{
    if (month.size() == 1)
        month = leadingZeros(month, 2);
    if (day.size() == 1)
        day = leadingZeros(day, 2);
    year = leadingZeros(year, 4);
}

// Money text of a product's price plus its shipping.
std::string priceOf(const Product& product)
{
    return GlobalModule::convertToDollarAmount(
        GlobalModule::textToNumber(product.price()) + GlobalModule::textToNumber(product.shipping()), true);
}

} // namespace

double dateKeyInSeconds(std::string_view year, std::string_view month, std::string_view day,
                        double secondsOfDay)
{
    const std::int64_t y = datePart(year);
    const std::int64_t m = datePart(month);
    const std::int64_t d = datePart(day);
    // Month 13 is January of the next year, month 0 December of the one before.
    const std::int64_t monthIndex = m - 1;
    const std::int64_t yearOut = y + floorDiv(monthIndex, 12);
    const std::int64_t monthOut = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;
    // Day 0 is the last day of the month before; day 32 runs into the next.
    const std::int64_t days = daysFromCivil(yearOut, monthOut) + (d - 1);
    return double(days) * 86400.0 + secondsOfDay;
}

double currentSecondsOfDay()
{
    const QTime t = platform::Clock::now().time();
    return double(t.msecsSinceStartOfDay() / 1000);
}

// ---------------------------------------------------------------------------
// Order

Order::Order(const std::string& orderNumber_, const std::optional<std::string>& firstProductRow)
{
    try {
        const QDate today = platform::Clock::now().date();
        setOrderNumber(orderNumber_);

        // The product: the one last chosen, else the popup's first row; none
        // at all when the popup is empty.
        if (firstProductRow) {
            if (!GlobalModule::mostRecentProductNameSelected.empty())
                setNameOfProjectOrdered(GlobalModule::mostRecentProductNameSelected);
            else
                setNameOfProjectOrdered(*firstProductRow);
        }

        std::string year = std::to_string(today.year());
        std::string month = std::to_string(today.month());
        std::string day = std::to_string(today.day());
        setYearOrdered(year);
        setMonthOrdered(month);
        setDayOrdered(day);
        setQuantity("1");
        padDate(month, day, year);
        setYearOrdered(year);
        setMonthOrdered(month);
        setDayOrdered(day);

        // Priced from the first product of that name, else from the first product.
        const auto& products = GlobalModule::products;
        const Product* match = nullptr;
        for (int i = 1; i <= products.count(); ++i) {
            const ProductPtr& p = products.at(i);
            if (p && GlobalModule::textEquals(p->productName(), nameOfProjectOrdered())) {
                match = p.get();
                break;
            }
        }
        if (!match && products.count() > 0) {
            match = products.at(1).get();
            if (!match)
                throw std::runtime_error("missing product");
        }
        if (match)
            setAmountPaid(priceOf(*match));

        updateOrderDateInSeconds();
    } catch (...) {
        GlobalModule::tellUser(QStringLiteral("Exception at Order constructor 2"));
    }
}

void Order::updateOrderDateInSeconds()
{
    try {
        updateOrderDateInSeconds(currentSecondsOfDay());
    } catch (...) {
        GlobalModule::tellUser(QStringLiteral("Exception at Order.updateOrderDateInSeconds"));
    }
}

void Order::updateOrderDateInSeconds(double secondsOfDay)
{
    orderDateInSeconds = dateKeyInSeconds(yearOrdered(), monthOrdered(), dayOrdered(), secondsOfDay);
}

// ---------------------------------------------------------------------------
// Product

Product Product::copyOfNamedFields(const Product& other)
{
    Product p;
    try {
        p.setDescription(other.description());
        p.setDiscontinued(other.discontinued());
        p.setDiscountPrice(other.discountPrice());
        p.setDiscountShipping(other.discountShipping());
        p.setItemNumber(other.ItemNumber());
        p.setManufacturerItemNumber(other.manufacturerItemNumber());
        p.setPrice(other.price());
        p.setProductName(other.productName());
        p.setShipping(other.shipping());
    } catch (...) {
        GlobalModule::tellUser(QStringLiteral("Exception at product constructor 3"));
    }
    return p;
}

Product::Product(const std::string& itemNumber)
{
    try {
        setItemNumber(itemNumber);
        setDiscontinued("False");
    } catch (...) {
        GlobalModule::tellUser(QStringLiteral("Exception at product constructor 2"));
    }
}

// ---------------------------------------------------------------------------
// Expense

Expense Expense::datedToday()
{
    Expense e;
    try {
        const QDate today = platform::Clock::now().date();
        std::string month = std::to_string(today.month());
        std::string day = std::to_string(today.day());
        std::string year = std::to_string(today.year());
        e.setExpenseMonth(month);
        e.setExpenseDay(day);
        e.setExpenseYear(year);
        e.setExpenseType(GlobalModule::expenseTypes.at(1)); // throws when there is no type
        padDate(month, day, year);
        e.setExpenseMonth(month);
        e.setExpenseDay(day);
        e.setExpenseYear(year);
        e.updateExpenseDateInSeconds();
    } catch (...) {
        GlobalModule::tellUser(QStringLiteral("Exception at expense constructor 3"));
    }
    return e;
}

void Expense::updateExpenseDateInSeconds()
{
    try {
        updateExpenseDateInSeconds(currentSecondsOfDay());
    } catch (...) {
        GlobalModule::tellUser(QStringLiteral("Exception at Expense.updateExpenseDateInSeconds"));
    }
}

void Expense::updateExpenseDateInSeconds(double secondsOfDay)
{
    expenseDateInSeconds = dateKeyInSeconds(ExpenseYear(), ExpenseMonth(), ExpenseDay(), secondsOfDay);
}
