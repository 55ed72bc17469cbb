/*
 * Builds the text of each orders-list cell from an order: the stored order number, the customer's
 * joined name or a fixed substitute, and the Shipped column's dash, mark or nothing. The fixed
 * texts are function-local statics, built on first use and shared by every call.
 */
#include "orders/orderrows.h"

#include "store/qtext.h"

namespace orders {

namespace {
// Shared texts: a refill of many rows copies them without allocating.
const QString& shippedMark()
{
    static const QString mark(QChar(0x221A));   // square root sign
    return mark;
}
const QString& notShippedDash()
{
    static const QString dash(QChar(0x2013));   // en dash: an order of quantity "0"
    return dash;
}

bool shipDateComplete(const Order& order)
{
    return !order.monthShipped().empty() && !order.dayShipped().empty() && !order.yearShipped().empty();
}
} // namespace

QString unnamedOrderText()
{
    static const QString text = QStringLiteral("Unnamed Order");
    return text;
}

QString orderNumberCellText(const Order& order)
{
    return toQString(order.orderNumber());
}

QString nameCellText(const Order& order)
{
    // Only two empty names give the substitute; blanks count as text, so a first name " " and an
    // empty last name give two blanks.
    if (order.customerFirstName().empty() && order.customerLastName().empty())
        return unnamedOrderText();
    std::string joined;
    // Reserves room for first name, blank and last name, so the three appends allocate at most
    // once.
    joined.reserve(order.customerFirstName().size() + 1 + order.customerLastName().size());
    joined += order.customerFirstName();
    joined += ' ';
    joined += order.customerLastName();
    return toQString(joined);
}

QString nameCellFromEditor(const QString& firstName, const QString& lastName)
{
    return firstName + QLatin1Char(' ') + lastName;
}

QString shippedCellText(const Order& order)
{
    // An exact text compare: "00" or " 0" fall through to the ship-date test.
    if (order.quantity() == "0")
        return notShippedDash();
    return shippedMarkAfterShipDateEdit(order);
}

QString shippedMarkAfterShipDateEdit(const Order& order)
{
    return shipDateComplete(order) ? shippedMark() : QString();
}

} // namespace orders
