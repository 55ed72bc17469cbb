// The main window's frame and controls: places, locks, pages, starting
// states, the focus sink, and a fresh instance after each close.

#include "mwtestsupport.h"

#include "platform/canvas.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "platform/updownarrows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

// init and cleanup both call mwtest::resetAll, so every test function runs between two resets;
// initTestCase runs mwtest::initOnce a single time before the first test. The tests reach the
// window through MainWindow::instance or mwtest::openWindow and its controls through the guitest
// helpers.
class TestMainWindowLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { mwtest::initOnce(); }
    void init() { mwtest::resetAll(); }
    void cleanup() { mwtest::resetAll(); }

    void controlsAreNamedMembers();
    void placesAtCreation_data();
    void placesAtCreation();
    void locksOnResize_data();
    void locksOnResize();
    void frameLimits();
    void startingStates();
    void pagesShowOnlyTheirControls();
    void focusOrderPerTab_data();
    void focusOrderPerTab();
    void focusSinkDisablesSelectAll();
    void freshInstanceAfterClose();
    void closingFromInsideAHandlerIsSafe();

private:
    // Holds the company file that focusOrderPerTab writes; QTemporaryDir removes the directory and
    // its contents when the test object is destroyed.
    QTemporaryDir dir_;
};

// Counts the distinct names that MainWindow::control maps back to the very widget carrying them,
// then adds the single-shot timer, and expects 107 in all. A few lookups are then checked against
// the typed guitest accessors.
void TestMainWindowLayout::controlsAreNamedMembers()
{
    MainWindow* w = MainWindow::instance();
    // Every named control of the window, the timer included, once.
    QSet<QString> names;
    // findChildren searches recursively by default, so controls nested inside the tab panel's
    // pages are collected along with those placed on the window.
    const auto widgets = w->findChildren<QWidget*>();
    for (QWidget* c : widgets) {
        const QString name = c->objectName();
        // Qt's own parts and the panel's pages and tab bar are not controls.
        if (name.startsWith(QLatin1String("qt_")) || qobject_cast<MainWindowPage*>(c)
            || name == QLatin1String("TabPanelTabs") || c->parentWidget() == guitest::tabPanel(w)->tabBar())
            continue;
        // Requiring control(name) to return this same widget leaves out any child that only
        // happens to share a name; the QSet also counts a repeated name once.
        if (!name.isEmpty() && w->control(name) == c)
            names.insert(name);
    }
    // A QTimer is not a QWidget, so the widget search above can never find it; it is added by hand
    // to reach the 107.
    names.insert(guitest::control<QTimer>(w, "OpenTimer")->objectName());
    QCOMPARE(names.size(), 107);
    QCOMPARE(w->control(QStringLiteral("OrdersListBox")), static_cast<QWidget*>(guitest::ordersList(w)));
    QCOMPARE(w->control(QStringLiteral("TabPanel1")), static_cast<QWidget*>(guitest::tabPanel(w)));
    QCOMPARE(w->control(QStringLiteral("S22")), static_cast<QWidget*>(guitest::control<QLabel>(w, "S22")));
    QCOMPARE(w->control(QStringLiteral("GraphYearUpDownArrows")),
             static_cast<QWidget*>(guitest::control<platform::UpDownArrows>(w, "GraphYearUpDownArrows")));
    QCOMPARE(guitest::control<QTimer>(w, "OpenTimer")->objectName(), QStringLiteral("OpenTimer"));
    QVERIFY(guitest::control<QTimer>(w, "OpenTimer")->isSingleShot());
    // The open timer fires once, 150 ms after it is started.
    QCOMPARE(guitest::control<QTimer>(w, "OpenTimer")->interval(), 150);
}

// Each row gives a control's name, its expected rectangle in content-area coordinates right after
// the window is built, and the tab page that owns it.
void TestMainWindowLayout::placesAtCreation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("page");   // -1: on the window
    QTest::newRow("tab panel") << "TabPanel1" << QRect(18, 2, 764, 646) << -1;
    QTest::newRow("orders list") << "OrdersListBox" << QRect(39, 54, 343, 540) << 0;
    QTest::newRow("zip") << "ZipEditField" << QRect(684, 227, 73, 22) << 0;
    QTest::newRow("year shipped") << "YearShippedEditField" << QRect(574, 402, 42, 22) << 0;
    QTest::newRow("product popup") << "ProductOrderedPopupMenu" << QRect(534, 321, 223, 21) << 0;
    QTest::newRow("income totals") << "TotalIncomeText" << QRect(409, 551, 348, 60) << 0;
    QTest::newRow("amt paid label") << "S22" << QRect(611, 402, 80, 20) << 0;
    QTest::newRow("expense type popup") << "ExpenseTypePopupMenu" << QRect(511, 54, 243, 21) << 1;
    QTest::newRow("edit types button") << "PushButton3" << QRect(587, 84, 170, 20) << 1;
    QTest::newRow("expense totals") << "TotalExpensesText" << QRect(409, 481, 348, 136) << 1;
    QTest::newRow("discontinued") << "DiscontinuedCheckBox" << QRect(409, 269, 110, 20) << 2;
    QTest::newRow("delete product") << "DeleteProductButton" << QRect(39, 610, 135, 20) << 2;
    QTest::newRow("report text") << "ReportText" << QRect(39, 83, 719, 540) << 3;
    QTest::newRow("report start arrows") << "ReportStartingYearUpDownArrows" << QRect(298, 53, 13, 23) << 3;
    QTest::newRow("graph canvas") << "GraphCanvas" << QRect(39, 83, 719, 540) << 4;
    QTest::newRow("line graph") << "LineGraphRadioButton" << QRect(670, 54, 103, 20) << 4;
}

// Uses the window as MainWindow::instance builds it, at the 805 x 666 content size that
// frameLimits also checks.
void TestMainWindowLayout::placesAtCreation()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, page);
    MainWindow* w = MainWindow::instance();
    QWidget* c = w->control(name);
    QVERIFY(c);
    // Positions are measured from the content area's top left, also on pages.
    QCOMPARE(QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size()), rect);
    // pageOf reports the owning page index, or -1 for a control placed directly on the window, as
    // in the "tab panel" row.
    QCOMPARE(guitest::tabPanel(w)->pageOf(c), page);
}

// Each row's rectangle follows from the creation rectangle in placesAtCreation_data and the
// control's locks. "wide" grows the content from 805 to 1024, which adds 219, and "tall" grows it
// from 666 to 766, which adds 100. A left-and-right-locked control stretches: the orders list goes
// from 343 to 343 + 219 = 562 wide. A right-locked control moves instead: TotalExpensesText goes
// from x 409 to 409 + 219 = 628. A bottom-locked control moves down: TotalIncomeText goes from y
// 551 to 651.
void TestMainWindowLayout::locksOnResize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QRect>("rect");
    const QSize wide(1024, 666);      // the maximum width: 219 more
    const QSize tall(805, 766);       // 100 more
    QTest::newRow("panel wide") << "TabPanel1" << wide << QRect(18, 2, 983, 646);
    QTest::newRow("panel tall") << "TabPanel1" << tall << QRect(18, 2, 764, 746);
    QTest::newRow("orders list wide") << "OrdersListBox" << wide << QRect(39, 54, 562, 540);
    QTest::newRow("orders list tall") << "OrdersListBox" << tall << QRect(39, 54, 343, 640);
    // The order number field keeps its size and follows the right edge, from x 465 to 465 + 219 =
    // 684; in the tall case its x stays 465.
    QTest::newRow("right-locked field wide") << "OrderNumberEditField" << wide << QRect(684, 54, 100, 22);
    QTest::newRow("right-locked field tall") << "OrderNumberEditField" << tall << QRect(465, 54, 100, 22);
    QTest::newRow("bottom button wide") << "NewOrderButton" << wide << QRect(189, 610, 135, 20);
    // DeleteExpenseButton is bottom-locked, so it moves from y 610 to 710 when 100 is added to the
    // height.
    QTest::newRow("bottom button tall") << "DeleteExpenseButton" << tall << QRect(39, 710, 135, 20);
    QTest::newRow("totals wide") << "TotalExpensesText" << wide << QRect(628, 481, 348, 136);
    QTest::newRow("totals tall") << "TotalIncomeText" << tall << QRect(409, 651, 348, 60);
    QTest::newRow("report text wide") << "ReportText" << wide << QRect(39, 83, 938, 540);
    QTest::newRow("graph canvas tall") << "GraphCanvas" << tall << QRect(39, 83, 719, 640);
    QTest::newRow("unlocked year field") << "ReportEndingYearEditField" << wide << QRect(376, 53, 42, 22);
    QTest::newRow("unlocked radio") << "BarGraphRadioButton" << wide << QRect(670, 30, 96, 20);
    // LoadingText follows the right edge from its starting x of 252, while CountText keeps the 509
    // it has in startingStates.
    QTest::newRow("loading text follows right edge") << "LoadingText" << wide << QRect(252 + 219, 352, 350, 20);
    QTest::newRow("count text stays") << "CountText" << wide << QRect(509, 352, 96, 20);
    // The focus sink keeps its place at x -500 and y 669. That is left of the content area and
    // below its 666 height, so it stays off screen at any size.
    QTest::newRow("focus sink stays out of sight") << "DummyEditField" << wide << QRect(-500, 669, 80, 33);
}

// Resizes the content, checks one control, then returns to 805 x 666 and checks two controls
// again. The second check shows that the locks place controls from the current size rather than
// piling up offsets from earlier resizes.
void TestMainWindowLayout::locksOnResize()
{
    QFETCH(QString, name);
    QFETCH(QSize, content);
    QFETCH(QRect, rect);
    MainWindow* w = MainWindow::instance();
    w->resizeContent(content);
    // QTRY_COMPARE keeps processing events until the size matches or the wait times out, so a
    // resize applied later than the call still passes.
    QTRY_COMPARE(w->contentSize(), content);
    QWidget* c = w->control(name);
    QCOMPARE(QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size()), rect);
    // Back to the size at creation: every control at its first place again.
    w->resizeContent(QSize(805, 666));
    QTRY_COMPARE(w->contentSize(), QSize(805, 666));
    QCOMPARE(guitest::ordersList(w)->geometry(), QRect(39, 54, 343, 540));
    QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->geometry(), QRect(465, 54, 100, 22));
}

// Expected bounds: a width of 1300 is cut to 1024 while a height of 900 is kept. A size of 500 x
// 300 is raised to the 805 x 666 minimum. A height of 40000 is cut to 32000.
void TestMainWindowLayout::frameLimits()
{
    MainWindow* w = MainWindow::instance();
    QCOMPARE(w->contentSize(), QSize(805, 666));
    QVERIFY(w->windowTitle().isEmpty());   // until the open sequence runs
    w->resizeContent(QSize(1300, 900));
    QTRY_COMPARE(w->contentSize(), QSize(1024, 900));
    w->resizeContent(QSize(500, 300));
    QTRY_COMPARE(w->contentSize(), QSize(805, 666));
    w->resizeContent(QSize(805, 40000));
    QTRY_COMPARE(w->contentSize(), QSize(805, 32000));
}

// Checks the window as MainWindow::instance builds it, before any company file is opened.
void TestMainWindowLayout::startingStates()
{
    MainWindow* w = MainWindow::instance();
    // Before the open sequence: nothing of the company, the panel hidden.
    QVERIFY(guitest::tabPanel(w)->isHidden());
    QCOMPARE(guitest::tabPanel(w)->value(), 0);
    QVERIFY(guitest::control<QProgressBar>(w, "LoadingProgressBar")->isHidden());
    QVERIFY(guitest::control<QLabel>(w, "LoadingText")->isHidden());
    QVERIFY(guitest::control<QLabel>(w, "CountText")->isHidden());
    QVERIFY(!guitest::control<QPushButton>(w, "DeleteOrderButton")->isEnabled());
    QVERIFY(!guitest::control<QPushButton>(w, "DeleteExpenseButton")->isEnabled());
    // Unlike the order and expense delete buttons, the product delete button starts enabled.
    QVERIFY(guitest::control<QPushButton>(w, "DeleteProductButton")->isEnabled());
    QVERIFY(guitest::control<QRadioButton>(w, "BarGraphRadioButton")->isChecked());
    QVERIFY(!guitest::control<QRadioButton>(w, "LineGraphRadioButton")->isChecked());
    QVERIFY(!guitest::control<QCheckBox>(w, "DiscontinuedCheckBox")->isChecked());
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->rowCount(), 0);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ExpenseTypePopupMenu")->rowCount(), 0);
    QCOMPARE(guitest::ordersList(w)->rowCount(), 0);
    QCOMPARE(guitest::control<QPlainTextEdit>(w, "ReportText")->toPlainText(), QStringLiteral("Report:"));
    QVERIFY(guitest::control<QPlainTextEdit>(w, "ReportText")->isReadOnly());
    const QFont reportFont = guitest::control<QPlainTextEdit>(w, "ReportText")->font();
    // Either a font reported as fixed pitch or one carrying only the TypeWriter style hint is
    // accepted for the report.
    QVERIFY(reportFont.fixedPitch() || reportFont.styleHint() == QFont::TypeWriter);
    QCOMPARE(guitest::control<QLabel>(w, "LoadingText")->text(), QStringLiteral("Order Records Remaining to be Loaded:"));
    QCOMPARE(guitest::control<QLabel>(w, "CountText")->text(), QStringLiteral("0"));
    QCOMPARE(guitest::control<QProgressBar>(w, "LoadingProgressBar")->maximum(), 100);
    QCOMPARE(guitest::control<QProgressBar>(w, "LoadingProgressBar")->value(), 0);
    QCOMPARE(guitest::control<platform::EditField>(w, "MonthOrderedEditField")->lengthLimit(), 2);
    QCOMPARE(guitest::control<platform::EditField>(w, "YearOrderedEditField")->lengthLimit(), 4);
    QCOMPARE(guitest::control<platform::EditField>(w, "QuantityEditField")->lengthLimit(), 5);
    QVERIFY(guitest::control<platform::EditField>(w, "MonthOrderedEditField")->alignment() & Qt::AlignRight);
    QVERIFY(guitest::control<platform::EditField>(w, "AmountPaidEditField")->alignment() & Qt::AlignLeft);
    QCOMPARE(guitest::ordersList(w)->columnCount(), 3);
    QCOMPARE(guitest::ordersList(w)->columnWidths(), QStringLiteral("62,*,65"));
    QCOMPARE(guitest::control<platform::ListBox>(w, "ExpensesListBox")->columnWidths(), QStringLiteral("*,75"));
    QCOMPARE(guitest::ordersList(w)->toolTip(), QStringLiteral("Select an order to view its details"));
    // Static texts never take rich text: a file or record name shows as typed.
    for (QLabel* label : w->findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    // The open event centred the progress controls (805 x 666, bar 350 x 18).
    QCOMPARE(guitest::control<QProgressBar>(w, "LoadingProgressBar")->pos(), QPoint(227, 324));
    QCOMPARE(guitest::control<QLabel>(w, "LoadingText")->pos(), QPoint(252, 352));
    QCOMPARE(guitest::control<QLabel>(w, "CountText")->pos(), QPoint(509, 352));
    QCOMPARE(guitest::control<platform::EditField>(w, "DummyEditField")->pos(), QPoint(-500, 669));
    // Building the window alone is expected to set this flag; freshInstanceAfterClose expects it
    // cleared again after a close.
    QVERIFY(GlobalModule::mainWindowIsOpen);
}

// isVisible is true only when the widget and all its ancestors are shown. So page controls follow
// both the panel and the page in front, while their own hidden flag is still honoured.
void TestMainWindowLayout::pagesShowOnlyTheirControls()
{
    MainWindow* w = MainWindow::instance();
    // Hidden panel: no page control shows, whatever its own visibility.
    QVERIFY(!guitest::ordersList(w)->isVisible());
    QVERIFY(!guitest::tabPanel(w)->controlShowing(guitest::ordersList(w)));
    guitest::tabPanel(w)->show();
    QVERIFY(guitest::ordersList(w)->isVisible());
    QVERIFY(guitest::control<QLabel>(w, "TotalIncomeText")->isVisible());
    QVERIFY(!guitest::control<platform::ListBox>(w, "ExpensesListBox")->isVisible());
    QVERIFY(!guitest::control<platform::Canvas>(w, "GraphCanvas")->isVisible());
    // Value 4 brings the graph page to the front, so the orders page's list and the report page's
    // text go out of sight.
    guitest::tabPanel(w)->setValue(4);
    QVERIFY(guitest::control<platform::Canvas>(w, "GraphCanvas")->isVisible());
    QVERIFY(guitest::control<QRadioButton>(w, "BarGraphRadioButton")->isVisible());
    QVERIFY(!guitest::ordersList(w)->isVisible());
    QVERIFY(!guitest::control<QPlainTextEdit>(w, "ReportText")->isVisible());
    // A control hidden by code stays hidden when its tab comes to the front,
    // and shows once its own visibility is set again.
    guitest::ordersList(w)->hide();
    guitest::tabPanel(w)->setValue(0);
    QVERIFY(!guitest::ordersList(w)->isVisible());
    QVERIFY(guitest::control<QPushButton>(w, "NewOrderButton")->isVisible());
    guitest::ordersList(w)->show();
    QVERIFY(guitest::ordersList(w)->isVisible());
    // Hiding the panel hides its pages again, and the tab bar with them.
    guitest::tabPanel(w)->hide();
    QVERIFY(!guitest::control<QPushButton>(w, "NewOrderButton")->isVisible());
    QVERIFY(!guitest::tabPanel(w)->tabBar()->isVisible());
}

// Each chain begins at the tab bar and ends at the focus sink. The orders and expenses chains
// include their delete buttons, which startingStates shows disabled. Because disabled controls are
// filtered out in focusOrderPerTab, these rows expect both buttons to be enabled once a company is
// open.
void TestMainWindowLayout::focusOrderPerTab_data()
{
    // The controls the Tab key reaches, in order, with each tab in front:
    // the tab bar, the page's controls by their focus order, the focus sink.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("orders") << 0 << QStringList{
        "TabPanelTabs", "OrdersListBox", "OrderNumberEditField", "ShippingNumberEditField",
        "CustomerFirstNameEditField", "CustomerLastNameEditField", "CustomerAddressLine1EditField",
        "CustomerAddressLine2EditField", "CityEditField", "StateEditField", "ZipEditField", "CountryEditField",
        "emailAddressEditField", "MonthOrderedEditField", "DayOrderedEditField", "YearOrderedEditField",
        "MonthShippedEditField", "DayShippedEditField", "YearShippedEditField", "QuantityEditField",
        "AmountPaidEditField", "CustomerCommentEditField", "NotesEditField", "NewOrderButton",
        "DeleteOrderButton", "ProductOrderedPopupMenu", "DummyEditField"};
    QTest::newRow("expenses") << 1 << QStringList{
        "TabPanelTabs", "ExpensesListBox", "ExpenseItemPurchasedEditField", "ExpenseNotesEditField",
        "ExpenseAmtPaidEditField", "ExpenseMonthEditField", "ExpenseDayEditField", "ExpenseYearEditField",
        "NewExpenseButton", "DeleteExpenseButton", "ExpenseTypePopupMenu", "PushButton3", "DummyEditField"};
    QTest::newRow("products") << 2 << QStringList{
        "TabPanelTabs", "ProductsListBox", "ProductNumberEditField", "ProductPriceEditField",
        "ProductShippingEditField", "DiscountPriceEditField", "DiscountShippingEditField",
        "ProductNameEditField", "ProductDescriptionEditField", "NewProductButton", "DeleteProductButton",
        "DiscontinuedCheckBox", "DummyEditField"};
    QTest::newRow("report") << 3 << QStringList{
        "TabPanelTabs", "ReportStartingYearEditField", "ReportEndingYearEditField", "ReportText",
        "DummyEditField"};
    QTest::newRow("graph") << 4 << QStringList{
        "TabPanelTabs", "GraphYearEditField", "BarGraphRadioButton", "LineGraphRadioButton", "DummyEditField"};
}

// Opens a company file built by mwtest::company(3, 2, 3) from the temporary directory, then shows
// the tab panel and brings the given tab to the front. It walks the window's focus chain and
// records each named control that Tab can reach.
void TestMainWindowLayout::focusOrderPerTab()
{
    QFETCH(int, tab);
    QFETCH(QStringList, chain);
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("focus.kvd")), mwtest::company(3, 2, 3));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    w->showTabPanel();
    guitest::tabPanel(w)->setValue(tab);
    QStringList reached;
    // The focus chain is circular, so the walk starts at the widget after the window and stops
    // once it wraps back to the window, or at null.
    for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain()) {
        // Only controls that accept Tab focus, are visible relative to the window and are enabled
        // count. Unnamed widgets are skipped, such as inner parts of compound controls.
        const bool tabbable = (c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(w) && c->isEnabled();
        if (tabbable && !c->objectName().isEmpty())
            reached << c->objectName();
    }
    QCOMPARE(reached, chain);
}

// The window must be active for setFocus to move the keyboard focus, so the test waits for
// activation first. Focusing the sink is expected to replace its text with "o" and disable the
// EditSelectAll menu item. Focusing another field is expected to enable that item again.
void TestMainWindowLayout::focusSinkDisablesSelectAll()
{
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    guitest::control<platform::EditField>(w, "DummyEditField")->setText(QStringLiteral("typed"));
    guitest::control<platform::EditField>(w, "DummyEditField")->setFocus(Qt::TabFocusReason);
    QVERIFY(w->dummyFieldHasFocus());
    QCOMPARE(guitest::control<platform::EditField>(w, "DummyEditField")->text(), QStringLiteral("o"));
    QVERIFY(!mwtest::itemEnabled("EditSelectAll"));
    guitest::control<platform::EditField>(w, "ReportStartingYearEditField")->setFocus(Qt::TabFocusReason);
    QVERIFY(!w->dummyFieldHasFocus());
    QVERIFY(mwtest::itemEnabled("EditSelectAll"));
    // Whatever was typed, gaining the focus again shows "o".
    guitest::control<platform::EditField>(w, "DummyEditField")->setText(QStringLiteral("xyz"));
    guitest::control<platform::EditField>(w, "DummyEditField")->setFocus(Qt::TabFocusReason);
    QCOMPARE(guitest::control<platform::EditField>(w, "DummyEditField")->text(), QStringLiteral("o"));
}

// Puts non-default state into the first window: the tab page, find results, report lines, revert
// flag, focused field and graph type. It closes that window, then checks that the next
// MainWindow::instance starts with every one of those values at its default.
void TestMainWindowLayout::freshInstanceAfterClose()
{
    MainWindow* first = mwtest::openWindow();
    QVERIFY(first);
    QCOMPARE(MainWindow::instance(), first);   // a second access builds nothing
    guitest::tabPanel(first)->show();
    guitest::tabPanel(first)->setValue(2);
    first->findResults().itemsFound.append("7");
    first->findResults().itemsFound.append("9");
    first->findResults().typeOfItemFound = "order";
    first->findResults().currentItemFound = 1;
    // Fills the old window's report lines, so the zero count checked on the new window shows those
    // lines were not carried over.
    guitest::page<ReportPage>(first)->refreshExpenseReport();   // report lines of the old window
    first->setAttemptingToRevert(true);
    first->setFocusedEditField(guitest::control<platform::EditField>(first, "NotesEditField"));
    guitest::control<QRadioButton>(first, "LineGraphRadioButton")->setChecked(true);
    // The QPointer becomes null when the old window is destroyed; it lets the test tell
    // destruction apart from merely being forgotten by MainWindow::existing.
    QPointer<MainWindow> old(first);
    QVERIFY(first->closeWindow());
    QCOMPARE(MainWindow::existing(), nullptr);
    QVERIFY(!GlobalModule::mainWindowIsOpen);
    // Closing only schedules the deletion; this runs the pending DeferredDelete events, after
    // which the old window must be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());

    MainWindow* w = MainWindow::instance();
    QVERIFY(w != nullptr);
    auto* orders = guitest::page<OrdersPage>(w);
    auto* products = guitest::page<ProductsPage>(w);
    auto* expenses = guitest::page<ExpensesPage>(w);
    QVERIFY(!w->documentChanged() && !w->isAttemptingToRevert() && !orders->orderIsLoading());
    QVERIFY(!products->productIsLoading() && !expenses->expenseIsLoading() && !w->companyIsOpen());
    QVERIFY(!orders->ordersListBoxHasFocus() && !products->productsListBoxHasFocus()
            && !expenses->expensesListBoxHasFocus());
    QVERIFY(!w->dummyFieldHasFocus());
    QCOMPARE(w->findResults().itemsFound.count(), 0);
    QCOMPARE(guitest::page<ReportPage>(w)->finalizedLines().count(), 0);
    QVERIFY(w->findResults().typeOfItemFound.empty());
    QCOMPARE(w->findResults().currentItemFound, 0);
    QVERIFY(w->wantToSaveText().isEmpty());
    QCOMPARE(w->focusedEditField(), nullptr);
    QVERIFY(guitest::tabPanel(w)->isHidden());
    QCOMPARE(guitest::tabPanel(w)->value(), 0);
    QVERIFY(guitest::control<QRadioButton>(w, "BarGraphRadioButton")->isChecked());
    QVERIFY(w->windowTitle().isEmpty());
}

// Sends File > Close through the menu bar, so the close starts inside the window's own handler.
// The test expects dispatch to return false. Right afterwards MainWindow::existing already reports
// no window, while the object itself is still alive. It is destroyed only when the deferred
// deletions run.
void TestMainWindowLayout::closingFromInsideAHandlerIsSafe()
{
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QPointer<MainWindow> guard(w);
    // File > Close runs inside the window's own menu handler; the window must
    // still exist when the handler returns and go away afterwards.
    QVERIFY(!platform::MenuBar::instance().dispatch(QStringLiteral("FileClose")));
    QVERIFY(!guard.isNull());
    QCOMPARE(MainWindow::existing(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindow_layout.moc"
