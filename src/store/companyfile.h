#pragma once
// The company data file as bytes: reading a company from them and writing a
// company to them. Plain functions with no dialog, cursor or window: the
// named routines GlobalModule::loadAllData and saveAllOrdersToDisk wrap them,
// and the tests, the fuzzer and the benchmark call them directly.
//
// The file is plain text with one value per line and no header:
//   "<n> Orders:"        then 34 lines per order
//   "<n> Products:"      then 20 lines per product
//   "<n> Expenses:"      then 20 lines per expense
//   "<n> Expense Types:" then one name per line
// Values are the records' bytes, unchanged. The writer ends every line with
// LF; the reader accepts LF, CRLF and lone CR line ends, taking the file's
// line end from its first line (in an LF or CRLF file a lone CR is part of
// its line).

#include "store/onebasedlist.h"
#include "store/records.h"
#include "store/storeobserver.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <string>

class QIODevice;

namespace CompanyFile {

// A whole company, as read from a file before it takes the place of the open one.
struct Company {
    OneBasedList<OrderPtr> orders;
    OneBasedList<ProductPtr> products;
    OneBasedList<ExpensePtr> expenses;
    OneBasedList<std::string> expenseTypes;
};

// Lines per record.
inline constexpr int kOrderLines = 34;
inline constexpr int kProductLines = 20;
inline constexpr int kExpenseLines = 20;

// Reads a company. Record fields keep the file's bytes; expense type names
// are cleaned (carriage returns and line feeds removed, white space stripped
// from both ends); each order and expense gets its date key, computed with
// the time of day secondsOfDay (negative: read from the clock once).
// A leading UTF-8 byte-order mark is skipped. A file that ends before its
// counts are satisfied, whose count line asks for a negative number or for
// more records than the rest of the file holds, that holds anything but empty
// lines after its last expense type, or that cannot be held in memory, gives
// no company: *error (when given) then says why, in a phrase that can follow
// "could not be loaded: ".
// The observer (when given) is told of each of the first three sections as
// it starts and of every record as it is complete.
std::optional<Company> readCompany(QByteArrayView bytes, QString* error = nullptr,
                                   StoreObserver* observer = nullptr, double secondsOfDay = -1);

// The same from a device positioned at the file's start, read a piece at a
// time (the file is never held whole in memory). The device must not be
// sequential: its size bounds the counts, as the size of bytes does above.
// A failed read gives no company.
std::optional<Company> readCompany(QIODevice& device, QString* error = nullptr,
                                   StoreObserver* observer = nullptr, double secondsOfDay = -1);

// Why a company could not be read when the memory ran out, as *error gives
// it; the reader of a company file tells this failure apart by it.
QString tooLargeForMemory();

// Where the writer is, for its failure message: a step number and an index.
//  n = 5 while the first order is written, 8 for the later orders, 9 from
//  the end of the orders to the last expense type, 11 after it. i is the
//  number of the record (or type) being written; after a section's last one,
//  that section's count plus one.
struct WriteSteps {
    int n = 1;
    int i = 0;
};

// Writes a company to out, line by line, in chunks. Values are written as the
// records hold them, except that any CR or LF inside a value is left out (a
// value can never break the file's lines). Throws on a missing record or a
// failed write; steps (when given) then tells where.
void writeCompany(QIODevice& out, const OneBasedList<OrderPtr>& orders,
                  const OneBasedList<ProductPtr>& products, const OneBasedList<ExpensePtr>& expenses,
                  const OneBasedList<std::string>& expenseTypes, WriteSteps* steps = nullptr);

// The same into memory.
QByteArray writeCompany(const Company& company);

} // namespace CompanyFile
