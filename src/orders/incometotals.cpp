#include "orders/incometotals.h"

#include "store/qtext.h"
#include "store/textfunctions.h"

#include <array>
#include <stdexcept>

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

QString incomeTotalsText(const OneBasedList<OrderPtr>& list, int selected)
{
    const OrderPtr& chosenPtr = list.at(selected);
    if (!chosenPtr)
        throw std::runtime_error("empty order slot");
    const Order& chosen = *chosenPtr;
    const std::string year(chosen.yearOrdered());
    const std::string month(chosen.monthOrdered());

    double all = 0, inYear = 0, inMonth = 0;
    // The pass reads three fields of every order, each order its own object
    // somewhere in memory: ask for the fields of an order a few places ahead
    // while this one is summed, so that the reads overlap.
    constexpr std::ptrdiff_t kAhead = 16;
    const auto first = list.begin();
    const std::ptrdiff_t count = list.end() - first;
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        if (k + kAhead < count) {
            if (const Order* next = first[k + kAhead].get()) {
                __builtin_prefetch(next->storage.address());
            }
        }
        const OrderPtr& o = first[k];
        if (!o)
            throw std::runtime_error("empty order slot");
        const double amount = GlobalModule::textToNumber(o->amountPaid());
        all += amount;
        if (GlobalModule::textEquals(o->yearOrdered(), year)) {
            inYear += amount;
            if (GlobalModule::textEquals(o->monthOrdered(), month))
                inMonth += amount;
        }
    }

    const QChar lineEnd(13);
    const QString y = toQString(year);
    auto money = [](double sum) { return toQString(GlobalModule::convertToDollarAmount(sum, false)); };
    QString text;
    text += QStringLiteral("Total Income: $") + money(all) + lineEnd;
    text += QStringLiteral("  Total Income for ") + y + QStringLiteral(": $") + money(inYear) + lineEnd;
    text += QStringLiteral("  Total Income for ") + monthName(month) + QLatin1Char(' ') + y
            + QStringLiteral(": $") + money(inMonth) + lineEnd;
    return text;
}

} // namespace orders
