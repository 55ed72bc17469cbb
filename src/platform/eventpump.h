#pragma once
// Letting the desktop run its pending work from inside a long loop.
// User input is never let in (ExcludeUserInputEvents): a loop that holds
// records half-changed must not see a keystroke or a click in the middle.
// pumpIfDue() pumps at most every few tens of milliseconds, so that a hot
// loop does not pay for the event loop on every pass.

#include <functional>

namespace platform {

class EventPump {
public:
    static void pumpOnce();        // run pending non-input events once
    static void pumpIfDue();       // pumpOnce() when the last pump is over 30 ms ago
    // Tests: observe or replace the pump (nullptr restores the real one).
    static void setPumpForTesting(std::function<void()> pump);
    // While a Hold exists the pump does nothing at all: used where a loop has
    // taken a record out of its list and must put it back before anything runs.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
};

} // namespace platform
