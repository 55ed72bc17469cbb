// The application's busy cursor, shown through QApplication. The automatic
// busy cursor is a state alone, in automaticcursor.cpp (Qt Core only).

#include "platform/cursor.h"

#include <QApplication>
#include <QCursor>

namespace platform {

namespace {
bool g_busy = false;
} // namespace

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

BusyCursor::BusyCursor(bool showNow) : previous_(g_busy)
{
    if (showNow)
        Cursor::setBusy(true);
}
BusyCursor::~BusyCursor() { Cursor::setBusy(previous_); }
void BusyCursor::show() { Cursor::setBusy(true); }
void BusyCursor::hide() { Cursor::setBusy(false); }

} // namespace platform
