#pragma once
// A deterministic generated company for the benchmarks: customers with
// names (some not ASCII), addresses and e-mail addresses, order dates over
// ten years, ship dates and tracking numbers, products with prices and
// shipping, and expenses of the default expense types. The same shape always
// gives the same file, so runs can be compared.

#include <QByteArray>
#include <QString>

#include <string>

namespace GeneratedCompany {

struct Shape {
    int orders = 100000;
    int products = 1000;
    int expenses = 100000;
    // false: each order's year follows its number but its month and day are
    // drawn at random, so the orders are not sorted by date (the loader and
    // writer must keep them as they are). true: the dates rise with the
    // order numbers, as the application keeps its orders.
    bool ordersInDateOrder = false;
    // true: every record's lines are empty and there are no expense types:
    // the smallest file that holds these records.
    bool emptyRecords = false;
    // The number of expense types: the 23 defaults in their order, cut to
    // this number or followed by "Expense Type 24" and on; every expense is
    // of one of them.
    int expenseTypes = 23;
    // More than 0: the last order's notes are one line of this many bytes
    // (words, some of them not ASCII), as a user's pasted document would be.
    int hugeNotesBytes = 0;
};

// The company as a company data file, byte for byte as the application
// writes it (LF line ends, every record its full number of lines).
QByteArray generateFile(const Shape& shape);

// What every benchmark takes on its command line: the company's size, the
// number of runs and, where a benchmark offers it, a screenshot to save.
struct Options {
    int orders = 100000;
    int products = 1000;
    int expenses = 100000;
    int repeat = 3;
    bool emptyRecords = false; // --empty-records
    QString screenshot;   // --screenshot PATH
    int types = 23;       // --types N
    int hugeField = 0;    // --huge-field BYTES
};

// Reads --orders N, --products N, --expenses N, --repeat N, --empty-records,
// with allowScreenshot --screenshot PATH, with allowTypes --types N (N at
// least 1) and with allowHugeField --huge-field BYTES. Prints the usage and
// returns false on anything else.
bool parseOptions(int argc, char* argv[], Options& out, bool allowScreenshot, bool allowTypes = false,
                  bool allowHugeField = false);

// The text of a huge notes field: bytes bytes of words, valid UTF-8, none of
// them a character that the editors' cleaning removes.
std::string hugeNotesText(int bytes);

} // namespace GeneratedCompany
