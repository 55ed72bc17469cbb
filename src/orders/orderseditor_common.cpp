#include "orders/orderseditor_common.h"

#include "store/globalmodule.h"

#include <QLocale>

namespace orders {

const Order& orderAt(int i)
{
    const OrderPtr& order = GlobalModule::orders.at(i);
    if (!order)
        throw std::out_of_range("no order at index " + std::to_string(i));
    return *order;
}

QString withoutLeadingSpace(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i == 0 ? text : text.mid(i);
}

QString plainNumberText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace orders
