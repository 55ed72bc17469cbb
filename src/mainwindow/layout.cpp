// The main window's frame and its own controls: the tab panel with the five
// pages, the off-screen focus sink, the progress display and the open timer.
// Each page creates its own rows of the layout table (see its area).

#include "mainwindow/mainwindow.h"

#include "platform/anchors.h"
#include "platform/editfield.h"
#include "platform/tabpanel.h"
#include "shell/windowframe.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kContentWidth = 805;
constexpr int kContentHeight = 666;
constexpr int kMaxWidth = 1024;
constexpr int kMaxHeight = 32000;

} // namespace

std::span<const controltable::Row> MainWindow::layoutTable()
{
    using namespace controltable;
    static const Row rows[] = {
        {.number = 1, .name = "TabPanel1", .kind = Kind::TabPanel,
         .rect = {18, 2, 764, 646}, .locks = L | T | R | B, .tab = 0, .flags = Hidden},
        {.number = 103, .name = "DummyEditField", .bind = member<&MainWindow::DummyEditField>,
         .kind = Kind::EditField, .rect = {327, 669, 80, 33}, .tab = 1, .fontSize = 12},
        {.number = 104, .name = "LoadingProgressBar", .bind = member<&MainWindow::LoadingProgressBar>,
         .kind = Kind::ProgressBar, .rect = {18, 648, 350, 18}, .flags = Hidden},
        {.number = 105, .name = "LoadingText", .bind = member<&MainWindow::LoadingText>, .kind = Kind::StaticText,
         .rect = {207, 651, 350, 20}, .locks = R, .tab = 2, .text = "Order Records Remaining to be Loaded:",
         .flags = Hidden},
        {.number = 106, .name = "CountText", .bind = member<&MainWindow::CountText>, .kind = Kind::StaticText,
         .rect = {619, 651, 96, 20}, .tab = 3, .text = "0", .flags = Hidden},
        {.number = 107, .name = "OpenTimer", .bind = member<&MainWindow::OpenTimer>, .kind = Kind::Timer,
         .rect = {}},
    };
    return rows;
}

void MainWindow::Layout()
{
    setWindowTitle(QString());
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("MainWindowContent"));
    // The controls are placed for the 13-pixel system font.
    content_->setFont(shell::systemFont(13));
    content_->setMinimumSize(kContentWidth, kContentHeight);
    content_->setMaximumSize(kMaxWidth, kMaxHeight);
    content_->setGeometry(0, 0, kContentWidth, kContentHeight);
    setCentralWidget(content_);
    content_->installEventFilter(this);
    anchors_->setReferenceSize(QSize(kContentWidth, kContentHeight));

    // The shared menu bar; it becomes this window's menu bar.
    platform::MenuBar::instance().createMenuBarFor(this);
    int extra = 0;
    if (QMenuBar* bar = menuBar(); bar && !bar->isNativeMenuBar())
        extra = bar->sizeHint().height();
    setMinimumSize(kContentWidth, kContentHeight + extra);
    setMaximumSize(kMaxWidth, kMaxHeight + extra);
    resize(kContentWidth, kContentHeight + extra);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
}

void MainWindow::CreateControls()
{
    // The tab panel first, with its pages, then each page's controls, then
    // the controls on the window: a control created later lies above an
    // earlier one.
    pages_ = s_pageFactory(*this, content_);
    const std::span<const controltable::Row> rows = layoutTable();
    const controltable::Row& panelRow = rows.front();
    TabPanel1 = new platform::TabPanel(
        {QStringLiteral("Orders"), QStringLiteral("Expenses"), QStringLiteral("Products"), QStringLiteral("Report"),
         QStringLiteral("Graph")},
        content_, {pages_.orders, pages_.expenses, pages_.products, pages_.report, pages_.graph});
    TabPanel1->setObjectName(QString::fromUtf8(panelRow.name));
    controltable::applyRow(panelRow, TabPanel1, *anchors_);

    for (MainWindowPage* page : pageList())
        page->CreateControls();

    controltable::createControls(rows, content_, *this, *anchors_);
    controltable::setFocusOrder(rows, content_);
}

QList<MainWindowPage*> MainWindow::pageList() const
{
    return {pages_.orders, pages_.expenses, pages_.products, pages_.report, pages_.graph};
}

QList<RecordPage*> MainWindow::recordPages() const
{
    return {pages_.orders, pages_.products, pages_.expenses};
}
