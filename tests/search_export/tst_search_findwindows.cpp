// The three find windows as real widgets (offscreen): their frames and
// criteria controls, the popups copied from the main window, the 80 ms rule
// that enables Search, Cancel, and the searches they run over the record
// lists, with a recording stand-in for the main window.

#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/popupmenu.h"
#include "search_export/findhost.h"
#include "search_export/findwindows.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The main window as the find windows see it: popup rows, and a log of the
// search's steps.
class FakeHost final : public search::FindHost {
public:
    // Rows the find windows copy into their product popup, after their own leading "Unspecified"
    // row. With {"Widget", "Gadget"} the popup has three rows.
    QStringList productRows;
    QStringList typeRows;
    QStringList log;
    // When set, showFirstHit throws, so a test can check how a failing search is reported.
    bool failToShow = false;

    int productPopupRowCount() const override { return int(productRows.size()); }
    std::string productPopupRowText(int row) const override { return toBytes(productRows.at(row)); }
    int expenseTypePopupRowCount() const override { return int(typeRows.size()); }
    std::string expenseTypePopupRowText(int row) const override { return toBytes(typeRows.at(row)); }
    // Logged before any result, so every search that runs starts its log with "empty", even one
    // that finds nothing.
    void emptyFindResults() override { log << QStringLiteral("empty"); }
    // A single hit never reaches this, as the one-hit rows of searches_data show. The joined keys
    // are order numbers, 1-based expense positions or product item numbers, depending on the kind.
    void recordFindResults(search::Kind kind, const std::vector<std::string>& keys) override
    {
        QStringList k;
        for (const std::string& key : keys)
            k << toQString(key);
        log << QStringLiteral("record %1 %2").arg(QLatin1String(search::kindText(kind)), k.join(QLatin1Char(',')));
    }
    // The index is 1-based: Jones, the fourth order appended, is logged as "show order 4".
    void showFirstHit(search::Kind kind, int index) override
    {
        if (failToShow)
            throw std::runtime_error("list gone");
        log << QStringLiteral("show %1 %2").arg(QLatin1String(search::kindText(kind))).arg(index);
    }
};

// Records every message with what the user saw at that moment: whether a
// find window was still visible and whether the busy cursor was on.
class WatchingDialogs final : public platform::Dialogs {
public:
    // Installs itself as the global dialogs and keeps the one it replaced. The destructor puts
    // that one back, so an instance on a test's stack covers exactly that test.
    WatchingDialogs() : previous_(platform::setDialogs(this)) {}
    ~WatchingDialogs() override { platform::setDialogs(previous_); }
    QStringList messages;
    QList<bool> windowVisible;
    QList<bool> cursorBusy;
    void message(const QString& text) override
    {
        messages << text;
        // Checks the windows in a fixed order and snapshots the first one that still exists. Each
        // test that uses this class has at most one find window open at a time.
        const QWidget* w = FindOrderWindow::existing();
        if (!w)
            w = FindExpenseWindow::existing();
        if (!w)
            w = FindProductWindow::existing();
        windowVisible << (w && w->isVisible());
        // The busy state is read when the message is raised, so a search that restores the cursor
        // only after reporting would be caught.
        cursorBusy << platform::Cursor::busy();
    }
    int ask(const platform::Question&) override { return 0; }
    // Behaves as if the user always pressed the question's cancel button.
    int runModal(QDialog&, const platform::Question& q) override { return q.cancelButton; }
    QString openFile(const platform::FileRequest&) override { return {}; }
    QString saveFile(const platform::FileRequest&) override { return {}; }
    bool print(QPrinter&, QWidget*) override { return false; }
    bool pageSetup(QPrinter&, QWidget*) override { return false; }

private:
    platform::Dialogs* previous_;
};

// Any kind other than "order" or "expense" opens the product window. instance() returns the window
// that already exists or makes a new one, which showWithin then shows without a parent.
FindWindow* openWindow(const QString& kind)
{
    FindWindow* w = nullptr;
    if (kind == QLatin1String("order"))
        w = FindOrderWindow::instance();
    else if (kind == QLatin1String("expense"))
        w = FindExpenseWindow::instance();
    else
        w = FindProductWindow::instance();
    w->showWithin(nullptr);
    return w;
}

void discardWindows()
{
    // Each window is looked up with existing(), so only windows that are already open get closed.
    // The casts give the initializer list one element type.
    for (FindWindow* w : {static_cast<FindWindow*>(FindOrderWindow::existing()),
                          static_cast<FindWindow*>(FindExpenseWindow::existing()),
                          static_cast<FindWindow*>(FindProductWindow::existing())})
        if (w)
            w->close();
    // Closing does not destroy a window at once. The cancel test shows existing() stays set until
    // the deferred deletes are flushed here, so the next test's instance() call builds a fresh
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename T>
T* child(QWidget* w, const QString& name)
{
    // Returns null when no child has that name. Most callers dereference the result directly, so a
    // renamed control fails the test with a crash.
    return w->findChild<T*>(name);
}

// Types into a criterion field of either kind.
void typeInto(QWidget* field, const QString& text)
{
    // keyClicks goes to the widget passed in, but focus is set first so the field acts as it would
    // under real typing. This works for both line and multi-line fields.
    field->setFocus();
    QTest::keyClicks(field, text);
}

// Search is enabled by the window's repeating 80 ms timer, not at the moment of typing. This polls
// for up to two seconds until the button reaches the expected state, and returns false if it never
// does.
bool searchEnabledSoon(FindWindow* w, bool expected)
{
    return QTest::qWaitFor([&] { return child<QPushButton>(w, QStringLiteral("SearchButton"))->isEnabled()
                                        == expected; },
                           2000);
}

// Builds an order with just the three fields the searches look at. The product defaults to
// "Widget", which no test searches for by name.
OrderPtr order(const char* number, const char* last, const char* product = "Widget")
{
    auto o = std::make_shared<Order>();
    o->setOrderNumber(number);
    o->setCustomerLastName(last);
    o->setNameOfProjectOrdered(product);
    return o;
}

} // namespace

class TestFindWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void frames_data();
    void frames();
    void criteriaFields_data();
    void criteriaFields();
    void searchEnabling_data();
    void searchEnabling();
    void popupsCopyTheMainWindowRows();
    void popupCriterionByIndex();
    void cancelKeepsEverythingAndForgetsTheCriteria_data();
    void cancelKeepsEverythingAndForgetsTheCriteria();
    void disabledSearchStartsNothing();
    void searches_data();
    void searches();
    void noHitsClosesFirstThenSays();
    void failureIsReportedAndTheWindowStays();

private:
    FakeHost host_;
};

void TestFindWindows::init()
{
    // Assigning a fresh host clears the popup rows, the log and failToShow left over from the
    // previous test.
    host_ = FakeHost{};
    search::setFindHost(&host_);
    GlobalModule::orders.clear();
    GlobalModule::expenses.clear();
    GlobalModule::products.clear();
}

void TestFindWindows::cleanup()
{
    discardWindows();
    search::setFindHost(nullptr);
    GlobalModule::orders.clear();
    GlobalModule::expenses.clear();
    GlobalModule::products.clear();
    // Every test must leave the busy cursor off, including those whose search failed or found
    // nothing.
    QVERIFY(!platform::Cursor::busy());
}

void TestFindWindows::frames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QRect>("search");
    // The expense window lists no CancelButton after Search, and it has no expected initial focus
    // (the empty string), so that check is skipped for it.
    QTest::addColumn<QStringList>("tabOrder");   // the first focusable controls
    QTest::newRow("orders") << "order" << QSize(396, 614) << "Find orders containing the following data:"
                            << "CustomerFirstNameEditField" << QRect(278, 572, 85, 20)
                            << QStringList{"SearchButton", "CancelButton", "OrderNumberEditField",
                                           "ShippingNumberEditField", "CustomerFirstNameEditField"};
    QTest::newRow("expenses") << "expense" << QSize(398, 303) << "Find expenses containing the following data:"
                              << "" << QRect(293, 261, 85, 20)
                              << QStringList{"SearchButton", "ExpenseItemPurchasedEditField",
                                             "ExpenseNotesEditField", "ExpenseAmtPaidEditField"};
    QTest::newRow("products") << "product" << QSize(396, 273) << "Find products containing the following data:"
                              << "ProductNameEditField" << QRect(278, 231, 85, 20)
                              << QStringList{"SearchButton", "CancelButton", "ProductNumberEditField",
                                             "ProductPriceEditField", "ProductNameEditField"};
}

void TestFindWindows::frames()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(QString, headline);
    QFETCH(QString, focus);
    QFETCH(QRect, search);
    QFETCH(QStringList, tabOrder);
    FindWindow* w = openWindow(kind);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("Find"));
    QCOMPARE(w->size(), size);
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    QCOMPARE(child<QLabel>(w, QStringLiteral("StaticText1"))->text(), headline);
    // The headline label is checked at a fixed width of 500, independent of the window's width.
    QCOMPARE(child<QLabel>(w, QStringLiteral("StaticText1"))->width(), 500);
    auto* searchButton = child<QPushButton>(w, QStringLiteral("SearchButton"));
    QCOMPARE(searchButton->geometry(), search);
    QCOMPARE(searchButton->text(), QStringLiteral("Search"));
    QVERIFY(searchButton->isDefault());
    QVERIFY(!searchButton->isEnabled());
    QCOMPARE(child<QPushButton>(w, QStringLiteral("CancelButton"))->text(), QStringLiteral("Cancel"));
    auto* timer = child<QTimer>(w, QStringLiteral("Timer1"));
    // The timer must already be running and must repeat, because Search enabling depends on it
    // firing again and again while the window is open.
    QVERIFY(timer && timer->isActive() && !timer->isSingleShot());
    QCOMPARE(timer->interval(), 80);
    if (!focus.isEmpty()) {
        // Focus is set after the window is shown, so it is waited for rather than read at once.
        QVERIFY(QTest::qWaitFor([&] { return w->focusWidget() && w->focusWidget()->objectName() == focus; }));
    }
    // Tab order is creation order.
    QWidget* current = child<QWidget>(w, tabOrder.first());
    for (qsizetype i = 1; i < tabOrder.size(); ++i) {
        current = current->nextInFocusChain();
        // Labels and other widgets that cannot take focus are skipped, so the list names only the
        // focusable controls in chain order.
        while (current->focusPolicy() == Qt::NoFocus)
            current = current->nextInFocusChain();
        QCOMPARE(current->objectName(), tabOrder.at(i));
    }
}

void TestFindWindows::criteriaFields_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    // For example, the month field keeps 2, so typing "123456" leaves "12"; a keep of 6 means no
    // limit is hit.
    QTest::addColumn<int>("keeps");       // characters kept of "123456"
    QTest::addColumn<bool>("severalLines");
    QTest::addColumn<bool>("right");
    QTest::newRow("quantity") << "order" << "QuantityEditField" << 2 << false << false;
    QTest::newRow("month ordered") << "order" << "MonthOrderedEditField" << 2 << false << true;
    QTest::newRow("day shipped") << "order" << "DayShippedEditField" << 2 << false << true;
    QTest::newRow("year ordered") << "order" << "YearOrderedEditField" << 4 << false << true;
    QTest::newRow("order number") << "order" << "OrderNumberEditField" << 6 << false << false;
    QTest::newRow("comment") << "order" << "CustomerCommentEditField" << 6 << true << false;
    QTest::newRow("notes") << "order" << "NotesEditField" << 6 << true << false;
    QTest::newRow("expense month") << "expense" << "ExpenseMonthEditField" << 2 << false << true;
    QTest::newRow("expense year") << "expense" << "ExpenseYearEditField" << 4 << false << true;
    QTest::newRow("expense amount") << "expense" << "ExpenseAmtPaidEditField" << 6 << false << true;
    QTest::newRow("expense notes") << "expense" << "ExpenseNotesEditField" << 6 << false << false;
    QTest::newRow("product price") << "product" << "ProductPriceEditField" << 6 << false << true;
    QTest::newRow("product name") << "product" << "ProductNameEditField" << 6 << false << false;
}

void TestFindWindows::criteriaFields()
{
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(int, keeps);
    QFETCH(bool, severalLines);
    QFETCH(bool, right);
    FindWindow* w = openWindow(kind);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWidget* f = child<QWidget>(w, field);
    QVERIFY(f);
    typeInto(f, QStringLiteral("123456"));
    if (severalLines) {
        auto* lines = qobject_cast<QPlainTextEdit*>(f);
        QVERIFY(lines);
        // In a multi-line field Return must insert a line break, giving "123456\nx", instead of
        // triggering the default Search button.
        QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClicks(f, QStringLiteral("x"));
        QCOMPARE(lines->toPlainText(), QStringLiteral("123456\nx"));
        // Return went into the field, not to the default button.
        QVERIFY(host_.log.isEmpty());
        QVERIFY(w->isVisible());
    } else {
        auto* line = qobject_cast<QLineEdit*>(f);
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("123456").left(keeps));
        QCOMPARE(bool(line->alignment() & Qt::AlignRight), right);
    }
}

void TestFindWindows::searchEnabling_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    // For a popup, the test first selects row 1 to see Search turn on, then row n. "#0" therefore
    // checks that going back to the Unspecified row turns Search off again.
    QTest::addColumn<QString>("typed");   // "#n": choose popup row n
    QTest::addColumn<bool>("enabled");
    QTest::newRow("order: one character") << "order" << "CityEditField" << "S" << true;
    // A lone blank counts as a criterion; the text is not trimmed before the check.
    QTest::newRow("order: a single blank") << "order" << "emailAddressEditField" << " " << true;
    QTest::newRow("order: comment") << "order" << "CustomerCommentEditField" << "x" << true;
    QTest::newRow("order: year shipped") << "order" << "YearShippedEditField" << "2" << true;
    QTest::newRow("order: product row") << "order" << "ProductOrderedPopupMenu" << "#1" << true;
    QTest::newRow("order: back to Unspecified") << "order" << "ProductOrderedPopupMenu" << "#0" << false;
    QTest::newRow("expense: blank notes") << "expense" << "ExpenseNotesEditField" << " " << true;
    QTest::newRow("expense: type row") << "expense" << "ExpenseTypePopupMenu" << "#2" << true;
    QTest::newRow("expense: Unspecified") << "expense" << "ExpenseTypePopupMenu" << "#0" << false;
    QTest::newRow("product: description") << "product" << "ProductDescriptionEditField" << "a" << true;
    QTest::newRow("product: price") << "product" << "ProductPriceEditField" << "1" << true;
}

void TestFindWindows::searchEnabling()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    host_.productRows = {"Widget", "Gadget"};
    host_.typeRows = {"Postage", "Rent", "Utilities"};
    FindWindow* w = openWindow(kind);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(searchEnabledSoon(w, false));
    QWidget* c = child<QWidget>(w, control);
    QVERIFY(c);
    if (typed.startsWith(QLatin1Char('#'))) {
        auto* popup = qobject_cast<platform::PopupMenu*>(c);
        popup->setListIndex(1);
        QVERIFY(searchEnabledSoon(w, true));
        // The value comes from the text after '#', so "#2" selects popup row 2.
        popup->setListIndex(typed.mid(1).toInt());
    } else {
        typeInto(c, typed);
    }
    QVERIFY(searchEnabledSoon(w, enabled));
    // anyCriterionSet must agree with the button once the timer has caught up.
    QCOMPARE(w->anyCriterionSet(), enabled);
    if (!typed.startsWith(QLatin1Char('#'))) {
        // Deleting the character turns Search off again.
        QTest::keyClick(c, Qt::Key_Backspace);
        QVERIFY(searchEnabledSoon(w, false));
    }
}

void TestFindWindows::popupsCopyTheMainWindowRows()
{
    host_.productRows = {"Widget", "Gadget"};
    host_.typeRows = {};
    FindOrderWindow* o = FindOrderWindow::instance();
    auto* products = child<platform::PopupMenu>(o, QStringLiteral("ProductOrderedPopupMenu"));
    // Two host rows plus the leading Unspecified row give three. Row 2 is the second host row, and
    // a new popup starts on row 0.
    QCOMPARE(products->rowCount(), 3);
    QCOMPARE(products->rowText(0), QStringLiteral("Unspecified"));
    QCOMPARE(products->rowText(2), QStringLiteral("Gadget"));
    QCOMPARE(products->listIndex(), 0);
    FindExpenseWindow* e = FindExpenseWindow::instance();
    auto* types = child<platform::PopupMenu>(e, QStringLiteral("ExpenseTypePopupMenu"));
    // With no host rows, the expense type popup holds only its Unspecified row.
    QCOMPARE(types->rowCount(), 1);
    QCOMPARE(types->text(), QStringLiteral("Unspecified"));

    // A window opened again later copies the rows as they are then.
    discardWindows();
    host_.productRows = {"Lamp"};
    o = FindOrderWindow::instance();
    products = child<platform::PopupMenu>(o, QStringLiteral("ProductOrderedPopupMenu"));
    QCOMPARE(products->rowCount(), 2);
    QCOMPARE(products->rowText(1), QStringLiteral("Lamp"));
}

void TestFindWindows::popupCriterionByIndex()
{
    // A product that is itself named "Unspecified" is a criterion when its
    // row is chosen: the rule goes by the row's index, not its text.
    host_.productRows = {"Widget", "Unspecified"};
    FindOrderWindow* w = FindOrderWindow::instance();
    w->showWithin(nullptr);
    auto* popup = child<platform::PopupMenu>(w, QStringLiteral("ProductOrderedPopupMenu"));
    // While row 0 is selected the product criterion is absent, not the text "Unspecified".
    QVERIFY(!w->criteria().nameOfProjectOrdered.has_value());
    // The rows are Unspecified, Widget, Unspecified. Index 2 is the host product named
    // "Unspecified", so it becomes a criterion even though its text matches row 0.
    popup->setListIndex(2);
    QCOMPARE(w->criteria().nameOfProjectOrdered.value_or("none"), std::string("Unspecified"));
    QVERIFY(searchEnabledSoon(w, true));

    GlobalModule::orders.append(order("1", "Smith", "Widget"));
    GlobalModule::orders.append(order("2", "Jones", "Unspecified"));
    GlobalModule::orders.append(order("3", "Brown", "unspecified"));
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("SearchButton")), Qt::LeftButton);
    // The match ignores case: orders 2 ("Unspecified") and 3 ("unspecified") both hit, and order 1
    // ("Widget") does not. Their order numbers are recorded, and the first hit is shown at its
    // 1-based position, 2.
    QCOMPARE(host_.log, (QStringList{"empty", "record order 2,3", "show order 2"}));
}

void TestFindWindows::cancelKeepsEverythingAndForgetsTheCriteria_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape pressed") << true;
}

void TestFindWindows::cancelKeepsEverythingAndForgetsTheCriteria()
{
    QFETCH(bool, escape);
    // One product exists, so a search would have a record to run over; the empty log then shows
    // that Cancel started no search.
    GlobalModule::products.append(std::make_shared<Product>());
    FindWindow* w = openWindow(QStringLiteral("product"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    typeInto(child<QWidget>(w, QStringLiteral("ProductNameEditField")), QStringLiteral("lamp"));
    if (escape)
        QTest::keyClick(child<QWidget>(w, QStringLiteral("ProductNameEditField")), Qt::Key_Escape);
    else
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("CancelButton")), Qt::LeftButton);
    // Escape acts the same as clicking Cancel: the window hides, and after deferred deletes it no
    // longer exists.
    QVERIFY(!w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FindProductWindow::existing());
    QVERIFY(host_.log.isEmpty());

    // The next window is a new one with empty criteria and Search off.
    FindProductWindow* again = FindProductWindow::instance();
    // A new window starts with empty criteria, because the cancelled window was destroyed along
    // with what was typed into it.
    QCOMPARE(child<QLineEdit>(again, QStringLiteral("ProductNameEditField"))->text(), QString());
    QVERIFY(!child<QPushButton>(again, QStringLiteral("SearchButton"))->isEnabled());
}

void TestFindWindows::disabledSearchStartsNothing()
{
    GlobalModule::orders.append(order("1", "Smith"));
    FindWindow* w = openWindow(QStringLiteral("order"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(searchEnabledSoon(w, false));
    // With no criterion set, neither Return in a field nor a click on the disabled Search button
    // may start a search or close the window.
    QTest::keyClick(child<QWidget>(w, QStringLiteral("CityEditField")), Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("SearchButton")), Qt::LeftButton);
    QVERIFY(host_.log.isEmpty());
    QVERIFY(w->isVisible());

    // Once enabled, Return presses Search.
    typeInto(child<QWidget>(w, QStringLiteral("CustomerLastNameEditField")), QStringLiteral("smith"));
    QVERIFY(searchEnabledSoon(w, true));
    // "smith" in lower case matches the single order "Smith", so the log has no "record" entry,
    // only "empty" and the show of position 1.
    QTest::keyClick(child<QWidget>(w, QStringLiteral("CustomerLastNameEditField")), Qt::Key_Return);
    QCOMPARE(host_.log, (QStringList{"empty", "show order 1"}));
}

void TestFindWindows::searches_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("log");
    // Orders: "7" Smith, "7" Brown, "8" Smithers, "9" Jones, "10" SMITH. The
    // first hit is shown by its own index, although order 2 below it holds
    // the same order number.
    QTest::newRow("orders: three hits, the first by its own index")
        << "order" << "CustomerLastNameEditField" << "smith"
        << QStringList{"empty", "record order 7,8,10", "show order 1"};
    QTest::newRow("orders: one hit records nothing")
        << "order" << "CustomerLastNameEditField" << "jones" << QStringList{"empty", "show order 4"};
    // Expenses: keys are their indexes.
    QTest::newRow("expenses: keys are positions") << "expense" << "ExpenseYearEditField" << "12"
                                                  << QStringList{"empty", "record expense 2,7,9", "show expense 2"};
    // "item 5" matches only "Item 5", which ignores case and shows that one-word-plus-number text
    // need not be whole-field equal.
    QTest::newRow("expenses: one hit") << "expense" << "ExpenseItemPurchasedEditField" << "item 5"
                                       << QStringList{"empty", "show expense 5"};
    // Products: keys are item numbers.
    QTest::newRow("products: item numbers") << "product" << "ProductNameEditField" << "lamp"
                                            << QStringList{"empty", "record product A1,A3", "show product 1"};
}

void TestFindWindows::searches()
{
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, log);
    // All three record lists are filled on every row, so each search runs with the other kinds'
    // records present as well.
    GlobalModule::orders.append(order("7", "Smith"));
    GlobalModule::orders.append(order("7", "Brown"));
    GlobalModule::orders.append(order("8", "Smithers"));
    GlobalModule::orders.append(order("9", "Jones"));
    GlobalModule::orders.append(order("10", "SMITH"));
    for (int i = 1; i <= 9; ++i) {
        auto e = std::make_shared<Expense>();
        e->setExpenseItemPurchased("Item " + std::to_string(i));
        e->setExpenseYear((i == 2 || i == 7 || i == 9) ? "2012" : "2020");
        GlobalModule::expenses.append(e);
    }
    for (const char* n : {"A1", "A2", "A3"}) {
        auto p = std::make_shared<Product>();
        p->setItemNumber(n);
        p->setProductName(std::string(n) == "A2" ? "Desk" : "Lamp");
        GlobalModule::products.append(p);
    }
    WatchingDialogs dialogs;
    FindWindow* w = openWindow(kind);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    typeInto(child<QWidget>(w, field), typed);
    QVERIFY(searchEnabledSoon(w, true));
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("SearchButton")), Qt::LeftButton);
    QCOMPARE(host_.log, log);
    QVERIFY(dialogs.messages.isEmpty());
    // A search with hits closes the window, shows no message and leaves the cursor off.
    QVERIFY(!w->isVisible());
    QVERIFY(!platform::Cursor::busy());
}

void TestFindWindows::noHitsClosesFirstThenSays()
{
    WatchingDialogs dialogs;
    // No orders and no products at all.
    for (const QString kind : {"order", "product"}) {
        FindWindow* w = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->SearchButton_Action();
        // Discarding here keeps WatchingDialogs from seeing a leftover window during the next
        // search.
        discardWindows();
    }
    // An expense that matches nothing typed.
    GlobalModule::expenses.append(std::make_shared<Expense>());
    FindWindow* w = openWindow(QStringLiteral("expense"));
    // The single expense was created with default fields, so it cannot contain this text.
    typeInto(child<QWidget>(w, QStringLiteral("ExpenseNotesEditField")), QStringLiteral("nothing like it"));
    QVERIFY(searchEnabledSoon(w, true));
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("SearchButton")), Qt::LeftButton);

    const QString sorry = QStringLiteral("Sorry, but no results were found.");
    QCOMPARE(dialogs.messages, (QStringList{sorry, sorry, sorry}));
    // The window had gone and the cursor was back when the message showed.
    QCOMPARE(dialogs.windowVisible, (QList<bool>{false, false, false}));
    QCOMPARE(dialogs.cursorBusy, (QList<bool>{false, false, false}));
    QCOMPARE(host_.log, (QStringList{"empty", "empty", "empty"}));
}

void TestFindWindows::failureIsReportedAndTheWindowStays()
{
    WatchingDialogs dialogs;
    GlobalModule::expenses.append(std::make_shared<Expense>());
    host_.failToShow = true;
    FindWindow* w = openWindow(QStringLiteral("expense"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Showing the hit throws. The failure must be reported as one message naming the window's
    // action, while the window stays open and the cursor is restored.
    w->SearchButton_Action();   // no criterion: the expense is a hit, and showing it fails
    QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Exception at FindExpenseWindow.SearchButton.Action")});
    QVERIFY(w->isVisible());
    QVERIFY(!platform::Cursor::busy());
}

QTEST_MAIN(TestFindWindows)
#include "tst_search_findwindows.moc"
