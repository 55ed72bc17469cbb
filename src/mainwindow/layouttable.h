#pragma once
// The main window's layout table (layout.cpp): one entry per control, in
// creation order.

#include <QString>

class MainWindow;
class QObject;

struct MainWindowLayout {
    enum class Kind {
        TabPanel, ListBox, EditField, TextArea, StaticText, PushButton, PopupMenu,
        CheckBox, RadioButton, UpDownArrows, ProgressBar, Canvas, Timer
    };
    enum LockBits { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };
    enum Flags : unsigned {
        Hidden = 1u << 0,        // hidden at creation
        Disabled = 1u << 1,      // disabled at creation
        AlignRight = 1u << 2,
        AlignLeft = 1u << 3,     // set explicitly (the default too)
        Multiline = 1u << 4,
        ReadOnly = 1u << 5,
        FixedFont = 1u << 6,     // fixed-width font ("Courier")
        Checked = 1u << 7,       // check box ticked or radio button selected
        PlatformFont = 1u << 8,  // the platform's default text size
    };
    struct Rect {
        int left, top, width, height;
    };
    struct Entry {
        int number;              // place in the creation order, 1 to 107
        const char* name;
        Kind kind;
        int page;                // tab page 0 to 4, -1 on the window itself
        Rect rect;
        int locks;               // LockBits
        int tab;                 // focus order number, -1 for none
        const char* text;        // caption or starting text, nullptr for none
        unsigned flags;
        int maxLength;           // 0: no limit
        int fontSize;            // pixels, 0: the window's text size
        const char* help;        // help tag, nullptr for none
        const char* columns;     // list boxes: the column width list
        void (*bind)(MainWindow&, QObject*);
    };
    static const Entry* begin();
    static const Entry* end();
    static const Entry* find(const QString& name);
};
