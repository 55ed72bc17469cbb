// Creating, deleting and re-placing orders, and the product-ordered popup,
// on a real main window (offscreen) with the scripted Dialogs.

#include "orderstestsupport.h"

#include <QComboBox>
#include <QScrollBar>

#include "platform/cursor.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"

using namespace orderstest;

namespace {

// A company whose orders have the given order days in January 2026 (so the
// keys follow them) and numbers 1..n.
CompanyFile::Company companyWithDays(const QList<int>& days)
{
    // Starts from the same company(0) that opens as an empty company, so the only orders are the
    // ones appended here.
    CompanyFile::Company c = company(0);
    int n = 0;
    for (int day : days) {
        OrderSpec s;
        // Pre-increment numbers the orders from "1". For days {5, 3, 8}, order "1" falls on the
        // 5th, "2" on the 3rd and "3" on the 8th, so list position and date order can differ.
        s.number = std::to_string(++n);
        s.month = "01";
        s.day = std::to_string(day);
        s.year = "2026";
        c.orders.append(makeOrder(s));
    }
    return c;
}

} // namespace

// Drives the one main window and the global order and product lists, so every test function is
// wrapped in resets.
class TestOrderRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initOnce(); }
    // resetAll runs before and after every function and data row, so orders, find results and
    // flags left by one row cannot reach the next.
    void init() { resetAll(); }
    void cleanup() { resetAll(); }

    void firstOrderOfANewCompany();
    void createdOrders();
    void createdOrderMovesToItsDate();
    void replace_data();
    void replace();
    void deleteSelected_data();
    void deleteSelected();
    void deleteKeepsTheListWhereItWas_data();
    void deleteKeepsTheListWhereItWas();
    void popupRefill_data();
    void popupRefill();
    void userPickPricesTheOrder_data();
    void userPickPricesTheOrder();

private:
    // Holds the company files that openCompany writes; one directory serves every test function of
    // the object.
    QTemporaryDir dir_;
};

// Without opening a file, the window starts a company with one order of its own. The second half
// repeats the first-order case from a company file that has no orders.
void TestOrderRecords::firstOrderOfANewCompany()
{
    platform::ScriptedDialogs dialogs;
    MainWindow* w = MainWindow::instance();
    // Polls for up to 10,000 ms, since the company is opened after startup rather than at once.
    QVERIFY(QTest::qWaitFor([w] { return w->companyIsOpen(); }, 10000));
    QCOMPARE(GlobalModule::orders.count(), 1);
    // order() is one-based: order(1) is the first record, shown on list row 0.
    QCOMPARE(text(order(1).orderNumber()), QStringLiteral("1"));
    QCOMPARE(guitest::ordersList(w)->rowCount(), 1);
    QCOMPARE(guitest::ordersList(w)->cell(0, 1), QStringLiteral("Unnamed Order"));
    QCOMPARE(guitest::ordersList(w)->listIndex(), 0);
    // The order was made while the popup was still empty: no product name.
    // The popup's refill then selects the first product and stores nothing.
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->listIndex(), 0);
    QCOMPARE(text(order(1).nameOfProjectOrdered()), QString());
    QCOMPARE(text(order(1).amountPaid()), QStringLiteral("1.00"));
    QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->text(), QStringLiteral("1"));
    QCOMPARE(guitest::control<platform::EditField>(w, "MonthOrderedEditField")->text(), QStringLiteral("03"));
    QCOMPARE(guitest::control<platform::EditField>(w, "YearOrderedEditField")->text(), QStringLiteral("2026"));
    // Only the first line of the label is compared; section cuts the text at the line break and
    // keeps part 0.
    QCOMPARE(guitest::control<QLabel>(w, "TotalIncomeText")->text().section(QChar(10), 0, 0), QStringLiteral("Total Income: $1.00"));
    QCOMPARE(dialogs.messages(), QStringList());

    // A company file without orders: the list is empty and the button off;
    // the first order created leaves the button off.
    resetAll();
    w = openCompany(dir_, company(0));
    QVERIFY(w);
    QCOMPARE(guitest::ordersList(w)->rowCount(), 0);
    // A list index of -1 means no row is selected.
    QCOMPARE(guitest::ordersList(w)->listIndex(), -1);
    QVERIFY(!guitest::control<QPushButton>(w, "DeleteOrderButton")->isEnabled());
    QCOMPARE(guitest::control<QLabel>(w, "TotalIncomeText")->text(), QStringLiteral("Total income: $0.00"));
    w->createNewOrder();
    QCOMPARE(guitest::ordersList(w)->rowCount(), 1);
    QCOMPARE(guitest::ordersList(w)->listIndex(), 0);
    QVERIFY(guitest::control<platform::EditField>(w, "OrderNumberEditField")->isEnabled());
    // The refill on opening enables the button for a single order (see createdOrders), but
    // creating the only order leaves it off.
    QVERIFY(!guitest::control<QPushButton>(w, "DeleteOrderButton")->isEnabled());
    QVERIFY(w->documentChanged());
}

void TestOrderRecords::createdOrders()
{
    MainWindow* w = openCompany(dir_, company(1));
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    // Opening refills the list after reading the file, and the refill
    // enables the button for one order, though the reader turned it off.
    QCOMPARE(GlobalModule::orders.count(), 1);
    QVERIFY(guitest::control<QPushButton>(w, "DeleteOrderButton")->isEnabled());
    // A real mouse click, so the button's signal path is covered as well as the direct
    // createNewOrder call.
    QTest::mouseClick(guitest::control<QPushButton>(w, "NewOrderButton"), Qt::LeftButton);
    // The second order: numbered 2, dated today, selected, the button on.
    QCOMPARE(GlobalModule::orders.count(), 2);
    QCOMPARE(listNumbers(w), QStringLiteral("1 2"));
    QCOMPARE(guitest::ordersList(w)->listIndex(), 1);
    QCOMPARE(guitest::ordersList(w)->cell(1, 1), QStringLiteral("Unnamed Order"));
    // The shipped column is empty because quantity is "1" and no ship date is set, so neither the
    // tick nor the dash applies.
    QCOMPARE(guitest::ordersList(w)->cell(1, 2), QString());
    QVERIFY(guitest::control<QPushButton>(w, "DeleteOrderButton")->isEnabled());
    QVERIFY(w->documentChanged());
    QCOMPARE(QApplication::focusWidget(), guitest::control<platform::EditField>(w, "OrderNumberEditField"));
    // The number field gets focus with its whole text selected, so typing replaces the new number.
    QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->selectedText(), QStringLiteral("2"));
    QCOMPARE(text(order(2).quantity()), QStringLiteral("1"));
    QCOMPARE(text(order(2).monthOrdered()), QStringLiteral("03"));

    // Numbers are not unique: after deleting order 2 of 3, a new one is 3 again.
    platform::MenuBar::instance().dispatch(QStringLiteral("OrderNewOrder"));
    QCOMPARE(listNumbers(w), QStringLiteral("1 2 3"));
    guitest::ordersList(w)->setListIndex(1);
    // The answer is queued before deleteOrder, which asks its confirmation question during the
    // call.
    dialogs.answer(QStringLiteral("OK"));
    guitest::page<OrdersPage>(w)->deleteOrder();
    QCOMPARE(listNumbers(w), QStringLiteral("1 3"));
    w->createNewOrder();
    // With two orders left, the new one is numbered 3 again. This matches count plus one, not the
    // highest number plus one.
    QCOMPARE(listNumbers(w), QStringLiteral("1 3 3"));
    // The new order is the last row and is selected.
    QCOMPARE(guitest::ordersList(w)->listIndex(), 2);
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrderRecords::createdOrderMovesToItsDate()
{
    // Orders dated after today: the new order (today) moves before them,
    // after every order with a smaller or equal key.
    CompanyFile::Company c = company(0);
    for (const char* d : {"2026-03-01", "2026-05-01", "2026-06-01"}) {
        OrderSpec s;
        s.number = std::to_string(c.orders.count() + 1);
        const QDate date = QDate::fromString(QString::fromLatin1(d), Qt::ISODate);
        // "MM" and "dd" give two-digit fields such as "05" and "01", the same form the month field
        // shows for a created order.
        s.month = toBytes(date.toString(QStringLiteral("MM")));
        s.day = toBytes(date.toString(QStringLiteral("dd")));
        s.year = "2026";
        c.orders.append(makeOrder(s));
    }
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    w->createNewOrder();
    // The new order 4 lands after order 1 and before orders 2 and 3. The list rows and
    // GlobalModule::orders must agree.
    QCOMPARE(listNumbers(w), QStringLiteral("1 4 2 3"));
    QCOMPARE(orderNumbers(), QStringLiteral("1 4 2 3"));
    // Row 1 of the list is record 2 of the one-based orders.
    QCOMPARE(guitest::ordersList(w)->listIndex(), 1);
    QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->text(), QStringLiteral("4"));
    // The moved order is shown with its number focused and selected, ready to be typed over.
    QCOMPARE(QApplication::focusWidget(), guitest::control<platform::EditField>(w, "OrderNumberEditField"));
    QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->selectedText(), QStringLiteral("4"));
}

void TestOrderRecords::replace_data()
{
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("after");     // order numbers after sortOrders(n)
    // -2 marks rows where nothing moves; those rows only check that row 0, selected before the
    // call, stays selected.
    QTest::addColumn<int>("selected");      // the selected row afterwards (-2: untouched)

    // Keys 5, 3, 8 with n = 1: once order 1 is set aside, the first key later than 5 is order 3's
    // 8. Order 1 goes before it, giving "2 1 3" and row 1.
    QTest::newRow("first, later than second, earlier than third") << QList<int>{5, 3, 8} << 1 << "2 1 3" << 1;
    // Key 1 is earlier than every other key, so order 3 goes to the front, row 0.
    QTest::newRow("last to the front") << QList<int>{2, 3, 1} << 3 << "3 1 2" << 0;
    QTest::newRow("in place: nothing moves") << QList<int>{1, 2, 3} << 2 << "1 2 3" << -2;
    QTest::newRow("equal keys, n = 2") << QList<int>{4, 4} << 2 << "1 2" << -2;
    // Order 5's key 2 passes the equal keys of orders 2 and 3 and stops before order 4's key 3: "1
    // 2 3 5 4", row 3.
    QTest::newRow("lands after equal keys") << QList<int>{1, 2, 2, 3, 2} << 5 << "1 2 3 5 4" << 3;
}

void TestOrderRecords::replace()
{
    QFETCH(QList<int>, days);
    QFETCH(int, n);
    QFETCH(int, selected);
    CompanyFile::Company c = companyWithDays(days);
    // Same dates read in one run get the same time of day: equal keys.
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    // Row 0 is selected first, so an untouched selection can be told apart from one the move set.
    guitest::ordersList(w)->setListIndex(0);
    // The record's address is taken before the move, to check afterwards that the same object sits
    // at its new place.
    const Order* moving = GlobalModule::orders.at(n).get();
    guitest::page<OrdersPage>(w)->sortOrders(n);
    QTEST(orderNumbers(), "after");
    QTEST(listNumbers(w), "after");
    if (selected >= 0) {
        QCOMPARE(guitest::ordersList(w)->listIndex(), selected);
        // selected is a zero-based row and orders is one-based, hence selected + 1.
        QCOMPARE(GlobalModule::orders.at(selected + 1).get(), moving);
        QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->text(), text(moving->orderNumber()));
    } else {
        QCOMPARE(guitest::ordersList(w)->listIndex(), 0);
    }
    // Re-placing by date reorders both lists without marking the document changed.
    QVERIFY(!w->documentChanged());
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrderRecords::deleteSelected_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<QList<int>>("rows");      // selected rows; the first is the list index
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("after");        // order numbers afterwards
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("deleteEnabled");

    // The question is plural only when more than one row is selected, whatever the number of
    // orders.
    const QString many = QStringLiteral("Are you sure you want to delete the selected orders?");
    const QString one = QStringLiteral("Are you sure you want to delete the selected order?");
    // Orders 2 and 5 are deleted; row 1 then holds order 3, the order after the old selection.
    QTest::newRow("rows 1 and 4 of six") << 6 << QList<int>{1, 4} << "OK" << many << "1 3 4 6" << 1 << true;
    // The selection was on the old last row, so the index drops to 2, the new last row.
    QTest::newRow("last two of five, index at 3") << 5 << QList<int>{3, 4} << "OK" << many << "1 2 3" << 2 << true;
    QTest::newRow("every order") << 3 << QList<int>{0, 1, 2} << "OK" << many << "" << -1 << false;
    // One order remains, so the button goes off even though a row is selected.
    QTest::newRow("one left disables the button") << 2 << QList<int>{0} << "OK" << one << "2" << 0 << false;
    QTest::newRow("Cancel removes nothing") << 3 << QList<int>{1} << "Cancel" << one << "1 2 3" << 1 << true;
    // The button is refreshed even on Cancel, and a single order turns it off.
    QTest::newRow("Cancel with one order disables") << 1 << QList<int>{0} << "Cancel" << one << "1" << 0 << false;
    QTest::newRow("the only order") << 1 << QList<int>{0} << "OK" << one << "" << -1 << false;
}

void TestOrderRecords::deleteSelected()
{
    QFETCH(int, orders);
    QFETCH(QList<int>, rows);
    QFETCH(QString, answer);
    QFETCH(bool, deleteEnabled);
    MainWindow* w = openCompany(dir_, company(orders));
    QVERIFY(w);
    guitest::ordersList(w)->setListIndex(rows.first());
    // Rows after the first join the selection without moving the list index.
    for (int k = 1; k < rows.size(); ++k)
        guitest::ordersList(w)->setSelected(rows.at(k), true);
    // Seeded find results show what the deletion does to them: after OK they are emptied and reset
    // to 0, after Cancel they keep two items and index 1.
    w->findResults().itemsFound.append("2");
    w->findResults().itemsFound.append("3");
    w->findResults().currentItemFound = 1;
    // Forced on because Qt delivers no mouse click to a disabled button, so the click must reach
    // the handler in every row.
    guitest::control<QPushButton>(w, "DeleteOrderButton")->setEnabled(true);

    platform::ScriptedDialogs dialogs;
    dialogs.answer(answer);
    QTest::mouseClick(guitest::control<QPushButton>(w, "DeleteOrderButton"), Qt::LeftButton);

    // Exactly one confirmation is asked, whichever answer is scripted.
    QCOMPARE(dialogs.questions().size(), 1);
    QTEST(dialogs.questions().first(), "question");
    QCOMPARE(dialogs.unexpected, 0);
    QTEST(orderNumbers(), "after");
    QTEST(listNumbers(w), "after");
    QTEST(guitest::ordersList(w)->listIndex(), "selected");
    QCOMPARE(guitest::control<QPushButton>(w, "DeleteOrderButton")->isEnabled(), deleteEnabled);
    // Either answer must leave the delete flag cleared and the busy cursor released.
    QVERIFY(!GlobalModule::reallyDeleteItem);
    QVERIFY(!platform::Cursor::busy());
    const bool confirmed = answer == "OK";
    // Only a confirmed deletion marks the document changed.
    QCOMPARE(w->documentChanged(), confirmed);
    QCOMPARE(w->findResults().itemsFound.count(), confirmed ? 0 : 2);
    QCOMPARE(w->findResults().currentItemFound, confirmed ? 0 : 1);
    // A row selected loads its order; a refill that leaves no order selects
    // none and leaves the editor as it was (on after a single row).
    QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->isEnabled(),
             guitest::ordersList(w)->listIndex() >= 0 || rows.size() == 1);
    // With a row selected, the editor shows that row's order number, the text of column 0.
    if (guitest::ordersList(w)->listIndex() >= 0)
        QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->text(), guitest::ordersList(w)->cell(guitest::ordersList(w)->listIndex(), 0));
    else
        QCOMPARE(guitest::control<QLabel>(w, "TotalIncomeText")->text(), QStringLiteral("Total income: $0.00"));
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrderRecords::deleteKeepsTheListWhereItWas_data()
{
    QTest::addColumn<int>("top");        // the first visible row before the deletion
    QTest::addColumn<QList<int>>("rows");   // the rows deleted; the first is the list index
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("topAfter");   // -1: as far down as the list scrolls

    // Deleting row 110 while the view starts at row 100 selects the order that moves up into row
    // 110, and the view stays put.
    QTest::newRow("a row in view") << 100 << QList<int>{110} << 110 << 100;
    QTest::newRow("the top row") << 100 << QList<int>{100, 101} << 100 << 100;
    // The deleted row lies above the view, so the list scrolls up to show the new selection at row
    // 10.
    QTest::newRow("a row scrolled out of view above") << 100 << QList<int>{10} << 10 << 10;
    // Deleting the last two of 200 rows selects row 197, the new last row, and the list stays
    // scrolled to its end.
    QTest::newRow("the last rows") << -1 << QList<int>{198, 199} << 197 << -1;
}

void TestOrderRecords::deleteKeepsTheListWhereItWas()
{
    QFETCH(int, top);
    QFETCH(QList<int>, rows);
    QFETCH(int, topAfter);
    MainWindow* w = openCompany(dir_, company(200));
    QVERIFY(w);
    platform::ListBox* list = guitest::ordersList(w);
    list->setListIndex(rows.first());
    for (int k = 1; k < rows.size(); ++k)
        list->setSelected(rows.at(k), true);
    QScrollBar* bar = list->verticalScrollBar();
    // A negative top stands for the bar's maximum, the furthest scroll position.
    bar->setValue(top < 0 ? bar->maximum() : top);

    platform::ScriptedDialogs dialogs;
    dialogs.answer(QStringLiteral("OK"));
    guitest::page<OrdersPage>(w)->deleteOrder();

    QCOMPARE(GlobalModule::orders.count(), 200 - int(rows.size()));
    QTEST(list->listIndex(), "selected");
    // maximum is read after the deletion, since fewer rows can lower it.
    QCOMPARE(bar->value(), topAfter < 0 ? bar->maximum() : topAfter);
    // The new selection is in view, whole.
    const QRect selected = list->visualRect(list->model()->index(list->listIndex(), 0));
    // The whole cell rectangle must lie inside the viewport, not just part of it.
    QVERIFY(list->viewport()->rect().contains(selected));
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrderRecords::popupRefill_data()
{
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<QList<int>>("deleted");   // product indexes removed before the refill
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<int>("selectedAfter");

    // Removing products 1 and 2 of 8 leaves six rows. Index 5 stays and now points at another
    // product, since the popup keeps the position, not the name.
    QTest::newRow("row 5 kept by position") << 8 << 5 << QList<int>{1, 2} << 6 << 5;
    // Row 7 does not exist among five rows, so the index drops to 4, the last row.
    QTest::newRow("row 7 lowered to the last row") << 8 << 7 << QList<int>{1, 2, 3} << 5 << 4;
    QTest::newRow("no products: nothing selected") << 3 << 1 << QList<int>{1, 2, 3} << 0 << -1;
    // The popup holds at most 1,000 rows, as tested here with 1,200 products.
    QTest::newRow("1,200 products: 1,000 rows") << 1200 << 0 << QList<int>{} << 1000 << 0;
}

void TestOrderRecords::popupRefill()
{
    QFETCH(int, products);
    QFETCH(int, selectedBefore);
    QFETCH(QList<int>, deleted);
    QList<ProductPtr> list;
    for (int i = 1; i <= products; ++i)
        list << makeProduct("Product " + std::to_string(i), "2.00");
    CompanyFile::Company c = company(2, list);
    // Naming order 2's product after popup row selectedBefore (row i shows "Product i+1") makes
    // opening select that row, as checked below.
    c.orders.at(2)->setNameOfProjectOrdered("Product " + std::to_string(selectedBefore + 1));
    // No product price gives this amount, so any re-pricing by the refill would show here.
    c.orders.at(2)->setAmountPaid("55.55");
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->listIndex(), selectedBefore);
    std::vector<int> doomed(deleted.begin(), deleted.end());
    // Products are removed without refreshing the popup; the next call does the refresh.
    GlobalModule::products.removeIndexes(doomed);

    guitest::page<OrdersPage>(w)->refreshProductOrderedPopupMenu();
    QTEST(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->rowCount(), "rowsAfter");
    QTEST(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->listIndex(), "selectedAfter");
    if (guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->rowCount() > 0)
        QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->rowText(0), text(GlobalModule::products.at(1)->productName()));
    // The refill stores nothing into the selected order.
    QCOMPARE(text(order(2).nameOfProjectOrdered()), QStringLiteral("Product %1").arg(selectedBefore + 1));
    QCOMPARE(text(order(2).amountPaid()), QStringLiteral("55.55"));
    QVERIFY(!w->documentChanged());
    // The refill records no product pick; only a user's choice sets this.
    QCOMPARE(GlobalModule::mostRecentProductNameSelected, std::string());
}

void TestOrderRecords::userPickPricesTheOrder_data()
{
    QTest::addColumn<int>("row");            // picked by the user
    QTest::addColumn<QString>("quantity");   // in the editor's quantity field
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("total");      // first totals line: the other order has 10.00

    // Gadget costs 10.00 plus 2.50 shipping, so 12.50 × 3 = 37.50. Adding the other order's 10.00
    // gives a total of 47.50.
    QTest::newRow("price and shipping times quantity") << 1 << "3" << "37.50" << "Gadget" << "47.50";
    // An empty quantity prices the order at 0.00, which leaves only the other order's 10.00.
    QTest::newRow("empty quantity") << 1 << "" << "0.00" << "Gadget" << "10.00";
    // Row 2 is the first Twin. The name lookup finds the lower index, price 1.00 with no shipping,
    // so 2 × 1.00 = 2.00.
    QTest::newRow("two products share the name: the lower index") << 2 << "2" << "2.00" << "Twin" << "12.00";
    // 1234.56 × 10 = 12345.60. The amount field has no thousands separator, but the total line
    // does: 12,355.60.
    QTest::newRow("thousands without commas") << 4 << "10" << "12345.60" << "Pricey" << "12,355.60";
}

void TestOrderRecords::userPickPricesTheOrder()
{
    QFETCH(int, row);
    QFETCH(QString, quantity);
    CompanyFile::Company c = company(2, {makeProduct("Widget", "10.00", "2.00"), makeProduct("Gadget", "10.00", "2.50"),
                                         makeProduct("Twin", "1.00"), makeProduct("Twin", "9.00"),
                                         makeProduct("Pricey", "1234.56")});
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    // Row 1 selects order 2, the order whose fields the editor then changes.
    guitest::ordersList(w)->setListIndex(1);
    guitest::control<platform::EditField>(w, "QuantityEditField")->setText(quantity);   // stores it (and re-prices it by the old product)
    // Cleared so the check below measures only the product pick.
    w->setDocumentChanged(false);

    // The user picks a row with the keyboard.
    QComboBox* popup = guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu");
    popup->setFocus(Qt::MouseFocusReason);
    // Down arrows move one row at a time, so the change arrives as user input, unlike the refill
    // in popupRefill.
    while (popup->currentIndex() < row)
        QTest::keyClick(popup, Qt::Key_Down);
    QTEST(text(order(2).nameOfProjectOrdered()), "product");
    QTEST(text(GlobalModule::mostRecentProductNameSelected), "product");
    QTEST(guitest::control<platform::EditField>(w, "AmountPaidEditField")->text(), "amount");
    QTEST(text(order(2).amountPaid()), "amount");
    QVERIFY(w->documentChanged());
    QFETCH(QString, total);
    QCOMPARE(guitest::control<QLabel>(w, "TotalIncomeText")->text().section(QChar(10), 0, 0), QStringLiteral("Total Income: $") + total);
    // Order 1 keeps its product; only the selected order changes.
    QCOMPARE(text(order(1).nameOfProjectOrdered()), QStringLiteral("Widget"));

    // A new order takes the picked product and its price plus shipping.
    w->createNewOrder();
    // orders is one-based, so at(count()) is the last record.
    QTEST(text(GlobalModule::orders.at(GlobalModule::orders.count())->nameOfProjectOrdered()), "product");
    QCOMPARE(dialogs.messages(), QStringList());
}

QTEST_MAIN(TestOrderRecords)
#include "tst_orders_records.moc"
