#pragma once
// The application's wiring, at the top of the dependency order: the main
// window gets its five pages and its find and export commands, and the
// application object gets the main window as the document window it opens
// and closes and the printing commands its windows hand on. main.cpp calls
// it once before the first window; so do the tests and benchmarks that open
// windows.

namespace kestrava {
void wireApplication();
} // namespace kestrava
