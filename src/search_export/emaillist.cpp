/*
 * Builds comma-separated e-mail address text and a mailto URL from the orders behind selected list
 * rows. Each entry point turns 0-based rows into a one-based table of taken flags. It then
 * collects the non-blank addresses of those orders in list order and joins them: as stored with ",
 * " for the list file, or trimmed and percent-encoded with "," for the URL.
 */
#include "search_export/emaillist.h"

#include <QString>

#include <string_view>

namespace emaillist {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The address without its leading blanks is not empty.
bool hasAddress(std::string_view address)
{
    // A single character other than space or tab is enough, so "  x" has an address and "   " has
    // none.
    for (char c : address)
        if (!isBlank(c))
            return true;
    return false;
}

// Which of the orders 1 .. count the rows name.
std::vector<bool> rowsToOrders(const std::vector<int>& rows, int count)
{
    // Index 0 stays unused so order i maps to taken[i]; with count 3, rows {0, 2, 5} set taken[1]
    // and taken[3], and row 5 is dropped. A row given twice just sets the same flag again.
    std::vector<bool> taken(std::size_t(count) + 1, false);
    for (int r : rows)
        if (r >= 0 && r < count)
            taken[std::size_t(r) + 1] = true;
    return taken;
}

// The addresses of the orders taken, in list order.
std::vector<std::string_view> addressesOf(const OneBasedList<OrderPtr>& orders, const std::vector<bool>& taken)
{
    std::vector<std::string_view> out;
    for (int i = 1; i <= orders.count(); ++i) {
        const Order* o = orders[i].get();
        // Null order pointers are skipped along with blank addresses.
        if (taken[std::size_t(i)] && o && hasAddress(o->emailAddress()))
            out.push_back(o->emailAddress());
    }
    return out;
}

} // namespace

std::string addressList(const OneBasedList<OrderPtr>& orders, const std::vector<int>& takenRows)
{
    std::string list;
    for (const std::string_view a : addressesOf(orders, rowsToOrders(takenRows, orders.count()))) {
        if (!list.empty())
            list += ", ";
        list += a;
    }
    return list;
}

std::string emailListText(const OneBasedList<OrderPtr>& orders, const std::vector<int>& selectedRows)
{
    const std::vector<bool> selected = rowsToOrders(selectedRows, orders.count());
    int selectedCount = 0;
    for (bool s : selected)
        selectedCount += s ? 1 : 0;
    // Duplicate rows count once because they share a flag, so row 4 given twice still falls back
    // to every order.
    if (selectedCount >= 2)
        return addressList(orders, selectedRows);
    std::vector<int> all;
    all.reserve(std::size_t(orders.count()));
    for (int r = 0; r < orders.count(); ++r)
        all.push_back(r);
    return addressList(orders, all);
}

QByteArray mailtoText(const OneBasedList<OrderPtr>& orders, const std::vector<int>& selectedRows)
{
    QByteArray url("mailto:");
    bool first = true;
    for (const std::string_view a : addressesOf(orders, rowsToOrders(selectedRows, orders.count()))) {
        // trimmed() drops whitespace beyond space and tab, so an address made only of such
        // characters is skipped here even though hasAddress kept it.
        const QString address = QString::fromUtf8(a.data(), qsizetype(a.size())).trimmed();
        if (address.isEmpty())
            continue;
        if (!first)
            url += ',';
        first = false;
        url += QUrl::toPercentEncoding(address, QByteArrayLiteral("@"));
    }
    return url;
}

QUrl mailtoUrl(const OneBasedList<OrderPtr>& orders, const std::vector<int>& selectedRows)
{
    return QUrl::fromEncoded(mailtoText(orders, selectedRows), QUrl::StrictMode);
}

} // namespace emaillist
