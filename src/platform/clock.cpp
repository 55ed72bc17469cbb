/*
 * Answers from the test hooks when they are installed, otherwise from the system: local date and
 * time, and a microsecond count.
 */
#include "platform/clock.h"

#include <QElapsedTimer>

namespace platform {

namespace {
std::function<QDateTime()> g_now;
std::function<std::int64_t()> g_micros;
} // namespace

QDateTime Clock::now()
{
    return g_now ? g_now() : QDateTime::currentDateTime();
}

std::int64_t Clock::microseconds()
{
    if (g_micros)
        return g_micros();
    // The timer starts at the first call that reaches here, so counts begin near zero then.
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
    return timer.nsecsElapsed() / 1000;
}

void Clock::setNowForTesting(std::function<QDateTime()> now) { g_now = std::move(now); }
void Clock::setMicrosecondsForTesting(std::function<std::int64_t()> micros) { g_micros = std::move(micros); }

} // namespace platform
