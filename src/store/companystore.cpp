#include "store/companystore.h"

#include "platform/eventpump.h"
#include "store/expensetypes.h"
#include "store/globalmodule.h"
#include "store/textfunctions.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <new>
#include <string_view>
#include <unordered_set>

namespace GlobalModule {

FileReadResult readCompanyFile(const QString& path, StoreObserver* observer)
{
    using Status = FileReadResult::Status;
    // A FIFO or a device would block or never end, and a folder cannot be
    // read: only a regular file is opened.
    if (!QFileInfo(path).isFile())
        return {Status::NotARegularFile, QStringLiteral("it is not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Status::CannotRead, {}};
    QString why;
    // readCompany catches every failure itself, the observer's included.
    auto company = CompanyFile::readCompany(file, &why, observer);
    if (file.error() != QFileDevice::NoError)
        return {Status::CannotRead, {}};
    if (!company && why == QLatin1String("it is too large for the memory available"))
        return {Status::TooLarge, why};
    if (!company)
        return {Status::Damaged, why};

    {
        platform::EventPump::Hold hold;
        expenseTypes.swapEntries(company->expenseTypes);
        orders.swapEntries(company->orders);
        products.swapEntries(company->products);
        expenses.swapEntries(company->expenses);
    }
    company.reset(); // the previous company's records go here
    return {Status::Read, {}};
}

void repairExpenseTypes()
{
    if (expenseTypes.count() == 0)
        return;
    // Exact names first: a byte-equal name is a type without further search.
    std::unordered_set<std::string_view> exact;
    for (const std::string& name : expenseTypes)
        exact.insert(name);
    for (int i = 1; i <= expenses.count(); ++i) {
        Expense& expense = *expenses.at(i);
        if (exact.count(expense.expenseType()) || isThisTheNameOfAnExpenseType(expense.expenseType()))
            continue;
        // Recognised once cleaned: the expense keeps its bytes, so that open
        // and save change nothing the user did not change.
        const std::string cleaned = cleanExpenseTypeName(expense.expenseType());
        bool known = false;
        for (const std::string& name : expenseTypes) {
            if (textEquals(cleaned, name)) {
                known = true;
                break;
            }
        }
        if (!known)
            expense.setExpenseType(expenseTypes.at(1));
    }
}

WholeFile::Result writeCompanyFile(const QString& path, CompanyFile::WriteSteps* steps)
{
    return WholeFile::write(path, [steps](QIODevice& out) {
        CompanyFile::writeCompany(out, orders, products, expenses, expenseTypes, steps);
        return true;
    });
}

} // namespace GlobalModule
