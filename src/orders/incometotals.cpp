#include "orders/incometotals.h"

#include "store/partedread.h"
#include "store/qtext.h"
#include "store/recordwalk.h"
#include "store/textfunctions.h"
#include "store/totalsbuffers.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace orders {

QString monthName(std::string_view month)
{
    static const std::array<const char*, 12> names = {
        "January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December"};
    static const std::array<const char*, 12> texts = {
        "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (month == texts[i])
            return QString::fromLatin1(names[i]);
    return {};
}

QString emptyIncomeTotalsText()
{
    return QStringLiteral("Total income: $0.00");
}

namespace {

// Where an order's income counts besides the total: its year, and its month
// in that year.
constexpr unsigned char kInYear = 1;
constexpr unsigned char kInMonth = 2;

// Reads the amount of every order of [first, last) into amounts and where
// it counts into where. False when a slot holds no order.
bool readIncome(const OrderPtr* first, const OrderPtr* last, const std::string& year, const std::string& month,
                double* amounts, unsigned char* where)
{
    // The pass reads three fields of every order, each order its own object
    // somewhere in memory: the walk asks for the orders ahead meanwhile.
    return store::walkRecords(first, last - first, [&](std::ptrdiff_t k, const OrderPtr& slot) {
        const Order* o = slot.get();
        if (!o)
            return false;
        amounts[k] = GlobalModule::textToNumber(o->amountPaid());
        unsigned char w = 0;
        if (GlobalModule::textEquals(o->yearOrdered(), year)) {
            w = kInYear;
            if (GlobalModule::textEquals(o->monthOrdered(), month))
                w |= kInMonth;
        }
        where[k] = w;
        return true;
    });
}

} // namespace

QString incomeTotalsText(const OneBasedList<OrderPtr>& list, int selected)
{
    const OrderPtr& chosenPtr = list.at(selected);
    if (!chosenPtr)
        throw std::runtime_error("empty order slot");
    const Order& chosen = *chosenPtr;
    const std::string year(chosen.yearOrdered());
    const std::string month(chosen.monthOrdered());

    // Reading the amounts and comparing the dates is most of the work: a
    // large list is read by several threads, each its own part, into one
    // array. The sums are then added up in list order on this thread, so
    // they are the same, bit for bit, however the list was read. The arrays
    // are this thread's, kept for the next pass (the totals are worked out
    // again at every keystroke in the amount paid field).
    store::TotalsBuffers& buffers = store::totalsBuffers();
    const OrderPtr* first = &*list.begin();
    const std::ptrdiff_t count = list.end() - list.begin();
    buffers.fit(count);
    double* const amounts = buffers.amounts();
    unsigned char* const where = buffers.where();
    const bool read = store::readInParts(count, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
        return readIncome(first + begin, first + end, year, month, amounts + begin, where + begin);
    });
    if (!read)
        throw std::runtime_error("empty order slot");

    double all = 0, inYear = 0, inMonth = 0;
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        const double amount = amounts[k];
        const unsigned char w = where[k];
        all += amount;
        if (w & kInYear) {
            inYear += amount;
            if (w & kInMonth)
                inMonth += amount;
        }
    }

    const QChar lineEnd(13);
    const QString y = toQString(year);
    auto money = [](double sum) { return toQString(GlobalModule::dollarText(sum)); };
    QString text;
    text += QStringLiteral("Total Income: ") + money(all) + lineEnd;
    text += QStringLiteral("  Total Income for ") + y + QStringLiteral(": ") + money(inYear) + lineEnd;
    text += QStringLiteral("  Total Income for ") + monthName(month) + QLatin1Char(' ') + y
            + QStringLiteral(": ") + money(inMonth) + lineEnd;
    return text;
}

} // namespace orders
