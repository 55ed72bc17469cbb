#pragma once
// The long loops of the workspace (carrying a rename into the orders or the
// expenses, checking every expense's type) let the desktop run its pending
// work between entries. Asking the clock whether that is due costs more
// than comparing one entry, so the loops ask only every so many entries.

#include <functional>
#include <memory>

namespace products_expenses {

// A callback for a loop's `between` that runs work on every n-th call.
inline std::function<void()> onceEvery(int n, std::function<void()> work)
{
    auto calls = std::make_shared<int>(0);
    return [n, calls, work = std::move(work)] {
        if (++*calls >= n) {
            *calls = 0;
            work();
        }
    };
}

// How many entries a loop passes between two looks at the clock.
inline constexpr int kEntriesPerTurn = 512;

} // namespace products_expenses
