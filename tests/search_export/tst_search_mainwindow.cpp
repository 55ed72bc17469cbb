// Find, Find Next and the exports on a real main window (offscreen): the
// find window of the tab in front shown as a sheet, the first hit selected
// in its list and loaded, Find Next through the hits and past the last,
// the messages, Revert clearing the hits, and the export commands taking
// the selected orders.

#include "support/guitestsupport.h"

#include "platform/desktop.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "platform/scripteddialogs.h"
#include "search_export/findwindows.h"
#include "store/qtext.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using guitest::control;
using guitest::itemEnabled;

// Orders "7" Smith, "7" Brown, "8" Smithers, "9" Jones, "10" SMITH; products
// A1 Lamp, A2 Desk, A3 Lamp, A1 Lamp shade; nine expenses, those at 2, 7
// and 9 of the year 2012.
CompanyFile::Company searchCompany()
{
    CompanyFile::Company c;
    const std::pair<const char*, const char*> orders[] = {
        {"7", "Smith"}, {"7", "Brown"}, {"8", "Smithers"}, {"9", "Jones"}, {"10", "SMITH"}};
    int n = 0;
    for (const auto& [number, last] : orders) {
        auto o = std::make_shared<Order>();
        o->setOrderNumber(number);
        o->setCustomerLastName(last);
        o->setEmailAddress("c" + std::to_string(++n) + "@example.com");
        o->setMonthOrdered("03");
        o->setDayOrdered("14");
        o->setYearOrdered("2026");
        c.orders.append(o);
    }
    const std::pair<const char*, const char*> products[] = {
        {"A1", "Lamp"}, {"A2", "Desk"}, {"A3", "Lamp"}, {"A1", "Lamp shade"}};
    for (const auto& [item, name] : products) {
        auto p = std::make_shared<Product>();
        p->setItemNumber(item);
        p->setProductName(name);
        p->setPrice("10.00");
        p->setDiscontinued("False");
        c.products.append(p);
    }
    for (int i = 1; i <= 9; ++i) {
        auto e = std::make_shared<Expense>();
        e->setExpenseItemPurchased("Item " + std::to_string(i));
        e->setAmountPaid("5.00");
        e->setExpenseMonth("02");
        e->setExpenseDay("0" + std::to_string(i));
        e->setExpenseYear((i == 2 || i == 7 || i == 9) ? "2012" : "2020");
        e->setExpenseType("Postage");
        c.expenses.append(e);
    }
    for (const char* t : {"Postage", "Rent"})
        c.expenseTypes.append(t);
    return c;
}

bool dispatch(const char* item)
{
    return platform::MenuBar::instance().dispatch(QString::fromLatin1(item));
}

int listIndex(MainWindow* w, const char* list)
{
    return control<platform::ListBox>(w, list)->listIndex();
}

// The keys held for Find Next, "7 8 10".
QString keys(MainWindow* w)
{
    QStringList k;
    for (const std::string& key : w->findResults().itemsFound)
        k << toQString(key);
    return k.join(QLatin1Char(' '));
}

// Types a criterion into the open find window and presses Search.
void typeAndSearch(FindWindow* window, const char* field, const QString& text)
{
    QWidget* f = control(window, field);
    f->setFocus();
    QTest::keyClicks(f, text);
    auto* button = control<QPushButton>(window, "SearchButton");
    QVERIFY(QTest::qWaitFor([button] { return button->isEnabled(); }, 2000));
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestSearchMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void findOpensTheWindowOfTheTabInFront_data();
    void findOpensTheWindowOfTheTabInFront();
    void orderSearchAndFindNext();
    void expenseSearchAndFindNext();
    void productSearchAndFindNext();
    void productCriterionIsTheStoredName();
    void oneHitOrNoneLeavesFindNextOff();
    void findNextSkipsKeysNoRowShows();
    void revertClearsTheHits_data();
    void revertClearsTheHits();
    void exportsTakeTheSelectedOrders();

private:
    MainWindow* open();
    QTemporaryDir dir_;
    std::unique_ptr<platform::ScriptedDialogs> dialogs_;
};

void TestSearchMainWindow::initTestCase()
{
    guitest::initOnce();
}

void TestSearchMainWindow::init()
{
    guitest::resetAll();
    dialogs_ = std::make_unique<platform::ScriptedDialogs>();
}

void TestSearchMainWindow::cleanup()
{
    guitest::resetAll();
    dialogs_.reset();
}

MainWindow* TestSearchMainWindow::open()
{
    GlobalModule::databaseFile =
        guitest::writeCompanyFile(dir_.filePath(QStringLiteral("Search & Co.kvd")), searchCompany());
    return guitest::showMainWindow(5000);
}

void TestSearchMainWindow::findOpensTheWindowOfTheTabInFront_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("window");   // "" for none
    QTest::newRow("Orders") << 0 << "FindOrderWindow";
    QTest::newRow("Expenses") << 1 << "FindExpenseWindow";
    QTest::newRow("Products") << 2 << "FindProductWindow";
    QTest::newRow("Report") << 3 << "";
    QTest::newRow("Graph") << 4 << "";
}

void TestSearchMainWindow::findOpensTheWindowOfTheTabInFront()
{
    QFETCH(int, tab);
    QFETCH(QString, window);
    MainWindow* w = open();
    QVERIFY(w);
    w->setCurrentTab(tab);
    QCOMPARE(itemEnabled("EditFind"), !window.isEmpty());
    QVERIFY(!dispatch("EditFind"));
    FindWindow* shown = nullptr;
    for (FindWindow* f : w->findChildren<FindWindow*>())
        if (f->isVisible())
            shown = f;
    if (window.isEmpty()) {
        QVERIFY(!shown);
        return;
    }
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), window);
    // A sheet of the main window: modal for it, and gone with it.
    QCOMPARE(shown->parentWidget(), static_cast<QWidget*>(w));
    QCOMPARE(shown->windowModality(), Qt::WindowModal);
    // Find again shows the same window with what was typed.
    QVERIFY(!dispatch("EditFind"));
    QCOMPARE(w->findChildren<FindWindow*>().size(), 1);
}

void TestSearchMainWindow::orderSearchAndFindNext()
{
    MainWindow* w = open();
    QVERIFY(w);
    w->findResults().typeOfItemFound = "product";
    QVERIFY(!dispatch("EditFind"));
    typeAndSearch(FindOrderWindow::existing(), "CustomerLastNameEditField", QStringLiteral("smith"));
    QVERIFY(!FindOrderWindow::existing());
    QVERIFY(dialogs_->messages().isEmpty());

    // The first hit's own row, though the order below it has the same number;
    // loaded into the editor.
    QCOMPARE(w->currentTab(), 0);
    QCOMPARE(listIndex(w, "OrdersListBox"), 0);
    QCOMPARE(control<QLineEdit>(w, "CustomerLastNameEditField")->text(), QStringLiteral("Smith"));
    QCOMPARE(keys(w), QStringLiteral("7 8 10"));
    QCOMPARE(w->findResults().currentItemFound, 1);
    QCOMPARE(w->findResults().typeOfItemFound, std::string("order"));
    QVERIFY(itemEnabled("EditFindNext"));

    // Hit 2, hit 3, then hit 1 again: a key is looked up as the first row
    // that holds it; then on.
    const QList<int> rows{2, 4, 0, 2};
    for (int row : rows) {
        QVERIFY(!dispatch("EditFindNext"));
        QCOMPARE(listIndex(w, "OrdersListBox"), row);
    }
    QCOMPARE(control<QLineEdit>(w, "CustomerLastNameEditField")->text(), QStringLiteral("Smithers"));
    QCOMPARE(w->findResults().currentItemFound, 2);

    // Offered only while the hits' tab is in front; the position goes on.
    w->setCurrentTab(1);
    QVERIFY(!itemEnabled("EditFindNext"));
    w->setCurrentTab(0);
    QVERIFY(itemEnabled("EditFindNext"));
    QVERIFY(!dispatch("EditFindNext"));
    QCOMPARE(listIndex(w, "OrdersListBox"), 4);
}

void TestSearchMainWindow::expenseSearchAndFindNext()
{
    MainWindow* w = open();
    QVERIFY(w);
    w->setCurrentTab(1);
    QVERIFY(!dispatch("EditFind"));
    typeAndSearch(FindExpenseWindow::existing(), "ExpenseYearEditField", QStringLiteral("12"));
    QCOMPARE(w->currentTab(), 1);
    QCOMPARE(keys(w), QStringLiteral("2 7 9"));
    QCOMPARE(w->findResults().typeOfItemFound, std::string("expense"));
    QCOMPARE(listIndex(w, "ExpensesListBox"), 1);
    for (int row : {6, 8, 1}) {
        QVERIFY(!dispatch("EditFindNext"));
        QCOMPARE(listIndex(w, "ExpensesListBox"), row);
    }
}

void TestSearchMainWindow::productSearchAndFindNext()
{
    MainWindow* w = open();
    QVERIFY(w);
    w->setCurrentTab(2);
    QVERIFY(!dispatch("EditFind"));
    typeAndSearch(FindProductWindow::existing(), "ProductNameEditField", QStringLiteral("LAMP"));
    QCOMPARE(w->currentTab(), 2);
    QCOMPARE(keys(w), QStringLiteral("A1 A3 A1"));
    QCOMPARE(w->findResults().typeOfItemFound, std::string("product"));
    QCOMPARE(listIndex(w, "ProductsListBox"), 0);
    // A3, then the key A1 twice: both times the first row that holds it.
    for (int row : {2, 0, 0, 2}) {
        QVERIFY(!dispatch("EditFindNext"));
        QCOMPARE(listIndex(w, "ProductsListBox"), row);
    }
}

// A product name that is not UTF-8 shows as a stand-in in the popups; the
// criterion is still the stored name, so its orders are found.
void TestSearchMainWindow::productCriterionIsTheStoredName()
{
    CompanyFile::Company c = searchCompany();
    const std::string latin1("Caf\xE9 table");
    c.products.at(2)->setProductName(latin1);
    c.orders.at(2)->setNameOfProjectOrdered(latin1);
    c.orders.at(4)->setNameOfProjectOrdered(latin1);
    GlobalModule::databaseFile = guitest::writeCompanyFile(dir_.filePath(QStringLiteral("Latin.kvd")), c);
    MainWindow* w = guitest::showMainWindow(5000);
    QVERIFY(w);
    QVERIFY(!dispatch("EditFind"));
    FindOrderWindow* window = FindOrderWindow::existing();
    QVERIFY(window);
    control<platform::PopupMenu>(window, "ProductOrderedPopupMenu")->setListIndex(2);
    auto* button = control<QPushButton>(window, "SearchButton");
    QVERIFY(QTest::qWaitFor([button] { return button->isEnabled(); }, 2000));
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialogs_->messages().isEmpty());
    QCOMPARE(keys(w), QStringLiteral("7 9"));
    QCOMPARE(listIndex(w, "OrdersListBox"), 1);
}

void TestSearchMainWindow::oneHitOrNoneLeavesFindNextOff()
{
    MainWindow* w = open();
    QVERIFY(w);
    QVERIFY(!dispatch("EditFind"));
    typeAndSearch(FindOrderWindow::existing(), "CustomerLastNameEditField", QStringLiteral("smith"));
    QVERIFY(itemEnabled("EditFindNext"));

    // One hit: shown, nothing recorded, the kind as it was.
    w->setCurrentTab(2);
    QVERIFY(!dispatch("EditFind"));
    typeAndSearch(FindProductWindow::existing(), "ProductNameEditField", QStringLiteral("desk"));
    QCOMPARE(listIndex(w, "ProductsListBox"), 1);
    QCOMPARE(keys(w), QString());
    QCOMPARE(w->findResults().currentItemFound, 0);
    QCOMPARE(w->findResults().typeOfItemFound, std::string("order"));
    QVERIFY(!itemEnabled("EditFindNext"));
    w->setCurrentTab(0);
    QVERIFY(!itemEnabled("EditFindNext"));

    // None: the window goes, then the message; tab and selection stay.
    const int selected = listIndex(w, "OrdersListBox");
    QVERIFY(!dispatch("EditFind"));
    typeAndSearch(FindOrderWindow::existing(), "CityEditField", QStringLiteral("Atlantis"));
    QCOMPARE(dialogs_->messages(), QStringList{QStringLiteral("Sorry, but no results were found.")});
    QVERIFY(!FindOrderWindow::existing());
    QCOMPARE(w->currentTab(), 0);
    QCOMPARE(listIndex(w, "OrdersListBox"), selected);
}

void TestSearchMainWindow::findNextSkipsKeysNoRowShows()
{
    MainWindow* w = open();
    QVERIFY(w);
    w->setCurrentTab(1);
    control<platform::ListBox>(w, "ExpensesListBox")->setListIndex(3);
    // Keys that no row shows (an expense index beyond the list, an order
    // number no order has now): the selection stays, the position moves on.
    w->findResults().itemsFound.clear();
    for (const char* k : {"99", "0", "5"})
        w->findResults().itemsFound.append(k);
    w->findResults().typeOfItemFound = "expense";
    w->findResults().currentItemFound = 1;
    QVERIFY(!dispatch("EditFindNext"));
    QCOMPARE(listIndex(w, "ExpensesListBox"), 3);
    QCOMPARE(w->findResults().currentItemFound, 2);
    QVERIFY(!dispatch("EditFindNext"));
    QCOMPARE(listIndex(w, "ExpensesListBox"), 4);
    QVERIFY(!dispatch("EditFindNext"));
    QCOMPARE(listIndex(w, "ExpensesListBox"), 4);
    QCOMPARE(w->findResults().currentItemFound, 1);

    // A kind the windows do not know.
    w->findResults().typeOfItemFound = "customer";
    QVERIFY(!dispatch("EditFindNext"));
    QCOMPARE(dialogs_->messages(), QStringList{QStringLiteral("error at mainWindow.editFindNext")});
}

void TestSearchMainWindow::revertClearsTheHits_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("reverted") << "OK";
    QTest::newRow("cancelled") << "Cancel";
}

void TestSearchMainWindow::revertClearsTheHits()
{
    QFETCH(QString, answer);
    MainWindow* w = open();
    QVERIFY(w);
    QVERIFY(!dispatch("EditFind"));
    typeAndSearch(FindOrderWindow::existing(), "CustomerLastNameEditField", QStringLiteral("smith"));
    QCOMPARE(keys(w), QStringLiteral("7 8 10"));
    dialogs_->answer(answer);
    QVERIFY(!dispatch("FileRevert"));
    const bool reverted = answer == QLatin1String("OK");
    QCOMPARE(keys(w), reverted ? QString() : QStringLiteral("7 8 10"));
    QCOMPARE(w->findResults().currentItemFound, reverted ? 0 : 1);
    QCOMPARE(itemEnabled("EditFindNext"), !reverted);
}

void TestSearchMainWindow::exportsTakeTheSelectedOrders()
{
    MainWindow* w = open();
    QVERIFY(w);
    platform::RecordingDesktop desktop;
    auto* list = control<platform::ListBox>(w, "OrdersListBox");
    list->setListIndex(1);
    list->setSelected(3, true);

    // E-Mail Customer: the selected orders' customers.
    QVERIFY(itemEnabled("OrderEMailCustomer"));
    QVERIFY(!dispatch("OrderEMailCustomer"));
    QCOMPARE(desktop.opened.value(0).toEncoded(), QByteArray("mailto:c2@example.com,c4@example.com"));

    // The e-mail list: the same two, written; the folder shown.
    const QString listPath = dir_.filePath(QStringLiteral("E-Mail List"));
    dialogs_->chooseFile(listPath);
    QVERIFY(!dispatch("FileExportEMailList"));
    QFile listFile(listPath);
    QVERIFY(listFile.open(QIODevice::ReadOnly));
    QCOMPARE(listFile.readAll(), QByteArray("c2@example.com, c4@example.com"));
    QCOMPARE(desktop.opened.value(1), QUrl::fromLocalFile(QDir(dir_.path()).absolutePath()));

    // The XML export: named after the data file, suggested beside it.
    const QString xmlPath = dir_.filePath(QStringLiteral("export.xml"));
    dialogs_->chooseFile(xmlPath);
    QVERIFY(itemEnabled("FileExportCompanyDataAsXML"));
    QVERIFY(!dispatch("FileExportCompanyDataAsXML"));
    QCOMPARE(dialogs_->records().last().file.suggestedName, QStringLiteral("Search & Co.kvd.xml"));
    QFile xml(xmlPath);
    QVERIFY(xml.open(QIODevice::ReadOnly));
    QCOMPARE(xml.readLine(), QByteArray("<Kestrava-Company name=\"Search  and  Co.kvd\">\n"));
    QVERIFY(dialogs_->messages().isEmpty());
    QCOMPARE(w->removeUnsupportedXMLcharacters(QStringLiteral("AT&T \"<x>\"")), QStringLiteral("AT and T x"));
}

QTEST_MAIN(TestSearchMainWindow)
#include "tst_search_mainwindow.moc"
