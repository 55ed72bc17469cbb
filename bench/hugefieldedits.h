#pragma once
// The edits timed in a huge order notes field (kestrava_bench_orders
// --huge-field): real keys and mouse clicks sent to the notes field of an
// open main window, each checked against what it must do to the text and to
// the stored order, so that a step that does nothing cannot pass for a fast
// one. Each step's time runs from its first event until the events it posted
// (the repaint of the field among them) have been delivered.

#include "benchfloor.h"

#include <QString>

#include <array>

class MainWindow;

namespace HugeFieldEdits {

// Undo takes back the paste before it and Redo puts it back; every other
// step starts from the whole text with the caret in the middle of it (the
// text put back by the program, untimed, after a step that changed it). The
// giant-word steps run on a text of their own: "ab cd ", one word of letters,
// then " ef gh", with the caret in the middle of that word. They run in this
// order, except Leave, which runs first, on the field as the order shows it.
enum Step {
    Keystroke,    // a letter typed in the middle
    Delete,       // Delete in the middle
    Backspace,    // Backspace in the middle
    WordRight,    // Ctrl+Right from the middle
    WordLeft,     // Ctrl+Shift+Left from the middle: the word's start selected
    DoubleClick,  // a word in the middle of the visible part, double-clicked
    ShiftEnd,     // Shift+End from the middle
    Paste,        // a paste of 1,024 characters in the middle
    Undo,         // the paste taken back
    Redo,         // the paste put back
    AfterPaste,   // a letter typed at the end after the whole notes were pasted there
    Leave,        // a click in the orders list on an order with a short note
    GiantWordRight,       // Ctrl+Right from inside the giant word: after the space that ends it
    GiantWordLeft,        // Ctrl+Left from inside the giant word: its start
    GiantWordSelect,      // Ctrl+Shift+Right from inside the giant word: selected up to after its space
    GiantWordDoubleClick, // a double-click inside the giant word: the whole word selected
    StepCount
};

// The step's name in RESULT huge_field_<name>_vs_read.
const char* stepName(int step);
// What it does, for the table printed before the RESULT lines.
const char* stepLabel(int step);

using Timings = std::array<BenchFloor::Timing, StepCount>;

// Runs every step once on the notes field of w, which must show notes whole
// (the last order of the company selected), with a giant word of
// giantLetters letters (at least 2), and adds each step's time to timings. Leaves the field showing notes again. When a step did not do
// what it should, prints what it did instead and returns false.
bool runOnce(MainWindow* w, const QString& notes, int giantLetters, Timings& timings);

} // namespace HugeFieldEdits
