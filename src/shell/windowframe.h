#pragma once
// The frame shared by the shell's windows: a fixed-size content area in
// which the controls are placed absolutely, with the application's menu bar
// above it for the windows that carry it.

#include <QRect>
#include <QSize>

class QFont;
class QWidget;

namespace shell {

// One row of a window's control table: what a control is, where it sits
// (pixels from the top-left corner of the content area) and what it shows.
struct ControlSpec {
    enum class Kind { Label, MultiLineLabel, CentredLabel, CentredMultiLineLabel, CheckBox,
                      PushButton, EditField, PopupMenu, ProgressBar, Rectangle, Canvas };
    const char* name;
    Kind kind;
    QRect geometry;
    const char* text;      // caption, label text or initial text (UTF-8); may be nullptr
    int pointSize = 13;    // system font size; 0 leaves the default
    bool bold = false;
};

// Creates the controls of a table on the content area, in table order (a
// later control lies above an earlier one), each named by its row. Labels are
// plain text.
void createControls(QWidget* content, std::initializer_list<ControlSpec> table);

// Gives window a content area of exactly contentSize, with the shared menu
// bar above it when withMenuBar is set, and fixes the window's size. Returns
// the content area, the parent of the window's controls.
QWidget* setUpFixedWindow(QWidget* window, QSize contentSize, bool withMenuBar);

// Moves a window so that it is centred on the main screen.
void centreOnMainScreen(QWidget* window);

// The system font at a size given in the layout's points (one pixel each),
// optionally bold.
QFont systemFont(int pointSize, bool bold = false);

} // namespace shell
