#pragma once
// The mouse cursor. Two separate states, as the desktop of Kestrava has them:
// - the automatic busy cursor, which the desktop shows by itself while the
//   application does not return to the event loop; many routines switch it
//   off while they run (AutomaticBusyCursorOff);
// - the busy cursor set on the application itself (BusyCursor), shown while
//   a save, a delete or a search runs.
// Both are set through guard objects so that every path, failures included,
// puts them back.

namespace platform {

class Cursor {
public:
    static bool automaticBusyCursor();      // on at start
    static void setAutomaticBusyCursor(bool on);
    static bool busy();                     // the application's own busy cursor
    static void setBusy(bool on);
};

// Switches the automatic busy cursor off for its lifetime; restores the
// previous state when it ends.
class AutomaticBusyCursorOff {
public:
    AutomaticBusyCursorOff();
    ~AutomaticBusyCursorOff();
    AutomaticBusyCursorOff(const AutomaticBusyCursorOff&) = delete;
    AutomaticBusyCursorOff& operator=(const AutomaticBusyCursorOff&) = delete;
private:
    bool previous_;
};

// Shows the busy cursor for its lifetime (or from show() on); restores the
// previous state when it ends.
class BusyCursor {
public:
    explicit BusyCursor(bool showNow = true);
    ~BusyCursor();
    void show();
    void hide();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
private:
    bool previous_;
};

} // namespace platform
