// The order editor on a real main window (offscreen), typed into with
// QTest::keyClicks: the field protocol (clean, write back with the caret at
// the end, store, list cell, mark changed), the dates with their caps,
// moving on and re-placing, quantity re-pricing and the amount paid.

#include "orderstestsupport.h"

#include "platform/editfield.h"
#include "platform/popupmenu.h"

using namespace orderstest;

namespace {

// The editor's plain fields by name, with the order field each stores.
struct PlainField {
    const char* field;   // the edit field's name
    Order::Field value;
    int cell;   // list column written, -1 none
};

PlainField plainField(const QString& name)
{
    static const QHash<QString, PlainField> fields = {
        {"OrderNumber", {"OrderNumberEditField", Order::Field::orderNumber, 0}},
        {"ShippingNumber", {"ShippingNumberEditField", Order::Field::shippingNumber, -1}},
        {"FirstName", {"CustomerFirstNameEditField", Order::Field::customerFirstName, 1}},
        {"LastName", {"CustomerLastNameEditField", Order::Field::customerLastName, 1}},
        {"Address1", {"CustomerAddressLine1EditField", Order::Field::customerAddressLine1, -1}},
        {"Address2", {"CustomerAddressLine2EditField", Order::Field::CustomerAddressLine2, -1}},
        {"City", {"CityEditField", Order::Field::city, -1}},
        {"State", {"StateEditField", Order::Field::state, -1}},
        {"Zip", {"ZipEditField", Order::Field::zip, -1}},
        {"Country", {"CountryEditField", Order::Field::country, -1}},
        {"Email", {"emailAddressEditField", Order::Field::emailAddress, -1}},
        {"Comment", {"CustomerCommentEditField", Order::Field::customerComment, -1}},
        {"Notes", {"NotesEditField", Order::Field::notes, -1}},
    };
    return fields.value(name);
}

} // namespace

class TestOrderEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initOnce(); }
    void init() { resetAll(); }
    void cleanup() { resetAll(); }

    void plainFieldsStoreEveryKeystroke_data();
    void plainFieldsStoreEveryKeystroke();
    void cleaning_data();
    void cleaning();
    void noSelectedRowStoresNothing();
    void dates_data();
    void dates();
    void yearDigitByDigit();
    void leavingAnOrderDateFieldReplacesTheOrder();
    void shippedMark();
    void quantityReprices_data();
    void quantityReprices();
    void amountPaid();
    void valuesReadFromTheFile_data();
    void valuesReadFromTheFile();
    void tenMegabyteNotesComeBackByteForByte();

private:
    QTemporaryDir dir_;
};

void TestOrderEditor::plainFieldsStoreEveryKeystroke_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cellText");   // the selected row's cell afterwards
    for (const char* name : {"ShippingNumber", "Address1", "Address2", "City", "State", "Zip", "Country",
                             "Email", "Comment", "Notes"})
        QTest::newRow(name) << name << QStringLiteral("Ann 12-B") << QString();
    QTest::newRow("order number shows in column 0") << "OrderNumber" << "A-17" << "A-17";
    QTest::newRow("first name shows in column 1") << "FirstName" << "Ann" << "Ann Last2";
    QTest::newRow("last name shows in column 1") << "LastName" << "Lee" << "First2 Lee";
}

void TestOrderEditor::plainFieldsStoreEveryKeystroke()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, cellText);
    MainWindow* w = openCompany(dir_, company(3));
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    guitest::ordersList(w)->setListIndex(1);
    const PlainField f = plainField(field);
    platform::EditField* edit = guitest::control<platform::EditField>(w, f.field);
    const QStringList cellsBefore{guitest::ordersList(w)->cell(1, 0), guitest::ordersList(w)->cell(1, 1),
                                  guitest::ordersList(w)->cell(1, 2)};
    edit->selectAll();
    typeInto(edit, typed.left(1));
    // The first keystroke is stored at once.
    QCOMPARE(text(order(2).field(f.value)), typed.left(1));
    QVERIFY(w->documentChanged());
    QVERIFY(itemEnabled("FileSave"));
    QTest::keyClicks(edit, typed.mid(1));
    QCOMPARE(text(order(2).field(f.value)), typed);
    for (int column = 0; column < 3; ++column) {
        const QString expected = column == f.cell ? cellText : cellsBefore.at(column);
        QCOMPARE(guitest::ordersList(w)->cell(1, column), expected);
    }
    QCOMPARE(guitest::ordersList(w)->rowCount(), 3);
    QCOMPARE(orderNumbers().section(QLatin1Char(' '), 0, 0), text(order(1).orderNumber()));
    QCOMPARE(w->focusedEditField(), edit);
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrderEditor::cleaning_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");       // the field's text before
    QTest::addColumn<int>("caret");           // where the typing or paste happens
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("quote typed at the end") << "City" << "Oslo" << 4 << "\"" << false << "Oslo" << 4;
    QTest::newRow("quote typed mid-text") << "City" << "Oslo" << 2 << "\"" << false << "Oslo" << 4;
    QTest::newRow("clean typing mid-text keeps the caret") << "City" << "Oslo" << 2 << "x" << false << "Osxlo" << 3;
    QTest::newRow("paste with a quote mid-text") << "Notes" << "ab cd" << 2 << "X\"Y\tZ" << true << "abXYZ cd" << 8;
    QTest::newRow("cedilla dropped from a name") << "LastName" << "" << 0 << QStringLiteral("Françoise") << true
                                                 << "Franoise" << 8;
    QTest::newRow("accepted accents kept") << "FirstName" << "" << 0 << QStringLiteral("Zoë Müller") << true
                                           << QStringLiteral("Zoë Müller") << 10;
    QTest::newRow("amount paid") << "Amount" << "12" << 1 << "\"" << false << "12" << 2;
    QTest::newRow("quantity") << "Quantity" << "3" << 0 << "\"" << false << "3" << 1;
}

void TestOrderEditor::cleaning()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, input);
    QFETCH(bool, paste);
    QFETCH(QString, shown);
    MainWindow* w = openCompany(dir_, company(2));
    QVERIFY(w);
    platform::EditField* edit = field == "Amount" ? guitest::control<platform::EditField>(w, "AmountPaidEditField")
                              : field == "Quantity" ? guitest::control<platform::EditField>(w, "QuantityEditField")
                                                    : guitest::control<platform::EditField>(w, plainField(field).field);
    edit->setText(start);
    w->setDocumentChanged(false);
    edit->setFocus(Qt::MouseFocusReason);
    edit->setCursorPosition(caret);
    if (paste)
        edit->insert(input);   // what a paste does: one change of the text
    else
        QTest::keyClicks(edit, input);
    QCOMPARE(edit->text(), shown);
    QTEST(edit->cursorPosition(), "caretAfter");
    QVERIFY(!edit->hasSelectedText());
    // The stored text is the cleaned text, and the document is marked changed
    // even when the keystroke was removed again.
    Order& o = order(2);
    const std::string_view stored = field == "Amount" ? o.amountPaid()
                             : field == "Quantity" ? o.quantity()
                                                   : o.field(plainField(field).value);
    QCOMPARE(text(stored), shown);
    QVERIFY(w->documentChanged());
}

void TestOrderEditor::noSelectedRowStoresNothing()
{
    MainWindow* w = openCompany(dir_, company(2));
    QVERIFY(w);
    // Two rows selected: the editor is off; writing the fields stores nothing.
    guitest::ordersList(w)->setSelected(0, true);
    QVERIFY(!guitest::control<platform::EditField>(w, "CityEditField")->isEnabled());
    guitest::ordersList(w)->setListIndex(-1);   // the handler selects the last row again
    QCOMPARE(guitest::ordersList(w)->listIndex(), 1);
    guitest::ordersList(w)->deleteAllRows();    // now truly nothing selected
    guitest::control<platform::EditField>(w, "CityEditField")->setText(QStringLiteral("Nowhere"));
    guitest::control<platform::EditField>(w, "MonthOrderedEditField")->setText(QStringLiteral("99"));
    guitest::control<platform::EditField>(w, "AmountPaidEditField")->setText(QStringLiteral("5"));
    QCOMPARE(guitest::control<platform::EditField>(w, "MonthOrderedEditField")->text(), QStringLiteral("99"));   // not capped
    QCOMPARE(text(order(2).city()), QString());
    QCOMPARE(text(order(2).monthOrdered()), QStringLiteral("01"));
    QCOMPARE(text(order(2).amountPaid()), QStringLiteral("10.00"));
    QVERIFY(!w->documentChanged());
}

void TestOrderEditor::dates_data()
{
    QTest::addColumn<QString>("field");     // MonthOrdered, DayOrdered, MonthShipped, DayShipped
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("focusAfter");  // objectName of the focused field afterwards
    QTest::addColumn<int>("selectionAfter");  // selected length in that field
    QTest::addColumn<bool>("focusElsewhere"); // the focus record names another field

    QTest::newRow("order month 13 capped, moves to day") << "MonthOrdered" << "13" << "12" << "DayOrderedEditField" << 2 << false;
    QTest::newRow("order month 1 stays") << "MonthOrdered" << "1" << "1" << "MonthOrderedEditField" << 0 << false;
    QTest::newRow("order month 00 stored") << "MonthOrdered" << "00" << "00" << "DayOrderedEditField" << 2 << false;
    QTest::newRow("order month -5 stored") << "MonthOrdered" << "-5" << "-5" << "DayOrderedEditField" << 2 << false;
    QTest::newRow("order month letters never capped") << "MonthOrdered" << "ab" << "ab" << "DayOrderedEditField" << 2 << false;
    QTest::newRow("order day 31 stays, moves to year") << "DayOrdered" << "31" << "31" << "YearOrderedEditField" << 4 << false;
    QTest::newRow("order day 99 capped") << "DayOrdered" << "99" << "31" << "YearOrderedEditField" << 4 << false;
    QTest::newRow("ship month 12 stays") << "MonthShipped" << "12" << "12" << "DayShippedEditField" << 2 << false;
    QTest::newRow("ship day 45 capped, moves to year") << "DayShipped" << "45" << "31" << "YearShippedEditField" << 4 << false;
    QTest::newRow("focus recorded elsewhere: no move") << "MonthOrdered" << "11" << "11" << "MonthOrderedEditField" << 0 << true;
}

void TestOrderEditor::dates()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, focusElsewhere);
    CompanyFile::Company c = company(3);
    c.orders.at(2)->setDayShipped("06");
    c.orders.at(2)->setYearShipped("2026");
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    guitest::ordersList(w)->setListIndex(1);
    platform::EditField* edit = qobject_cast<platform::EditField*>(w->control(field + QStringLiteral("EditField")));
    QVERIFY(edit);
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    if (focusElsewhere)
        w->setFocusedEditField(guitest::control<platform::EditField>(w, "CityEditField"));
    QTest::keyClicks(edit, typed);

    QCOMPARE(edit->text(), stored);
    Order& o = *GlobalModule::orders.at(guitest::ordersList(w)->listIndex() + 1);
    const std::string_view value = field == "MonthOrdered" ? o.monthOrdered()
                            : field == "DayOrdered" ? o.dayOrdered()
                            : field == "MonthShipped" ? o.monthShipped()
                                                      : o.dayShipped();
    QCOMPARE(text(value), stored);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTEST(focused->objectName(), "focusAfter");
    QTEST(int(static_cast<QLineEdit*>(focused)->selectedText().size()), "selectionAfter");
    // The key follows the order date as stored.
    const double expectedKey = dateKeyInSeconds(o.yearOrdered(), o.monthOrdered(), o.dayOrdered(), 0);
    QCOMPARE(std::floor((o.orderDateInSeconds - expectedKey) / 86400.0), 0.0);
    QVERIFY(w->documentChanged());
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrderEditor::yearDigitByDigit()
{
    MainWindow* w = openCompany(dir_, company(3));
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    guitest::ordersList(w)->setListIndex(0);   // order 1, 2026-01-01
    const Order* first = GlobalModule::orders.at(1).get();
    const QString totalsBefore = guitest::control<QLabel>(w, "TotalIncomeText")->text();
    guitest::control<platform::EditField>(w, "YearOrderedEditField")->setFocus(Qt::MouseFocusReason);
    guitest::control<platform::EditField>(w, "YearOrderedEditField")->selectAll();
    QTest::keyClicks(guitest::control<platform::EditField>(w, "YearOrderedEditField"), QStringLiteral("202"));
    QCOMPARE(text(first->yearOrdered()), QStringLiteral("202"));
    // The key follows at once, but the order moves and the totals change
    // only at four characters.
    QVERIFY(first->orderDateInSeconds < GlobalModule::orders.at(2)->orderDateInSeconds);
    QCOMPARE(GlobalModule::orders.at(1).get(), first);
    QCOMPARE(guitest::control<QLabel>(w, "TotalIncomeText")->text(), totalsBefore);
    QTest::keyClicks(guitest::control<platform::EditField>(w, "YearOrderedEditField"), QStringLiteral("7"));
    // 2027: the order moves to the end and stays selected and shown.
    QCOMPARE(GlobalModule::orders.at(3).get(), first);
    QCOMPARE(listNumbers(w), QStringLiteral("2 3 1"));
    QCOMPARE(guitest::ordersList(w)->listIndex(), 2);
    QCOMPARE(guitest::control<platform::EditField>(w, "YearOrderedEditField")->text(), QStringLiteral("2027"));
    QCOMPARE(guitest::control<QLabel>(w, "TotalIncomeText")->text(),
             QStringLiteral("Total Income: $30.00\n  Total Income for 2027: $10.00\n"
                            "  Total Income for January 2027: $10.00"));
    QCOMPARE(QApplication::focusWidget(), guitest::control<platform::EditField>(w, "YearOrderedEditField"));   // a year never moves on
    QVERIFY(w->documentChanged());

    // Deleting a digit: stored and keyed at once, re-placed only on leaving.
    QTest::keyClick(guitest::control<platform::EditField>(w, "YearOrderedEditField"), Qt::Key_Backspace);
    QCOMPARE(text(first->yearOrdered()), QStringLiteral("202"));
    QCOMPARE(GlobalModule::orders.at(3).get(), first);
    guitest::control<platform::EditField>(w, "CityEditField")->setFocus(Qt::TabFocusReason);
    QCOMPARE(GlobalModule::orders.at(1).get(), first);
    QCOMPARE(guitest::ordersList(w)->listIndex(), 0);
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrderEditor::leavingAnOrderDateFieldReplacesTheOrder()
{
    MainWindow* w = openCompany(dir_, company(4));
    QVERIFY(w);
    guitest::ordersList(w)->setListIndex(0);
    const Order* first = GlobalModule::orders.at(1).get();
    // "1" then "3": 13 becomes 12, the focus moves to the day, and the month
    // field's losing the focus re-places the order (December 2026: last).
    guitest::control<platform::EditField>(w, "MonthOrderedEditField")->setFocus(Qt::MouseFocusReason);
    guitest::control<platform::EditField>(w, "MonthOrderedEditField")->selectAll();
    QTest::keyClicks(guitest::control<platform::EditField>(w, "MonthOrderedEditField"), QStringLiteral("1"));
    QCOMPARE(GlobalModule::orders.at(1).get(), first);
    QCOMPARE(QApplication::focusWidget(), guitest::control<platform::EditField>(w, "MonthOrderedEditField"));
    QTest::keyClicks(guitest::control<platform::EditField>(w, "MonthOrderedEditField"), QStringLiteral("3"));
    QCOMPARE(text(first->monthOrdered()), QStringLiteral("12"));
    QCOMPARE(GlobalModule::orders.at(4).get(), first);
    QCOMPARE(guitest::ordersList(w)->listIndex(), 3);
    QCOMPARE(guitest::control<platform::EditField>(w, "MonthOrderedEditField")->text(), QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), guitest::control<platform::EditField>(w, "DayOrderedEditField"));
    QCOMPARE(guitest::control<platform::EditField>(w, "DayOrderedEditField")->selectedText(), QStringLiteral("01"));

    // Leaving a field of an order that is in place moves nothing; leaving a
    // ship-date field never moves an order.
    guitest::ordersList(w)->setListIndex(1);
    const QString before = orderNumbers();
    guitest::control<platform::EditField>(w, "DayOrderedEditField")->setFocus(Qt::TabFocusReason);
    guitest::control<platform::EditField>(w, "MonthShippedEditField")->setFocus(Qt::TabFocusReason);
    QCOMPARE(orderNumbers(), before);
    QCOMPARE(guitest::ordersList(w)->listIndex(), 1);
}

void TestOrderEditor::shippedMark()
{
    CompanyFile::Company c = company(2);
    c.orders.at(1)->setQuantity("0");
    c.orders.at(1)->setMonthShipped("05");
    c.orders.at(1)->setDayShipped("06");
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    const QString tick(QChar(0x221A)), dash(QChar(0x2013));
    guitest::ordersList(w)->setListIndex(0);
    QCOMPARE(guitest::ordersList(w)->cell(0, 2), dash);
    // Filling the last empty ship-date field shows the mark, whatever the quantity.
    typeInto(guitest::control<platform::EditField>(w, "YearShippedEditField"), QStringLiteral("2"));
    QCOMPARE(guitest::ordersList(w)->cell(0, 2), tick);
    QTest::keyClicks(guitest::control<platform::EditField>(w, "YearShippedEditField"), QStringLiteral("026"));
    QCOMPARE(guitest::ordersList(w)->cell(0, 2), tick);
    // Emptying any of them blanks the cell.
    guitest::control<platform::EditField>(w, "DayShippedEditField")->setFocus(Qt::MouseFocusReason);
    guitest::control<platform::EditField>(w, "DayShippedEditField")->selectAll();
    QTest::keyClick(guitest::control<platform::EditField>(w, "DayShippedEditField"), Qt::Key_Delete);
    QCOMPARE(guitest::ordersList(w)->cell(0, 2), QString());
    QCOMPARE(text(order(1).dayShipped()), QString());
    // The refill shows the dash again for quantity "0".
    typeInto(guitest::control<platform::EditField>(w, "DayShippedEditField"), QStringLiteral("7"));
    guitest::page<OrdersPage>(w)->refreshOrdersListBox();
    QCOMPARE(guitest::ordersList(w)->cell(0, 2), dash);
    QCOMPARE(guitest::ordersList(w)->cell(1, 2), QString());
}

void TestOrderEditor::quantityReprices_data()
{
    QTest::addColumn<QString>("popupProduct");   // the order's product as the popup shows it
    QTest::addColumn<QString>("typed");          // into an emptied quantity field
    QTest::addColumn<QString>("amount");         // field and order afterwards

    QTest::newRow("price times quantity, no shipping") << "Widget" << "3" << "30.00";
    QTest::newRow("cleared quantity prices zero") << "Widget" << "" << "0.00";
    QTest::newRow("quantity 0 prices zero") << "Widget" << "0" << "0.00";
    QTest::newRow("first of two same-named products") << "Twin" << "2" << "2.00";
    QTest::newRow("thousands without commas") << "Pricey" << "12" << "14999.88";
    QTest::newRow("product edited away: amount untouched") << "Renamed" << "4" << "10.00";
}

void TestOrderEditor::quantityReprices()
{
    QFETCH(QString, popupProduct);
    QFETCH(QString, typed);
    CompanyFile::Company c = company(2, {makeProduct("Widget", "10.00", "2.00"), makeProduct("Twin", "1.00"),
                                         makeProduct("Twin", "5.00"), makeProduct("Pricey", "1249.99"),
                                         makeProduct("Renamed", "3.00")});
    for (const OrderPtr& o : c.orders)
        o->setNameOfProjectOrdered(toBytes(popupProduct));
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    if (popupProduct == "Renamed")   // the product's name changed since the popup was filled
        GlobalModule::products.at(5)->setProductName("New name");
    guitest::ordersList(w)->setListIndex(1);
    if (popupProduct == "Twin")      // the user picks the second of the two rows
        guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->setCurrentIndex(2);
    QStringList rowBefore;
    for (int column = 0; column < guitest::ordersList(w)->columnCount(); ++column)
        rowBefore << guitest::ordersList(w)->cell(1, column);
    guitest::control<platform::EditField>(w, "QuantityEditField")->setFocus(Qt::MouseFocusReason);
    guitest::control<platform::EditField>(w, "QuantityEditField")->selectAll();
    QTest::keyClick(guitest::control<platform::EditField>(w, "QuantityEditField"), Qt::Key_Delete);
    QTest::keyClicks(guitest::control<platform::EditField>(w, "QuantityEditField"), typed);
    QCOMPARE(text(order(2).quantity()), typed);
    QTEST(guitest::control<platform::EditField>(w, "AmountPaidEditField")->text(), "amount");
    QTEST(text(order(2).amountPaid()), "amount");
    QCOMPARE(text(order(2).nameOfProjectOrdered()), popupProduct);
    // Only a pick in the popup changes the product remembered for new orders.
    QCOMPARE(text(GlobalModule::mostRecentProductNameSelected), popupProduct == "Twin" ? popupProduct : QString());
    QVERIFY(w->documentChanged());
    // No quantity, 0 included, touches the order's row in the list (a refill
    // would mark a quantity of 0 with a dash; the editor leaves the row alone).
    for (int column = 0; column < guitest::ordersList(w)->columnCount(); ++column)
        QCOMPARE(guitest::ordersList(w)->cell(1, column), rowBefore.at(column));
}

void TestOrderEditor::amountPaid()
{
    MainWindow* w = openCompany(dir_, company(2));
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    guitest::ordersList(w)->setListIndex(1);
    guitest::control<platform::EditField>(w, "AmountPaidEditField")->setFocus(Qt::MouseFocusReason);
    guitest::control<platform::EditField>(w, "AmountPaidEditField")->selectAll();
    QTest::keyClicks(guitest::control<platform::EditField>(w, "AmountPaidEditField"), QStringLiteral("1,234.5"));
    // Stored without commas at every keystroke; the field keeps them; the
    // totals follow each keystroke.
    QCOMPARE(guitest::control<platform::EditField>(w, "AmountPaidEditField")->text(), QStringLiteral("1,234.5"));
    QCOMPARE(text(order(2).amountPaid()), QStringLiteral("1234.5"));
    QCOMPARE(guitest::control<QLabel>(w, "TotalIncomeText")->text(),
             QStringLiteral("Total Income: $1,244.50\n  Total Income for 2026: $1,244.50\n"
                            "  Total Income for January 2026: $1,244.50"));
    // Leaving the field makes it money text without commas.
    guitest::control<platform::EditField>(w, "CityEditField")->setFocus(Qt::TabFocusReason);
    QCOMPARE(guitest::control<platform::EditField>(w, "AmountPaidEditField")->text(), QStringLiteral("1234.50"));
    QCOMPARE(text(order(2).amountPaid()), QStringLiteral("1234.50"));

    // An emptied field becomes 0.00 on leaving, stored, totals refreshed.
    guitest::control<platform::EditField>(w, "AmountPaidEditField")->setFocus(Qt::MouseFocusReason);
    guitest::control<platform::EditField>(w, "AmountPaidEditField")->selectAll();
    QTest::keyClick(guitest::control<platform::EditField>(w, "AmountPaidEditField"), Qt::Key_Delete);
    QCOMPARE(text(order(2).amountPaid()), QString());
    guitest::control<platform::EditField>(w, "NotesEditField")->setFocus(Qt::TabFocusReason);
    QCOMPARE(guitest::control<platform::EditField>(w, "AmountPaidEditField")->text(), QStringLiteral("0.00"));
    QCOMPARE(text(order(2).amountPaid()), QStringLiteral("0.00"));
    QVERIFY(guitest::control<QLabel>(w, "TotalIncomeText")->text().startsWith(QStringLiteral("Total Income: $10.00\n")));
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestOrderEditor::valuesReadFromTheFile_data()
{
    QTest::addColumn<QString>("field");     // objectName without "EditField"
    QTest::addColumn<QString>("fromFile");  // the order's value as read
    QTest::addColumn<QString>("keys");      // typed at the end; "<" is Backspace
    QTest::addColumn<QString>("stored");    // the order's value afterwards

    // Fields with a limit: what the user adds is held to it, so a value
    // already over the limit only ever gets shorter.
    QTest::newRow("ship year over the limit takes nothing") << "YearShipped" << "20261" << "789" << "20261";
    QTest::newRow("ship year shortened, then full") << "YearShipped" << "20261" << "<7" << "2026";
    QTest::newRow("ship year shortened twice, retyped") << "YearShipped" << "20261" << "<<78" << "2027";
    QTest::newRow("order month over the limit") << "MonthOrdered" << "123" << "4" << "123";
    QTest::newRow("quantity over the limit") << "Quantity" << "123456" << "7" << "123456";
    // Fields without a limit take text of any length, far beyond Qt's
    // default of 32,767 characters, and store it whole with the change.
    const QString note(40000, QLatin1Char('n'));
    QTest::newRow("40,000-character note") << "Notes" << note << "x" << note + "x";
    QTest::newRow("40,000-character comment") << "CustomerComment" << note << "x" << note + "x";
    QTest::newRow("40,000-character last name") << "CustomerLastName" << note << "<" << note.chopped(1);
}

void TestOrderEditor::valuesReadFromTheFile()
{
    QFETCH(QString, field);
    QFETCH(QString, fromFile);
    QFETCH(QString, keys);
    QFETCH(QString, stored);
    static const QHash<QString, Order::Field> values = {
        {"YearShipped", Order::Field::yearShipped},   {"MonthOrdered", Order::Field::monthOrdered},
        {"Quantity", Order::Field::quantity},         {"Notes", Order::Field::notes},
        {"CustomerComment", Order::Field::customerComment}, {"CustomerLastName", Order::Field::customerLastName},
    };
    Order::Field value = values.value(field);
    QVERIFY(values.contains(field));
    CompanyFile::Company c = company(2);
    c.orders.at(2)->setField(value, toBytes(fromFile));
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    guitest::ordersList(w)->setListIndex(1);
    auto* edit = qobject_cast<platform::EditField*>(w->control(field + QStringLiteral("EditField")));
    QVERIFY(edit);
    // Shown whole, as read.
    QCOMPARE(edit->text(), fromFile);
    QVERIFY(!w->documentChanged());
    edit->setFocus(Qt::MouseFocusReason);
    edit->end(false);
    for (const QChar k : keys) {
        if (k == QLatin1Char('<'))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(k));
    }
    QCOMPARE(edit->text().size(), stored.size());
    QCOMPARE(edit->text(), stored);
    QCOMPARE(text(order(2).field(value)), stored);
    // A refused keystroke changes nothing, so the document stays unchanged.
    QCOMPARE(w->documentChanged(), stored != fromFile);
    QCOMPARE(dialogs.messages(), QStringList());
}

// A notes field of 10 MB, read from the file, is shown whole when its order
// is selected; another field is edited and the company saved: the file
// holds the notes byte for byte as read, bytes that are not UTF-8 and
// characters that typing would clean away included.
void TestOrderEditor::tenMegabyteNotesComeBackByteForByte()
{
    std::string notes = " \"Quoted\" start\t\xff\xfe ";
    for (int k = 0; notes.size() < 10'000'000; ++k)
        notes += "Called M\xc3\xbcller about parcel " + std::to_string(k) + "; ";
    CompanyFile::Company c = company(3);
    c.orders.at(2)->setNotes(notes);
    MainWindow* w = openCompany(dir_, c);
    QVERIFY(w);
    platform::ScriptedDialogs dialogs;
    guitest::ordersList(w)->setListIndex(0);
    guitest::ordersList(w)->setListIndex(1);
    auto* shown = guitest::control<platform::EditField>(w, "NotesEditField");
    // Shown whole, without the leading blank, as any notes are.
    QCOMPARE(shown->text(), toQString(notes).mid(1));
    w->repaint();
    QVERIFY(!w->documentChanged());

    auto* comment = guitest::control<platform::EditField>(w, "CustomerCommentEditField");
    comment->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(comment, QStringLiteral("Gift"));
    QVERIFY(w->documentChanged());
    platform::MenuBar::instance().dispatch(QStringLiteral("FileSave"));
    QVERIFY(!w->documentChanged());
    QCOMPARE(dialogs.messages(), QStringList());

    QFile saved(GlobalModule::databaseFile);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    c.orders.at(2)->setCustomerComment("Gift");
    QVERIFY(bytes == CompanyFile::writeCompany(c));
    const std::optional<CompanyFile::Company> back = CompanyFile::readCompany(bytes);
    QVERIFY(back);
    QVERIFY(back->orders.at(2)->notes() == notes);
}

QTEST_MAIN(TestOrderEditor)
#include "tst_orders_editor.moc"
