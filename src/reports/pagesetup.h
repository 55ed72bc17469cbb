#pragma once
// The page setup shared by the page setup dialog and all printing, kept for
// the run, and printing customer address labels for the selected orders.

#include <QString>

#include <memory>

#include <QPrinter>

namespace GlobalModule {

// The one page setup of the run; none until page setup or printing first
// needs it.
inline std::unique_ptr<QPrinter> usersPageSetup;

// Creates the shared page setup when there is none.
QPrinter& ensureUsersPageSetup();
// The text form of a page setup (paper, orientation, margins), and
// restoring a page setup from it; a text it cannot read changes nothing.
QString pageSetupSettingsText(const QPrinter& printer);
bool restorePageSetupSettings(QPrinter& printer, const QString& text);

// File > Page Setup: restores the page setup from usersPageSetupSettings,
// shows the page setup dialog and keeps the confirmed settings for the run.
void completePageSetupAction();
// Prints one customer address label for each selected row of the orders
// list of the open main window, from label number startPrintingFromLabelNumber
// of the first sheet, laid out by the label preferences (reports/printing.h).
// Does nothing while no main window is open.
void printAddresses();

} // namespace GlobalModule
