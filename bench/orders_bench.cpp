// Benchmark of the orders workspace on a generated company, offscreen.
//
// Generates a deterministic company (by default 100,000 orders, 1,000
// products and 100,000 expenses) as a file, then times, against the time of
// reading that file and splitting it into lines:
//   open       the main window's open sequence on the file, until the last
//              order is selected and shown (the 150 ms timer wait left out),
//   keystroke  one keystroke in the amount paid field (totals refreshed),
//   replace    the keystroke that completes a four-digit order year and so
//              re-places the order by its date (list refilled, order shown),
//   delete     deleting one selected order (confirmed).
// Each is the best of --repeat runs. Prints machine-readable lines:
//   RESULT open_vs_read <ratio>
//   RESULT keystroke_vs_read <ratio>
//   RESULT replace_vs_read <ratio>
//   RESULT delete_vs_read <ratio>

#include "mainwindow/mainwindow.h"
#include "platform/controls.h"
#include "platform/listbox.h"
#include "platform/menubar.h"
#include "platform/scripteddialogs.h"
#include "shell/menu.h"
#include "store/companyfile.h"
#include "store/globalmodule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options {
    int orders = 100000;
    int products = 1000;
    int expenses = 100000;
    int repeat = 3;
    QString screenshot;   // --screenshot PATH: save the opened window as a picture and stop
};

// A small deterministic generator (64-bit LCG): every run writes the same file.
class Random {
public:
    std::uint32_t next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(state_ >> 33);
    }
    int below(int n) { return int(next() % std::uint32_t(std::max(1, n))); }

private:
    std::uint64_t state_ = 0x6f7264657273ULL;
};

const char* const kFirst[] = {"James", "Mary", "Robert", "Linda", "Zoë", "José", "Ann", "Lee"};
const char* const kLast[] = {"Smith", "Jones", "Müller", "Garcia", "Brown", "Taylor", "Moore", "Lopez"};
const char* const kCities[] = {"Springfield", "Riverside", "Salem", "Madison", "Bristol"};

std::string twoDigits(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string money(int cents)
{
    char b[32];
    std::snprintf(b, sizeof b, "%d.%02d", cents / 100, cents % 100);
    return b;
}

// Orders in date order (as the application keeps them), products and
// expenses, written by the application's own writer.
QByteArray generateCompany(const Options& o)
{
    Random r;
    CompanyFile::Company c;
    for (int i = 1; i <= o.orders; ++i) {
        const long long dayIndex = (long long)(i - 1) * 3650 / std::max(1, o.orders);   // ten years
        const int year = 2015 + int(dayIndex / 365);
        const int dayOfYear = int(dayIndex % 365);
        const int month = 1 + std::min(11, dayOfYear / 31);
        const int day = 1 + std::min(27, dayOfYear % 31);
        auto x = std::make_shared<Order>();
        x->customerFirstName = kFirst[r.below(8)];
        x->customerLastName = kLast[r.below(8)];
        x->customerAddressLine1 = std::to_string(100 + r.below(9900)) + " Maple Street";
        x->city = kCities[r.below(5)];
        x->state = "IL";
        x->zip = std::to_string(10000 + r.below(89999));
        x->country = "USA";
        x->emailAddress = x->customerFirstName + "." + x->customerLastName + "@example.com";
        x->orderNumber = std::to_string(i);
        x->yearOrdered = std::to_string(year);
        x->monthOrdered = twoDigits(month);
        x->dayOrdered = twoDigits(day);
        if (r.below(5)) {
            x->yearShipped = x->yearOrdered;
            x->monthShipped = x->monthOrdered;
            x->dayShipped = twoDigits(std::min(28, day + 2));
        }
        x->nameOfProjectOrdered = "Product " + std::to_string(1 + r.below(o.products));
        x->amountPaid = money(500 + r.below(20000));
        x->quantity = std::to_string(1 + r.below(5));
        x->shippingNumber = "1Z" + std::to_string(100000000 + r.below(899999999));
        c.orders.append(std::move(x));
    }
    for (int i = 1; i <= o.products; ++i) {
        auto p = std::make_shared<Product>();
        p->productName = "Product " + std::to_string(i);
        p->ItemNumber = std::to_string(i);
        p->price = money(500 + r.below(20000));
        p->description = "Description of product " + std::to_string(i);
        p->shipping = money(r.below(1500));
        p->discontinued = "False";
        c.products.append(std::move(p));
    }
    for (int i = 1; i <= o.expenses; ++i) {
        auto e = std::make_shared<Expense>();
        e->ExpenseItemPurchased = "Supplies batch " + std::to_string(i);
        e->amountPaid = money(100 + r.below(50000));
        e->ExpenseMonth = twoDigits(1 + r.below(12));
        e->ExpenseDay = twoDigits(1 + r.below(28));
        e->ExpenseYear = std::to_string(2015 + (i - 1) * 10 / std::max(1, o.expenses));
        e->expenseType = "Postage";
        c.expenses.append(std::move(e));
    }
    c.expenseTypes.append("Postage");
    c.expenseTypes.append("Rent");
    return CompanyFile::writeCompany(c);
}

// The floor: the file read whole and split into its lines, as a list of
// (start, length) views into the bytes, sized by a first count of the lines.
std::size_t readAndSplit(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray data = f.readAll();
    const char* begin = data.constData();
    const char* end = begin + data.size();
    std::vector<std::string_view> lines;
    lines.reserve(std::size_t(std::count(begin, end, '\n')) + 1);
    for (const char* p = begin; p < end;) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const char* stop = nl ? nl : end;
        lines.emplace_back(p, std::size_t(stop - p));
        p = nl ? nl + 1 : end;
    }
    return lines.size();
}

// A tighter floor, for comparison: the file read whole and its line ends
// found, nothing stored.
std::size_t readAndWalk(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray data = f.readAll();
    std::size_t lines = 0;
    const char* end = data.constData() + data.size();
    for (const char* p = data.constData(); p < end; ++lines) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        p = nl ? nl + 1 : end;
    }
    return lines;
}

bool parseInt(const char* text, int& out)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v < 1 || v > 100000000)
        return false;
    out = int(v);
    return true;
}

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void closeMainWindow()
{
    if (MainWindow* w = MainWindow::existing()) {
        w->saveMenuItemShouldBeEnabled = false;
        w->closeWindow();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options o;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--screenshot" && k + 1 < argc) {
            o.screenshot = QString::fromLocal8Bit(argv[++k]);
            continue;
        }
        int* target = a == "--orders" ? &o.orders
                    : a == "--products" ? &o.products
                    : a == "--expenses" ? &o.expenses
                    : a == "--repeat" ? &o.repeat : nullptr;
        if (!target || k + 1 >= argc || !parseInt(argv[k + 1], *target)) {
            std::fprintf(stderr, "usage: %s [--orders N] [--products N] [--expenses N] [--repeat N]\n", argv[0]);
            return 2;
        }
        ++k;
    }
    o.orders = std::max(o.orders, 10);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orders-bench.kvd"));
    {
        QFile f(path);
        const QByteArray bytes = generateCompany(o);
        if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write the company file\n");
            return 1;
        }
        std::printf("company: %d orders, %d products, %d expenses; %.1f MB\n", o.orders, o.products,
                    o.expenses, double(bytes.size()) / 1e6);
    }

    Menu::Menu();
    platform::ScriptedDialogs dialogs;
    QElapsedTimer t;
    double readMs = 1e300, walkMs = 1e300, openMs = 1e300, keyMs = 1e300, replaceMs = 1e300, deleteMs = 1e300;

    // The floors are cheap and this is where a busy machine shows most:
    // at least five runs each, the best kept.
    for (int run = 0; run < std::max(5, o.repeat); ++run) {
        t.start();
        if (readAndSplit(path) == 0)
            return 1;
        readMs = std::min(readMs, ms(t));
        t.start();
        if (readAndWalk(path) == 0)
            return 1;
        walkMs = std::min(walkMs, ms(t));
    }

    for (int run = 0; run < o.repeat; ++run) {
        closeMainWindow();
        GlobalModule::orders.clear();
        GlobalModule::products.clear();
        GlobalModule::expenses.clear();
        GlobalModule::expenseTypes.clear();
        GlobalModule::databaseFile = path;

        // Open: from showing the window to the last order selected and shown.
        t.start();
        MainWindow* w = MainWindow::instance();
        platform::MenuBar::instance().setFrontWindowOverride(w);
        const double waited = w->OpenTimer->interval();
        while (!w->MainWindowHasFinishedOpening)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        w->repaint();
        openMs = std::min(openMs, std::max(0.0, ms(t) - waited));
        const int count = GlobalModule::orders.count();
        if (count != o.orders || w->OrdersListBox->listIndex() != count - 1
            || w->OrderNumberEditField->text() != QString::number(count) || !dialogs.messages().isEmpty()) {
            std::fprintf(stderr, "the open sequence did not end with the last order shown\n");
            for (const QString& m : dialogs.messages())
                std::fprintf(stderr, "  message: %s\n", qPrintable(m));
            return 1;
        }
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        if (!o.screenshot.isEmpty()) {
            // A few hundred orders: show a middle one with a ship date and a comment.
            w->OrdersListBox->setListIndex(std::min(count - 1, 41));
            w->OrdersListBox->setSelected(std::min(count - 1, 41), true);
            w->CustomerCommentEditField->setText(QStringLiteral("Please gift wrap"));
            QTest::qWait(300);
            const bool saved = w->grab().save(o.screenshot);
            std::printf("screenshot %s: %s\n", qPrintable(o.screenshot), saved ? "saved" : "NOT saved");
            w->saveMenuItemShouldBeEnabled = false;
            closeMainWindow();
            return saved ? 0 : 1;
        }

        // One keystroke in the amount paid field.
        w->AmountPaidEditField->setFocus(Qt::MouseFocusReason);
        w->AmountPaidEditField->setCursorPosition(0);
        t.start();
        QTest::keyClick(w->AmountPaidEditField, Qt::Key_1);
        keyMs = std::min(keyMs, ms(t));
        if (!w->saveMenuItemShouldBeEnabled) {
            std::fprintf(stderr, "the keystroke was not stored\n");
            return 1;
        }

        // One re-place: the last digit of a new order year moves a middle
        // order to the front.
        const int middle = count / 2;
        w->OrdersListBox->setListIndex(middle - 1);
        const Order* moving = GlobalModule::orders.at(middle).get();
        w->YearOrderedEditField->setFocus(Qt::MouseFocusReason);
        w->YearOrderedEditField->setText(QStringLiteral("200"));
        w->YearOrderedEditField->setCursorPosition(3);
        t.start();
        QTest::keyClick(w->YearOrderedEditField, Qt::Key_9);
        replaceMs = std::min(replaceMs, ms(t));
        if (GlobalModule::orders.at(1).get() != moving || w->OrdersListBox->listIndex() != 0) {
            std::fprintf(stderr, "the order was not re-placed\n");
            return 1;
        }

        // One delete of a selected order, confirmed.
        w->OrdersListBox->setFocus(Qt::MouseFocusReason);
        w->OrdersListBox->setListIndex(middle - 1);
        dialogs.answer(QStringLiteral("OK"));
        t.start();
        w->deleteOrder();
        deleteMs = std::min(deleteMs, ms(t));
        if (GlobalModule::orders.count() != count - 1 || w->OrdersListBox->rowCount() != count - 1) {
            std::fprintf(stderr, "the order was not deleted\n");
            return 1;
        }
    }
    if (qEnvironmentVariableIsSet("KESTRAVA_BENCH_DETAIL")) {
        MainWindow* w = MainWindow::existing();
        auto time = [&](const char* what, auto&& f) {
            double best = 1e300;
            for (int k = 0; k < 3; ++k) {
                t.start();
                f();
                best = std::min(best, ms(t));
            }
            std::printf("  %-28s %9.2f ms\n", what, best);
        };
        time("refill", [&] { w->refreshOrdersListBox(); });
        time("totals", [&] { w->updateTotalIncomeText(); });
        time("menu update", [&] { w->requestMenuUpdate(); });
        time("select a row (load)", [&] { w->OrdersListBox->setListIndex(w->OrdersListBox->listIndex() == 5 ? 6 : 5); });
        time("delete all rows", [&] { w->OrdersListBox->deleteAllRows(); });
        time("refill again", [&] { w->refreshOrdersListBox(); });
    }
    closeMainWindow();

    std::printf("read and split lines:        %9.2f ms\n", readMs);
    std::printf("(read and find line ends:    %9.2f ms; the same ratios to it: open %.3f, keystroke %.3f, "
                "re-place %.3f, delete %.3f)\n",
                walkMs, openMs / walkMs, keyMs / walkMs, replaceMs / walkMs, deleteMs / walkMs);
    std::printf("open until last order shown: %9.2f ms\n", openMs);
    std::printf("keystroke in amount paid:    %9.2f ms\n", keyMs);
    std::printf("re-place after a date edit:  %9.2f ms\n", replaceMs);
    std::printf("delete one selected order:   %9.2f ms\n", deleteMs);
    std::printf("RESULT open_vs_read %.3f\n", openMs / readMs);
    std::printf("RESULT keystroke_vs_read %.3f\n", keyMs / readMs);
    std::printf("RESULT replace_vs_read %.3f\n", replaceMs / readMs);
    std::printf("RESULT delete_vs_read %.3f\n", deleteMs / readMs);
    return 0;
}
