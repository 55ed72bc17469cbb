/*
 * Places a QTabBar and full-window pages as siblings of the panel, all children of window, over a
 * frame the panel paints itself. The bar's currentChanged drives syncPages, which shows only the
 * front page while the panel is not hidden, and placeBar keeps the bar centred on the panel's top
 * edge. Because nothing sits inside the panel, its moves and resizes re-place the bar, and an
 * event filter on window keeps every page covering the window.
 */
#include "platform/tabpanel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace platform {

TabPanel::TabPanel(const QStringList& tabs, QWidget* window, const QList<QWidget*>& pages)
    : QWidget(window), bar_(nullptr)
{
    // The panel takes no focus; the tab bar takes it by Tab only.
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
    // The panel paints the frame, so the bar draws no base line of its own.
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::TabFocus);
    for (const QString& t : tabs)
        bar_->addTab(t);
    // This runs before the connect below, so the starting tab raises no change().
    bar_->setCurrentIndex(0);
    bar_->raise();
    bar_->hide();
    // QTabBar emits only on an actual change and does so inside setCurrentIndex, so setValue
    // raises change() at once, after the pages have switched.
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
    // Out-of-range tabs are ignored without any change().
    if (tab < 0 || tab >= tabCount())
        return;
    bar_->setCurrentIndex(tab);
}

int TabPanel::pageOf(const QWidget* control) const
{
    // Climbs from the control through its parents until one is a page; e.g. a button inside a
    // group box on page 2 gives 2.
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
    // Checks the control and its ancestors below the page, not the page itself, whose visibility
    // syncPages sets.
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
        // Uses isHidden, the widget's own flag, so pages follow the panel even before the window
        // is shown.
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
    // The bar shares the panel's parent, so the panel's x() and y() place it; e.g. a 100 px bar on
    // a 300 px panel at x 20 starts at 120, and a bar wider than the panel is cut to its width.
    bar_->setGeometry(x() + (width() - w) / 2, y(), w, hint.height());
}

void TabPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts halfway down the bar, so the tabs sit across its top edge.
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
    // Pages are children of the window, not of the panel, so only the window's resizes matter; the
    // event still goes on to the window.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        for (QWidget* page : pages_)
            page->setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
