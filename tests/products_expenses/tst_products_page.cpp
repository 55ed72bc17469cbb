// The Products tab on a real main window (offscreen): the list and its
// refill, the change handler, every editor field's text-change protocol,
// money text on leaving, Discontinued, the rename carried into the orders
// (also when still pending at Save), and creating and deleting products.

#include "petestsupport.h"

#include "products_expenses/productspage.h"

#include "platform/cursor.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"

#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>

using namespace petest;

namespace {

// Finds the Products list box on the window by its object name; each test goes through this
// instead of holding the pointer, since resetAll and openCompany build a new window.
platform::ListBox* productsList(MainWindow* w)
{
    return control<platform::ListBox>(w, "ProductsListBox");
}

platform::EditField* field(MainWindow* w, const char* name)
{
    return control<platform::EditField>(w, name);
}

// The products collection is indexed from 1: product(1) is the record shown in list row 0,
// product(2) the one in row 1, and so on.
Product& product(int i)
{
    return *GlobalModule::products.at(i);
}

// Joins the product name of every order, in collection order, with '|'. An order with an empty
// product name leaves an empty slot, so three orders named Widget, "" and "" give "Widget||".
QString orderProducts()
{
    QStringList out;
    for (const OrderPtr& o : GlobalModule::orders)
        out << toQString(o->nameOfProjectOrdered());
    return out.join(QLatin1Char('|'));
}

// Joins the rows of the product popup on the orders side with '|'. A popup with one empty row
// gives an empty string, the same as a popup with no rows.
QString popupRows(MainWindow* w)
{
    auto* popup = control<platform::PopupMenu>(w, "ProductOrderedPopupMenu");
    QStringList out;
    for (int r = 0; r < popup->rowCount(); ++r)
        out << popup->rowText(r);
    return out.join(QLatin1Char('|'));
}

} // namespace

// Each test opens a company into dir_ on a real main window. resetAll runs before and after every
// test so that GlobalModule state and windows from one test do not reach the next.
class TestProductsPage : public QObject {
    Q_OBJECT
private:
    // Holds the company files that openCompany writes and that the save tests read back.
    QTemporaryDir dir_;

private Q_SLOTS:
    void initTestCase() { initOnce(); }
    void init() { resetAll(); }
    void cleanup() { resetAll(); }

    void refill_data();
    void refill();
    void changeHandler();
    void nothingChangedByBrowsing();
    void loadingFlagDownAfterAFailure();
    void fieldProtocol_data();
    void fieldProtocol();
    void moneyOnLeaving_data();
    void moneyOnLeaving();
    void discontinued();
    void renameCarriedIntoOrders();
    void namingANewProductRenamesNoOrder();
    void renamePendingAtSave_data();
    void renamePendingAtSave();
    void renameFollowsNextProduct();
    void clickAfterARefillLoadsTheClickedProduct();
    void createProducts();
    void createKeepsATypedName();
    void deleteProducts_data();
    void deleteProducts();
    void deleteCancelledOrWithoutProducts();
};

// Each row gives the number of products, the tab in front when the company opens, and whether the
// progress window must appear. 1000 products refill silently and 1001 show progress, but not with
// the Orders tab (0) in front.
void TestProductsPage::refill_data()
{
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("progress");
    QTest::newRow("none") << 0 << kProductsTab << false;
    QTest::newRow("one") << 1 << kProductsTab << false;
    QTest::newRow("1000") << 1000 << kProductsTab << false;
    QTest::newRow("1001") << 1001 << kProductsTab << true;
    QTest::newRow("1001 with the Orders tab in front") << 1001 << 0 << false;
}

// The spy counts list change signals during the explicit refill only. Signals sent while the
// company opened are already past.
void TestProductsPage::refill()
{
    QFETCH(int, products);
    QFETCH(int, tab);
    QFETCH(bool, progress);
    CompanyFile::Company c = company();
    addProducts(c, products);
    MainWindow* w = openCompany(dir_, c, tab);
    QVERIFY(w);
    auto* page = guitest::page<ProductsPage>(w);
    QSignalSpy changes(productsList(w), &platform::ListBox::change);
    {
        // The watch lives only for this block, so it records only what this one refill shows.
        ProgressWatch watch;
        page->refreshProductsListBox();
        QCOMPARE(watch.seen, progress);
        if (progress) {
            // With 1001 products the maximum is 1001, the first count shown is "1001", and each
            // later count is strictly smaller than the one before it.
            QCOMPARE(watch.maximum, products);
            QCOMPARE(watch.counts.first(), QString::number(products));
            QCOMPARE(watch.caption, QStringLiteral("Products Remaining to be displayed:"));
            QCOMPARE(watch.title, QStringLiteral("Displaying Product orders"));
            for (int k = 1; k < watch.counts.size(); ++k)
                QVERIFY(watch.counts.at(k).toInt() < watch.counts.at(k - 1).toInt());
        }
    }
    // Once the refill ends, no loading window remains and the visibility flag is down again.
    QVERIFY(!LoadingWindow::existing());
    QVERIFY(!GlobalModule::LoadingWindowIsVisible);
    // The selection the refill makes is its only change.
    QCOMPARE(changes.count(), products > 0 ? 1 : 0);
    auto* list = productsList(w);
    QCOMPARE(list->rowCount(), products);
    QCOMPARE(list->heading(0), QStringLiteral("Number"));
    QCOMPARE(list->heading(1), QStringLiteral("Product Name"));
    // The refill selects the first row, or leaves no selection (-1) when there are no products.
    QCOMPARE(list->listIndex(), products > 0 ? 0 : -1);
    // The refill enables Delete with one product too; the change handler alone would not.
    QCOMPARE(control<QPushButton>(w, "DeleteProductButton")->isEnabled(), products > 0);
    QCOMPARE(field(w, "ProductNameEditField")->isEnabled(), products > 0);
    if (products > 0) {
        // addProducts numbers product N as N and names it "ProductN", so with 1000 products the
        // last row reads "1000" and "Product1000".
        QCOMPARE(list->cell(products - 1, 0), QString::number(products));
        QCOMPARE(list->cell(products - 1, 1), QStringLiteral("Product%1").arg(products));
        QCOMPARE(field(w, "ProductNameEditField")->text(), QStringLiteral("Product1"));
    }
    // Filling the list and loading the first product must not count as an edit.
    QVERIFY(!w->documentChanged());
}

void TestProductsPage::changeHandler()
{
    CompanyFile::Company c = company();
    c.products.append(makeProduct(" 7", "  Widget", "7.5"));
    // at(count()) is the product just appended, because the collection is indexed from 1.
    c.products.at(c.products.count())->setDiscontinued("True");
    c.products.at(c.products.count())->setDescription("\tBlue");
    c.products.append(makeProduct("8", "Gadget"));
    c.products.at(c.products.count())->setDiscontinued("");
    c.products.append(makeProduct("9", "Sprocket"));
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    auto* list = productsList(w);
    auto* box = control<QCheckBox>(w, "DiscontinuedCheckBox");

    clickRow(list, 0);
    // The editor trims the loaded texts: "  Widget" shows as "Widget", " 7" as "7" and "\tBlue" as
    // "Blue".
    QCOMPARE(field(w, "ProductNameEditField")->text(), QStringLiteral("Widget"));
    QCOMPARE(field(w, "ProductNumberEditField")->text(), QStringLiteral("7"));
    QCOMPARE(field(w, "ProductDescriptionEditField")->text(), QStringLiteral("Blue"));
    QCOMPARE(field(w, "ProductPriceEditField")->text(), QStringLiteral("7.5"));
    QVERIFY(box->isChecked());
    // The list and the record keep the blanks.
    QCOMPARE(list->cell(0, 1), QStringLiteral("  Widget"));
    QCOMPARE(product(1).productName(), std::string("  Widget"));
    QVERIFY(control<QPushButton>(w, "DeleteProductButton")->isEnabled());

    clickRow(list, 1);
    // An empty Discontinued value loads as unchecked, and loading it does not write "False" back
    // into the record.
    QVERIFY(!box->isChecked());   // stored empty
    QCOMPARE(product(2).discontinued(), std::string());

    // Several rows: the editor is off and keeps the texts loaded before.
    clickRow(list, 2, Qt::ShiftModifier);
    QCOMPARE(list->selCount(), 2);
    QVERIFY(!field(w, "ProductNameEditField")->isEnabled());
    QVERIFY(!control<QLabel>(w, "ProductNameText")->isEnabled());
    QVERIFY(!box->isEnabled());
    QCOMPARE(field(w, "ProductNameEditField")->text(), QStringLiteral("Gadget"));
    QVERIFY(list->isEnabled());

    // A click below the last row empties the selection: the last row is selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 3));
    QCOMPARE(list->listIndex(), 2);
    QCOMPARE(list->selCount(), 1);
    QCOMPARE(field(w, "ProductNameEditField")->text(), QStringLiteral("Sprocket"));
    QVERIFY(field(w, "ProductNameEditField")->isEnabled());

    // A heading click sorts nothing.
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(list->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    QCOMPARE(column(list, 1), QStringLiteral("  Widget|Gadget|Sprocket"));

    // With a single product the change handler switches Delete off.
    CompanyFile::Company one = company();
    addProducts(one, 1);
    resetAll();
    w = openCompany(dir_, one, kProductsTab);
    QVERIFY(w);
    // Asking for no selection still ends with row 0 selected, and the handler that runs then
    // switches Delete off.
    productsList(w)->setListIndex(-1);
    QCOMPARE(productsList(w)->listIndex(), 0);
    QVERIFY(!control<QPushButton>(w, "DeleteProductButton")->isEnabled());
}

// Products 3 and 4 carry values the editor would change if it stored them: Discontinued "True" and
// a price with a leading blank.
void TestProductsPage::nothingChangedByBrowsing()
{
    CompanyFile::Company c = company();
    addProducts(c, 4);
    c.products.at(3)->setDiscontinued("True");
    c.products.at(4)->setPrice(" 3");
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    auto* list = productsList(w);
    list->setFocus();
    // Clicks end on row 0. Two Down keys move to row 2, and Next followed by Previous comes back
    // to row 2, which is product 3, the discontinued one.
    for (int r : {1, 2, 3, 0})
        clickRow(list, r);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    w->ProductNextProduct_Action();
    w->ProductPreviousProduct_Action();
    QCOMPARE(list->listIndex(), 2);
    QVERIFY(control<QCheckBox>(w, "DiscontinuedCheckBox")->isChecked());
    // Into the number field and back to the list.
    field(w, "ProductNumberEditField")->setFocus(Qt::TabFocusReason);
    list->setFocus(Qt::TabFocusReason);
    QVERIFY(!w->documentChanged());
    QVERIFY(!itemEnabled("FileSave"));
    // The price " 3" keeps its blank, so loading the product into the price field never wrote the
    // trimmed or formatted text back.
    QCOMPARE(product(4).price(), std::string(" 3"));
}

void TestProductsPage::loadingFlagDownAfterAFailure()
{
    // The scripted dialogs record each message box instead of showing it.
    platform::ScriptedDialogs dialogs;
    CompanyFile::Company c = company();
    addProducts(c, 3);
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    auto* page = guitest::page<ProductsPage>(w);
    // A product that cannot be loaded: the handler fails half-way.
    const ProductPtr kept = GlobalModule::products.at(2);
    // Product 2 is the one in row 1. With a null entry, loading it throws inside the change
    // handler.
    GlobalModule::products.at(2) = nullptr;
    clickRow(productsList(w), 1);
    QCOMPARE(dialogs.messages(), QStringList{"Exception at ProductsListBox.change."});
    // The loading flag must come down even though the handler failed. While it stays up, the
    // editor stores no keystrokes.
    QVERIFY(!page->productIsLoading());
    GlobalModule::products.at(2) = kept;
    // The editor stores again at once.
    clickRow(productsList(w), 2);
    retype(field(w, "ProductDescriptionEditField"), QStringLiteral("Red"));
    QCOMPARE(product(3).description(), std::string("Red"));
}

// One row per editor field. numberCell is 1 only for the number field, the only field whose
// keystrokes are copied into the list.
void TestProductsPage::fieldProtocol_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<int>("numberCell");   // 1: the Number cell follows each keystroke
    for (const char* name : {"ProductNumberEditField", "ProductPriceEditField", "ProductShippingEditField",
                             "DiscountPriceEditField", "DiscountShippingEditField", "ProductNameEditField",
                             "ProductDescriptionEditField"})
        QTest::newRow(name) << QString::fromLatin1(name) << (QByteArray(name) == "ProductNumberEditField" ? 1 : 0);
}

void TestProductsPage::fieldProtocol()
{
    QFETCH(QString, fieldName);
    QFETCH(int, numberCell);
    CompanyFile::Company c = company();
    addProducts(c, 2);
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    auto* list = productsList(w);
    // Row 1 is product 2, the record every check below reads.
    clickRow(list, 1);
    platform::EditField* f = field(w, fieldName.toLatin1().constData());
    // Maps the field under test to the member of product 2 that it writes. The description field
    // is the fallback case.
    auto stored = [&]() -> std::string_view {
        const Product& p = product(2);
        if (fieldName == "ProductNumberEditField") return p.ItemNumber();
        if (fieldName == "ProductPriceEditField") return p.price();
        if (fieldName == "ProductShippingEditField") return p.shipping();
        if (fieldName == "DiscountPriceEditField") return p.discountPrice();
        if (fieldName == "DiscountShippingEditField") return p.discountShipping();
        if (fieldName == "ProductNameEditField") return p.productName();
        return p.description();
    };

    // Each keystroke is stored at once and marks the document changed, and the field keeps the
    // focus.
    retype(f, QStringLiteral("12"));
    QCOMPARE(toQString(stored()), QStringLiteral("12"));
    QVERIFY(w->documentChanged());
    QCOMPARE(w->focusedEditField(), f);
    // Only the number field updates its cell live. Every other field leaves product 2's number
    // cell at "2".
    QCOMPARE(list->cell(1, 0), numberCell ? QStringLiteral("12") : QStringLiteral("2"));
    // The name cell waits for the name field to be left.
    QCOMPARE(list->cell(1, 1), QStringLiteral("Product2"));

    // A pasted tab and line end are dropped at once, the caret goes to the end.
    paste(f, QStringLiteral("3\t4\n5"));
    QCOMPARE(f->text(), QStringLiteral("12345"));
    QCOMPARE(f->cursorPosition(), 5);
    QCOMPARE(toQString(stored()), QStringLiteral("12345"));

    // Another product loaded (leaving a money field formats it first):
    // nothing of the loaded product flows back into the record.
    const bool money = fieldName.contains(QStringLiteral("Price")) || fieldName.contains(QStringLiteral("Shipping"));
    clickRow(list, 0);
    // Loading row 0 first takes the focus off the field. A money field is formatted as it is left,
    // so product 2 ends with "12345.00".
    QCOMPARE(toQString(stored()), money ? QStringLiteral("12345.00") : QStringLiteral("12345"));
    // The field now shows product 1's values from addProducts: number "1", name "Product1", price
    // "10.00", shipping "1.00". The discounts and the description are empty.
    QCOMPARE(f->text(), fieldName == "ProductNumberEditField" ? QStringLiteral("1")
                        : fieldName == "ProductNameEditField"   ? QStringLiteral("Product1")
                        : fieldName == "ProductPriceEditField"  ? QStringLiteral("10.00")
                        : fieldName == "ProductShippingEditField" ? QStringLiteral("1.00")
                                                                  : QString());
    // Loading product 1 wrote nothing into its own record.
    QCOMPARE(product(1).ItemNumber(), std::string("1"));
    QCOMPARE(product(1).price(), std::string("10.00"));
}

// Leaving a money field pads its value to two decimals. An empty price or shipping becomes "0.00",
// and an empty discount stays empty.
void TestProductsPage::moneyOnLeaving_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("price 7.5") << "ProductPriceEditField" << "7.5" << "7.50";
    QTest::newRow("empty price") << "ProductPriceEditField" << "" << "0.00";
    QTest::newRow("empty shipping") << "ProductShippingEditField" << "" << "0.00";
    QTest::newRow("shipping 1234.5") << "ProductShippingEditField" << "1234.5" << "1234.50";
    QTest::newRow("empty discount price") << "DiscountPriceEditField" << "" << "";
    QTest::newRow("discount price 3") << "DiscountPriceEditField" << "3" << "3.00";
    QTest::newRow("empty discount shipping") << "DiscountShippingEditField" << "" << "";
    QTest::newRow("discount shipping .5") << "DiscountShippingEditField" << "0.5" << "0.50";
}

void TestProductsPage::moneyOnLeaving()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    CompanyFile::Company c = company();
    addProducts(c, 1);
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    // With one product, the refill has already loaded it into the editor.
    platform::EditField* f = field(w, fieldName.toLatin1().constData());
    retype(f, typed);
    // Moving the focus to the description field leaves the money field, and that is when it is
    // formatted.
    leave(field(w, "ProductDescriptionEditField"));
    QCOMPARE(f->text(), left);
    const Product& p = product(1);
    const std::string_view stored = fieldName == "ProductPriceEditField" ? p.price()
                               : fieldName == "ProductShippingEditField" ? p.shipping()
                               : fieldName == "DiscountPriceEditField"   ? p.discountPrice()
                                                                         : p.discountShipping();
    // The record holds exactly the text shown after leaving, for example "7.5" typed becomes
    // "7.50" in both.
    QCOMPARE(toQString(stored), left);
    // An empty discount is not touched and changes nothing.
    QCOMPARE(w->documentChanged(), !left.isEmpty());
}

void TestProductsPage::discontinued()
{
    CompanyFile::Company c = company();
    addProducts(c, 1);
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    auto* box = control<QCheckBox>(w, "DiscontinuedCheckBox");
    // Each click stores "True" or "False". The changed flag is cleared between the two clicks so
    // that the second click must set it again on its own.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(product(1).discontinued(), std::string("True"));
    QVERIFY(w->documentChanged());
    w->setDocumentChanged(false);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(product(1).discontinued(), std::string("False"));
    QVERIFY(w->documentChanged());
}

// Product "widget" differs from "Widget" only in case, and so does order "WIDGET". The rename
// shows that orders are matched without regard to case, while the other product is left alone.
void TestProductsPage::renameCarriedIntoOrders()
{
    CompanyFile::Company c = company();
    c.products.append(makeProduct("1", "Widget"));
    c.products.append(makeProduct("2", "Gadget"));
    c.products.append(makeProduct("3", "widget"));
    c.orders.append(makeOrder("1", "Widget"));
    c.orders.append(makeOrder("2", "Gadget"));
    c.orders.append(makeOrder("3", "WIDGET"));
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    // The selected order must survive the rename.
    const int ordersRow = w->orders().listIndex();
    auto* list = productsList(w);
    clickRow(list, 0);
    platform::EditField* name = field(w, "ProductNameEditField");
    retype(name, QStringLiteral("Sprocket"));
    // While typing, only the record follows.
    QCOMPARE(list->cell(0, 1), QStringLiteral("Widget"));
    QCOMPARE(orderProducts(), QStringLiteral("Widget|Gadget|WIDGET"));
    // Cleared so that the check after leaving shows the rename itself marks the document changed.
    w->setDocumentChanged(false);
    leave(field(w, "ProductDescriptionEditField"));
    QCOMPARE(list->cell(0, 1), QStringLiteral("Sprocket"));
    // Both "Widget" and "WIDGET" orders become "Sprocket". The popup still lists the separate
    // product "widget".
    QCOMPARE(orderProducts(), QStringLiteral("Sprocket|Gadget|Sprocket"));
    QVERIFY(popupRows(w).startsWith(QStringLiteral("Sprocket|Gadget|widget")));
    QVERIFY(w->documentChanged());
    QCOMPARE(w->orders().listIndex(), ordersRow);

    // Leaving without a change renames nothing but marks the document changed.
    w->setDocumentChanged(false);
    name->setFocus(Qt::MouseFocusReason);
    leave(field(w, "ProductDescriptionEditField"));
    QCOMPARE(orderProducts(), QStringLiteral("Sprocket|Gadget|Sprocket"));
    QVERIFY(w->documentChanged());
}

// A new product's previous name is empty: naming it carries into no order,
// not even into the orders whose product name is empty.
void TestProductsPage::namingANewProductRenamesNoOrder()
{
    CompanyFile::Company c = company();
    c.products.append(makeProduct("1", "Widget"));
    c.orders.append(makeOrder("1", "Widget"));
    c.orders.append(makeOrder("2", ""));
    c.orders.append(makeOrder("3", ""));
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    QTest::mouseClick(control<QPushButton>(w, "NewProductButton"), Qt::LeftButton);
    // The new product is added as row 1 and selected.
    QCOMPARE(productsList(w)->listIndex(), 1);
    platform::EditField* name = field(w, "ProductNameEditField");
    retype(name, QStringLiteral("Sprocket"));
    leave(field(w, "ProductDescriptionEditField"));
    QCOMPARE(product(2).productName(), std::string("Sprocket"));
    QCOMPARE(productsList(w)->cell(1, 1), QStringLiteral("Sprocket"));
    // The two orders with empty product names stay empty.
    QCOMPARE(orderProducts(), QStringLiteral("Widget||"));
}

// The three routes that write the file while a rename is still waiting for the name field to be
// left.
void TestProductsPage::renamePendingAtSave_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Save") << "save";
    QTest::newRow("Save As") << "saveas";
    QTest::newRow("the close question, Save") << "close";
}

void TestProductsPage::renamePendingAtSave()
{
    QFETCH(QString, how);
    platform::ScriptedDialogs dialogs;
    CompanyFile::Company c = company();
    c.products.append(makeProduct("1", "Widget"));
    c.orders.append(makeOrder("1", "Widget"));
    c.orders.append(makeOrder("2", "Other"));
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    // The file the company was opened from. Save and the close question write back to it.
    const QString path = GlobalModule::databaseFile;
    // Save As writes a new file in the temporary directory instead.
    const QString target = how == "saveas" ? dir_.filePath(QStringLiteral("renamed.kvd")) : path;
    // The name is typed and the field never left.
    retype(field(w, "ProductNameEditField"), QStringLiteral("Sprocket"));
    QVERIFY(field(w, "ProductNameEditField")->hasFocus());
    if (how == "save") {
        QVERIFY(!w->FileSave_Action());
    } else if (how == "saveas") {
        dialogs.chooseFile(target);
        QVERIFY(!w->FileSaveAs_Action());
    } else {
        // The close question is answered Save, so the file is written as the window closes.
        dialogs.answer(QStringLiteral("Save"));
        QVERIFY(w->closeWindow());
    }
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // The file never holds the new product name beside orders of the old one.
    QVERIFY(written.contains("\nSprocket\n"));
    QVERIFY(!written.contains("\nWidget\n"));
    // The orders are compared in memory only on the routes that leave the window open.
    if (how != "close")
        QCOMPARE(orderProducts(), QStringLiteral("Sprocket|Other"));
}

void TestProductsPage::renameFollowsNextProduct()
{
    CompanyFile::Company c = company();
    c.products.append(makeProduct("1", "Widget"));
    c.products.append(makeProduct("2", "Gadget"));
    c.orders.append(makeOrder("1", "Widget"));
    c.orders.append(makeOrder("2", "Gadget"));
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    clickRow(productsList(w), 0);
    platform::EditField* name = field(w, "ProductNameEditField");
    retype(name, QStringLiteral("Sprocket"));
    // Next Product while the name field keeps the focus.
    w->ProductNextProduct_Action();
    QVERIFY(name->hasFocus());
    // The name field still has the focus but now shows the second product's name.
    QCOMPARE(name->text(), QStringLiteral("Gadget"));
    retype(name, QStringLiteral("Cog"));
    leave(field(w, "ProductDescriptionEditField"));
    // The first product's orders keep its previous name; the second's follow.
    QCOMPARE(orderProducts(), QStringLiteral("Widget|Cog"));
    // The first product's typed name is stored in its record even though its orders were not
    // renamed.
    QCOMPARE(product(1).productName(), std::string("Sprocket"));
}

void TestProductsPage::clickAfterARefillLoadsTheClickedProduct()
{
    // Products are never re-placed by date, but the list can be refilled
    // while the focus leaves a field (here the test moves the first product
    // to the end and refills, after the rename that leaving the name field
    // makes): the click loads the product its row showed when the button
    // went down.
    CompanyFile::Company c = company();
    addProducts(c, 4);
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    auto* page = guitest::page<ProductsPage>(w);
    auto* list = productsList(w);
    clickRow(list, 0);
    platform::EditField* name = field(w, "ProductNameEditField");
    retype(name, QStringLiteral("Renamed"));
    // When the name field loses focus, this handler moves the first product (index 1) to the end
    // and refills the list. This happens during the click on row 2.
    connect(name, &platform::EditField::lostFocus, page, [page] {
        ProductPtr first = GlobalModule::products.takeAt(1);
        GlobalModule::products.append(first);
        page->refreshProductsListBox();
    });
    // Row 2 showed Product3 when the button went down.
    clickRow(list, 2);
    // After the refill Product3 sits in row 1, and that row is the one selected and loaded.
    QCOMPARE(column(list, 1), QStringLiteral("Product2|Product3|Product4|Renamed"));
    QCOMPARE(list->selectedRows(), QList<int>{1});
    QCOMPARE(name->text(), QStringLiteral("Product3"));
    QCOMPARE(product(4).productName(), std::string("Renamed"));
}

void TestProductsPage::createProducts()
{
    MainWindow* w = openCompany(dir_, company(), kProductsTab);
    QVERIFY(w);
    // An empty collection and a refill give an empty list with Delete off.
    GlobalModule::products.clear();
    guitest::page<ProductsPage>(w)->refreshProductsListBox();
    auto* list = productsList(w);
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(!control<QPushButton>(w, "DeleteProductButton")->isEnabled());

    // New Product adds a record with number 1, an empty name and Discontinued "False". Its row
    // shows "Untitled Product" in place of the empty name.
    QTest::mouseClick(control<QPushButton>(w, "NewProductButton"), Qt::LeftButton);
    QCOMPARE(GlobalModule::products.count(), 1);
    QCOMPARE(product(1).ItemNumber(), std::string("1"));
    QCOMPARE(product(1).productName(), std::string());
    QCOMPARE(product(1).discontinued(), std::string("False"));
    QCOMPARE(list->cell(0, 1), QStringLiteral("Untitled Product"));
    QCOMPARE(list->listIndex(), 0);
    QVERIFY(!control<QPushButton>(w, "DeleteProductButton")->isEnabled());   // the only row is selected
    QVERIFY(w->documentChanged());
    auto* number = field(w, "ProductNumberEditField");
    // The number field takes the focus with its whole text selected, ready to be typed over.
    QVERIFY(number->hasFocus());
    QCOMPARE(number->selectedText(), QStringLiteral("1"));
    QCOMPARE(popupRows(w), QString());   // the new product's empty name

    // A second New Product stores the first one's shown name.
    w->ProductNewProduct_Action();
    QCOMPARE(product(1).productName(), std::string("Untitled Product"));
    QCOMPARE(product(2).productName(), std::string());
    QCOMPARE(product(2).ItemNumber(), std::string("2"));
    QCOMPARE(column(list, 1), QStringLiteral("Untitled Product|Untitled Product"));
    QCOMPARE(list->listIndex(), 1);
    QVERIFY(control<QPushButton>(w, "DeleteProductButton")->isEnabled());

    // Numbers are not kept unique: delete product 1 of 2, then New: number 2 again.
    list->setListIndex(0);
    platform::ScriptedDialogs dialogs;
    dialogs.answer(QStringLiteral("OK"));
    w->ProductDeleteProduct_Action();
    w->ProductNewProduct_Action();
    QCOMPARE(column(list, 0), QStringLiteral("2|2"));
}

void TestProductsPage::createKeepsATypedName()
{
    MainWindow* w = openCompany(dir_, company(), kProductsTab);
    QVERIFY(w);
    GlobalModule::products.clear();
    guitest::page<ProductsPage>(w)->refreshProductsListBox();
    // The editor now holds the new product with an empty name.
    w->ProductNewProduct_Action();
    // A name typed into the new product, the field not yet left: its row
    // still shows "Untitled Product".
    retype(field(w, "ProductNameEditField"), QStringLiteral("Widget"));
    QCOMPARE(productsList(w)->cell(0, 1), QStringLiteral("Untitled Product"));
    w->ProductNewProduct_Action();
    // The typed name was already stored keystroke by keystroke, so the second New Product keeps
    // "Widget" instead of writing "Untitled Product".
    QCOMPARE(product(1).productName(), std::string("Widget"));
    QCOMPARE(product(2).productName(), std::string());
}

// Rows are 0-based positions among five products numbered 1 to 5. selected is the list index
// expected after the delete. Deleting rows 3 and 4 leaves 1, 2 and 3, with the new last row, index
// 2, selected.
void TestProductsPage::deleteProducts_data()
{
    QTest::addColumn<QList<int>>("selectRows");
    QTest::addColumn<QString>("numbersLeft");
    QTest::addColumn<int>("selected");
    QTest::newRow("rows 1 and 3 of five") << QList<int>{1, 3} << "1|3|5" << 1;
    QTest::newRow("the last two") << QList<int>{3, 4} << "1|2|3" << 2;
    QTest::newRow("every row") << QList<int>{0, 1, 2, 3, 4} << "" << -1;
    // One product left: the refill's rule leaves the button on.
    QTest::newRow("four of five") << QList<int>{0, 1, 2, 3} << "5" << 0;
}

void TestProductsPage::deleteProducts()
{
    QFETCH(QList<int>, selectRows);
    QFETCH(QString, numbersLeft);
    QFETCH(int, selected);
    platform::ScriptedDialogs dialogs;
    CompanyFile::Company c = company();
    addProducts(c, 5);
    // An order of Product2, the product in row 1.
    c.orders.append(makeOrder("1", "Product2"));
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    // Sets up the state a delete must clear: the most recently chosen product name and the find
    // results with their position.
    GlobalModule::mostRecentProductNameSelected = "Product2";
    w->findResults().itemsFound.append("7");
    w->findResults().currentItemFound = 1;
    auto* list = productsList(w);
    // The first row becomes current, and the other rows are added to the selection.
    list->setListIndex(selectRows.first());
    for (int r : selectRows)
        list->setSelected(r, true);
    dialogs.answer(QStringLiteral("OK"));
    QTest::mouseClick(control<QPushButton>(w, "DeleteProductButton"), Qt::LeftButton);
    // Exactly one confirmation is asked, in the plural when more than one row is selected.
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first(), selectRows.size() > 1
                                              ? QStringLiteral("Are you sure you want to delete the selected products?")
                                              : QStringLiteral("Are you sure you want to delete the selected product?"));
    QCOMPARE(column(list, 0), numbersLeft);
    QCOMPARE(list->listIndex(), selected);
    // Delete is on whenever a row is still selected, even with one product left.
    QCOMPARE(control<QPushButton>(w, "DeleteProductButton")->isEnabled(), selected >= 0);
    QCOMPARE(GlobalModule::mostRecentProductNameSelected, std::string());
    QCOMPARE(w->findResults().itemsFound.count(), 0);
    QCOMPARE(w->findResults().currentItemFound, 0);
    QVERIFY(w->documentChanged());
    // An order of a deleted product keeps its name.
    QCOMPARE(orderProducts(), QStringLiteral("Product2"));
    // The popup drops Product2 unless the product numbered 2 is among those still left.
    QVERIFY(!popupRows(w).contains(QStringLiteral("Product2")) || numbersLeft.contains(QLatin1Char('2')));
}

void TestProductsPage::deleteCancelledOrWithoutProducts()
{
    platform::ScriptedDialogs dialogs;
    CompanyFile::Company c = company();
    addProducts(c, 3);
    MainWindow* w = openCompany(dir_, c, kProductsTab);
    QVERIFY(w);
    GlobalModule::mostRecentProductNameSelected = "Product2";
    w->findResults().itemsFound.append("7");
    // Cancel must leave products, the chosen name, the find results and the changed flag as they
    // were, and must not leave the busy cursor on.
    dialogs.answer(QStringLiteral("Cancel"));
    w->ProductDeleteProduct_Action();
    QCOMPARE(GlobalModule::products.count(), 3);
    QCOMPARE(GlobalModule::mostRecentProductNameSelected, std::string("Product2"));
    QCOMPARE(w->findResults().itemsFound.count(), 1);
    QVERIFY(!w->documentChanged());
    QVERIFY(!platform::Cursor::busy());

    // No products: no question at all.
    GlobalModule::products.clear();
    guitest::page<ProductsPage>(w)->refreshProductsListBox();
    dialogs.clear();
    w->ProductDeleteProduct_Action();
    // With an empty list the delete returns before asking anything, and the cursor is not left
    // busy.
    QVERIFY(dialogs.questions().isEmpty());
    QVERIFY(!platform::Cursor::busy());
}

// Creates the application and runs every slot of the fixture.
QTEST_MAIN(TestProductsPage)
#include "tst_products_page.moc"
