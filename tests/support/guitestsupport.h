#pragma once
// Set-up shared by the GUI tests that drive a real main window: the menu bar
// and a fixed clock once per test executable, closing the open main window
// without a question, the globals back at their start values, company data
// files written by the store's writer, showing a main window until its open
// sequence has run, asking the menu bar whether an item is enabled, and
// watching the progress window of a refill while records are added.
// Each area's own test header adds its helpers and takes these into its
// namespace.

#include "app/wiring.h"
#include "mainwindow/mainwindow.h"
#include "orders/orderspage.h"
#include "products_expenses/expensespage.h"
#include "products_expenses/productspage.h"
#include "reports/reportpages.h"

#include "platform/clock.h"
#include "platform/listbox.h"
#include "platform/menubar.h"
#include "platform/tabpanel.h"
#include "shell/loadingwindow.h"
#include "shell/menu.h"
#include "store/companyfile.h"
#include "store/globalmodule.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <functional>
#include <utility>

namespace guitest {

inline const QDateTime kNow(QDate(2026, 3, 14), QTime(10, 30));

// Once per test executable: the application's wiring, the menu bar and the clock.
inline void initOnce()
{
    kestrava::wireApplication();
    Menu::Menu();
    platform::Clock::setNowForTesting([] { return kNow; });
}

// Closes whatever main window is open, without any question, and puts the
// globals the windows read back to their start values.
inline void resetAll()
{
    if (MainWindow* w = MainWindow::existing()) {
        w->setDocumentChanged(false);
        w->closeWindow();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::MenuBar::instance().setFrontWindowOverride(nullptr);
    platform::Clock::setMicrosecondsForTesting(nullptr);
    GlobalModule::resetToStartValues();
}

// A control of window by its objectName, of the kind T. A missing control or
// one of another kind is a fault of the window, and stops the test run at once.
template <typename T = QWidget>
T* control(const QObject* window, const char* name)
{
    T* c = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!c)
        qFatal("no control named %s of the kind asked for", name);
    return c;
}

// The two controls the window tests reach most often.
inline platform::ListBox* ordersList(const QObject* window)
{
    return control<platform::ListBox>(window, "OrdersListBox");
}

inline platform::TabPanel* tabPanel(const QObject* window)
{
    return control<platform::TabPanel>(window, "TabPanel1");
}

// The page of the kind Page in window (OrdersPage, ProductsPage, ...).
template <typename Page>
Page* page(const QObject* window)
{
    Page* p = window ? window->findChild<Page*>() : nullptr;
    if (!p)
        qFatal("no page of the kind asked for");
    return p;
}

// Writes the company to path; the path, or an empty string when the file
// cannot be created.
inline QString writeCompanyFile(const QString& path, const CompanyFile::Company& c)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(CompanyFile::writeCompany(c));
    return path;
}

// Shows a main window for GlobalModule::databaseFile as it stands, as the
// front window, and waits until its open sequence has run; nullptr when it
// has not within timeoutMs.
inline MainWindow* showMainWindow(int timeoutMs)
{
    MainWindow* w = MainWindow::instance();
    platform::MenuBar::instance().setFrontWindowOverride(w);
    if (!QTest::qWaitFor([w] { return w->companyIsOpen(); }, timeoutMs))
        return nullptr;
    return w;
}

// Writes the company into dir, opens a main window on it and makes it the
// active window, so that focus changes are delivered at once; with tab >= 0
// that tab is brought to the front. nullptr when any step fails.
inline MainWindow* openCompany(const QTemporaryDir& dir, const CompanyFile::Company& c, int tab = -1)
{
    const QString path = writeCompanyFile(dir.filePath(QStringLiteral("company.kvd")), c);
    if (path.isEmpty())
        return nullptr;
    GlobalModule::databaseFile = path;
    MainWindow* w = showMainWindow(10000);
    if (!w)
        return nullptr;
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    if (tab >= 0)
        tabPanel(w)->setValue(tab);
    return w;
}

// Whether a menu item is enabled after an enabling pass, as the user would
// find it on opening its menu.
inline bool itemEnabled(const char* name)
{
    platform::MenuBar::instance().updateEnabling();
    QAction* a = platform::MenuBar::instance().item(QString::fromLatin1(name));
    return a && a->isEnabled();
}

// Runs a page's refill on a clock that moves 50 ms per reading. Once the
// progress bar has reached addAt, grow() adds records to the list being
// refilled. Comes back with each remaining count the progress window showed
// at a move of its bar after that, with the bar's value beside it (the bar
// stops at its maximum, the first count, while the count goes on).
inline QList<std::pair<int, int>> remainingCountsWhileGrowing(const std::function<void()>& refill, int addAt,
                                                              const std::function<void()>& grow)
{
    std::int64_t now = 0;
    int grownAt = -1;   // the bar's value when the records were added
    int lastValue = -1;
    QList<std::pair<int, int>> shown;
    platform::Clock::setMicrosecondsForTesting([&] {
        if (LoadingWindow* lw = LoadingWindow::existing()) {
            const int value = lw->LoadingProgressBar->value();
            if (grownAt >= 0 && value > lastValue)
                shown << std::pair{lw->CountText->text().toInt(), value};
            if (grownAt < 0 && value >= addAt) {
                grow();
                grownAt = value;
            }
            lastValue = value;
        }
        return now += 50000;
    });
    refill();
    platform::Clock::setMicrosecondsForTesting(nullptr);
    return shown;
}

} // namespace guitest
