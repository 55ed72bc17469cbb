/*
 * Set-up for benchmarks that drive the real main window offscreen: choose the platform, wire the
 * application and menu bar, then run the event loop until the window's company is open.
 */
#include "benchwindow.h"

#include "app/wiring.h"
#include "mainwindow/mainwindow.h"
#include "platform/menubar.h"
#include "shell/menu.h"

#include <QCoreApplication>

namespace BenchWindow {

void useOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void setUp()
{
    kestrava::wireApplication();
    Menu::Menu();
}

MainWindow* openAndWait()
{
    MainWindow* w = MainWindow::instance();
    platform::MenuBar::instance().setFrontWindowOverride(w);
    while (!w->companyIsOpen())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return w;
}

} // namespace BenchWindow
