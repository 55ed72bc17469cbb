// The orders list on a real main window (offscreen): headings and heading
// clicks, the refill with its progress window, the change handler (one row,
// several rows, none), loading an order into the editor, and browsing that
// never marks the document changed.

#include "orderstestsupport.h"

#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "shell/loadingwindow.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QSignalSpy>

using namespace orderstest;

class TestOrdersList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initOnce(); }
    void init() { resetAll(); }
    void cleanup() { resetAll(); }

    void headingsAndHeadingClicks();
    void refillShowsTheColumnRules();
    void refillProgressWindow_data();
    void refillProgressWindow();
    void refillCountsDownFromTheFirstCount();
    void changeHandler_data();
    void changeHandler();
    void loadShowsStoredTextsTrimmedAndPadded();
    void loadSelectsTheOrdersProduct_data();
    void loadSelectsTheOrdersProduct();
    void loneOrderWithBlankNameCell();
    void focusFlags();
    void failureInTheChangeHandlerResetsTheLoadingFlag();
    void browsingMarksNothingChanged();
    void changeEventsAsTheDesktopRaisesThem();
    void clickAfterReplaceActsOnTheClickedOrder_data();
    void clickAfterReplaceActsOnTheClickedOrder();
    void doubleClickAfterReplaceActsOnTheClickedOrder_data();
    void doubleClickAfterReplaceActsOnTheClickedOrder();

private:
    QTemporaryDir dir_;
};

void TestOrdersList::headingsAndHeadingClicks()
{
    CompanyFile::Company c = company(3);
    c.orders.at(1)->setCustomerLastName("Zeta");
    c.orders.at(3)->setCustomerLastName("Alpha");
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    QCOMPARE(guitest::ordersList(w)->heading(0), QStringLiteral("Order"));
    QCOMPARE(guitest::ordersList(w)->heading(1), QStringLiteral("Customer Name"));
    QCOMPARE(guitest::ordersList(w)->heading(2), QStringLiteral("Shipped"));
    QCOMPARE(guitest::ordersList(w)->columnAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(guitest::ordersList(w)->columnAlignment(0), Qt::Alignment());

    // Clicking any heading leaves the rows in the order of the orders.
    QHeaderView* header = guitest::ordersList(w)->horizontalHeader();
    for (int column = 0; column < 3; ++column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        QCOMPARE(listNumbers(w), QStringLiteral("1 2 3"));
        QCOMPARE(guitest::ordersList(w)->cell(0, 1), QStringLiteral("First1 Zeta"));
    }
}

void TestOrdersList::refillShowsTheColumnRules()
{
    CompanyFile::Company c = company(0);
    const QString tick(QChar(0x221A)), dash(QChar(0x2013));
    auto add = [&](OrderSpec s) { c.orders.append(makeOrder(s)); };
    OrderSpec a; a.number = "  1"; a.first = "Ann"; add(a);
    OrderSpec b; b.number = "2"; b.last = "Lee"; b.shipMonth = "05"; b.shipDay = "06"; b.shipYear = "2026"; add(b);
    OrderSpec u; u.number = "3"; u.quantity = "0"; u.shipMonth = "05"; u.shipDay = "06"; u.shipYear = "2026"; add(u);
    OrderSpec p; p.number = "4"; p.first = "A"; p.last = "B"; p.shipMonth = "05"; p.shipYear = "2026"; add(p);
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    platform::ListBox* list = guitest::ordersList(w);
    QCOMPARE(list->rowCount(), 4);
    QCOMPARE(list->cell(0, 0), QStringLiteral("  1"));
    QCOMPARE(list->cell(0, 1), QStringLiteral("Ann "));
    QCOMPARE(list->cell(1, 1), QStringLiteral(" Lee"));
    QCOMPARE(list->cell(1, 2), tick);
    QCOMPARE(list->cell(2, 1), QStringLiteral("Unnamed Order"));
    QCOMPARE(list->cell(2, 2), dash);
    QCOMPARE(list->cell(3, 2), QString());

    // Refilling again gives the same rows and selects the first row.
    list->setListIndex(2);
    guitest::page<OrdersPage>(w)->refreshOrdersListBox();
    QCOMPARE(list->rowCount(), 4);
    QCOMPARE(list->listIndex(), 0);
    QCOMPARE(list->cell(2, 2), dash);
    QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->text(), QStringLiteral("1"));   // leading blanks not shown
    QVERIFY(guitest::control<QPushButton>(w, "DeleteOrderButton")->isEnabled());
}

void TestOrdersList::refillProgressWindow_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1000 on the Orders tab") << 1000 << 0 << false;
    QTest::newRow("1001 on the Orders tab") << 1001 << 0 << true;
    QTest::newRow("5000 on the Expenses tab") << 5000 << 1 << false;
}

void TestOrdersList::refillProgressWindow()
{
    QFETCH(int, orders);
    QFETCH(int, tab);
    QFETCH(bool, shown);
    MainWindow* w = openCompany(dir_, company(orders));
    QVERIFY(w);
    guitest::tabPanel(w)->setValue(tab);

    // A clock that moves 50 ms per reading, watching the progress window.
    std::int64_t now = 0;
    QStringList counts;
    int maximum = -1;
    bool sawWindow = false;
    QString caption, title;
    platform::Clock::setMicrosecondsForTesting([&] {
        if (LoadingWindow* lw = LoadingWindow::existing()) {
            sawWindow = true;
            maximum = lw->LoadingProgressBar->maximum();
            caption = lw->loadingText->text();
            title = lw->windowTitle();
            if (counts.isEmpty() || counts.constLast() != lw->CountText->text())
                counts << lw->CountText->text();
        }
        return now += 50000;
    });
    guitest::page<OrdersPage>(w)->refreshOrdersListBox();
    platform::Clock::setMicrosecondsForTesting(nullptr);

    QCOMPARE(sawWindow, shown);
    QVERIFY(!GlobalModule::LoadingWindowIsVisible);
    QVERIFY(!LoadingWindow::existing());
    QCOMPARE(guitest::ordersList(w)->rowCount(), orders);
    QCOMPARE(guitest::ordersList(w)->cell(orders - 1, 0), QString::number(orders));
    QCOMPARE(guitest::ordersList(w)->listIndex(), 0);
    if (shown) {
        QCOMPARE(maximum, orders);
        QCOMPARE(counts.first(), QString::number(orders));
        QCOMPARE(caption, QStringLiteral("Order orders Remaining to be displayed:"));
        QCOMPARE(title, QStringLiteral("Displaying Order orders"));
        // Updated every second reading (more than 75 ms apart): the counts go down.
        QVERIFY(counts.size() > 10);
        for (int k = 1; k < counts.size(); ++k)
            QVERIFY(counts.at(k).toInt() < counts.at(k - 1).toInt());
    }
}

// The orders list counts the orders still to come down from the count it
// started with, also when orders are added while it is refilled.
void TestOrdersList::refillCountsDownFromTheFirstCount()
{
    const int first = 1500;
    MainWindow* w = openCompany(dir_, company(first));
    QVERIFY(w);
    const QList<std::pair<int, int>> shown = guitest::remainingCountsWhileGrowing(
        [w] { guitest::page<OrdersPage>(w)->refreshOrdersListBox(); }, 200, [] {
            OrderSpec added;
            added.number = "added";
            for (int k = 0; k < 300; ++k)
                GlobalModule::orders.append(makeOrder(added));
        });
    QCOMPARE(guitest::ordersList(w)->rowCount(), first + 300);
    int counted = 0;
    for (const auto& [remaining, value] : shown) {
        QCOMPARE(remaining, first - value);
        ++counted;
    }
    QVERIFY(counted >= 5);
}

void TestOrdersList::changeHandler_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<QList<int>>("rows");     // rows clicked, the first plain, the rest with Ctrl
    QTest::addColumn<bool>("editorEnabled");
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<QString>("shownNumber");  // the order number field afterwards

    QTest::newRow("one row") << 5 << QList<int>{2} << true << 2 << "3";
    QTest::newRow("several rows: the order loaded last stays") << 5 << QList<int>{1, 3} << false << 1 << "2";
    QTest::newRow("deselecting the only row selects the last") << 5 << QList<int>{4, 4} << true << 4 << "5";
    QTest::newRow("deselecting a middle row selects the last") << 5 << QList<int>{1, 1} << true << 4 << "5";
}

void TestOrdersList::changeHandler()
{
    QFETCH(int, orders);
    QFETCH(QList<int>, rows);
    MainWindow* w = openCompany(dir_, company(orders));
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    // The open sequence left the last order loaded.
    QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->text(), QString::number(orders));
    clickRow(guitest::ordersList(w), rows.first());
    for (int k = 1; k < rows.size(); ++k)
        clickRow(guitest::ordersList(w), rows.at(k), Qt::ControlModifier);

    QTEST(guitest::control<platform::EditField>(w, "OrderNumberEditField")->isEnabled(), "editorEnabled");
    QTEST(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->isEnabled(), "editorEnabled");
    QTEST(guitest::control<QLabel>(w, "S22")->isEnabled(), "editorEnabled");
    QTEST(guitest::ordersList(w)->listIndex(), "listIndex");
    QTEST(guitest::control<platform::EditField>(w, "OrderNumberEditField")->text(), "shownNumber");
    QVERIFY(!guitest::page<OrdersPage>(w)->orderIsLoading());
    QVERIFY(!w->documentChanged());
    QVERIFY(!itemEnabled("FileSave"));
    QVERIFY(guitest::control<QPushButton>(w, "NewOrderButton")->isEnabled());
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrdersList::loadShowsStoredTextsTrimmedAndPadded()
{
    CompanyFile::Company c = company(0);
    OrderSpec s;
    s.number = "7";
    s.first = "  Ann ";
    s.month = "3";
    s.day = "9";
    s.year = "7";
    s.shipMonth = "";
    s.amount = "12.5";
    c.orders.append(makeOrder(s));
    OrderSpec other;
    other.number = "8";
    c.orders.append(makeOrder(other));
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    guitest::ordersList(w)->setListIndex(0);
    QCOMPARE(guitest::control<platform::EditField>(w, "CustomerFirstNameEditField")->text(), QStringLiteral("Ann "));
    QCOMPARE(guitest::control<platform::EditField>(w, "MonthOrderedEditField")->text(), QStringLiteral("03"));
    QCOMPARE(guitest::control<platform::EditField>(w, "DayOrderedEditField")->text(), QStringLiteral("09"));
    QCOMPARE(guitest::control<platform::EditField>(w, "YearOrderedEditField")->text(), QStringLiteral("07"));
    QCOMPARE(guitest::control<platform::EditField>(w, "MonthShippedEditField")->text(), QString());
    QCOMPARE(guitest::control<platform::EditField>(w, "AmountPaidEditField")->text(), QStringLiteral("12.5"));
    // Display only: the order keeps what it stored, and nothing is changed.
    QCOMPARE(text(order(1).customerFirstName()), QStringLiteral("  Ann "));
    QCOMPARE(text(order(1).monthOrdered()), QStringLiteral("3"));
    QCOMPARE(text(order(1).yearOrdered()), QStringLiteral("7"));
    QCOMPARE(text(order(1).amountPaid()), QStringLiteral("12.5"));
    QVERIFY(!w->documentChanged());
}

void TestOrdersList::loadSelectsTheOrdersProduct_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("row");
    QTest::newRow("second product") << "Gadget" << 1;
    QTest::newRow("letter case ignored") << "gADGET" << 1;
    QTest::newRow("name held by two rows: the lower") << "Twin" << 2;
    QTest::newRow("unknown product: first row") << "Gone" << 0;
    QTest::newRow("leading blank does not match") << " Gadget" << 0;
    QTest::newRow("beyond the first 1,000 products") << "Extra 1100" << 0;
}

void TestOrdersList::loadSelectsTheOrdersProduct()
{
    QFETCH(QString, product);
    QList<ProductPtr> products{makeProduct("Widget", "10.00"), makeProduct("Gadget", "4.00"),
                               makeProduct("Twin", "1.00"), makeProduct("Twin", "2.00")};
    for (int i = 5; i <= 1100; ++i)
        products << makeProduct("Extra " + std::to_string(i), "1.00");
    CompanyFile::Company c = company(2, products);
    c.orders.at(1)->setNameOfProjectOrdered(toBytes(product));
    c.orders.at(1)->setAmountPaid("77.00");
    c.orders.at(2)->setNameOfProjectOrdered("Twin");
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->rowCount(), 1000);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->listIndex(), 2);   // the last order's "Twin"
    guitest::ordersList(w)->setListIndex(0);
    QTEST(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->listIndex(), "row");
    QCOMPARE(text(order(1).nameOfProjectOrdered()), product);
    QCOMPARE(text(order(1).amountPaid()), QStringLiteral("77.00"));
    QCOMPARE(guitest::control<platform::EditField>(w, "AmountPaidEditField")->text(), QStringLiteral("77.00"));
    QVERIFY(!w->documentChanged());
}

void TestOrdersList::loneOrderWithBlankNameCell()
{
    {
        MainWindow* w = openCompany(dir_, company(2));
        QVERIFY(w);
        // Clearing both names leaves one blank in the cell; with two rows,
        // loading the order again keeps it.
        guitest::control<platform::EditField>(w, "CustomerFirstNameEditField")->setText(QString());
        guitest::control<platform::EditField>(w, "CustomerLastNameEditField")->setText(QString());
        QCOMPARE(guitest::ordersList(w)->cell(1, 1), QStringLiteral(" "));
        guitest::ordersList(w)->setListIndex(0);
        guitest::ordersList(w)->setListIndex(1);
        QCOMPARE(guitest::ordersList(w)->cell(1, 1), QStringLiteral(" "));
    }
    resetAll();
    MainWindow* w = openCompany(dir_, company(1));
    QVERIFY(w);
    guitest::control<platform::EditField>(w, "CustomerFirstNameEditField")->setText(QString());
    guitest::control<platform::EditField>(w, "CustomerLastNameEditField")->setText(QString());
    QCOMPARE(guitest::ordersList(w)->cell(0, 1), QStringLiteral(" "));
    // A list of one order: loading it writes "Unnamed Order".
    guitest::ordersList(w)->setListIndex(-1);
    QCOMPARE(guitest::ordersList(w)->listIndex(), 0);
    QCOMPARE(guitest::ordersList(w)->cell(0, 1), QStringLiteral("Unnamed Order"));
    QCOMPARE(text(order(1).customerFirstName()), QString());
}

void TestOrdersList::focusFlags()
{
    MainWindow* w = openCompany(dir_, company(3));
    QVERIFY(w);
    guitest::control<platform::EditField>(w, "CityEditField")->setFocus(Qt::MouseFocusReason);
    QVERIFY(!guitest::page<OrdersPage>(w)->ordersListBoxHasFocus());
    guitest::ordersList(w)->setFocus(Qt::MouseFocusReason);
    QVERIFY(guitest::page<OrdersPage>(w)->ordersListBoxHasFocus());
    QCOMPARE(w->focusedEditField(), guitest::control<platform::EditField>(w, "CityEditField"));   // not cleared by leaving
    guitest::control<platform::EditField>(w, "NotesEditField")->setFocus(Qt::TabFocusReason);
    QVERIFY(!guitest::page<OrdersPage>(w)->ordersListBoxHasFocus());
    QCOMPARE(w->focusedEditField(), guitest::control<platform::EditField>(w, "NotesEditField"));
}

void TestOrdersList::failureInTheChangeHandlerResetsTheLoadingFlag()
{
    MainWindow* w = openCompany(dir_, company(3));
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    // A broken slot in the orders makes loading row 1 fail half way.
    const OrderPtr kept = GlobalModule::orders.at(2);
    GlobalModule::orders.at(2).reset();
    guitest::ordersList(w)->setListIndex(1);
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Exception at ordersListBox.change.")});
    QVERIFY(!guitest::page<OrdersPage>(w)->orderIsLoading());

    // Later edits are stored again.
    GlobalModule::orders.at(2) = kept;
    guitest::ordersList(w)->setListIndex(0);
    typeInto(guitest::control<platform::EditField>(w, "CityEditField"), QStringLiteral("Oslo"));
    QCOMPARE(text(order(1).city()), QStringLiteral("Oslo"));
    QVERIFY(w->documentChanged());
}

void TestOrdersList::browsingMarksNothingChanged()
{
    CompanyFile::Company c = company(6);
    c.orders.at(2)->setAmountPaid("1,234.5");   // shown as stored, not reformatted
    c.orders.at(4)->setMonthOrdered("1");
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    platform::MenuBar& bar = platform::MenuBar::instance();
    QVERIFY(!itemEnabled("FileSave"));

    clickRow(guitest::ordersList(w), 0);
    clickRow(guitest::ordersList(w), 3);
    clickRow(guitest::ordersList(w), 4, Qt::ShiftModifier);
    clickRow(guitest::ordersList(w), 2);
    bar.dispatch(QStringLiteral("OrderPreviousOrder"));
    bar.dispatch(QStringLiteral("OrderNextOrder"));
    bar.dispatch(QStringLiteral("OrderNextOrder"));
    QCOMPARE(guitest::ordersList(w)->listIndex(), 3);
    QCOMPARE(guitest::control<platform::EditField>(w, "MonthOrderedEditField")->text(), QStringLiteral("01"));
    for (int tab : {1, 2, 0, 3, 0})
        guitest::tabPanel(w)->setValue(tab);
    // Moving the focus through the editor's fields without typing.
    guitest::control<platform::EditField>(w, "MonthOrderedEditField")->setFocus(Qt::TabFocusReason);
    guitest::control<platform::EditField>(w, "DayOrderedEditField")->setFocus(Qt::TabFocusReason);
    guitest::ordersList(w)->setFocus(Qt::TabFocusReason);

    QVERIFY(!w->documentChanged());
    QVERIFY(!itemEnabled("FileSave"));
    QCOMPARE(text(order(2).amountPaid()), QStringLiteral("1,234.5"));
    QCOMPARE(text(order(4).monthOrdered()), QStringLiteral("1"));
    QCOMPARE(orderNumbers(), QStringLiteral("1 2 3 4 5 6"));
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrdersList::changeEventsAsTheDesktopRaisesThem()
{
    MainWindow* w = openCompany(dir_, company(5));
    QVERIFY(w);
    QSignalSpy listChanges(guitest::ordersList(w), &platform::ListBox::change);
    QSignalSpy cityChanges(guitest::control<platform::EditField>(w, "CityEditField"), &QLineEdit::textChanged);
    QSignalSpy popupChanges(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu"), &platform::PopupMenu::change);

    // Selecting a row by program: one change, inside the call.
    guitest::ordersList(w)->setListIndex(2);
    QCOMPARE(listChanges.size(), 1);
    // The same row again: none.
    guitest::ordersList(w)->setListIndex(2);
    QCOMPARE(listChanges.size(), 1);
    // A refill: one change, from selecting its first row; removing the rows raises none.
    listChanges.clear();
    guitest::page<OrdersPage>(w)->refreshOrdersListBox();
    QCOMPARE(listChanges.size(), 1);
    QCOMPARE(guitest::ordersList(w)->listIndex(), 0);
    // Loading orders whose city and product are the same writes nothing that changes.
    cityChanges.clear();
    popupChanges.clear();
    guitest::ordersList(w)->setListIndex(1);
    QCOMPARE(cityChanges.size(), 0);
    QCOMPARE(popupChanges.size(), 0);
    // A text set to the same value raises no change; a new text raises one.
    guitest::control<platform::EditField>(w, "CityEditField")->setText(guitest::control<platform::EditField>(w, "CityEditField")->text());
    QCOMPARE(cityChanges.size(), 0);
    guitest::control<platform::EditField>(w, "CityEditField")->setText(QStringLiteral("Bergen"));
    QCOMPARE(cityChanges.size(), 1);
    // The popup's refill stores nothing, and its first row is not selected by
    // adding rows to an empty popup.
    guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->removeAllRows();
    guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->addRow(QStringLiteral("Alone"));
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->listIndex(), -1);
    w->setDocumentChanged(false);
    guitest::page<OrdersPage>(w)->refreshProductOrderedPopupMenu();
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->listIndex(), 0);
    QVERIFY(!w->documentChanged());
    QCOMPARE(text(order(2).nameOfProjectOrdered()), QStringLiteral("Widget"));
}

namespace {

// Ann, Bo, Cy and Dee ordered in date order, a month apart in 2021.
CompanyFile::Company annBoCyDee()
{
    CompanyFile::Company c = company(0);
    int n = 0;
    for (const char* name : {"Ann", "Bo", "Cy", "Dee"}) {
        OrderSpec s;
        s.number = std::to_string(++n);
        s.first = name;
        s.last = "Lee";
        s.month = "0" + std::to_string(n);
        s.day = "05";
        s.year = "2021";
        c.orders.append(makeOrder(s));
    }
    return c;
}

// The first names of the list's selected rows, in list order, as "Ann Cy".
QString selectedNames(platform::ListBox* list)
{
    QStringList out;
    for (int row : list->selectedRows())
        out << list->cell(row, 1).section(QLatin1Char(' '), 0, 0);
    return out.join(QLatin1Char(' '));
}

} // namespace

void TestOrdersList::clickAfterReplaceActsOnTheClickedOrder_data()
{
    QTest::addColumn<QString>("clicked");   // the name in the row clicked; empty: the list takes the focus by Tab
    QTest::addColumn<bool>("control");      // the click adds to the selection
    QTest::addColumn<int>("key");           // a key pressed in the list afterwards; 0: none
    QTest::addColumn<QString>("selected");  // the selected rows' names afterwards
    QTest::addColumn<QString>("loaded");    // the first name in the editor afterwards

    // Leaving the month field moves Ann behind Dee: Bo Cy Dee Ann.
    QTest::newRow("click on Cy") << "Cy" << false << 0 << "Cy" << "Cy";
    QTest::newRow("click on Ann's own row") << "Ann" << false << 0 << "Ann" << "Ann";
    QTest::newRow("click on Dee") << "Dee" << false << 0 << "Dee" << "Dee";
    QTest::newRow("Ctrl-click on Cy adds Cy to Ann") << "Cy" << true << 0 << "Cy Ann" << "Ann";
    QTest::newRow("click on Cy, then Down") << "Cy" << false << int(Qt::Key_Down) << "Dee" << "Dee";
    QTest::newRow("click on Cy, then Up") << "Cy" << false << int(Qt::Key_Up) << "Bo" << "Bo";
    QTest::newRow("Tab into the list, then Up") << "" << false << int(Qt::Key_Up) << "Dee" << "Dee";
}

void TestOrdersList::clickAfterReplaceActsOnTheClickedOrder()
{
    QFETCH(QString, clicked);
    QFETCH(bool, control);
    QFETCH(int, key);
    MainWindow* w = openCompany(dir_, annBoCyDee());
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    platform::ListBox* list = guitest::ordersList(w);
    list->setListIndex(0);
    const QStringList before = {QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy"), QStringLiteral("Dee")};
    auto* month = guitest::control<platform::EditField>(w, "MonthOrderedEditField");
    month->setFocus(Qt::MouseFocusReason);
    month->selectAll();
    QTest::keyClicks(month, QStringLiteral("7"));
    QCOMPARE(orderNumbers(), QStringLiteral("1 2 3 4"));   // still in the field: not yet re-placed

    if (clicked.isEmpty())
        list->setFocus(Qt::TabFocusReason);
    else
        clickRow(list, int(before.indexOf(clicked)), control ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(orderNumbers(), QStringLiteral("2 3 4 1"));
    QVERIFY(list->hasFocus());
    if (key != 0)
        QTest::keyClick(list, Qt::Key(key));

    QTEST(selectedNames(list), "selected");
    QTEST(guitest::control<platform::EditField>(w, "CustomerFirstNameEditField")->text(), "loaded");
    QCOMPARE(text(order(4).monthOrdered()), QStringLiteral("7"));   // Ann keeps what was typed
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrdersList::doubleClickAfterReplaceActsOnTheClickedOrder_data()
{
    QTest::addColumn<int>("row");          // the row double-clicked, as the list showed it
    QTest::addColumn<QString>("loaded");   // the order number in the editor afterwards

    // Orders 1 to 5 dated 01/01/2026 to 01/05/2026; order 5's day becomes 2,
    // and leaving the day field moves it behind order 2: 1 2 5 3 4.
    QTest::newRow("the row that showed order 3") << 2 << "3";
    QTest::newRow("the edited order's own row") << 4 << "5";
}

void TestOrdersList::doubleClickAfterReplaceActsOnTheClickedOrder()
{
    // A double-click acts on the order its row showed, as a single click
    // does, though the re-place has put another order there.
    QFETCH(int, row);
    MainWindow* w = openCompany(dir_, company(5));
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    platform::ListBox* list = guitest::ordersList(w);
    list->setListIndex(4);
    auto* day = guitest::control<platform::EditField>(w, "DayOrderedEditField");
    day->setFocus(Qt::MouseFocusReason);
    day->selectAll();
    QTest::keyClicks(day, QStringLiteral("2"));
    QCOMPARE(orderNumbers(), QStringLiteral("1 2 3 4 5"));   // still in the field: not yet re-placed

    // What a real double-click sends: press, release, double-click, release.
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(orderNumbers(), QStringLiteral("1 2 5 3 4"));
    QVERIFY(list->hasFocus());
    QCOMPARE(list->selCount(), 1);
    QTEST(list->cell(list->listIndex(), 0), "loaded");
    QTEST(guitest::control<platform::EditField>(w, "OrderNumberEditField")->text(), "loaded");
    QCOMPARE(text(order(3).dayOrdered()), QStringLiteral("2"));   // order 5 keeps what was typed
    QCOMPARE(dialogs.messages(), QStringList());
}

QTEST_MAIN(TestOrdersList)
#include "tst_orders_list.moc"
