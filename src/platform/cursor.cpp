#include "platform/cursor.h"

#include <QApplication>
#include <QCursor>

namespace platform {

namespace {
bool g_automatic = true;
bool g_busy = false;
} // namespace

bool Cursor::automaticBusyCursor() { return g_automatic; }
void Cursor::setAutomaticBusyCursor(bool on) { g_automatic = on; }
bool Cursor::busy() { return g_busy; }

void Cursor::setBusy(bool on)
{
    if (on == g_busy)
        return;
    g_busy = on;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (on)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

AutomaticBusyCursorOff::AutomaticBusyCursorOff() : previous_(g_automatic) { g_automatic = false; }
AutomaticBusyCursorOff::~AutomaticBusyCursorOff() { g_automatic = previous_; }

BusyCursor::BusyCursor(bool showNow) : previous_(g_busy)
{
    if (showNow)
        Cursor::setBusy(true);
}
BusyCursor::~BusyCursor() { Cursor::setBusy(previous_); }
void BusyCursor::show() { Cursor::setBusy(true); }
void BusyCursor::hide() { Cursor::setBusy(false); }

} // namespace platform
