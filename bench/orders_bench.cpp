// Benchmark of the orders workspace on a generated company, offscreen.
//
// Generates a deterministic company (bench/generatedcompany.h; by default
// 100,000 orders, 1,000 products and 100,000 expenses, the orders in date
// order as the application keeps them) as a file, then times, against the
// time of reading that file and splitting it into lines:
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

#include "generatedcompany.h"
#include "app/wiring.h"
#include "mainwindow/mainwindow.h"
#include "orders/orderspage.h"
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
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Memory the floors read into, kept from run to run: the floors then measure
// reading and splitting the file and not the cost of mapping fresh memory,
// which otherwise depends on what the process allocated and freed before
// (the loader itself reads into memory that is cheap to map).
struct FloorBuffers {
    QByteArray data;
    std::vector<std::string_view> lines;
};

bool readInto(const QString& path, QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    data.resize(f.size());
    return f.read(data.data(), data.size()) == data.size() && f.atEnd();
}

// The floor: the file read whole and split into its lines, as a list of
// (start, length) views into the bytes, sized by a first count of the lines.
std::size_t readAndSplit(const QString& path, FloorBuffers& b)
{
    if (!readInto(path, b.data))
        return 0;
    const char* begin = b.data.constData();
    const char* end = begin + b.data.size();
    b.lines.clear();
    b.lines.reserve(std::size_t(std::count(begin, end, '\n')) + 1);
    for (const char* p = begin; p < end;) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const char* stop = nl ? nl : end;
        b.lines.emplace_back(p, std::size_t(stop - p));
        p = nl ? nl + 1 : end;
    }
    return b.lines.size();
}

// A tighter floor, for comparison: the file read whole and its line ends
// found, nothing stored.
std::size_t readAndWalk(const QString& path, FloorBuffers& b)
{
    if (!readInto(path, b.data))
        return 0;
    std::size_t lines = 0;
    const char* end = b.data.constData() + b.data.size();
    for (const char* p = b.data.constData(); p < end; ++lines) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        p = nl ? nl + 1 : end;
    }
    return lines;
}

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// A control of the main window by its name.
template <typename T>
T* control(const MainWindow* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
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
    GeneratedCompany::Options o;
    if (!GeneratedCompany::parseOptions(argc, argv, o, true))
        return 2;
    o.orders = std::max(o.orders, 10);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orders-bench.kvd"));
    {
        QFile f(path);
        const QByteArray bytes = GeneratedCompany::generateFile(
            {.orders = o.orders, .products = o.products, .expenses = o.expenses, .ordersInDateOrder = true});
        if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write the company file\n");
            return 1;
        }
        std::printf("company: %d orders, %d products, %d expenses; %.1f MB\n", o.orders, o.products,
                    o.expenses, double(bytes.size()) / 1e6);
    }

    kestrava::wireApplication();
    Menu::Menu();
    platform::ScriptedDialogs dialogs;
    QElapsedTimer t;
    double readMs = 1e300, walkMs = 1e300, openMs = 1e300, keyMs = 1e300, replaceMs = 1e300, deleteMs = 1e300;

    // The floors are cheap and this is where a busy machine shows most:
    // at least five runs each, the best kept.
    {
        FloorBuffers buffers;
        for (int run = 0; run < std::max(5, o.repeat); ++run) {
            t.start();
            if (readAndSplit(path, buffers) == 0)
                return 1;
            readMs = std::min(readMs, ms(t));
            t.start();
            if (readAndWalk(path, buffers) == 0)
                return 1;
            walkMs = std::min(walkMs, ms(t));
        }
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
        const double waited = control<QTimer>(w, "OpenTimer")->interval();
        while (!w->MainWindowHasFinishedOpening)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        w->repaint();
        openMs = std::min(openMs, std::max(0.0, ms(t) - waited));
        const int count = GlobalModule::orders.count();
        if (count != o.orders || control<platform::ListBox>(w, "OrdersListBox")->listIndex() != count - 1
            || control<platform::EditField>(w, "OrderNumberEditField")->text() != QString::number(count) || !dialogs.messages().isEmpty()) {
            std::fprintf(stderr, "the open sequence did not end with the last order shown\n");
            for (const QString& m : dialogs.messages())
                std::fprintf(stderr, "  message: %s\n", qPrintable(m));
            return 1;
        }
        auto* ordersList = control<platform::ListBox>(w, "OrdersListBox");
        auto* amountPaid = control<platform::EditField>(w, "AmountPaidEditField");
        auto* yearOrdered = control<platform::EditField>(w, "YearOrderedEditField");
        OrdersPage* ordersPage = w->findChild<OrdersPage*>();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        if (!o.screenshot.isEmpty()) {
            // A few hundred orders: show a middle one with a ship date and a comment.
            control<platform::ListBox>(w, "OrdersListBox")->setListIndex(std::min(count - 1, 41));
            control<platform::ListBox>(w, "OrdersListBox")->setSelected(std::min(count - 1, 41), true);
            control<platform::EditField>(w, "CustomerCommentEditField")->setText(QStringLiteral("Please gift wrap"));
            QTest::qWait(300);
            const bool saved = w->grab().save(o.screenshot);
            std::printf("screenshot %s: %s\n", qPrintable(o.screenshot), saved ? "saved" : "NOT saved");
            w->saveMenuItemShouldBeEnabled = false;
            closeMainWindow();
            return saved ? 0 : 1;
        }

        // One keystroke in the amount paid field.
        amountPaid->setFocus(Qt::MouseFocusReason);
        amountPaid->setCursorPosition(0);
        t.start();
        QTest::keyClick(amountPaid, Qt::Key_1);
        keyMs = std::min(keyMs, ms(t));
        if (!w->saveMenuItemShouldBeEnabled) {
            std::fprintf(stderr, "the keystroke was not stored\n");
            return 1;
        }

        // One re-place: the last digit of a new order year moves a middle
        // order to the front.
        const int middle = count / 2;
        ordersList->setListIndex(middle - 1);
        const Order* moving = GlobalModule::orders.at(middle).get();
        yearOrdered->setFocus(Qt::MouseFocusReason);
        yearOrdered->setText(QStringLiteral("200"));
        yearOrdered->setCursorPosition(3);
        t.start();
        QTest::keyClick(yearOrdered, Qt::Key_9);
        replaceMs = std::min(replaceMs, ms(t));
        if (GlobalModule::orders.at(1).get() != moving || ordersList->listIndex() != 0) {
            std::fprintf(stderr, "the order was not re-placed\n");
            return 1;
        }

        // One delete of a selected order, confirmed.
        ordersList->setFocus(Qt::MouseFocusReason);
        ordersList->setListIndex(middle - 1);
        dialogs.answer(QStringLiteral("OK"));
        t.start();
        ordersPage->deleteOrder();
        deleteMs = std::min(deleteMs, ms(t));
        if (GlobalModule::orders.count() != count - 1 || ordersList->rowCount() != count - 1) {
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
        time("refill", [&] { w->findChild<OrdersPage*>()->refreshOrdersListBox(); });
        time("totals", [&] { w->findChild<OrdersPage*>()->updateTotalIncomeText(); });
        time("menu update", [&] { w->requestMenuUpdate(); });
        time("select a row (load)", [&] { control<platform::ListBox>(w, "OrdersListBox")->setListIndex(control<platform::ListBox>(w, "OrdersListBox")->listIndex() == 5 ? 6 : 5); });
        time("delete all rows", [&] { control<platform::ListBox>(w, "OrdersListBox")->deleteAllRows(); });
        time("refill again", [&] { w->findChild<OrdersPage*>()->refreshOrdersListBox(); });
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
