// The window's events once it is open: a resize of the content area (the
// controls follow their locks, the graph is drawn anew), the tab panel's
// change, and the off-screen focus sink's events.

#include "mainwindow/mainwindow.h"
#include "mainwindow/guard.h"

#include "platform/anchors.h"
#include "platform/editfield.h"
#include "platform/tabpanel.h"
#include "platform/cursor.h"

#include <QEvent>

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::Resize) {
        anchors_->apply(content_->size());
        for (MainWindowPage* page : pageList())
            page->followContentSize(content_->size());
        if (opened_ && !closed_)
            guarded(this, "Event_Resized", [this] { Event_Resized(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::TabPanel1_Change()
{
    requestMenuUpdate();
    const MainWindowTab tab = currentTab();
    if (tab == ReportTab)
        report().refreshExpenseReport();
    if (tab == GraphTab) {
        graph().refreshGraph();
        liveResize_ = false;
    } else {
        liveResize_ = true;
    }
}

void MainWindow::Event_Resized()
{
    platform::AutomaticBusyCursorOff cursorOff;
    if (currentTab() == GraphTab)
        graph().refreshGraph();
}

// ---- The off-screen focus sink ----

void MainWindow::DummyEditField_Open()
{
    DummyEditField->move(-500, DummyEditField->y());
}

void MainWindow::DummyEditField_GotFocus()
{
    DummyEditField->setText(QStringLiteral("o"));
    dummyEditFieldHasFocus = true;
    requestMenuUpdate();
}

void MainWindow::DummyEditField_LostFocus()
{
    dummyEditFieldHasFocus = false;
    requestMenuUpdate();
}
