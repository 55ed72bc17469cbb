// How the main window closes: the close request with its save question
// (Event_CancelClose), the close from code (closeWindow) and from the
// desktop (Qt's close event), and the close event that lets go of the
// company (Event_Close).

#include "mainwindow/mainwindow.h"
#include "mainwindow/guard.h"

#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/menubar.h"
#include "store/globalmodule.h"

#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

// The answers of the close question, left to right.
enum CloseAnswer { kSave = 0, kDontSave = 1, kCancel = 2 };

} // namespace

bool MainWindow::Event_CancelClose(bool /*appQuitting*/)
{
    platform::AutomaticBusyCursorOff cursorOff;
    try {
        finishPendingEdits();
        // The document-changed flag itself decides, not whether File > Save
        // happens to be enabled: with another window in front the item is
        // off, and the changes would be lost without a question.
        if (!saveMenuItemShouldBeEnabled)
            return false;
        if (GlobalModule::automaticallySaveCompanyData == "1")
            return !save(false);

        platform::Question q;
        q.icon = platform::Question::Icon::Caution;
        q.message = QStringLiteral("Do you want to save changes to this document before closing?");
        q.explanation = QStringLiteral("If you don't save, your changes will be lost. ");
        q.buttons = {QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")};
        q.defaultButton = kSave;
        q.cancelButton = kCancel;
        q.parent = this;
        switch (platform::dialogs().ask(q)) {
        case kSave:
            return !save(false);
        case kDontSave:
            return false;
        default:
            return true;
        }
    } catch (...) {
        // A close request that failed keeps the window and its changes.
        platform::showMessage(QStringLiteral("Exception at MainWindow.cancelClose"));
        return true;
    }
}

bool MainWindow::closeWindow()
{
    if (closed_)
        return true;
    if (closing_)
        return false;
    bool keepOpen = false;
    {
        // A second close while the save question is open is refused.
        const QScopedValueRollback closing(closing_, true);
        keepOpen = Event_CancelClose(false);
    }
    if (keepOpen)
        return false;
    finishClose();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closed_) {
        event->accept();
        return;
    }
    if (closeWindow())
        event->accept();
    else
        event->ignore();
}

void MainWindow::finishClose()
{
    closed_ = true;
    guarded(this, "Event_Close", [this] { Event_Close(); });
    OpenTimer->stop();
    if (s_instance == this)
        s_instance = nullptr;
    platform::MenuBar::instance().forget(this);
    hide();
    deleteLater();
}

void MainWindow::Event_Close()
{
    platform::AutomaticBusyCursorOff cursorOff;
    products().windowClosing();
    orders().windowClosing();
    expenses().windowClosing();
    GlobalModule::resetToStartValues(GlobalModule::StateScope::OpenCompany);
}
