#include "orders/orderseditor_common.h"

#include "platform/controls.h"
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

void cleanAndWriteBack(platform::EditField* field)
{
    const QString text = field->text();
    const QString cleaned = GlobalModule::removeGarbageCharacters(text);
    if (cleaned == text)
        return;
    field->setText(cleaned);
    // The caret goes after the last character, wherever the typing or the
    // paste left it.
    field->setCursorPosition(int(field->text().size()));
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
