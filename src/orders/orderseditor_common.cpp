#include "orders/orderseditor_common.h"

#include "platform/controls.h"
#include "platform/listbox.h"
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

bool editorMayStore(const MainWindow& w)
{
    return w.OrdersListBox->listIndex() > -1 && !w.orderIsLoading;
}

Order& selectedOrder(const MainWindow& w)
{
    const OrderPtr& order = GlobalModule::orders.at(w.OrdersListBox->listIndex() + 1);
    if (!order)
        throw std::out_of_range("no order in the selected row");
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

void markDocumentChanged(MainWindow& w)
{
    w.saveMenuItemShouldBeEnabled = true;
    w.requestMenuUpdate();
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
