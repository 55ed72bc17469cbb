/*
 * Keeps one process-wide pump state in file statics: a count of live Holds that silences pumping,
 * the time of the last pump, and an optional test replacement that pumpOnce runs instead of
 * processEvents.
 */
#include "platform/eventpump.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

namespace {
std::function<void()> g_pump;
int g_holds = 0;
std::int64_t g_lastPump = 0;
} // namespace

void EventPump::pumpOnce()
{
    if (g_holds > 0)
        return;
    g_lastPump = Clock::microseconds();
    if (g_pump) {
        g_pump();
        return;
    }
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void EventPump::pumpIfDue()
{
    // Clock counts microseconds, so 30000 is the 30 ms the header names.
    if (Clock::microseconds() - g_lastPump >= 30000)
        pumpOnce();
}

void EventPump::setPumpForTesting(std::function<void()> pump) { g_pump = std::move(pump); }

EventPump::Hold::Hold() { ++g_holds; }
EventPump::Hold::~Hold() { --g_holds; }

} // namespace platform
