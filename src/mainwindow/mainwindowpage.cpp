// What the main window's pages share: the table walk, locks, groups, and
// the list-and-editor pattern of the record pages.

#include "mainwindow/mainwindowpage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"

#include "platform/controls.h"
#include "platform/listbox.h"

#include <QPushButton>

MainWindowPage::MainWindowPage(MainWindow& window, QWidget* content) : QWidget(content), window_(window)
{
    setGeometry(content->rect());
    anchors_.setReferenceSize(content->size());
}

MainWindowPage::~MainWindowPage() = default;

void MainWindowPage::CreateControls()
{
    controltable::createControls(layoutTable(), this, *this, anchors_);
    controltable::setFocusOrder(layoutTable(), this);
}

void MainWindowPage::hideForProgress()
{
    for (QWidget* c : controlsWith(HiddenWhileLoading))
        c->hide();
}

void MainWindowPage::showAfterProgress()
{
    for (QWidget* c : controlsWith(HiddenWhileLoading))
        c->show();
}

bool MainWindowPage::isFront() const
{
    return window_.isFront(*this);
}

void MainWindowPage::followContentSize(const QSize& size)
{
    anchors_.apply(size);
}

QList<QWidget*> MainWindowPage::controlsWith(unsigned flags) const
{
    return controltable::controlsWith(layoutTable(), this, flags);
}

void MainWindowPage::requestMenuUpdate()
{
    window_.requestMenuUpdate();
}

// ---- Record pages ----

int RecordPage::listIndex() const
{
    return list()->listIndex();
}

void RecordPage::setListIndex(int row)
{
    list()->setListIndex(row);
}

int RecordPage::rowCount() const
{
    return list()->rowCount();
}

int RecordPage::selCount() const
{
    return list()->selCount();
}

QList<int> RecordPage::selectedRows() const
{
    return list()->selectedRows();
}

void RecordPage::stepSelection(int delta)
{
    list()->setListIndex(list()->listIndex() + delta);
}

void RecordPage::selectAllRows()
{
    // Adding the rows one at a time would cost the selection model time in
    // proportion to the rows already selected on every row: quadratic on a
    // large company.
    list()->selectAllRows();
}

recordlist::ListPlace RecordPage::listPlace() const
{
    return recordlist::placeOf(list());
}

void RecordPage::restoreListPlace(const recordlist::ListPlace& place)
{
    recordlist::restorePlace(list(), place);
}

bool RecordPage::isEditorField(const platform::EditField* field) const
{
    return field && field->parentWidget() == this;
}

void RecordPage::setDeleteButtonEnabled(bool enabled)
{
    deleteButton()->setEnabled(enabled);
}

void RecordPage::windowClosing()
{
    list()->deleteAllRows();
}

void RecordPage::listFocusChanged(bool hasFocus)
{
    listHasFocus_ = hasFocus;
    requestMenuUpdate();
}

void RecordPage::editorFieldGotFocus(platform::EditField* field)
{
    mainWindow().setFocusedEditField(field);
}

void RecordPage::onSortColumn(platform::ListBox* list, const char* name, std::function<bool(int)> handler)
{
    list->setSortColumnHandler([this, name, handler](int column) {
        bool noSort = true;
        guarded(this, name, [&] { noSort = handler(column); });
        return noSort;
    });
}
