// Fuzz target for the company data file reader.
//
// Any bytes must give either a company or a reason, never a crash, a hang or
// unbounded memory. A company that was read must survive being written and
// read again unchanged: the same records, the same bytes. Read from a device,
// piece by piece, the same bytes give the same result.
// The text functions that read file text (numbers, money, cleaning) are run
// over the input's first line as well.

#include "store/companyfile.h"
#include "store/textfunctions.h"

#include <QBuffer>
#include <QByteArrayView>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void fuzzTextFunctions(std::string_view text)
{
    // Money text always reads back to itself, with its thousands commas too.
    const std::string money = GlobalModule::convertToDollarAmount(text, true);
    check(GlobalModule::convertToDollarAmount(std::string_view(money), true) == money);
    const std::string grouped = GlobalModule::convertToDollarAmount(text, false);
    check(GlobalModule::convertToDollarAmount(std::string_view(grouped), true) == money);
    // Cleaning keeps only accepted characters and is stable.
    const std::string clean = GlobalModule::removeGarbageCharacters(text);
    check(GlobalModule::removeGarbageCharacters(std::string_view(clean)) == clean);
    check(clean.find_first_of("\r\n\t\"") == std::string::npos);
    // Equality is reflexive and symmetric.
    const std::string_view half = text.substr(0, text.size() / 2);
    check(GlobalModule::textEquals(text, text));
    check(GlobalModule::textEquals(text, half) == GlobalModule::textEquals(half, text));
}

template <typename Record>
void copyEach(const OneBasedList<std::shared_ptr<Record>>& from, OneBasedList<std::shared_ptr<Record>>& to)
{
    for (const auto& record : from)
        to.append(std::make_shared<Record>(*record));
}

CompanyFile::Company fieldByFieldCopy(const CompanyFile::Company& company)
{
    CompanyFile::Company copy;
    copyEach(company.orders, copy.orders);
    copyEach(company.products, copy.products);
    copyEach(company.expenses, copy.expenses);
    copy.expenseTypes = company.expenseTypes;
    return copy;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzTextFunctions(text.substr(0, std::min<std::size_t>(text.find('\n'), 256)));

    QString error;
    const auto company = CompanyFile::readCompany(bytes, &error, nullptr, 0);

    // Read from a device a piece at a time, as a file is read, the bytes give
    // the same company or the same reason.
    QByteArray copy(bytes.data(), bytes.size());
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    QString deviceError;
    const auto fromDevice = CompanyFile::readCompany(device, &deviceError, nullptr, 0);
    check(fromDevice.has_value() == company.has_value());
    check(deviceError == (company ? QString() : error));

    if (!company) {
        check(!error.isEmpty());
        return 0;
    }
    const QByteArray written = CompanyFile::writeCompany(*company);
    check(CompanyFile::writeCompany(*fromDevice) == written);
    // Records as read may be kept as the file's lines and written back in
    // one piece; a copy of each holds its fields one by one, and is written
    // field by field. Both must give the same bytes.
    check(CompanyFile::writeCompany(fieldByFieldCopy(*company)) == written);
    const auto again = CompanyFile::readCompany(written, &error, nullptr, 0);
    check(again.has_value());
    check(again->orders.count() == company->orders.count());
    check(again->products.count() == company->products.count());
    check(again->expenses.count() == company->expenses.count());
    check(again->expenseTypes.count() == company->expenseTypes.count());
    check(CompanyFile::writeCompany(*again) == written);
    return 0;
}
