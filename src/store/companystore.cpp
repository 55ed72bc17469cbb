#include "store/companystore.h"

#include "platform/eventpump.h"
#include "store/expensetypes.h"
#include "store/globalmodule.h"
#include "store/textfunctions.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <new>

namespace GlobalModule {

FileReadResult readCompanyFile(const QString& path, StoreObserver* observer)
{
    using Status = FileReadResult::Status;
    // A FIFO or a device would block or never end, and a folder cannot be
    // read: only a regular file is opened.
    if (!QFileInfo(path).isFile())
        return {Status::NotARegularFile, QStringLiteral("it is not a regular file"), {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Status::CannotRead, {}, {}};
    // Taken before the read: a change made while the file is read shows as
    // a change at the next save.
    const FileIdentity identity = fileIdentityOf(file.handle());
    QString why;
    // readCompany catches every failure itself, the observer's included.
    auto company = CompanyFile::readCompany(file, &why, observer);
    if (file.error() != QFileDevice::NoError)
        return {Status::CannotRead, {}, {}};
    if (!company && why == CompanyFile::tooLargeForMemory())
        return {Status::TooLarge, why, {}};
    if (!company)
        return {Status::Damaged, why, {}};

    {
        platform::EventPump::Hold hold;
        expenseTypes.swapEntries(company->expenseTypes);
        orders.swapEntries(company->orders);
        products.swapEntries(company->products);
        expenses.swapEntries(company->expenses);
    }
    company.reset(); // the previous company's records go here
    return {Status::Read, {}, identity};
}

void repairExpenseTypes()
{
    if (expenseTypes.count() == 0)
        return;
    // An expense of a type in the list keeps its stored bytes (also when it
    // is recognised only once cleaned), so that open and save change nothing
    // the user did not change. The types are looked up through their hash.
    ExpenseTypeIndex index(expenseTypes);
    for (int i = 1; i <= expenses.count(); ++i) {
        Expense& expense = *expenses.at(i);
        if (index.find(expense.expenseType()) == 0)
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
