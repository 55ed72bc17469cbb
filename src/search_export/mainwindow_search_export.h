#pragma once
// The main window's find and export commands (Edit > Find and Find Next,
// the XML export, the e-mail list and E-Mail Customer), which the
// application wires in with MainWindow::setFindExportCommands.

#include "mainwindow/findexportcommands.h"

namespace search {
FindExportCommands& findExportCommands();
} // namespace search
