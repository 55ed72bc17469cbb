// The main window: the single instance, its construction, the binding of
// control events to handlers, and what the company data store uses of it.

#include "mainwindow/mainwindow.h"
#include "mainwindow/guard.h"

#include "platform/anchors.h"
#include "platform/controls.h"
#include "platform/listbox.h"
#include "platform/menubar.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

QPointer<MainWindow> MainWindow::s_instance;

namespace {
constexpr int kContentWidth = 805;
constexpr int kContentHeight = 666;
constexpr int kMaxWidth = 1024;
constexpr int kMaxHeight = 32000;

CompanyWindow* servicesAccessor()
{
    return MainWindow::instance();
}
} // namespace

// ---- The single instance ----

MainWindow* MainWindow::instance()
{
    if (s_instance && !s_instance->closed_)
        return s_instance;
    auto* window = new MainWindow;
    s_instance = window;
    window->show();
    return window;
}

MainWindow* MainWindow::existing()
{
    return (s_instance && !s_instance->closed_) ? s_instance.data() : nullptr;
}

MainWindow::MainWindow()
{
    // The instance is known before any of its handlers can run, so that code
    // reached from them finds this window and never builds a second one.
    s_instance = this;
    setAttribute(Qt::WA_DeleteOnClose, false);
    GlobalModule::setMainWindowAccessor(&servicesAccessor);
    anchors_ = new platform::Anchors;
    itemsFound.clear();
    finalizedLines.clear();
    Layout();
    CreateControls();
    bindEvents();
    AddMenuHandlers(this);
    // The controls' own open events run once every control exists.
    guarded(this, "OrdersListBox_Open", [this] { OrdersListBox_Open(); });
    guarded(this, "ProductsListBox_Open", [this] { ProductsListBox_Open(); });
    guarded(this, "ExpensesListBox_Open", [this] { ExpensesListBox_Open(); });
    DummyEditField_Open();
}

MainWindow::~MainWindow()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete anchors_;
}

void MainWindow::Layout()
{
    setWindowTitle(QString());
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("MainWindowContent"));
    // The controls are placed for a 13-pixel system font of Helvetica-like
    // width; such a face is preferred where the desktop has one.
    QFont f = content_->font();
    f.setFamilies({QStringLiteral("Lucida Grande"), QStringLiteral("Helvetica Neue"),
                   QStringLiteral("Helvetica"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Nimbus Sans"), f.family()});
    f.setPixelSize(13);
    content_->setFont(f);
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

void MainWindow::bindEvents()
{
    // Each event is bound to the handler named after the control and the
    // event; the guard keeps failures from crossing the event loop.
#define KV_ON(sender, signal, handler) \
    connect(sender, signal, this, [this] { guarded(this, #handler, [this] { handler(); }); })

    KV_ON(TabPanel1, &platform::TabPanel::change, TabPanel1_Change);

    // Orders tab.
    KV_ON(OrdersListBox, &platform::ListBox::lostFocus, OrdersListBox_LostFocus);
    KV_ON(OrdersListBox, &platform::ListBox::gotFocus, OrdersListBox_GotFocus);
    OrdersListBox->setSortColumnHandler([this](int column) {
        bool noSort = true;
        guarded(this, "OrdersListBox_SortColumn", [&] { noSort = OrdersListBox_SortColumn(column); });
        return noSort;
    });
    KV_ON(OrdersListBox, &platform::ListBox::change, OrdersListBox_Change);
    KV_ON(OrderNumberEditField, &platform::EditField::gotFocus, OrderNumberEditField_GotFocus);
    KV_ON(OrderNumberEditField, &QLineEdit::textChanged, OrderNumberEditField_TextChange);
    KV_ON(ShippingNumberEditField, &QLineEdit::textChanged, ShippingNumberEditField_TextChange);
    KV_ON(ShippingNumberEditField, &platform::EditField::gotFocus, ShippingNumberEditField_GotFocus);
#define KV_FIELD_GT(field) \
    KV_ON(field, &platform::EditField::gotFocus, field##_GotFocus); \
    KV_ON(field, &QLineEdit::textChanged, field##_TextChange)
#define KV_FIELD_LGT(field) \
    KV_ON(field, &platform::EditField::lostFocus, field##_LostFocus); \
    KV_FIELD_GT(field)
    KV_FIELD_GT(CustomerFirstNameEditField);
    KV_FIELD_GT(CustomerLastNameEditField);
    KV_FIELD_GT(CustomerAddressLine1EditField);
    KV_FIELD_GT(CustomerAddressLine2EditField);
    KV_FIELD_GT(CityEditField);
    KV_FIELD_GT(StateEditField);
    KV_FIELD_GT(ZipEditField);
    KV_FIELD_GT(CountryEditField);
    KV_FIELD_GT(emailAddressEditField);
    KV_FIELD_LGT(MonthOrderedEditField);
    KV_FIELD_LGT(DayOrderedEditField);
    KV_FIELD_LGT(YearOrderedEditField);
    KV_FIELD_GT(MonthShippedEditField);
    KV_FIELD_GT(DayShippedEditField);
    KV_FIELD_GT(YearShippedEditField);
    KV_ON(QuantityEditField, &QLineEdit::textChanged, QuantityEditField_TextChange);
    KV_ON(QuantityEditField, &platform::EditField::gotFocus, QuantityEditField_GotFocus);
    KV_ON(AmountPaidEditField, &platform::EditField::lostFocus, AmountPaidEditField_LostFocus);
    KV_ON(AmountPaidEditField, &QLineEdit::textChanged, AmountPaidEditField_TextChange);
    KV_ON(AmountPaidEditField, &platform::EditField::gotFocus, AmountPaidEditField_GotFocus);
    KV_FIELD_GT(CustomerCommentEditField);
    KV_ON(NotesEditField, &QLineEdit::textChanged, NotesEditField_TextChange);
    KV_ON(NotesEditField, &platform::EditField::gotFocus, NotesEditField_GotFocus);
    KV_ON(NewOrderButton, &QPushButton::clicked, NewOrderButton_Action);
    KV_ON(DeleteOrderButton, &QPushButton::clicked, DeleteOrderButton_Action);

    // Products tab.
    ProductsListBox->setSortColumnHandler([this](int column) {
        bool noSort = true;
        guarded(this, "ProductsListBox_SortColumn", [&] { noSort = ProductsListBox_SortColumn(column); });
        return noSort;
    });
    KV_ON(ProductsListBox, &platform::ListBox::lostFocus, ProductsListBox_LostFocus);
    KV_ON(ProductsListBox, &platform::ListBox::gotFocus, ProductsListBox_GotFocus);
    KV_ON(ProductsListBox, &platform::ListBox::change, ProductsListBox_Change);
    KV_FIELD_GT(ProductNumberEditField);
    KV_FIELD_LGT(ProductPriceEditField);
    KV_FIELD_LGT(ProductShippingEditField);
    KV_FIELD_LGT(DiscountPriceEditField);
    KV_FIELD_LGT(DiscountShippingEditField);
    KV_FIELD_LGT(ProductNameEditField);
    KV_FIELD_GT(ProductDescriptionEditField);
    KV_ON(NewProductButton, &QPushButton::clicked, NewProductButton_Action);
    KV_ON(DeleteProductButton, &QPushButton::clicked, DeleteProductButton_Action);
    KV_ON(ProductOrderedPopupMenu, &platform::PopupMenu::change, ProductOrderedPopupMenu_Change);
    KV_ON(DiscontinuedCheckBox, &QCheckBox::toggled, DiscontinuedCheckBox_Action);

    // Expenses tab.
    KV_ON(ExpensesListBox, &platform::ListBox::lostFocus, ExpensesListBox_LostFocus);
    KV_ON(ExpensesListBox, &platform::ListBox::gotFocus, ExpensesListBox_GotFocus);
    ExpensesListBox->setSortColumnHandler([this](int column) {
        bool noSort = true;
        guarded(this, "ExpensesListBox_SortColumn", [&] { noSort = ExpensesListBox_SortColumn(column); });
        return noSort;
    });
    KV_ON(ExpensesListBox, &platform::ListBox::change, ExpensesListBox_Change);
    KV_FIELD_GT(ExpenseItemPurchasedEditField);
    KV_ON(ExpenseNotesEditField, &QLineEdit::textChanged, ExpenseNotesEditField_TextChange);
    KV_ON(ExpenseNotesEditField, &platform::EditField::gotFocus, ExpenseNotesEditField_GotFocus);
    KV_ON(ExpenseAmtPaidEditField, &platform::EditField::lostFocus, ExpenseAmtPaidEditField_LostFocus);
    KV_ON(ExpenseAmtPaidEditField, &QLineEdit::textChanged, ExpenseAmtPaidEditField_TextChange);
    KV_ON(ExpenseAmtPaidEditField, &platform::EditField::gotFocus, ExpenseAmtPaidEditField_GotFocus);
    KV_FIELD_LGT(ExpenseMonthEditField);
    KV_FIELD_LGT(ExpenseDayEditField);
    KV_FIELD_LGT(ExpenseYearEditField);
    KV_ON(NewExpenseButton, &QPushButton::clicked, NewExpenseButton_Action);
    KV_ON(DeleteExpenseButton, &QPushButton::clicked, DeleteExpenseButton_Action);
    KV_ON(ExpenseTypePopupMenu, &platform::PopupMenu::change, ExpenseTypePopupMenu_Change);
    KV_ON(PushButton3, &QPushButton::clicked, PushButton3_Action);

    // Report and graph tabs.
    KV_ON(ReportStartingYearEditField, &QLineEdit::textChanged, ReportStartingYearEditField_TextChange);
    KV_ON(GraphYearEditField, &QLineEdit::textChanged, GraphYearEditField_TextChange);
    KV_ON(ReportEndingYearEditField, &QLineEdit::textChanged, ReportEndingYearEditField_TextChange);
    connect(BarGraphRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            guarded(this, "BarGraphRadioButton_Action", [this] { BarGraphRadioButton_Action(); });
    });
    connect(LineGraphRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            guarded(this, "LineGraphRadioButton_Action", [this] { LineGraphRadioButton_Action(); });
    });
    KV_ON(ReportEndingYearUpDownArrows, &platform::UpDownArrows::up, ReportEndingYearUpDownArrows_Up);
    KV_ON(ReportEndingYearUpDownArrows, &platform::UpDownArrows::down, ReportEndingYearUpDownArrows_Down);
    KV_ON(ReportStartingYearUpDownArrows, &platform::UpDownArrows::up, ReportStartingYearUpDownArrows_Up);
    KV_ON(ReportStartingYearUpDownArrows, &platform::UpDownArrows::down, ReportStartingYearUpDownArrows_Down);
    KV_ON(GraphYearUpDownArrows, &platform::UpDownArrows::up, GraphYearUpDownArrows_Up);
    KV_ON(GraphYearUpDownArrows, &platform::UpDownArrows::down, GraphYearUpDownArrows_Down);

    // On the window.
    KV_ON(DummyEditField, &platform::EditField::lostFocus, DummyEditField_LostFocus);
    KV_ON(DummyEditField, &platform::EditField::gotFocus, DummyEditField_GotFocus);
    KV_ON(OpenTimer, &QTimer::timeout, OpenTimer_Action);
#undef KV_FIELD_LGT
#undef KV_FIELD_GT
#undef KV_ON
}

// ---- Size, controls by name, menus ----

QSize MainWindow::contentSize() const
{
    return content_->size();
}

void MainWindow::resizeContent(const QSize& size)
{
    const int extra = height() - content_->height();
    resize(size.width(), size.height() + std::max(0, extra));
}

QWidget* MainWindow::control(const QString& name) const
{
    if (name == QLatin1String("OpenTimer"))
        return nullptr;
    if (QWidget* w = content_->findChild<QWidget*>(name))
        return w;
    return nullptr;
}

void MainWindow::requestMenuUpdate()
{
    platform::MenuBar::instance().updateEnabling();
}

// ---- Window events from Qt ----

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!opened_) {
        opened_ = true;
        guarded(this, "Event_Open", [this] { Event_Open(); });
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closed_) {
        event->accept();
        return;
    }
    if (closeWindow())
        event->accept();
    else
        event->ignore();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::Resize) {
        anchors_->apply(content_->size());
        if (opened_ && !closed_)
            guarded(this, "Event_Resized", [this] { Event_Resized(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::closeWindow()
{
    if (closed_)
        return true;
    if (closing_)
        return false;
    closing_ = true;
    const bool keepOpen = Event_CancelClose(false);
    closing_ = false;
    if (keepOpen)
        return false;
    finishClose();
    return true;
}

void MainWindow::finishClose()
{
    closed_ = true;
    guarded(this, "Event_Close", [this] { Event_Close(); });
    OpenTimer->stop();
    if (s_instance == this)
        s_instance = nullptr;
    platform::MenuBar::instance().forget(this);
    hide();
    deleteLater();
}

// ---- What the company document routines use ----

// Qt reads "[*]" in a window title as the place of its modified marker and
// shows it as nothing; "[*][*]" shows "[*]". A file named "Sales[*].kvd"
// must show, and be suggested by Save As, as it is.
QString MainWindow::title() const
{
    QString shown = windowTitle();
    return shown.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
}

void MainWindow::setTitle(const QString& title)
{
    QString escaped = title;
    setWindowTitle(escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void MainWindow::setDocumentChanged(bool changed)
{
    saveMenuItemShouldBeEnabled = changed;
}

void MainWindow::setExpenseTypePopup(const OneBasedList<std::string>& names)
{
    ExpenseTypePopupMenu->removeAllRows();
    for (const std::string& name : names)
        ExpenseTypePopupMenu->addRow(toQString(name));
}

void MainWindow::setDeleteButtonsEnabled(bool orders, bool expenses, bool products)
{
    DeleteOrderButton->setEnabled(orders);
    DeleteExpenseButton->setEnabled(expenses);
    DeleteProductButton->setEnabled(products);
}

int MainWindow::ordersListIndex() const
{
    return OrdersListBox->listIndex();
}

bool MainWindow::progressBarVisible() const
{
    return !LoadingProgressBar->isHidden();
}

void MainWindow::setProgress(int value, int remaining)
{
    LoadingProgressBar->setValue(value);
    CountText->setText(QString::number(remaining));
    if (CountText->isVisible())
        CountText->repaint();
}

void MainWindow::repaintNow()
{
    if (isVisible())
        repaint();
}
