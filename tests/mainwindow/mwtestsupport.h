#pragma once
// Shared set-up of the main window tests: a fixed clock, scripted dialogs,
// a recording desktop, the menu bar, globals back at their start values,
// company data files written by the store's writer, and opening a main window
// and waiting for its open sequence.

#include "mainwindow/mainwindow.h"

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/listbox.h"
#include "platform/menubar.h"
#include "platform/scripteddialogs.h"
#include "shell/menu.h"
#include "store/companyfile.h"
#include "store/globalmodule.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <memory>

namespace mwtest {

inline const QDateTime kNow(QDate(2026, 3, 14), QTime(10, 30));

// Once per test executable: the menu bar and the clock.
inline void initOnce()
{
    Menu::Menu();
    platform::Clock::setNowForTesting([] { return kNow; });
}

// Closes whatever main window is open, without any question, and puts the
// globals the main window reads back to their start values.
inline void resetAll()
{
    if (MainWindow* w = MainWindow::existing()) {
        w->saveMenuItemShouldBeEnabled = false;
        w->closeWindow();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::MenuBar::instance().setFrontWindowOverride(nullptr);
    GlobalModule::orders.clear();
    GlobalModule::products.clear();
    GlobalModule::expenses.clear();
    GlobalModule::expenseTypes.clear();
    GlobalModule::databaseFile.clear();
    GlobalModule::numberOfMainWindowsCreatedSoFar = 0;
    GlobalModule::mainWindowIsOpen = false;
    GlobalModule::pathOfFileToOpenAtLaunch.clear();
    GlobalModule::FileToOpenAtLaunchHasAlreadyBeenOpened = false;
    GlobalModule::askingUserToSearchForDatabase = false;
    GlobalModule::reallyDeleteItem = false;
    GlobalModule::preventOpenDialogFromAppearing = false;
    GlobalModule::automaticallySaveCompanyData = "0";
}

// A company of n orders, products and expenses, with three expense types.
inline CompanyFile::Company company(int orders, int products, int expenses)
{
    CompanyFile::Company c;
    for (int i = 1; i <= orders; ++i) {
        auto o = std::make_shared<Order>();
        o->orderNumber = std::to_string(i);
        o->customerFirstName = "First" + std::to_string(i);
        o->customerLastName = "Last" + std::to_string(i);
        o->monthOrdered = "03";
        o->dayOrdered = i < 10 ? "0" + std::to_string(i) : std::to_string(i);
        o->yearOrdered = "2026";
        o->quantity = "1";
        o->amountPaid = "10.00";
        o->emailAddress = "c" + std::to_string(i) + "@example.com";
        c.orders.append(o);
    }
    for (int i = 1; i <= products; ++i) {
        auto p = std::make_shared<Product>();
        p->productName = "Product " + std::to_string(i);
        p->ItemNumber = std::to_string(100 + i);
        p->price = "10.00";
        p->discontinued = "False";
        c.products.append(p);
    }
    for (int i = 1; i <= expenses; ++i) {
        auto e = std::make_shared<Expense>();
        e->ExpenseItemPurchased = "Expense " + std::to_string(i);
        e->amountPaid = "5.00";
        e->ExpenseMonth = "02";
        e->ExpenseDay = "0" + std::to_string(i % 9 + 1);
        e->ExpenseYear = "2026";
        e->expenseType = "Postage";
        c.expenses.append(e);
    }
    for (const char* t : {"Postage", "Rent", "Supplies"})
        c.expenseTypes.append(t);
    return c;
}

inline QString writeCompanyFile(const QString& path, const CompanyFile::Company& c)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(CompanyFile::writeCompany(c));
    return path;
}

// Shows a main window for GlobalModule::databaseFile as it stands and waits
// until its open sequence has run.
inline MainWindow* openWindow()
{
    MainWindow* w = MainWindow::instance();
    platform::MenuBar::instance().setFrontWindowOverride(w);
    if (!QTest::qWaitFor([w] { return w->MainWindowHasFinishedOpening; }, 5000))
        return nullptr;
    return w;
}

inline bool itemEnabled(const char* name)
{
    platform::MenuBar::instance().updateEnabling();
    QAction* a = platform::MenuBar::instance().item(QString::fromLatin1(name));
    return a && a->isEnabled();
}

} // namespace mwtest
