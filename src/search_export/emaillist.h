#pragma once
// The customers' e-mail addresses, for the e-mail list file and for
// E-Mail Customer. Plain functions over the orders and the selected rows of
// the orders list (row r shows order r + 1).

#include "store/onebasedlist.h"
#include "store/records.h"

#include <QByteArray>
#include <QUrl>

#include <string>
#include <vector>

namespace emaillist {

// The addresses of the orders taken, in list order, each exactly as stored
// (leading blanks included), separated by ", ". An order whose address is
// empty or only blanks adds nothing; the same address held twice is listed
// twice; no separator before the first or after the last.
// takenRows: the rows taken (0-based, any order; rows beyond the orders are
// ignored).
std::string addressList(const OneBasedList<OrderPtr>& orders, const std::vector<int>& takenRows);

// The text of the e-mail list file: the addresses of every order when fewer
// than two rows are selected, otherwise of the selected rows' orders.
std::string emailListText(const OneBasedList<OrderPtr>& orders, const std::vector<int>& selectedRows);

// The "mailto:" URL for the customers of the selected rows' orders. Each
// address is trimmed and percent-encoded (everything but letters, digits,
// "-", ".", "_", "~" and "@", UTF-8 for letters beyond ASCII), so that no
// address can add a header, a body or another recipient; the addresses
// are joined with ",". "mailto:" alone when none has an address.
QUrl mailtoUrl(const OneBasedList<OrderPtr>& orders, const std::vector<int>& selectedRows);
// The same as encoded text.
QByteArray mailtoText(const OneBasedList<OrderPtr>& orders, const std::vector<int>& selectedRows);

} // namespace emaillist
