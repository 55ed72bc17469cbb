#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "platform/longtextdisplay.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QToolButton>
#include <QValidator>

#include <limits>

namespace platform {

// ---- EditField ----

EditField::EditField(QWidget* parent) : QLineEdit(parent)
{
    // QLineEdit cuts every text, the program's included, at 32,767
    // characters by default; a field without a limit takes any length.
    setMaxLength(std::numeric_limits<int>::max());
    // Connected first, so that a text that grew or shrank past the limit of
    // Qt's layout is drawn the right way before anyone else hears of it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        mayRedo_ = false;
        fitDisplayTo(t.size());
    });
    // Qt's line edit asks for repaints of its own (empty) layout only.
    const auto repaintLongText = [this] {
        if (drawsLongText_)
            update();
    };
    connect(this, &QLineEdit::cursorPositionChanged, this, repaintLongText);
    connect(this, &QLineEdit::selectionChanged, this, repaintLongText);
}

EditField::~EditField()
{
    // Qt's line edit overwrites a text it did not show before it lets go of
    // it (a copy, when the text is shared): there is no secret here to hide.
    if (drawsLongText_) {
        const QSignalBlocker quiet(this);
        QLineEdit::setText(QString());
    }
}

// Holds what the user adds to the limit: an edit is accepted when the text
// ends within the limit or shorter than it was, so a text already over the
// limit only ever gets shorter. QLineEdit runs the validator for the
// program's setText() too; that text is always accepted (a longer value read
// from a file is shown whole). setText() clears the undo history before it
// validates, while every edit by the user (typing, pasting, dropping,
// deleting) is in the history by then: that tells the two apart. While it
// runs, the field already holds the edited text, so the length before the
// edit is kept apart, updated on every accepted change. An edit refused
// whole that was more than one typed key (a paste or a drop) is told to the
// user once the edit has ended.
class LengthLimitValidator final : public QValidator {
public:
    LengthLimitValidator(EditField* field, int limit) : QValidator(field), field_(field), limit_(limit)
    {
        before_ = int(field->text().size());
        connect(field, &QLineEdit::textChanged, this, [this](const QString& t) { before_ = int(t.size()); });
    }
    State validate(QString& input, int&) const override
    {
        const bool byProgram = !field_->isUndoAvailable();
        if (byProgram || input.size() <= limit_ || input.size() < before_)
            return Acceptable;
        if (!field_->typingOneKey_ && input.size() > before_) {
            const QString message =
                QStringLiteral("The text was not added: this field holds at most %1 characters.").arg(limit_);
            QMetaObject::invokeMethod(field_, [message] { showMessage(message); }, Qt::QueuedConnection);
        }
        return Invalid;
    }
private:
    EditField* field_;
    int limit_;
    int before_ = 0;
};

void EditField::setLengthLimit(int limit)
{
    lengthLimit_ = limit;
    delete validator();
    setValidator(limit > 0 ? new LengthLimitValidator(this, limit) : nullptr);
}

int EditField::selStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int EditField::selLength() const
{
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void EditField::setText(const QString& text)
{
    if (text.size() > kLaidOutWholeUpTo)
        fitDisplayTo(text.size());
    QLineEdit::setText(text);
}

void EditField::fitDisplayTo(qsizetype length)
{
    const bool drawnHere = length > kLaidOutWholeUpTo;
    if (drawnHere == drawsLongText_)
        return;
    // (The display is kept when the text gets shorter: this may run inside
    // one of its own handlers.)
    if (drawnHere && !longText_)
        longText_ = std::make_unique<LongTextDisplay>(*this);
    drawsLongText_ = drawnHere;
    // The echo mode brings input method hints for passwords along; the
    // field's own stay.
    const Qt::InputMethodHints hints = inputMethodHints();
    setEchoMode(drawnHere ? QLineEdit::NoEcho : QLineEdit::Normal);
    setInputMethodHints(hints);
    update();
}

void EditField::withTextLaidOut(void (QLineEdit::*command)())
{
    // Laid out once for the command: Qt's line edit undoes only while it
    // lays out its text (otherwise its undo empties the field).
    fitDisplayTo(0);
    (this->*command)();
    fitDisplayTo(text().size());
}

void EditField::undoEdit()
{
    if (!drawsLongText_) {
        undo();
    } else if (canUndo()) {
        withTextLaidOut(&QLineEdit::undo);
        mayRedo_ = true;
    }
}

void EditField::redoEdit()
{
    if (!drawsLongText_) {
        redo();
    } else if (canRedo()) {
        withTextLaidOut(&QLineEdit::redo);
        mayRedo_ = true;
    }
}

bool EditField::canUndo() const
{
    // Qt's line edit tells what it can undo only while it lays out its text;
    // a long text the user changed may have something to undo.
    return !isReadOnly() && (isUndoAvailable() || (drawsLongText_ && isModified()));
}

bool EditField::canRedo() const
{
    // Likewise: what was undone may be redone until the next change.
    return !isReadOnly() && (isRedoAvailable() || (drawsLongText_ && mayRedo_));
}

void EditField::copySelection()
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void EditField::cutSelection()
{
    if (isReadOnly() || !hasSelectedText())
        return;
    copySelection();
    del();
}

void EditField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!focused_) {
        focused_ = true;
        Q_EMIT gotFocus();
    }
}

void EditField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (isTemporaryFocusLoss(event->reason()))
        return;
    if (focused_) {
        focused_ = false;
        Q_EMIT lostFocus();
    }
}

void EditField::paintEvent(QPaintEvent* event)
{
    if (drawsLongText_)
        longText_->paint();
    else
        QLineEdit::paintEvent(event);
}

void EditField::keyPressEvent(QKeyEvent* event)
{
    if (drawsLongText_ && longText_->keyPress(event))
        return;
    // One key typed, which the length limit simply does not take, or a
    // paste (Ctrl+V may come with the text "v"), which it refuses whole.
    const QString typed = event->text();
    const bool oneKey = typed.size() == 1 && typed.at(0).isPrint()
                        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
                        && !event->matches(QKeySequence::Paste);
    QScopedValueRollback<bool> typing(typingOneKey_, oneKey);
    QLineEdit::keyPressEvent(event);
}

void EditField::mousePressEvent(QMouseEvent* event)
{
    if (drawsLongText_)
        longText_->mousePress(event);
    else
        QLineEdit::mousePressEvent(event);
}

void EditField::mouseMoveEvent(QMouseEvent* event)
{
    if (drawsLongText_)
        longText_->mouseMove(event);
    else
        QLineEdit::mouseMoveEvent(event);
}

void EditField::mouseReleaseEvent(QMouseEvent* event)
{
    if (drawsLongText_)
        longText_->mouseRelease(event);
    else
        QLineEdit::mouseReleaseEvent(event);
}

void EditField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (drawsLongText_)
        longText_->mouseDoubleClick(event);
    else
        QLineEdit::mouseDoubleClickEvent(event);
}

void EditField::contextMenuEvent(QContextMenuEvent* event)
{
    if (drawsLongText_)
        longText_->contextMenu(event);
    else
        QLineEdit::contextMenuEvent(event);
}

void EditField::dragEnterEvent(QDragEnterEvent* event)
{
    if (drawsLongText_)
        longText_->dragMove(event);
    else
        QLineEdit::dragEnterEvent(event);
}

void EditField::dragMoveEvent(QDragMoveEvent* event)
{
    if (drawsLongText_)
        longText_->dragMove(event);
    else
        QLineEdit::dragMoveEvent(event);
}

void EditField::dropEvent(QDropEvent* event)
{
    if (drawsLongText_)
        longText_->drop(event);
    else
        QLineEdit::dropEvent(event);
}

// ---- EditFieldDelegate ----

QWidget* EditFieldDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    auto* editor = new EditField(parent);
    // As Qt's own cell editor: framed where the style draws a frame there.
    editor->setFrame(editor->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, editor));
    return editor;
}

void EditFieldDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* field = qobject_cast<EditField*>(editor))
        field->setText(index.data(Qt::EditRole).toString());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void EditFieldDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shownText(option->text);
}

// ---- PopupMenu ----

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (silent_ == 0)
            Q_EMIT change();
    });
}

void PopupMenu::addRow(const QString& text)
{
    ++silent_;
    const int before = currentIndex();
    addItem(text);
    // QComboBox selects the first row it gets; the desktop's popup does not.
    if (before < 0 && currentIndex() >= 0)
        setCurrentIndex(-1);
    --silent_;
}

void PopupMenu::addRows(const QStringList& texts)
{
    ++silent_;
    const int before = currentIndex();
    addItems(texts);
    if (before < 0 && currentIndex() >= 0)
        setCurrentIndex(-1);
    --silent_;
}

void PopupMenu::removeAllRows()
{
    ++silent_;
    clear();
    --silent_;
}

void PopupMenu::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    option->currentText = shownText(option->currentText);
}

// ---- UpDownArrows ----

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        b->setIconSize(QSize(7, 5));
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &UpDownArrows::up);
    connect(down_, &QToolButton::clicked, this, &UpDownArrows::down);
}

void UpDownArrows::resizeEvent(QResizeEvent*)
{
    const int h = height() / 2;
    up_->setGeometry(0, 0, width(), h);
    down_->setGeometry(0, h, width(), height() - h);
}

// ---- Canvas ----

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void Canvas::setBackdrop(const QImage& image)
{
    backdrop_ = image;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (!backdrop_.isNull())
        p.drawImage(0, 0, backdrop_);
}

// ---- TabPanel ----

TabPanel::TabPanel(const QStringList& tabs, QWidget* window, const QList<QWidget*>& pages)
    : QWidget(window), bar_(nullptr)
{
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < tabs.size(); ++i) {
        QWidget* page = pages.value(i);
        if (page) {
            page->setParent(window);
            page->raise();   // above the panel's frame, as a page made here
        } else {
            page = new QWidget(window);
            page->setObjectName(QStringLiteral("TabPanelPage%1").arg(i));
        }
        page->setGeometry(window->rect());
        page->hide();
        pages_ << page;
    }
    bar_ = new QTabBar(window);
    bar_->setObjectName(QStringLiteral("TabPanelTabs"));
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::TabFocus);
    for (const QString& t : tabs)
        bar_->addTab(t);
    bar_->setCurrentIndex(0);
    bar_->raise();
    bar_->hide();
    connect(bar_, &QTabBar::currentChanged, this, [this](int) {
        syncPages();
        Q_EMIT change();
    });
    window->installEventFilter(this);
}

TabPanel::~TabPanel() = default;

int TabPanel::value() const
{
    return bar_->currentIndex();
}

void TabPanel::setValue(int tab)
{
    if (tab < 0 || tab >= tabCount())
        return;
    bar_->setCurrentIndex(tab);
}

int TabPanel::pageOf(const QWidget* control) const
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const int i = int(pages_.indexOf(const_cast<QWidget*>(w)));
        if (i >= 0)
            return i;
    }
    return -1;
}

bool TabPanel::controlShowing(const QWidget* control) const
{
    const int p = pageOf(control);
    if (p < 0)
        return !control->isHidden();
    if (isHidden() || p != value())
        return false;
    for (const QWidget* w = control; w && w != pages_.at(p); w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

void TabPanel::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (bar_) {
        bar_->setVisible(visible);
        syncPages();
    }
}

void TabPanel::syncPages()
{
    const int front = value();
    const bool shown = !isHidden();
    for (int i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(shown && i == front);
    placeBar();
}

void TabPanel::placeBar()
{
    const QSize hint = bar_->sizeHint();
    const int w = std::min(hint.width(), width());
    bar_->setGeometry(x() + (width() - w) / 2, y(), w, hint.height());
}

void TabPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int top = bar_->sizeHint().height() / 2;
    frame.rect = QRect(0, top, width(), height() - top);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = bar_->sizeHint();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
}

void TabPanel::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placeBar();
}

void TabPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBar();
}

bool TabPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        for (QWidget* page : pages_)
            page->setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
