/*
 * Wraps EventPump::pumpIfDue with onceEvery and kEntriesPerTurn, giving long loops a callback to
 * call between entries.
 */
#include "products_expenses/pacedpump.h"

#include "platform/eventpump.h"
#include "products_expenses/looppacing.h"

namespace products_expenses {

std::function<void()> pacedPump()
{
    return onceEvery(kEntriesPerTurn, &platform::EventPump::pumpIfDue);
}

} // namespace products_expenses
