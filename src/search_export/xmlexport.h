#pragma once
// The company data as an XML text file: one tag or one field element per
// line, every order, then every expense, product and expense type, each a
// direct child of the root element Kestrava-Company, whose name attribute
// holds the company's name. A line holding one blank follows the root's
// start tag and every record. The file is UTF-8 with LF line ends, has no
// declaration, and is written line by line as it is built (one record's
// lines at a time), never held whole in memory.
//
// Every value passes through removeUnsupportedXMLcharacters, so that the
// file parses as XML whatever the records hold.

#include "store/onebasedlist.h"
#include "store/records.h"

#include <functional>
#include <string>
#include <string_view>

class QIODevice;

namespace xmlexport {

// Cleans a text for the export:
//  - every "&" becomes " and " (blank, the word and, blank);
//  - double quotes, ">" and "<" are removed;
//  - control characters other than tab are removed (a line end inside a
//    value would break the one-element-per-line form, and most of them are
//    not allowed in XML at all), as are U+FFFE and U+FFFF;
//  - bytes that are not valid UTF-8 are replaced by U+FFFD each, as the
//    windows show them.
// Everything else stays: apostrophes, blanks, tabs, accented letters. An
// entity already in the text loses its "&" like any other ampersand.
std::string removeUnsupportedXMLcharacters(std::string_view text);

// The number of lines the export of a company of this size has.
long long lineCount(int orders, int expenses, int products, int expenseTypes);

// Writes the export to out. name is the company's name (cleaned here).
// afterRecord, when given, runs after each record of each kind.
// recordCounter (when given) follows the export for its failure message: 0
// before the orders, 1 at the start of each kind, one more after each record.
// Returns false as soon as a write fails; nothing more is written then.
// Throws std::runtime_error on a missing (null) record.
bool writeCompanyXml(QIODevice& out, std::string_view name, const OneBasedList<OrderPtr>& orders,
                     const OneBasedList<ExpensePtr>& expenses, const OneBasedList<ProductPtr>& products,
                     const OneBasedList<std::string>& expenseTypes, int* recordCounter = nullptr,
                     const std::function<void()>& afterRecord = {});

} // namespace xmlexport
