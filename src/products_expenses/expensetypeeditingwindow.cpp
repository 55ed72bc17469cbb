/*
 * Edits the list of expense type names in a window-modal sheet, with a single-select list,
 * in-place renaming, drag reordering and +, - and Done buttons. ExpenseTypeListBox wraps a row
 * model and raises change, doubleClick and cellAction. Every end of an edit, whether by click,
 * Minus or Done, goes through its closeEditor and so raises cellAction. The window then stores the
 * cleaned name and carries a rename to the expenses of that type, unless the row is new. Done
 * writes the names to GlobalModule::expenseTypes, retypes expenses whose type is gone, has the
 * Host refill the tab and restore its selection and scroll, and closes. At most one sheet exists
 * at a time, and it closes only through closeSheet.
 */
#include "products_expenses/expensetypeeditingwindow.h"

#include "products_expenses/expensetypeedits.h"
#include "products_expenses/expensetyperowmodel.h"
#include "platform/editfielddelegate.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "products_expenses/pacedpump.h"
#include "shell/menu.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFont>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QToolButton>

#include <vector>

// ---- ExpenseTypeListBox ----

ExpenseTypeListBox::ExpenseTypeListBox(QWidget* parent)
    : QListView(parent), model_(new expenses::ExpenseTypeRowModel(this))
{
    setModel(model_);
    // A name of any length is edited whole.
    setItemDelegate(new platform::EditFieldDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only editCell opens an editor, so the window's double-click handler records prevCellText and
    // disables Done before any edit begins.
    setEditTriggers(QAbstractItemView::NoEditTriggers);   // edits begin by program
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // Internal moves with overwrite off make a drop land between rows; the actual move is done in
    // dropEvent.
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(true);
    // silent_ hides the transient selection changes made while adding or removing a row. The
    // window would otherwise run ListBox1_Change for a selection that the caller replaces at once.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!silent_)
            Q_EMIT change();
    });
}

int ExpenseTypeListBox::rowCount() const
{
    return model_->rows();
}

int ExpenseTypeListBox::listIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // This returns -1 for no selection; with single selection the first selected row is the only
    // one.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ExpenseTypeListBox::setListIndex(int row)
{
    // An out-of-range row, -1 included, clears the selection. That raises change, and the window
    // then disables Minus.
    if (row >= 0 && row < rowCount()) {
        const QModelIndex i = model_->index(row);
        // The current row moves first: an open edit ends (its cell action
        // runs) while its row is still the selected one.
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
        selectionModel()->select(i, QItemSelectionModel::ClearAndSelect);
        scrollTo(i);
    } else {
        selectionModel()->clearSelection();
    }
}

std::string ExpenseTypeListBox::rowName(int row) const
{
    return model_->name(row);
}

QString ExpenseTypeListBox::rowText(int row) const
{
    return toQString(model_->name(row));
}

void ExpenseTypeListBox::setRowName(int row, std::string name)
{
    model_->setName(row, std::move(name));
}

void ExpenseTypeListBox::addRow(std::string name)
{
    // For example, appending to 3 rows makes 4, and lastAdded_ becomes 3.
    const QScopedValueRollback<bool> silent(silent_, true);
    model_->appendName(std::move(name));
    lastAdded_ = rowCount() - 1;
}

void ExpenseTypeListBox::removeRow(int row)
{
    // The view would select a neighbour of a removed current row by itself;
    // the caller selects the row it wants, which then raises change().
    const QScopedValueRollback<bool> silent(silent_, true);
    model_->removeName(row);
    // The selection is cleared under silent_; the caller's later setListIndex is what raises
    // change.
    selectionModel()->clearSelection();
}

void ExpenseTypeListBox::editCell(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex i = model_->index(row);
    scrollTo(i);
    edit(i);
    // The edited row is remembered as a persistent index, so it follows the row if the model
    // changes. closeEditor reads it to report which row's edit ended.
    editing_ = i;
}

bool ExpenseTypeListBox::isEditing() const
{
    // All three checks must hold: the view is in its editing state, a row is remembered, and that
    // row has an editor widget.
    return state() == QAbstractItemView::EditingState && editing_.isValid() && indexWidget(editing_);
}

void ExpenseTypeListBox::commitOpenEdit()
{
    if (!isEditing())
        return;
    QWidget* editor = indexWidget(editing_);
    // The editor's text goes into the model first; closeEditor then raises cellAction before this
    // method returns.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

int ExpenseTypeListBox::scrollPosition() const
{
    // The row under point (1, 1) is the top visible row; an empty list gives 0.
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int ExpenseTypeListBox::dropRowAt(const QPoint& point) const
{
    const QModelIndex i = indexAt(point);
    if (!i.isValid())
        return rowCount();
    // The upper half of a row drops before it and the lower half after it. For example, the lower
    // half of row 2 gives 3, and a point below the last row gives rowCount.
    return point.y() < visualRect(i).center().y() ? i.row() : i.row() + 1;
}

bool ExpenseTypeListBox::dropSelectedRowAt(const QPoint& point)
{
    const int from = listIndex();
    return from != -1 && model_->moveName(from, dropRowAt(point));
}

void ExpenseTypeListBox::dropEvent(QDropEvent* event)
{
    // Only rows of this list are dropped here, and a drop moves the row in
    // one step (the selection follows it). The drag is then reported as a
    // copy, so that nothing is removed afterwards.
    if (event->source() != this) {
        // Drags from other widgets are refused.
        event->ignore();
        return;
    }
    dropSelectedRowAt(event->position().toPoint());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The base dropEvent is not called, so the auto-scroll and drag state it would end are ended
    // here.
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
    viewport()->update();
}

void ExpenseTypeListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    // The base runs first, so the clicked row is already selected when the doubleClick handler
    // reads listIndex.
    Q_EMIT doubleClick();
}

void ExpenseTypeListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // editing_ is cleared before the base closes the editor, so isEditing is false while
    // cellAction runs. A commitOpenEdit reached during it therefore cannot close the editor a
    // second time.
    const int row = editing_.isValid() ? editing_.row() : -1;
    editing_ = QPersistentModelIndex();
    QListView::closeEditor(editor, hint);
    if (row >= 0)
        Q_EMIT cellAction(row);
}

// ---- ExpenseTypeEditingWindow ----

QPointer<ExpenseTypeEditingWindow> ExpenseTypeEditingWindow::s_instance;

ExpenseTypeEditingWindow::Host::~Host() = default;

ExpenseTypeEditingWindow* ExpenseTypeEditingWindow::instance(QWidget* parent, Host* host)
{
    // QPointer becomes null once the sheet is deleted, so the next call creates a fresh one. While
    // a sheet exists, the parent and host given here are not used.
    if (!s_instance)
        s_instance = new ExpenseTypeEditingWindow(parent, host);
    return s_instance;
}

ExpenseTypeEditingWindow* ExpenseTypeEditingWindow::existing()
{
    return s_instance;
}

ExpenseTypeEditingWindow* ExpenseTypeEditingWindow::showModalWithin(QWidget* parent, Host* host)
{
    ExpenseTypeEditingWindow* w = instance(parent, host);
    // open() shows the window-modal sheet and returns at once; the sheet's work finishes in
    // DoneButton_Action.
    w->open();
    return w;
}

ExpenseTypeEditingWindow::ExpenseTypeEditingWindow(QWidget* parent, Host* host)
    : QDialog(parent, Qt::Sheet | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host_(host)
{
    setObjectName(QStringLiteral("ExpenseTypeEditingWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Expense Types"));
    setWindowModality(Qt::WindowModal);
    // The size fits the layout: the list spans 20 to 260 across and 20 to 426 down, and the
    // buttons sit from 426 to 448.
    setFixedSize(280, 470);
    CreateControls();
    AddMenuHandlers();
    ListBox1_Open();
}

ExpenseTypeEditingWindow::~ExpenseTypeEditingWindow()
{
    // Hiding the dialog (in its base's destructor) ends an open edit; its
    // cell action must not reach this window, which is gone by then.
    ListBox1->disconnect(this);
}

void ExpenseTypeEditingWindow::CreateControls()
{
    ListBox1 = new ExpenseTypeListBox(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(20, 20, 240, 406);
    QFont listFont = ListBox1->font();
    listFont.setPixelSize(13);
    ListBox1->setFont(listFont);

    auto bevel = [this](const char* name, const char* caption, int left, int width, bool bold) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromLatin1(caption));
        b->setGeometry(left, 426, width, 22);
        // With NoFocus a click leaves keyboard focus where it was, so the click alone does not end
        // an open name edit; Minus and Done end it explicitly.
        b->setFocusPolicy(Qt::NoFocus);
        if (bold) {
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
        }
        return b;
    };
    PlusButton = bevel("PlusButton", "+", 20, 22, true);
    MinusButton = bevel("MinusButton", "-", 41, 22, true);
    DoneButton = bevel("DoneButton", "Done", 62, 183, false);
    setTabOrder(ListBox1, PlusButton);
    setTabOrder(PlusButton, MinusButton);
    setTabOrder(MinusButton, DoneButton);

    connect(ListBox1, &ExpenseTypeListBox::change, this, &ExpenseTypeEditingWindow::ListBox1_Change);
    connect(ListBox1, &ExpenseTypeListBox::doubleClick, this, &ExpenseTypeEditingWindow::ListBox1_DoubleClick);
    connect(ListBox1, &ExpenseTypeListBox::cellAction, this, &ExpenseTypeEditingWindow::ListBox1_CellAction);
    connect(PlusButton, &QToolButton::clicked, this, &ExpenseTypeEditingWindow::PlusButton_Action);
    connect(MinusButton, &QToolButton::clicked, this, &ExpenseTypeEditingWindow::MinusButton_Action);
    connect(DoneButton, &QToolButton::clicked, this, &ExpenseTypeEditingWindow::DoneButton_Action);
}

void ExpenseTypeEditingWindow::ListBox1_Open()
{
    std::vector<std::string> names;
    names.reserve(std::size_t(GlobalModule::expenseTypes.count()));
    for (const std::string& name : GlobalModule::expenseTypes)
        names.push_back(name);
    ListBox1->rowModel()->setNames(std::move(names));
    // This selection is not silent, so ListBox1_Change records the first name as
    // lastExpenseNameSelected. An empty list just clears the selection.
    ListBox1->setListIndex(0);
    // Minus is off with one type or none, so at least one type is always kept.
    if (ListBox1->rowCount() <= 1)
        MinusButton->setEnabled(false);
}

void ExpenseTypeEditingWindow::ListBox1_Change()
{
    const int row = ListBox1->listIndex();
    if (row == -1)
        MinusButton->setEnabled(false);
    else if (ListBox1->rowCount() > 1)
        MinusButton->setEnabled(true);
    // The name as it was on selection is the old name a later rename is carried from.
    lastExpenseNameSelected = row == -1 ? std::string() : ListBox1->rowName(row);
    // Any change of selection ends the new-row state, which is why PlusButton_Action sets the flag
    // only after selecting.
    selectedRowIsNew_ = false;
}

void ExpenseTypeEditingWindow::ListBox1_DoubleClick()
{
    const int row = ListBox1->listIndex();
    // The text before the edit goes to endedEditName when the edit ends.
    prevCellText = row == -1 ? std::string() : ListBox1->rowName(row);
    if (row != -1)
        ListBox1->editCell(row);
    DoneButton->setEnabled(false);
}

void ExpenseTypeEditingWindow::ListBox1_CellAction()
{
    const int row = ListBox1->listIndex();
    if (row != -1) {
        // The stored name is whatever endedEditName makes of the edited row text and prevCellText.
        const std::string name = expenses::endedEditName(ListBox1->rowName(row), prevCellText);
        ListBox1->setRowName(row, name);
        // A new row has no expenses yet. The count of renamed expenses builds up until Done
        // decides whether the document changed.
        if (!selectedRowIsNew_)
            expensesRenamed_ += expenses::carryTypeRename(GlobalModule::expenses, lastExpenseNameSelected, name,
                                                          products_expenses::pacedPump());
        // A later rename of the same row starts from the name just stored.
        lastExpenseNameSelected = name;
    }
    selectedRowIsNew_ = false;
    DoneButton->setEnabled(true);
}

void ExpenseTypeEditingWindow::PlusButton_Action()
{
    ListBox1->addRow(std::string());
    // setListIndex raises change, and ListBox1_Change resets selectedRowIsNew_, so the flag must
    // be set after this call.
    ListBox1->setListIndex(ListBox1->lastAddedRow());
    selectedRowIsNew_ = true;
    // A new row's empty text is edited with the untitled name as its previous text.
    prevCellText = expenses::untitledExpenseTypeName();
    ListBox1->editCell(ListBox1->listIndex());
    MinusButton->setEnabled(true);
}

void ExpenseTypeEditingWindow::MinusButton_Action()
{
    // A name still being typed ends on its own row first, as a click
    // elsewhere ends it: its cell action renames that row's expenses while
    // the row is still there and selected. Removing the row with its editor
    // open would let the view end the edit on the row that takes its place.
    ListBox1->commitOpenEdit();
    const int k = ListBox1->listIndex();
    // Nothing is removed with no selection or only one row; the row to select is still chosen
    // below.
    if (k != -1 && ListBox1->rowCount() > 1)
        ListBox1->removeRow(k);
    ListBox1->setListIndex(expenses::rowAfterRemoving(k, ListBox1->rowCount()));
    if (ListBox1->rowCount() <= 1)
        MinusButton->setEnabled(false);
    // If rowAfterRemoving gives a row that does not exist, the first row is selected instead.
    if (ListBox1->listIndex() == -1)
        ListBox1->setListIndex(0);
}

void ExpenseTypeEditingWindow::DoneButton_Action()
{
    try {
        // A name still being typed is kept: the edit ends first.
        ListBox1->commitOpenEdit();

        const int row = ListBox1->listIndex();
        // An empty name is not stored; it becomes the untitled name.
        if (row != -1 && ListBox1->rowName(row).empty()) {
            ListBox1->setRowName(row, expenses::untitledExpenseTypeName());
            ListBox1->viewport()->update();
        }
        // The tab's scroll and selection are read before the refills below and restored after
        // them.
        const int scrollPosition = host_ ? host_->expensesScrollPosition() : 0;
        const int selectedExpense = host_ ? host_->expensesListIndex() : -1;

        const bool typesChanged = expenses::replaceExpenseTypes(GlobalModule::expenseTypes, ListBox1->rowModel()->names());
        if (host_)
            host_->refillExpenseTypePopup();
        // Retyping runs after the types are replaced, so "missing" is judged against the new list.
        const int retyped = expenses::retypeExpensesOfMissingTypes(GlobalModule::expenses, GlobalModule::expenseTypes,
                                                                   products_expenses::pacedPump());
        // Any change of the types or of an expense's type is a change of the
        // document, whether or not the company has expenses.
        const bool changed = typesChanged || retyped > 0 || expensesRenamed_ > 0;
        if (host_) {
            host_->refillExpensesList();
            host_->selectExpenseRow(selectedExpense);
            host_->setExpensesScrollPosition(scrollPosition);
            if (changed)
                host_->markDocumentChanged();
        }
        expensesRenamed_ = 0;
        closeSheet();
    } catch (...) {
        // On any exception a message is shown and the sheet stays open.
        platform::showMessage(QStringLiteral("Exception at ExpenseTypeEditingWindow.DoneButton.Action."));
    }
}

void ExpenseTypeEditingWindow::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("FileQuit"), [this] { return FileQuit_Action(); });
}

void ExpenseTypeEditingWindow::enableMenuItems()
{
    // The menu item may not exist; when it does, it is enabled.
    if (QAction* quit = Menu::FileQuit())
        quit->setEnabled(true);
}

bool ExpenseTypeEditingWindow::FileQuit_Action()
{
    return true;
}

// Empty, so Escape does not close the sheet; only Done does.
void ExpenseTypeEditingWindow::reject() {}

void ExpenseTypeEditingWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A sheet is modal, and the menu bar passes commands of a modal window
    // to the window behind it; this sheet takes them itself while it is shown.
    platform::MenuBar::instance().setFrontWindowOverride(this);
}

void ExpenseTypeEditingWindow::closeEvent(QCloseEvent* event)
{
    // Close requests from outside are ignored until closeSheet has set closing_.
    if (!closing_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ExpenseTypeEditingWindow::closeSheet()
{
    // The menu bar drops this sheet before it hides, so its commands go back to the window behind.
    platform::MenuBar::instance().forget(this);
    closing_ = true;
    hide();
    // After deletion s_instance reads null, and instance() will create a new sheet.
    deleteLater();
}
