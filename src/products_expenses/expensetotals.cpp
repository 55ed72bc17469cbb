#include "products_expenses/expensetotals.h"

#include "store/expensetypes.h"
#include "store/partedread.h"
#include "store/qtext.h"
#include "store/recordwalk.h"
#include "store/textfunctions.h"
#include "store/totalsbuffers.h"

#include <stdexcept>
#include <string>

namespace expenses {

QString emptyExpenseTotalsText()
{
    return QStringLiteral("Total Expenses: $0.00");
}

namespace {

// Where an expense's amount counts besides the overall total.
constexpr unsigned char kOfType = 1;    // of the current type
constexpr unsigned char kInYear = 2;    // of the selected expense's year
constexpr unsigned char kInMonth = 4;   // and of its month in that year
constexpr unsigned char kOwnType = 8;   // of the selected expense's own type (bold)

struct PassQuestions {
    GlobalModule::TextEqualsMatcher year, month;
    GlobalModule::ExpenseTypeMatcher ofType, ofOwnType;
    bool bold;
};

// Reads the amount of every expense of [first, last) into amounts and
// where it counts into where. False when a slot holds no expense.
bool readExpenses(const ExpensePtr* first, const ExpensePtr* last, const PassQuestions& q, double* amounts,
                  unsigned char* where)
{
    return store::walkRecords(first, last - first, [&](std::ptrdiff_t k, const ExpensePtr& slot) {
        const Expense* e = slot.get();
        if (!e)
            return false;
        amounts[k] = GlobalModule::textToNumber(e->amountPaid());
        unsigned char w = q.ofType.matches(e->expenseType()) ? kOfType : 0;
        if (q.year.matches(e->ExpenseYear())) {
            w |= kInYear;
            if (q.month.matches(e->ExpenseMonth()))
                w |= kInMonth;
        }
        if (q.bold && q.ofOwnType.matches(e->expenseType()))
            w |= kOwnType;
        where[k] = w;
        return true;
    });
}

// From this many expenses the pass is read by several threads. One thread
// reads the 100,000 expenses of the benchmark company in about 2 ms; on a
// busy machine (load 20 on 8 cores) threads made a keystroke take 0.06 to
// 0.17 of the read floor, one thread 0.08 to 0.09 every time.
constexpr std::ptrdiff_t kReadInPartsFrom = 262144;

// One pass over the expenses for the sums and, when bold is given, the bold
// rows of the selected expense's own type.
//
// Reading the amounts and comparing the texts is most of the work: a large
// list is read by several threads, each its own part, into two arrays. The
// sums are then added up in list order on this thread, so they are the same,
// bit for bit, however the list was read, and whichever handler asked for
// them (a keystroke in the amount field or a fresh selection). The arrays
// are this thread's, kept for its next pass.
ExpenseTotals passOverExpenses(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType,
                               std::vector<bool>* bold)
{
    const ExpensePtr& chosenPtr = list.at(selected);
    if (!chosenPtr)
        throw std::runtime_error("empty expense slot");
    const PassQuestions q{GlobalModule::TextEqualsMatcher(chosenPtr->ExpenseYear()),
                          GlobalModule::TextEqualsMatcher(chosenPtr->ExpenseMonth()),
                          GlobalModule::ExpenseTypeMatcher(currentType),
                          GlobalModule::ExpenseTypeMatcher(chosenPtr->expenseType()), bold != nullptr};

    store::TotalsBuffers& buffers = store::totalsBuffers();
    const ExpensePtr* first = &*list.begin();
    const std::ptrdiff_t count = list.end() - list.begin();
    buffers.fit(count);
    // The threads are given the arrays themselves, not this thread's
    // buffers.
    double* const amountOf = buffers.amounts();
    unsigned char* const whereOf = buffers.where();
    const bool read = store::readInParts(
        count,
        [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
            return readExpenses(first + begin, first + end, q, amountOf + begin, whereOf + begin);
        },
        kReadInPartsFrom);
    if (!read)
        throw std::runtime_error("empty expense slot");

    ExpenseTotals t;
    if (bold)
        bold->assign(std::size_t(count), false);
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        const double amount = amountOf[k];
        const unsigned char w = whereOf[k];
        t.all += amount;
        if (w & kOfType)
            t.allOfType += amount;
        if (w & kInYear) {
            t.year += amount;
            if (w & kOfType)
                t.yearOfType += amount;
            if (w & kInMonth) {
                t.month += amount;
                if (w & kOfType)
                    t.monthOfType += amount;
            }
        }
        if (bold && (w & kOwnType))
            (*bold)[std::size_t(k)] = true;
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
    auto money = [](double sum) { return toQString(GlobalModule::dollarText(sum)); };
    QString text;
    text += QStringLiteral("Total Expenses: ") + money(t.all) + lineEnd;
    text += QStringLiteral("Total Expenses for Year: ") + money(t.year) + lineEnd;
    text += QStringLiteral("Total Expenses for Month: ") + money(t.month) + lineEnd;
    text += lineEnd;
    text += QStringLiteral("Total Expenses of Current Type: ") + money(t.allOfType) + lineEnd;
    text += QStringLiteral("Total Expenses of Current Type for Year: ") + money(t.yearOfType) + lineEnd;
    text += QStringLiteral("Total Expenses of Current Type for Month: ") + money(t.monthOfType) + lineEnd;
    return text;
}

QString expenseTotalsText(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType)
{
    return expenseTotalsText(sumExpenses(list, selected, currentType));
}

} // namespace expenses
