/*
 * Wraps QComboBox so that changes the program makes to the rows stay silent: a flag held during
 * addRows and removeAllRows suppresses change(), while any other index change emits it.
 */
#include "platform/popupmenu.h"

#include "platform/showntext.h"

#include <QScopedValueRollback>
#include <QStyleOptionComboBox>

namespace platform {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!silent_)
            Q_EMIT change();
    });
}

void PopupMenu::addRow(const QString& text)
{
    addRows(QStringList{text});
}

void PopupMenu::addRows(const QStringList& texts)
{
    // The rollback restores the flag's earlier value on every return.
    const QScopedValueRollback<bool> silent(silent_, true);
    const int before = currentIndex();
    addItems(texts);
    // QComboBox selects the first row it gets; the desktop's popup does not.
    if (before < 0 && currentIndex() >= 0)
        setCurrentIndex(-1);
}

void PopupMenu::removeAllRows()
{
    const QScopedValueRollback<bool> silent(silent_, true);
    clear();
}

void PopupMenu::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    // Only the drawn text is cut; currentText() still returns the whole row.
    option->currentText = shownText(option->currentText);
}

} // namespace platform
