/*
 * Builds the three Find windows from tables of controls, keeps their Search button enabled only
 * while a criterion is filled in, and runs searches over the application-wide record lists. The
 * shared base lays out each table and wires Search, Cancel and an 80 ms polling timer. Its
 * runSearch empties the host's find results, calls the window's search function, records the keys
 * when there are several hits, and asks the host to show the first hit. Each subclass supplies its
 * table, reads its criteria from controls looked up by object name, and keeps one instance, which
 * is built again after a closed one is deleted. The host is a process-wide pointer that may be
 * null; a search then still runs but records and shows nothing.
 */
#include "search_export/findwindows.h"

#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/eventpump.h"
#include "platform/popupmenu.h"
#include "search_export/findhost.h"
#include "shell/windowframe.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace search {

namespace {
// Set only through setFindHost and not owned: the pointer is stored and handed out as is.
FindHost* g_host = nullptr;
}

FindHost* findHost()
{
    return g_host;
}

void setFindHost(FindHost* host)
{
    g_host = host;
}

} // namespace search

namespace {

using Row = FindWindow::ControlRow;
using K = Row::Kind;

// The popups' first row; choosing it sets no criterion.
const QString kUnspecified = QStringLiteral("Unspecified");

} // namespace

// ---- The frame shared by the three windows ----

FindWindow::FindWindow(const char* className, QSize size, std::initializer_list<ControlRow> table)
    : className_(className)
{
    // With this attribute, close() deletes the window later, which nulls each class's instance_
    // pointer so the next instance() builds a fresh window and refills its popup.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromLatin1(className));
    setWindowTitle(QStringLiteral("Find"));
    setFixedSize(size);
    setSizeGripEnabled(false);
    setFont(shell::systemFont(13));

    // Each row creates one control parented to the window; the row's name becomes its object name,
    // which is how the constructors and criteria() find the control again.
    for (const ControlRow& row : table) {
        // Rows without text give a null QString; only labels and buttons use it.
        const QString text = row.text ? QString::fromUtf8(row.text) : QString();
        QWidget* widget = nullptr;
        switch (row.kind) {
        case K::EditField: {
            auto* field = new platform::EditField(this);
            field->setLengthLimit(row.lengthLimit);
            // The tables ask for right alignment on the numeric fields: month, day, year, amount
            // and price.
            field->setAlignment((row.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            widget = field;
            break;
        }
        case K::SeveralLinesField: {
            // Return starts a new line here; Tab still moves on.
            auto* field = new QPlainTextEdit(this);
            field->setTabChangesFocus(true);
            // These fields get 22-pixel-high rects, like the edit fields, and with wrapping and
            // both scroll bars off only the current line shows.
            field->setLineWrapMode(QPlainTextEdit::NoWrap);
            field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The document margin is cut to 1 pixel to suit that small height.
            field->document()->setDocumentMargin(1);
            widget = field;
            break;
        }
        case K::StaticText: {
            auto* label = new QLabel(text, this);
            // Plain text format, so a label's text is shown literally and never read as rich text.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Some labels reach over the field beside them: clicks go to the field.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget = label;
            break;
        }
        case K::PushButton: {
            auto* button = new QPushButton(text, this);
            // Without auto-default, a button does not become the default when it takes focus,
            // which leaves Return to the Search button made default below.
            button->setAutoDefault(false);
            widget = button;
            break;
        }
        case K::PopupMenu:
            // Popups start empty; the subclasses fill them after this constructor.
            widget = new platform::PopupMenu(this);
            break;
        case K::Timer: {
            auto* timer = new QTimer(this);
            timer->setObjectName(QString::fromLatin1(row.name));
            // It fires every 80 ms until the window closes, and each time it checks again whether
            // Search can be pressed.
            timer->setInterval(80);
            timer->setSingleShot(false);
            // A timer is not a widget, so it gets its object name here and no geometry below; if a
            // table had more than one timer row, Timer1 would hold the last.
            Timer1 = timer;
            break;
        }
        }
        if (widget) {
            widget->setObjectName(QString::fromLatin1(row.name));
            widget->setGeometry(row.rect);
        }
    }

    // These lookups need every table to have rows with these names; the assertion checks that in
    // debug builds.
    SearchButton = control<QPushButton>("SearchButton");
    CancelButton = control<QPushButton>("CancelButton");
    StaticText1 = control<QLabel>("StaticText1");
    Q_ASSERT(SearchButton && CancelButton && StaticText1 && Timer1);
    SearchButton->setDefault(true);
    // Search starts off; Timer1_Action turns it on once any criterion is set.
    SearchButton->setEnabled(false);
    // A click goes to SearchButton_Action, which each subclass defines.
    connect(SearchButton, &QPushButton::clicked, this, [this] { SearchButton_Action(); });
    connect(CancelButton, &QPushButton::clicked, this, &FindWindow::CancelButton_Action);
    connect(Timer1, &QTimer::timeout, this, &FindWindow::Timer1_Action);
    // Timeouts are delivered through the event loop, so none is handled within this constructor
    // call.
    Timer1->start();
}

FindWindow::~FindWindow() = default;

void FindWindow::showWithin(QWidget* parent)
{
    // The window is reparented only when a different parent is given: as a sheet on macOS and a
    // dialog elsewhere, and modal to that window alone. With nullptr or the same parent, it keeps
    // its current parent and modality.
    if (parent && parentWidget() != parent) {
#ifdef Q_OS_MACOS
        setParent(parent, Qt::Sheet);
#else
        setParent(parent, Qt::Dialog);
#endif
        setWindowModality(Qt::WindowModal);
    }
    // Showing, raising and activating together also bring an already open window to the front.
    show();
    raise();
    activateWindow();
}

void FindWindow::CancelButton_Action()
{
    // close() rather than hide, so closeEvent runs and the window is deleted.
    close();
}

void FindWindow::reject()
{
    // Escape and other rejections take the same path as Cancel.
    CancelButton_Action();
}

void FindWindow::closeEvent(QCloseEvent* event)
{
    // Closing discards the window (deleted later); the timer stops with it.
    Timer1->stop();
    // closed_ lets runSearch tell that the window has already closed itself, so it does not close
    // it a second time.
    closed_ = true;
    event->accept();
}

void FindWindow::Timer1_Action()
{
    try {
        // The criteria are rebuilt from the controls on each tick, so Search follows every edit
        // and popup change within 80 ms.
        SearchButton->setEnabled(anyCriterionSet());
    } catch (...) {
        // The message names the concrete window through className_.
        platform::showMessage(QStringLiteral("Exception at ") + QLatin1String(className_)
                              + QStringLiteral(".timer1.Action."));
    }
}

std::string FindWindow::criterionText(const QWidget* field)
{
    // Single-line and several-lines fields are read the same way; any other widget, or a null
    // pointer, gives empty text.
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return toBytes(line->text());
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(field))
        return toBytes(lines->toPlainText());
    return {};
}

void FindWindow::fillPopup(platform::PopupMenu* popup, std::vector<std::string>& rowBytes, bool products,
                           const char* failureMessage)
{
    try {
        // The Unspecified row and the empty bytes at index 0 keep rowBytes aligned with the popup,
        // so popup row n has its record text at rowBytes[n]; assign also discards bytes from any
        // earlier fill.
        popup->addRow(kUnspecified);
        rowBytes.assign(1, std::string());
        // The main window's row count is read again before every row.
        for (int i = 0;; ++i) {
            // The host is fetched again on each pass, so the loop ends as soon as no host is
            // installed.
            const search::FindHost* host = search::findHost();
            if (!host)
                break;
            // With a row count of 3, rows 0, 1 and 2 are added and i = 3 ends the loop, leaving
            // four popup rows; a count of 0 adds only Unspecified.
            if (i > (products ? host->productPopupRowCount() : host->expenseTypePopupRowCount()) - 1)
                break;
            // The host's bytes are kept beside the converted label, so the criterion is the host's
            // own text rather than the label converted back.
            std::string text = products ? host->productPopupRowText(i) : host->expenseTypePopupRowText(i);
            popup->addRow(toQString(text));
            rowBytes.push_back(std::move(text));
        }
        // Unspecified is selected, so a freshly opened window has no popup criterion.
        popup->setListIndex(0);
    } catch (...) {
        // Rows added before the failure stay in the popup.
        platform::showMessage(QString::fromLatin1(failureMessage));
    }
}

std::optional<std::string> FindWindow::popupCriterion(const platform::PopupMenu* popup,
                                                      const std::vector<std::string>& rowBytes)
{
    const int row = popup->listIndex();
    // Row 0 is Unspecified, a negative index means no selection, and an index past rowBytes has no
    // bytes; none of these sets a criterion.
    if (row <= 0 || row >= int(rowBytes.size()))
        return std::nullopt;
    return rowBytes[std::size_t(row)];
}

void FindWindow::runSearch(search::Kind kind,
                           const std::function<std::vector<int>(const search::Pending&)>& find)
{
    // self notices if the window is deleted while events are pumped or the host acts, before
    // closed_ is read at the end.
    const QPointer<FindWindow> self(this);
    // The busy cursor is up from the first step of the search.
    platform::BusyCursor busy;
    try {
        search::FindHost* host = search::findHost();
        // Results are emptied before searching, so a search with no hit or one hit leaves Find
        // Next with nothing to step through.
        if (host)
            host->emptyFindResults();
        // The search is handed a callback that calls EventPump::pumpIfDue as it goes.
        const std::vector<int> hits = find([] { platform::EventPump::pumpIfDue(); });
        // Keys are built only for two or more hits, matching recordFindResults, which ignores
        // fewer; a single hit is shown but not recorded.
        if (hits.size() > 1 && host) {
            std::vector<std::string> keys;
            switch (kind) {
            case search::Kind::Order:
                keys = search::orderKeys(GlobalModule::orders, hits);
                break;
            case search::Kind::Product:
                keys = search::productKeys(GlobalModule::products, hits);
                break;
            case search::Kind::Expense:
                keys = search::expenseKeys(hits);
                break;
            }
            host->recordFindResults(kind, keys);
        }
        if (!hits.empty()) {
            // hits.front() goes to the host as the record index to show and select.
            if (host)
                host->showFirstHit(kind, hits.front());
        } else {
            // The window closes before the message, and the busy cursor is hidden so the message
            // does not appear under it.
            close();
            busy.hide();
            platform::showMessage(QStringLiteral("Sorry, but no results were found."));
        }
        // After a search with hits, the window closes here; one that already closed above, or
        // whose window is gone, skips this.
        if (self && !closed_)
            close();
    } catch (...) {
        // The message names the concrete window through className_.
        platform::showMessage(QStringLiteral("Exception at ") + QLatin1String(className_)
                              + QStringLiteral(".SearchButton.Action"));
    }
}

// ---- FindOrderWindow ----

QPointer<FindOrderWindow> FindOrderWindow::instance_;

FindOrderWindow* FindOrderWindow::instance()
{
    // instance_ is a QPointer, so it turns null once the closed window is deleted, and the next
    // call builds a fresh window.
    if (!instance_)
        instance_ = new FindOrderWindow;
    return instance_;
}

FindOrderWindow* FindOrderWindow::existing()
{
    // Returns the open window or nullptr, without creating one.
    return instance_;
}

// The table gives each control's name, kind and rectangle within the 396 by 614 window, and for
// the date and quantity fields a length limit and right alignment.
FindOrderWindow::FindOrderWindow()
    : FindWindow("FindOrderWindow", QSize(396, 614),
                 {
                     {.name = "SearchButton", .kind = K::PushButton, .rect = {278, 572, 85, 20}, .text = "Search"},
                     {.name = "CancelButton", .kind = K::PushButton, .rect = {181, 572, 85, 20}, .text = "Cancel"},
                     {.name = "OrderNumberEditField", .kind = K::EditField, .rect = {90, 57, 90, 22}},
                     {.name = "ShippingNumberEditField", .kind = K::EditField, .rect = {273, 58, 90, 22}},
                     {.name = "CustomerFirstNameEditField", .kind = K::EditField, .rect = {32, 113, 145, 22}},
                     {.name = "CustomerLastNameEditField", .kind = K::EditField, .rect = {189, 113, 174, 22}},
                     {.name = "CustomerAddressLine1EditField", .kind = K::EditField, .rect = {32, 146, 331, 22}},
                     {.name = "CustomerAddressLine2EditField", .kind = K::EditField, .rect = {32, 178, 331, 22}},
                     {.name = "CityEditField", .kind = K::EditField, .rect = {32, 230, 162, 22}},
                     {.name = "StateEditField", .kind = K::EditField, .rect = {206, 230, 73, 22}},
                     {.name = "ZipEditField", .kind = K::EditField, .rect = {290, 230, 73, 22}},
                     {.name = "CountryEditField", .kind = K::EditField, .rect = {32, 286, 115, 22}},
                     {.name = "emailAddressEditField", .kind = K::EditField, .rect = {157, 286, 206, 22}},
                     {.name = "MonthOrderedEditField", .kind = K::EditField, .rect = {111, 376, 25, 22},
                      .lengthLimit = 2, .alignRight = true},
                     {.name = "DayOrderedEditField", .kind = K::EditField, .rect = {154, 376, 25, 22},
                      .lengthLimit = 2, .alignRight = true},
                     {.name = "YearOrderedEditField", .kind = K::EditField, .rect = {197, 376, 42, 22},
                      .lengthLimit = 4, .alignRight = true},
                     {.name = "MonthShippedEditField", .kind = K::EditField, .rect = {111, 405, 25, 22},
                      .lengthLimit = 2, .alignRight = true},
                     {.name = "DayShippedEditField", .kind = K::EditField, .rect = {154, 405, 25, 22},
                      .lengthLimit = 2, .alignRight = true},
                     {.name = "YearShippedEditField", .kind = K::EditField, .rect = {197, 405, 42, 22},
                      .lengthLimit = 4, .alignRight = true},
                     {.name = "QuantityEditField", .kind = K::EditField, .rect = {328, 376, 35, 22},
                      .lengthLimit = 2},
                     {.name = "CustomerCommentEditField", .kind = K::SeveralLinesField,
                      .rect = {32, 468, 331, 22}},
                     {.name = "NotesEditField", .kind = K::SeveralLinesField, .rect = {32, 529, 331, 22}},
                     {.name = "s3", .kind = K::StaticText, .rect = {32, 89, 193, 20},
                      .text = "Customer Name and Address:"},
                     {.name = "s4", .kind = K::StaticText, .rect = {32, 207, 56, 20}, .text = "City:"},
                     {.name = "s5", .kind = K::StaticText, .rect = {206, 207, 90, 20}, .text = "State:"},
                     {.name = "s7", .kind = K::StaticText, .rect = {32, 263, 56, 20}, .text = "Country:"},
                     {.name = "s6", .kind = K::StaticText, .rect = {290, 207, 55, 20}, .text = "Zip Code::"},
                     {.name = "s1", .kind = K::StaticText, .rect = {32, 57, 50, 20}, .text = "Order #:"},
                     {.name = "S17", .kind = K::StaticText, .rect = {32, 442, 139, 20}, .text = "Customer Comment:"},
                     {.name = "s8", .kind = K::StaticText, .rect = {32, 376, 74, 20}, .text = "Order Date:"},
                     {.name = "S13", .kind = K::StaticText, .rect = {142, 376, 15, 20}, .text = "/"},
                     {.name = "S14", .kind = K::StaticText, .rect = {185, 376, 15, 20}, .text = "/"},
                     {.name = "s10", .kind = K::StaticText, .rect = {118, 353, 15, 20}, .text = "M"},
                     {.name = "S11", .kind = K::StaticText, .rect = {162, 353, 15, 20}, .text = "D"},
                     {.name = "S12", .kind = K::StaticText, .rect = {214, 353, 15, 20}, .text = "Y"},
                     {.name = "S9", .kind = K::StaticText, .rect = {32, 406, 74, 20}, .text = "Ship Date:"},
                     {.name = "S16", .kind = K::StaticText, .rect = {142, 406, 15, 20}, .text = "/"},
                     {.name = "S15", .kind = K::StaticText, .rect = {185, 406, 15, 20}, .text = "/"},
                     {.name = "S18", .kind = K::StaticText, .rect = {157, 263, 139, 20}, .text = "E-Mail Address:"},
                     {.name = "StaticText1", .kind = K::StaticText, .rect = {32, 17, 500, 20},
                      .text = "Find orders containing the following data:"},
                     {.name = "Timer1", .kind = K::Timer},
                     {.name = "StaticText2", .kind = K::StaticText, .rect = {33, 325, 139, 20},
                      .text = "Product Ordered:"},
                     {.name = "ProductOrderedPopupMenu", .kind = K::PopupMenu, .rect = {157, 324, 206, 21}},
                     {.name = "StaticText3", .kind = K::StaticText, .rect = {193, 59, 76, 20}, .text = "Shipping #:"},
                     {.name = "S20", .kind = K::StaticText, .rect = {265, 376, 74, 20}, .text = "Quantity:"},
                     {.name = "S21", .kind = K::StaticText, .rect = {32, 503, 139, 20}, .text = "Notes:"},
                 })
{
    // The popup is looked up by name after the base constructor has built every control in the
    // table.
    ProductOrderedPopupMenu = control<platform::PopupMenu>("ProductOrderedPopupMenu");
    // The product popup is filled once, here; a window built after this one closes fills its own.
    ProductOrderedPopupMenu_Open();
    Event_Open();
}

void FindOrderWindow::ProductOrderedPopupMenu_Open()
{
    fillPopup(ProductOrderedPopupMenu, productRows_, true,
              "Exception at FindOrderWindow. ProductOrderedPopupMenu.Open");
}

void FindOrderWindow::Event_Open()
{
    // Typing starts in the first-name field rather than the order number field above it.
    control<QWidget>("CustomerFirstNameEditField")->setFocus();
}

search::OrderCriteria FindOrderWindow::criteria() const
{
    // Each criterion is the raw text of the control with that name, and is empty when the field is
    // blank.
    auto text = [this](const char* name) { return criterionText(control<QWidget>(name)); };
    search::OrderCriteria c;
    c.customerAddressLine1 = text("CustomerAddressLine1EditField");
    c.CustomerAddressLine2 = text("CustomerAddressLine2EditField");
    c.city = text("CityEditField");
    c.country = text("CountryEditField");
    c.customerComment = text("CustomerCommentEditField");
    c.dayOrdered = text("DayOrderedEditField");
    c.dayShipped = text("DayShippedEditField");
    c.customerFirstName = text("CustomerFirstNameEditField");
    c.customerLastName = text("CustomerLastNameEditField");
    c.monthOrdered = text("MonthOrderedEditField");
    c.monthShipped = text("MonthShippedEditField");
    c.orderNumber = text("OrderNumberEditField");
    c.quantity = text("QuantityEditField");
    c.notes = text("NotesEditField");
    c.shippingNumber = text("ShippingNumberEditField");
    c.emailAddress = text("emailAddressEditField");
    c.state = text("StateEditField");
    c.yearOrdered = text("YearOrderedEditField");
    c.yearShipped = text("YearShippedEditField");
    c.zip = text("ZipEditField");
    // The product criterion is set only when a row after Unspecified is chosen.
    c.nameOfProjectOrdered = popupCriterion(ProductOrderedPopupMenu, productRows_);
    return c;
}

bool FindOrderWindow::anyCriterionSet() const
{
    // Called on every Timer1 tick, so the criteria are rebuilt from all twenty-one controls every
    // 80 ms.
    return search::anySet(criteria());
}

void FindOrderWindow::SearchButton_Action()
{
    // The criteria are read once, before the search starts.
    const search::OrderCriteria c = criteria();
    // The lambda holds c by reference, which stays valid because runSearch calls it before
    // returning.
    runSearch(search::Kind::Order,
              [&c](const search::Pending& pending) { return search::findOrders(GlobalModule::orders, c, pending); });
}

// ---- FindExpenseWindow ----

QPointer<FindExpenseWindow> FindExpenseWindow::instance_;

FindExpenseWindow* FindExpenseWindow::instance()
{
    // Same single-instance rule as FindOrderWindow::instance.
    if (!instance_)
        instance_ = new FindExpenseWindow;
    return instance_;
}

FindExpenseWindow* FindExpenseWindow::existing()
{
    return instance_;
}

// The expense window holds a type popup, description, notes, amount paid and a month, day and year
// date.
FindExpenseWindow::FindExpenseWindow()
    : FindWindow("FindExpenseWindow", QSize(398, 303),
                 {
                     {.name = "SearchButton", .kind = K::PushButton, .rect = {293, 261, 85, 20}, .text = "Search"},
                     {.name = "ExpenseItemPurchasedEditField", .kind = K::EditField, .rect = {31, 111, 347, 22}},
                     {.name = "ExpenseNotesEditField", .kind = K::EditField, .rect = {31, 165, 347, 22}},
                     {.name = "ExpenseAmtPaidEditField", .kind = K::EditField, .rect = {103, 217, 55, 22},
                      .alignRight = true},
                     {.name = "ExpenseMonthEditField", .kind = K::EditField, .rect = {250, 215, 25, 22},
                      .lengthLimit = 2, .alignRight = true},
                     {.name = "ExpenseDayEditField", .kind = K::EditField, .rect = {293, 215, 25, 22},
                      .lengthLimit = 2, .alignRight = true},
                     {.name = "ExpenseYearEditField", .kind = K::EditField, .rect = {336, 215, 42, 22},
                      .lengthLimit = 4, .alignRight = true},
                     {.name = "CancelButton", .kind = K::PushButton, .rect = {196, 261, 85, 20}, .text = "Cancel"},
                     {.name = "s3", .kind = K::StaticText, .rect = {32, 87, 193, 20}, .text = "Description:"},
                     {.name = "s4", .kind = K::StaticText, .rect = {32, 141, 190, 20}, .text = "Notes:"},
                     {.name = "s1", .kind = K::StaticText, .rect = {31, 217, 80, 20}, .text = "Amt. Paid:"},
                     {.name = "StaticText1", .kind = K::StaticText, .rect = {32, 17, 500, 20},
                      .text = "Find expenses containing the following data:"},
                     {.name = "Timer1", .kind = K::Timer},
                     {.name = "s8", .kind = K::StaticText, .rect = {171, 217, 74, 20}, .text = "Date:"},
                     {.name = "S13", .kind = K::StaticText, .rect = {281, 217, 15, 20}, .text = "/"},
                     {.name = "S14", .kind = K::StaticText, .rect = {324, 217, 15, 20}, .text = "/"},
                     {.name = "s10", .kind = K::StaticText, .rect = {257, 195, 15, 20}, .text = "M"},
                     {.name = "S11", .kind = K::StaticText, .rect = {301, 195, 15, 20}, .text = "D"},
                     {.name = "S12", .kind = K::StaticText, .rect = {353, 195, 15, 20}, .text = "Y"},
                     {.name = "StaticText2", .kind = K::StaticText, .rect = {32, 57, 139, 20},
                      .text = "Expense Type:"},
                     {.name = "ExpenseTypePopupMenu", .kind = K::PopupMenu, .rect = {131, 56, 247, 21}},
                 })
{
    ExpenseTypePopupMenu = control<platform::PopupMenu>("ExpenseTypePopupMenu");
    // Filled from the host's expense type popup rows, with Unspecified first.
    ExpenseTypePopupMenu_Open();
}

void FindExpenseWindow::ExpenseTypePopupMenu_Open()
{
    fillPopup(ExpenseTypePopupMenu, typeRows_, false, "Exception at FindExpenseWindow.ExpenseTypePopupMenu.Open");
}

search::ExpenseCriteria FindExpenseWindow::criteria() const
{
    auto text = [this](const char* name) { return criterionText(control<QWidget>(name)); };
    search::ExpenseCriteria c;
    // The expense type counts as a criterion only when a row after Unspecified is chosen.
    c.expenseType = popupCriterion(ExpenseTypePopupMenu, typeRows_);
    c.ExpenseItemPurchased = text("ExpenseItemPurchasedEditField");
    c.ExpenseNotes = text("ExpenseNotesEditField");
    c.amountPaid = text("ExpenseAmtPaidEditField");
    c.ExpenseMonth = text("ExpenseMonthEditField");
    c.ExpenseDay = text("ExpenseDayEditField");
    c.ExpenseYear = text("ExpenseYearEditField");
    return c;
}

bool FindExpenseWindow::anyCriterionSet() const
{
    // Polled by Timer1, like the order window's check.
    return search::anySet(criteria());
}

void FindExpenseWindow::SearchButton_Action()
{
    const search::ExpenseCriteria c = criteria();
    // c is captured by reference and stays valid because runSearch calls the lambda before
    // returning.
    runSearch(search::Kind::Expense, [&c](const search::Pending& pending) {
        return search::findExpenses(GlobalModule::expenses, c, pending);
    });
}

// ---- FindProductWindow ----

QPointer<FindProductWindow> FindProductWindow::instance_;

FindProductWindow* FindProductWindow::instance()
{
    // Same single-instance rule as the other two windows.
    if (!instance_)
        instance_ = new FindProductWindow;
    return instance_;
}

FindProductWindow* FindProductWindow::existing()
{
    return instance_;
}

// This window has no popup, so it has no fill step and no popup criterion.
FindProductWindow::FindProductWindow()
    : FindWindow("FindProductWindow", QSize(396, 273),
                 {
                     {.name = "SearchButton", .kind = K::PushButton, .rect = {278, 231, 85, 20}, .text = "Search"},
                     {.name = "CancelButton", .kind = K::PushButton, .rect = {181, 231, 85, 20}, .text = "Cancel"},
                     {.name = "ProductNumberEditField", .kind = K::EditField, .rect = {144, 57, 77, 22}},
                     {.name = "ProductPriceEditField", .kind = K::EditField, .rect = {286, 57, 77, 22},
                      .alignRight = true},
                     {.name = "ProductNameEditField", .kind = K::EditField, .rect = {31, 122, 331, 22}},
                     {.name = "ProductDescriptionEditField", .kind = K::EditField, .rect = {31, 187, 331, 22}},
                     {.name = "s3", .kind = K::StaticText, .rect = {32, 98, 193, 20}, .text = "Product Name:"},
                     {.name = "s4", .kind = K::StaticText, .rect = {32, 163, 190, 20},
                      .text = "Product Description:"},
                     {.name = "s1", .kind = K::StaticText, .rect = {32, 57, 150, 20}, .text = "Product Number:"},
                     {.name = "StaticText1", .kind = K::StaticText, .rect = {32, 17, 500, 20},
                      .text = "Find products containing the following data:"},
                     {.name = "Timer1", .kind = K::Timer},
                     {.name = "StaticText3", .kind = K::StaticText, .rect = {232, 57, 50, 20}, .text = "Price: $"},
                 })
{
    Event_Open();
}

void FindProductWindow::Event_Open()
{
    // Focus starts in the name field rather than the product number field above it.
    control<QWidget>("ProductNameEditField")->setFocus();
}

search::ProductCriteria FindProductWindow::criteria() const
{
    auto text = [this](const char* name) { return criterionText(control<QWidget>(name)); };
    search::ProductCriteria c;
    // ItemNumber is read from the product number field.
    c.ItemNumber = text("ProductNumberEditField");
    c.price = text("ProductPriceEditField");
    c.productName = text("ProductNameEditField");
    c.description = text("ProductDescriptionEditField");
    return c;
}

bool FindProductWindow::anyCriterionSet() const
{
    return search::anySet(criteria());
}

void FindProductWindow::SearchButton_Action()
{
    const search::ProductCriteria c = criteria();
    // Hits are indexes into GlobalModule::products, which runSearch turns into item-number keys
    // when there are two or more.
    runSearch(search::Kind::Product, [&c](const search::Pending& pending) {
        return search::findProducts(GlobalModule::products, c, pending);
    });
}
