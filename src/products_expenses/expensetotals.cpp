#include "products_expenses/expensetotals.h"

#include "products_expenses/expenserows.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <stdexcept>
#include <string>

namespace expenses {

QString emptyExpenseTotalsText()
{
    return QStringLiteral("Total Expenses: $0.00");
}

ExpenseTotals sumExpenses(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType)
{
    const ExpensePtr& chosenPtr = list.at(selected);
    if (!chosenPtr)
        throw std::runtime_error("empty expense slot");
    const std::string year = chosenPtr->ExpenseYear;
    const std::string month = chosenPtr->ExpenseMonth;
    const TypeMatcher ofType(currentType);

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
                __builtin_prefetch(&next->amountPaid);
                __builtin_prefetch(&next->ExpenseYear);
                __builtin_prefetch(&next->expenseType);
            }
        }
        const Expense* e = first[k].get();
        if (!e)
            throw std::runtime_error("empty expense slot");
        const double amount = GlobalModule::textToNumber(e->amountPaid);
        const bool isOfType = ofType.matches(e->expenseType);
        t.all += amount;
        if (isOfType)
            t.allOfType += amount;
        if (GlobalModule::textEquals(e->ExpenseYear, year)) {
            t.year += amount;
            if (isOfType)
                t.yearOfType += amount;
            if (GlobalModule::textEquals(e->ExpenseMonth, month)) {
                t.month += amount;
                if (isOfType)
                    t.monthOfType += amount;
            }
        }
    }
    return t;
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

} // namespace expenses
