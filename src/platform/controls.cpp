/*
 * Implements the small controls of controls.h. PopupMenu counts nested silent sections so that
 * refills emit no change(). TabPanel keeps its tab bar and pages as siblings on the window rather
 * than as its children; it places the bar centred over its own top edge and resizes every page to
 * the window through an event filter. The cell delegate and the popup pass only the drawn text
 * through shownText, leaving the data itself whole.
 */
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/showntext.h"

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

// ---- EditFieldDelegate ----

QWidget* EditFieldDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // An invalid index gets no editor.
    if (!index.isValid())
        return nullptr;
    auto* editor = new EditField(parent);
    // As Qt's own cell editor: framed where the style draws a frame there.
    editor->setFrame(editor->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, editor));
    return editor;
}

void EditFieldDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Editors that are not EditFields fall back to the base class.
    if (auto* field = qobject_cast<EditField*>(editor))
        field->setText(index.data(Qt::EditRole).toString());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void EditFieldDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Only the drawn text changes; setEditorData still hands the editor the full EditRole text.
    option->text = shownText(option->text);
}

// ---- PopupMenu ----

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    // Index changes made while silent_ is above zero, during refills, are swallowed; a pick by the
    // user or through setListIndex emits change() once.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (silent_ == 0)
            Q_EMIT change();
    });
}

void PopupMenu::addRow(const QString& text)
{
    // A counter rather than a flag, so a silent section only ends when the outermost one does.
    ++silent_;
    // Example: on an empty menu before is -1; addItem makes row 0 current, so the index is put
    // back to -1, all without change(). A menu that already had a selection keeps it.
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
    // clear() moves the index to -1, which would otherwise emit change().
    clear();
    --silent_;
}

void PopupMenu::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    // Affects only the drawn text; text() still returns the full text of the row.
    option->currentText = shownText(option->currentText);
}

// ---- UpDownArrows ----

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    // Neither the pair nor its buttons take focus, so clicking an arrow leaves the focus where it
    // was.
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
    // The top half is rounded down and the bottom gets the rest: at height 21, up is 10 high and
    // down is 11.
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
    // The window colour goes down first, so any area the backdrop does not cover, and any
    // transparent pixel, shows it.
    p.fillRect(rect(), palette().window());
    if (!backdrop_.isNull())
        p.drawImage(0, 0, backdrop_);
}

// ---- TabPanel ----

TabPanel::TabPanel(const QStringList& tabs, QWidget* window, const QList<QWidget*>& pages)
    : QWidget(window), bar_(nullptr)
{
    setFocusPolicy(Qt::NoFocus);
    // One page per tab: pages beyond the tab count are ignored, and for a missing one pages.value
    // returns null, so a plain page is made.
    for (int i = 0; i < tabs.size(); ++i) {
        QWidget* page = pages.value(i);
        if (page) {
            // Pages are children of the window, not of the panel, so controls on them use window
            // coordinates.
            page->setParent(window);
            page->raise();   // above the panel's frame, as a page made here
        } else {
            page = new QWidget(window);
            page->setObjectName(QStringLiteral("TabPanelPage%1").arg(i));
        }
        // Each page covers the whole window and starts hidden; syncPages shows the front one once
        // the panel is visible.
        page->setGeometry(window->rect());
        page->hide();
        pages_ << page;
    }
    // The bar is a sibling on the window, raised so that it lies over the panel's frame.
    bar_ = new QTabBar(window);
    bar_->setObjectName(QStringLiteral("TabPanelTabs"));
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::TabFocus);
    for (const QString& t : tabs)
        bar_->addTab(t);
    bar_->setCurrentIndex(0);
    bar_->raise();
    // Hidden until the panel itself is shown; setVisible keeps the two in step.
    bar_->hide();
    // Any tab change, whether by the user or through setValue, shows the matching page and emits
    // change().
    connect(bar_, &QTabBar::currentChanged, this, [this](int) {
        syncPages();
        Q_EMIT change();
    });
    // The filter keeps the pages the size of the window on every window resize.
    window->installEventFilter(this);
}

TabPanel::~TabPanel() = default;

int TabPanel::value() const
{
    return bar_->currentIndex();
}

void TabPanel::setValue(int tab)
{
    // A tab out of range is ignored and the current tab is kept.
    if (tab < 0 || tab >= tabCount())
        return;
    bar_->setCurrentIndex(tab);
}

int TabPanel::pageOf(const QWidget* control) const
{
    // Walks from the control up through its parents, so a control nested in a group on a page
    // still maps to that page, and a page maps to its own index.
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
    // A control on no page follows only its own hidden flag.
    if (p < 0)
        return !control->isHidden();
    if (isHidden() || p != value())
        return false;
    // Uses isHidden rather than isVisible, so the answer holds before the window is shown. It
    // checks only the widgets below the page, because the page's own flag is driven by the tab.
    for (const QWidget* w = control; w && w != pages_.at(p); w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

void TabPanel::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // bar_ is null until the constructor has made it; after that the bar and the pages follow the
    // panel's visibility.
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
    // The bar takes its hinted width, but never more than the panel's, and is centred on the panel
    // in window coordinates. Example: a panel at x 20 and 300 wide with a hint of 180 puts the bar
    // at x 80, 180 wide.
    const int w = std::min(hint.width(), width());
    bar_->setGeometry(x() + (width() - w) / 2, y(), w, hint.height());
}

void TabPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts half a bar height down, so the bar placed at y() sits across its top line.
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
    // The bar is a sibling, so it does not move with the panel; each move and each resize places
    // it again.
    placeBar();
}

void TabPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBar();
}

bool TabPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Acts only on resizes of the window the pages are on; the event still goes on to the base
    // class.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        for (QWidget* page : pages_)
            page->setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
