#pragma once
// Set-up shared by the benchmarks that drive a real main window offscreen.

class MainWindow;

namespace BenchWindow {

// Chooses the offscreen platform unless QT_QPA_PLATFORM is set (call before
// the QApplication is made).
void useOffscreenUnlessSet();
// Wires the application's windows and builds the menu bar (once, after the
// QApplication is made).
void setUp();
// Shows the main window on GlobalModule::databaseFile as the menu bar's front
// window and returns once its open sequence has run.
MainWindow* openAndWait();

} // namespace BenchWindow
