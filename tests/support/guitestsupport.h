#pragma once
// Set-up shared by the GUI tests that drive a real main window: the menu bar
// and a fixed clock once per test executable, closing the open main window
// without a question, the globals back at their start values, company data
// files written by the store's writer, showing a main window until its open
// sequence has run, and asking the menu bar whether an item is enabled.
// Each area's own test header adds its helpers and takes these into its
// namespace.

#include "mainwindow/mainwindow.h"

#include "platform/clock.h"
#include "platform/menubar.h"
#include "shell/menu.h"
#include "store/companyfile.h"
#include "store/globalmodule.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTest>

namespace guitest {

inline const QDateTime kNow(QDate(2026, 3, 14), QTime(10, 30));

// Once per test executable: the menu bar and the clock.
inline void initOnce()
{
    Menu::Menu();
    platform::Clock::setNowForTesting([] { return kNow; });
}

// Closes whatever main window is open, without any question, and puts the
// globals the windows read back to their start values.
inline void resetAll()
{
    if (MainWindow* w = MainWindow::existing()) {
        w->saveMenuItemShouldBeEnabled = false;
        w->closeWindow();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::MenuBar::instance().setFrontWindowOverride(nullptr);
    platform::Clock::setMicrosecondsForTesting(nullptr);
    GlobalModule::resetToStartValues();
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
    if (!QTest::qWaitFor([w] { return w->MainWindowHasFinishedOpening; }, timeoutMs))
        return nullptr;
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

} // namespace guitest
