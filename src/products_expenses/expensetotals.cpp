#include "products_expenses/expensetotals.h"

#include "products_expenses/expenserows.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace expenses {

double amountValue(std::string_view text)
{
    // Digits, then at most one full stop and digits, 15 digits at most: the
    // value is a whole number below 2^53 divided by a power of ten, both
    // exact, so the division gives the correctly rounded value, as the
    // general conversion does.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (text.empty() || text.size() > 16 || text.front() < '0' || text.front() > '9')
        return GlobalModule::textToNumber(text);
    std::int64_t whole = 0;
    int digits = 0;
    int decimals = -1;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            whole = whole * 10 + (c - '0');
            ++digits;
            if (decimals >= 0)
                ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return GlobalModule::textToNumber(text);
        }
    }
    if (digits > 15)
        return GlobalModule::textToNumber(text);
    return decimals > 0 ? double(whole) / kPowersOfTen[decimals] : double(whole);
}

QString emptyExpenseTotalsText()
{
    return QStringLiteral("Total Expenses: $0.00");
}

namespace {

// One pass over the expenses for the sums and, when bold is given, the bold
// rows of the selected expense's own type.
ExpenseTotals passOverExpenses(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType,
                               std::vector<bool>* bold)
{
    const ExpensePtr& chosenPtr = list.at(selected);
    if (!chosenPtr)
        throw std::runtime_error("empty expense slot");
    const std::string year(chosenPtr->ExpenseYear());
    const std::string month(chosenPtr->ExpenseMonth());
    const TypeMatcher ofType(currentType);
    const TypeMatcher ofOwnType(chosenPtr->expenseType());
    if (bold)
        bold->assign(std::size_t(list.count()), false);

    ExpenseTotals t;
    // Each expense is its own object somewhere in memory: ask for the
    // fields of an expense a few places ahead while this one is summed, so
    // that the reads overlap.
    constexpr std::ptrdiff_t kAhead = 16;
    const auto first = list.begin();
    const std::ptrdiff_t count = list.end() - first;
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        if (k + kAhead < count) {
            if (const Expense* next = first[k + kAhead].get()) {
                __builtin_prefetch(next->storage.address());
            }
        }
        const Expense* e = first[k].get();
        if (!e)
            throw std::runtime_error("empty expense slot");
        const double amount = amountValue(e->amountPaid());
        const bool isOfType = ofType.matches(e->expenseType());
        if (bold)
            (*bold)[std::size_t(k)] = ofOwnType.matches(e->expenseType());
        t.all += amount;
        if (isOfType)
            t.allOfType += amount;
        if (GlobalModule::textEquals(e->ExpenseYear(), year)) {
            t.year += amount;
            if (isOfType)
                t.yearOfType += amount;
            if (GlobalModule::textEquals(e->ExpenseMonth(), month)) {
                t.month += amount;
                if (isOfType)
                    t.monthOfType += amount;
            }
        }
    }
    return t;
}

} // namespace

ExpenseTotals sumExpenses(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType)
{
    return passOverExpenses(list, selected, currentType, nullptr);
}

ExpenseTotals sumExpensesAndBoldRows(const OneBasedList<ExpensePtr>& list, int selected,
                                     std::string_view currentType, std::vector<bool>& bold)
{
    return passOverExpenses(list, selected, currentType, &bold);
}

QString expenseTotalsText(const ExpenseTotals& t)
{
    const QChar lineEnd(13);
    auto money = [](double sum) { return toQString(GlobalModule::convertToDollarAmount(sum, false)); };
    QString text;
    text += QStringLiteral("Total Expenses: $") + money(t.all) + lineEnd;
    text += QStringLiteral("Total Expenses for Year: $") + money(t.year) + lineEnd;
    text += QStringLiteral("Total Expenses for Month: $") + money(t.month) + lineEnd;
    text += lineEnd;
    text += QStringLiteral("Total Expenses of Current Type: $") + money(t.allOfType) + lineEnd;
    text += QStringLiteral("Total Expenses of Current Type for Year: $") + money(t.yearOfType) + lineEnd;
    text += QStringLiteral("Total Expenses of Current Type for Month: $") + money(t.monthOfType) + lineEnd;
    return text;
}

QString expenseTotalsText(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType)
{
    return expenseTotalsText(sumExpenses(list, selected, currentType));
}

QString ExpenseTotalsKeeper::totalsText(const OneBasedList<ExpensePtr>& list, int selected,
                                        std::string_view currentType)
{
    kept_ = false;
    return totalsText(list, selected, currentType, sumExpenses(list, selected, currentType));
}

QString ExpenseTotalsKeeper::totalsText(const OneBasedList<ExpensePtr>& list, int selected,
                                        std::string_view currentType, const ExpenseTotals& sums)
{
    kept_ = false;
    sums_ = sums;
    const Expense& e = *list.at(selected);
    record_ = &e;
    count_ = list.count();
    year_ = e.ExpenseYear();
    month_ = e.ExpenseMonth();
    type_ = std::string(currentType);
    amount_ = e.amountPaid();
    kept_ = true;
    return expenseTotalsText(sums_);
}

QString ExpenseTotalsKeeper::totalsTextAfterAmountEdit(const OneBasedList<ExpensePtr>& list, int selected,
                                                       std::string_view currentType,
                                                       std::string_view previousAmount)
{
    const ExpensePtr& e = list.at(selected);
    if (!kept_ || !e || e.get() != record_ || list.count() != count_ || currentType != type_
        || previousAmount != amount_ || e->ExpenseYear() != year_ || e->ExpenseMonth() != month_)
        return totalsText(list, selected, currentType);
    // The expense counts in all three overall sums (the year and month are
    // its own) and in the three of the current type when it is of that type.
    const double change = amountValue(e->amountPaid()) - amountValue(previousAmount);
    sums_.all += change;
    sums_.year += change;
    sums_.month += change;
    if (TypeMatcher(type_).matches(e->expenseType())) {
        sums_.allOfType += change;
        sums_.yearOfType += change;
        sums_.monthOfType += change;
    }
    amount_ = e->amountPaid();
    return expenseTotalsText(sums_);
}

} // namespace expenses
