// Benchmark of finding records and exporting them, on a generated company
// open in the main window (offscreen unless QT_QPA_PLATFORM says otherwise).
//
// Generates a deterministic company (bench/generatedcompany.h; by default
// 100,000 orders, 1,000 products and 100,000 expenses), opens it in the main
// window once, and times against the floor every benchmark shares
// (bench/benchfloor.h: the file read into memory and its line ends found):
//   order search    Search pressed in the order find window with the customer
//                   name criteria first name "ar" and last name "Smith",
//                   which hit about 1% of the orders, until the first hit is
//                   selected in the orders list and shown in the editor;
//   expense search  one expense type chosen in the expense find window, until
//                   the first hit is selected;
//   XML export      File > Export Company Data As XML..., the whole company
//                   written through the safe whole-file write, line by line
//                   as it is built.
// Each is the best of --repeat runs, with the first run (cold, what a user
// waits for) beside it; the searches and the export's lines on their own,
// without the windows or the file, are printed for comparison. Prints, each
// also as <name>_cold_vs_read:
//   RESULT order_search_vs_read <ratio>
//   RESULT expense_search_vs_read <ratio>
//   RESULT xml_export_vs_read <ratio>
// With --screenshot PATH it opens each find window over the company instead,
// saves the screen as PATH-orders.png, PATH-expenses.png and
// PATH-products.png, and measures nothing.

#include "benchfloor.h"
#include "benchwindow.h"
#include "generatedcompany.h"
#include "mainwindow/mainwindow.h"
#include "platform/listbox.h"
#include "platform/memory.h"
#include "platform/menubar.h"
#include "platform/popupmenu.h"
#include "platform/scripteddialogs.h"
#include "search_export/findresults.h"
#include "search_export/findwindows.h"
#include "search_export/recordsearch.h"
#include "search_export/xmlexport.h"
#include "store/expensetypes.h"
#include "store/globalmodule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double timeMs(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// Takes every byte and keeps none: the export's own work, without a file.
class NullDevice final : public QIODevice {
public:
    NullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

template <typename T>
T* control(const QObject* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        fail("a control is missing");
    return c;
}

// Opens the find window of a tab through Edit > Find.
template <typename Window>
Window* openFindWindow(MainWindow* w, int tab)
{
    w->setCurrentTab(tab);
    w->EditFind_Action();
    Window* f = Window::existing();
    if (!f)
        fail("Edit > Find showed no find window");
    return f;
}

void setOrderCriteria(FindOrderWindow* f)
{
    control<QLineEdit>(f, "CustomerFirstNameEditField")->setText(QStringLiteral("ar"));
    control<QLineEdit>(f, "CustomerLastNameEditField")->setText(QStringLiteral("Smith"));
}

void discardClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the user sees before pressing Search: the window painted with the
// criteria typed, nothing pending.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Saves the screen with each find window open over the company.
int takeScreenshots(MainWindow* w, const QString& path)
{
    w->resize(1000, 700);
    w->show();
    bool saved = true;
    auto shoot = [&](FindWindow* f, const char* tab) {
        QTest::qWait(400);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QString file = path + QLatin1Char('-') + QLatin1String(tab) + QStringLiteral(".png");
        const bool ok = screen && screen->grabWindow(0).save(file);
        std::printf("screenshot %s: %s\n", qPrintable(file), ok ? "saved" : "NOT saved");
        saved = saved && ok;
        f->CancelButton_Action();
        discardClosedWindows();
    };
    FindOrderWindow* orders = openFindWindow<FindOrderWindow>(w, 0);
    setOrderCriteria(orders);
    shoot(orders, "orders");
    FindExpenseWindow* expenses = openFindWindow<FindExpenseWindow>(w, 1);
    control<platform::PopupMenu>(expenses, "ExpenseTypePopupMenu")->setListIndex(3);
    control<QLineEdit>(expenses, "ExpenseYearEditField")->setText(QStringLiteral("2016"));
    shoot(expenses, "expenses");
    FindProductWindow* products = openFindWindow<FindProductWindow>(w, 2);
    control<QLineEdit>(products, "ProductNameEditField")->setText(QStringLiteral("Product 1"));
    shoot(products, "products");
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    platform::reuseFreedMemory();   // as the application does
    GeneratedCompany::Options o;
    if (!GeneratedCompany::parseOptions(argc, argv, o, true))
        return 2;
    o.repeat = std::max(1, o.repeat);

    QTemporaryDir dir;
    if (!dir.isValid())
        fail("cannot create a temporary folder");
    const QString source = dir.filePath(QStringLiteral("bench.kvd"));
    const QString exported = dir.filePath(QStringLiteral("bench.kvd.xml"));
    BenchFloor::GeneratedFile file;
    if (!BenchFloor::writeGeneratedFile({.orders = o.orders, .products = o.products, .expenses = o.expenses},
                                        source, file))
        return 1;
    const qint64 lines = file.lines;
    BenchWindow::useOffscreenUnlessSet();
    QApplication app(argc, argv);

    // The company in the main window.
    BenchWindow::setUp();
    platform::ScriptedDialogs dialogs;
    GlobalModule::databaseFile = source;
    MainWindow* w = BenchWindow::openAndWait();
    if (!dialogs.messages().isEmpty())
        fail("the company did not open without a message");
    std::printf("company: %d orders, %d products, %d expenses; %lld lines, %.1f MB\n",
                GlobalModule::orders.count(), GlobalModule::products.count(), GlobalModule::expenses.count(),
                (long long)lines, double(QFileInfo(source).size()) / 1e6);
    if (!o.screenshot.isEmpty())
        return takeScreenshots(w, o.screenshot);

    // What the searches must find, worked out on the lists alone.
    search::OrderCriteria orderCriteria;
    orderCriteria.customerFirstName = "ar";
    orderCriteria.customerLastName = "Smith";
    const int typeRow = 6;   // in the expense find window's popup: the sixth expense type
    search::ExpenseCriteria expenseCriteria;
    expenseCriteria.expenseType = GlobalModule::expenseTypes[typeRow];
    const std::vector<int> orderHits = search::findOrders(GlobalModule::orders, orderCriteria);
    const std::vector<int> expenseHits = search::findExpenses(GlobalModule::expenses, expenseCriteria);
    if (orderHits.size() < 2 || expenseHits.size() < 2)
        fail("the company is too small for the searches");

    auto* ordersList = control<platform::ListBox>(w, "OrdersListBox");
    auto* expensesList = control<platform::ListBox>(w, "ExpensesListBox");
    auto* lastName = control<QLineEdit>(w, "CustomerLastNameEditField");

    BenchFloor::Timing floor;
    BenchFloor::Timing orderSearch, expenseSearch, xmlExport, orderLogic, expenseLogic, xmlBuild, orderSelect;
    for (int run = 0; run < o.repeat; ++run) {
        // The floor after the first run, which must be cold.
        if (run == 1)
            floor = BenchFloor::measureFloor(source, lines, o.repeat);
        // Order search: from Search to the first hit shown.
        ordersList->setListIndex(ordersList->rowCount() - 1);
        FindOrderWindow* findOrders = openFindWindow<FindOrderWindow>(w, 0);
        setOrderCriteria(findOrders);
        settle();
        orderSearch.add(timeMs([&] { findOrders->SearchButton_Action(); }));
        discardClosedWindows();
        if (ordersList->listIndex() != orderHits.front() - 1 || !lastName->text().contains(QLatin1String("Smith"))
            || w->findResults().itemsFound.count() != int(orderHits.size()))
            fail("the order search did not show its first hit");

        // Expense search.
        expensesList->setListIndex(expensesList->rowCount() - 1);
        FindExpenseWindow* findExpenses = openFindWindow<FindExpenseWindow>(w, 1);
        control<platform::PopupMenu>(findExpenses, "ExpenseTypePopupMenu")->setListIndex(typeRow);
        settle();
        expenseSearch.add(timeMs([&] { findExpenses->SearchButton_Action(); }));
        discardClosedWindows();
        if (expensesList->listIndex() != expenseHits.front() - 1
            || w->findResults().itemsFound.count() != int(expenseHits.size()))
            fail("the expense search did not show its first hit");

        // The XML export.
        dialogs.chooseFile(exported);
        settle();
        xmlExport.add(timeMs([&] { w->FileExportCompanyDataAsXML_Action(); }));
        if (!dialogs.messages().isEmpty())
            fail("the export failed");

        // For comparison: the same work without the windows or the file.
        OneBasedList<std::string> items;
        std::string kind;
        int current = 0;
        orderLogic.add(timeMs([&] {
            const std::vector<int> hits = search::findOrders(GlobalModule::orders, orderCriteria);
            search::recordFindResults(items, kind, current, search::Kind::Order,
                                      search::orderKeys(GlobalModule::orders, hits));
        }));
        expenseLogic.add(timeMs([&] {
            const std::vector<int> hits = search::findExpenses(GlobalModule::expenses, expenseCriteria);
            search::recordFindResults(items, kind, current, search::Kind::Expense, search::expenseKeys(hits));
        }));
        // Selecting the first hit's row by itself: the orders list's change
        // handler, which loads the order and refreshes the income totals.
        w->setCurrentTab(0);
        ordersList->setListIndex(ordersList->rowCount() - 1);
        settle();
        orderSelect.add(timeMs([&] { ordersList->setListIndex(orderHits.front() - 1); }));
        xmlBuild.add(timeMs([&] {
            NullDevice out;
            xmlexport::writeCompanyXml(out, "bench.kvd", GlobalModule::orders, GlobalModule::expenses,
                                       GlobalModule::products, GlobalModule::expenseTypes);
        }));
    }

    if (o.repeat == 1)
        floor = BenchFloor::measureFloor(source, lines, o.repeat);

    // The export holds exactly its lines.
    {
        QFile f(exported);
        if (!f.open(QIODevice::ReadOnly))
            fail("the export is missing");
        const QByteArray xml = f.readAll();
        const long long expected =
            xmlexport::lineCount(GlobalModule::orders.count(), GlobalModule::expenses.count(),
                                 GlobalModule::products.count(), GlobalModule::expenseTypes.count());
        if (std::count(xml.begin(), xml.end(), '\n') != expected)
            fail("the export has the wrong number of lines");
    }

    const double orders = std::max(1, GlobalModule::orders.count());
    const double expenses = std::max(1, GlobalModule::expenses.count());
    std::printf("best of %d runs (first run in brackets):\n", o.repeat);
    BenchFloor::printFloor(floor);
    std::printf("order search:         %9.2f ms  (%.2f)  %zu hits (%.2f%%) until the first is shown\n",
                orderSearch.best, orderSearch.first, orderHits.size(), 100.0 * double(orderHits.size()) / orders);
    std::printf("expense search:       %9.2f ms  (%.2f)  %zu hits (%.2f%%) until the first is shown\n",
                expenseSearch.best, expenseSearch.first, expenseHits.size(),
                100.0 * double(expenseHits.size()) / expenses);
    std::printf("XML export:           %9.2f ms  (%.2f)  %.1f MB written\n", xmlExport.best, xmlExport.first,
                double(QFileInfo(exported).size()) / 1e6);
    std::printf("for comparison, without the windows or the file: order search %.2f ms (%.2f), expense search "
                "%.2f ms (%.2f), the export's lines built and thrown away %.2f ms (%.2f)\n",
                orderLogic.best, orderLogic.first, expenseLogic.best, expenseLogic.first, xmlBuild.best,
                xmlBuild.first);
    std::printf("of the order search, selecting the first hit's row (the orders list's change handler) takes "
                "%.2f ms (%.2f)\n",
                orderSelect.best, orderSelect.first);
    BenchFloor::printRatios("order_search", orderSearch, floor);
    BenchFloor::printRatios("expense_search", expenseSearch, floor);
    BenchFloor::printRatios("xml_export", xmlExport, floor);
    std::printf("peak memory: %.0f MB\n", BenchFloor::peakRssBytes() / 1048576.0);
    w->setDocumentChanged(false);
    w->closeWindow();
    discardClosedWindows();
    return 0;
}
