// Saves pictures of the reports area for looking at: the Report tab, the
// Graph tab as bars and as lines, both label dialogs, and the report and a
// sheet of customer labels printed to PDF files. The company has several
// hundred orders over three years. Run on a real display (or under
// xvfb-run); scripts/screenshot-reports.sh does both and renders the PDFs'
// first pages.
//
//   kestrava_reports_screenshots <output folder>

#include "labeltestsupport.h"

#include "app/wiring.h"
#include "mainwindow/mainwindow.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/scripteddialogs.h"
#include "platform/tabpanel.h"
#include "reports/labeldialogs.h"
#include "reports/pagesetup.h"
#include "reports/reportpages.h"
#include "shell/menu.h"
#include "store/companyfile.h"
#include "store/expensetypes.h"
#include "store/globalmodule.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Pads a number below 10 with one leading zero, so 7 gives "07" and 12 stays "12"; it is used for
// months, days, zip endings and cents, which all lie in 0 to 99.
std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Builds the company from index arithmetic alone, so each run writes the same data: eight
// products, 720 orders (240 a year for 2024 to 2026) and 300 expenses (100 a year).
CompanyFile::Company company()
{
    CompanyFile::Company c;
    const char* products[] = {"Walnut Desk Organizer", "Brass Bookends", "Oak Picture Frame", "Cherry Keepsake Box",
                              "Maple Cutting Board", "Pewter Candle Holder", "Linen Table Runner",
                              "Leather Journal"};
    // Prices in cents, in the same order as the product names, so one index picks both a name and
    // its price.
    const int prices[] = {4500, 3800, 2200, 5600, 3100, 2700, 1900, 2400};
    for (const char* name : products) {
        auto p = std::make_shared<Product>();
        p->setProductName(name);
        c.products.append(p);
    }
    const char* first[] = {"Ann", "Ben", "Carla", "David", "Elena", "Frank", "Greta", "Hugo"};
    const char* last[] = {"Lee", "Moreno", "Novak", "Olsen", "Park", "Quinn", "Rossi", "Schmidt"};
    const char* cities[] = {"Salem", "Bristol", "Madison", "Fairview"};
    for (int i = 0; i < 720; ++i) {
        auto o = std::make_shared<Order>();
        const int year = 2024 + i / 240;
        // Stepping by 7 moves each order five months back or seven on, and the i / 30 term shifts
        // the cycle every 30 orders: i = 0 gives month 1, i = 1 gives 8, i = 30 gives (210 + 1) %
        // 12 + 1 = 8.
        const int month = 1 + (i * 7 + i / 30) % 12;
        o->setOrderNumber(std::to_string(1001 + i));
        o->setCustomerFirstName(first[i % 8]);
        // The last name changes every eight orders while the first name cycles each order, which
        // gives 64 name pairs.
        o->setCustomerLastName(last[(i / 8) % 8]);
        o->setCustomerAddressLine1(std::to_string(10 + i) + " Maple Street");
        o->setCity(cities[i % 4]);
        o->setState("OR");
        // For example, i = 105 gives zip "97305".
        o->setZip("973" + twoDigits(i % 100));
        o->setCountry("USA");
        o->setYearOrdered(std::to_string(year));
        o->setMonthOrdered(twoDigits(month));
        o->setDayOrdered(twoDigits(1 + i % 28));
        // For example, i = 11 gives (55 + 1) % 8 = 0, the first product.
        const int p = (i * 5 + i / 11) % 8;
        o->setNameOfProjectOrdered(products[p]);
        o->setQuantity(std::to_string(1 + i % 3));
        // Price times quantity plus a month and year part: for i = 0 that is 4500 × 1 + 1 × 130 +
        // (2024 % 7 = 1) × 900 = 5530 cents, stored as "55.30".
        const int cents = prices[p] * (1 + i % 3) + (month * 130 + year % 7 * 900);
        o->setAmountPaid(std::to_string(cents / 100) + "." + twoDigits(cents % 100));
        c.orders.append(o);
    }
    for (const std::string& type : GlobalModule::defaultExpenseTypes())
        c.expenseTypes.append(type);
    for (int i = 0; i < 300; ++i) {
        auto e = std::make_shared<Expense>();
        e->setExpenseYear(std::to_string(2024 + i / 100));
        e->setExpenseMonth(twoDigits(1 + (i * 5) % 12));
        e->setExpenseDay(twoDigits(1 + i % 28));
        // The index runs from 1 up to the list's count, cycling through the types in steps of
        // three.
        e->setExpenseType(c.expenseTypes.at(1 + (i * 3) % c.expenseTypes.count()));
        // Amounts from 15.00 up to 264.99.
        const int cents = 1500 + (i * 977) % 25000;
        e->setAmountPaid(std::to_string(cents / 100) + "." + twoDigits(cents % 100));
        e->setExpenseItemPurchased("Purchase " + std::to_string(i + 1));
        c.expenses.append(e);
    }
    return c;
}

// Pending events are processed first so that a tab switch or a newly shown dialog is painted
// before grab() takes the picture; the result is printed and passed back so main can count it.
bool save(QWidget* widget, const QString& path)
{
    QCoreApplication::processEvents();
    const bool ok = widget->grab().save(path);
    std::printf("%s: %s\n", qPrintable(path), ok ? "saved" : "NOT saved");
    return ok;
}

// Searches the whole child tree by object name and stops the run with qFatal when nothing matches,
// so a renamed control cannot lead to a null pointer.
template <typename T>
T* control(QObject* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

} // namespace

// Exits with 2 on a wrong argument count, 1 when the company file cannot be written or does not
// open within 20 seconds or any picture or print step fails, and 0 otherwise.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    kestrava::wireApplication();
    Menu::Menu();
    // The temporary folder and the company file in it are removed when main returns.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Walnut & Brass Workshop.kvd"));
    {
        QFile f(file);
        // The inner block closes the file before the main window opens it; an open failure, or a
        // write of nothing, ends the run.
        if (!f.open(QIODevice::WriteOnly) || f.write(CompanyFile::writeCompany(company())) <= 0)
            return 1;
    }
    labeltest::useDefaultLabelSheet();
    // Start at label 3 instead of 1, so the label PDF leaves the first two places on the sheet
    // empty.
    GlobalModule::startPrintingFromLabelNumber = 3;
    GlobalModule::databaseFile = file;
    MainWindow* w = MainWindow::instance();
    // The main window opens the file named in databaseFile; the pictures are taken only after it
    // reports the company open.
    if (!QTest::qWaitFor([w] { return w->companyIsOpen(); }, 20000))
        return 1;
    w->raise();
    w->activateWindow();
    auto* tabs = control<platform::TabPanel>(w, "TabPanel1");
    bool ok = true;

    // The year is entered before switching to the tab, so the first picture already shows it.
    control<platform::EditField>(w, "ReportStartingYearEditField")->setText("2024");
    tabs->setValue(3);
    ok &= save(w, out.filePath("report-tab.png"));

    control<platform::EditField>(w, "GraphYearEditField")->setText("2025");
    tabs->setValue(4);
    ok &= save(w, out.filePath("graph-bars.png"));
    // A real click on the radio button, so the graph is redrawn as lines before the second
    // picture.
    QTest::mouseClick(control<QRadioButton>(w, "LineGraphRadioButton"), Qt::LeftButton);
    ok &= save(w, out.filePath("graph-lines.png"));

    tabs->setValue(0);
    auto* customer = PrintCustomerAddressLabelsWindow::instance();
    // Waits 150 ms so that the dialog is shown and painted before it is grabbed.
    QTest::qWait(150);
    ok &= save(customer, out.filePath("customer-labels-dialog.png"));
    customer->reject();
    // An empty first line and a filled second line let the picture show a hint beside a stored
    // line.
    GlobalModule::returnAddressLine1.clear();
    GlobalModule::returnAddressLine2 = "1 Workshop Lane";
    auto* returns = ReturnAddressWindow::instance();
    QTest::qWait(150);
    ok &= save(returns, out.filePath("return-labels-dialog.png"));
    returns->reject();

    // The report and a sheet of labels printed to PDF files.
    platform::ScriptedDialogs dialogs;
    // Each print goes to the file named in the page setup, and confirmPrint(true) comes before
    // each print so that print's dialog is accepted.
    GlobalModule::ensureUsersPageSetup().setOutputFileName(out.filePath("report.pdf"));
    dialogs.confirmPrint(true);
    w->FilePrintExpenseReport_Action();
    auto* list = control<platform::ListBox>(w, "OrdersListBox");
    // Rows 0 to 11 are selected: twelve orders, exactly the labels 3 to 14 of one sheet of 2 × 7.
    list->setListIndex(0);
    for (int row = 1; row < 12; ++row)
        list->setSelected(row, true);
    GlobalModule::ensureUsersPageSetup().setOutputFileName(out.filePath("labels.pdf"));
    dialogs.confirmPrint(true);
    GlobalModule::printAddresses();
    for (const QString& m : dialogs.messages())
        std::printf("message: %s\n", qPrintable(m));
    // Any message shown while printing counts as a failed run.
    ok &= dialogs.messages().isEmpty();

    // The window is marked unchanged before it closes.
    w->setDocumentChanged(false);
    w->closeWindow();
    return ok ? 0 : 1;
}
