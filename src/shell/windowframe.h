#pragma once
// The frame shared by the shell's windows: a fixed-size content area in
// which the controls are placed absolutely, with the application's menu bar
// above it for the windows that carry it.

#include <QSize>

class QFont;
class QWidget;

namespace shell {

// Gives window a content area of exactly contentSize, with the shared menu
// bar above it when withMenuBar is set, and fixes the window's size. Returns
// the content area, the parent of the window's controls.
QWidget* setUpFixedWindow(QWidget* window, QSize contentSize, bool withMenuBar);

// Moves a window so that it is centred on the main screen.
void centreOnMainScreen(QWidget* window);

// The system font at a point size, optionally bold.
QFont systemFont(int pointSize, bool bold = false);

} // namespace shell
