/*
 * Writes an amount as the shortest decimal text that reads back as the same double, never with an
 * exponent.
 */
#include "orders/orderseditor_common.h"

#include <QLocale>

namespace orders {

QString plainNumberText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace orders
