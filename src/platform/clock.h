#pragma once
// The clock: the current local date and time, and a microsecond counter.
// Both can be set by tests.

#include <QDateTime>
#include <cstdint>
#include <functional>

namespace platform {

class Clock {
public:
    static QDateTime now();                 // current local date and time
    static std::int64_t microseconds();     // monotonic, from an arbitrary start
    // Tests: a fixed or advancing "now"; nullptr restores the system clock.
    static void setNowForTesting(std::function<QDateTime()> now);
    static void setMicrosecondsForTesting(std::function<std::int64_t()> micros);
};

} // namespace platform
