// The automatic busy cursor's state: Qt Core only, so that the store can
// switch it off without linking the widgets.

#include "platform/cursor.h"

namespace platform {

namespace {
bool g_automatic = true;
} // namespace

bool Cursor::automaticBusyCursor() { return g_automatic; }
void Cursor::setAutomaticBusyCursor(bool on) { g_automatic = on; }

AutomaticBusyCursorOff::AutomaticBusyCursorOff() : previous_(g_automatic) { g_automatic = false; }
AutomaticBusyCursorOff::~AutomaticBusyCursorOff() { g_automatic = previous_; }

} // namespace platform
