// The edit field edits as Qt's own line edit does, whoever draws its text.
// The same scripts of keys and mouse actions run on Qt's line edit (the
// oracle) and on three edit fields: one that Qt draws whatever the length,
// one that draws every text itself, and one as the application has it
// (drawn by Qt up to 16,384 characters, by itself above). After every step
// the text, caret, selection, clipboard, Undo and Redo, and what a page
// would store must be the same in all four. (The seeded random runs, and
// the scripts on texts of megabytes, are in tests of their own beside this
// one: tst_editfield_likeqt_random, tst_editfield_likeqt_large.)
#include "platform/editfield.h"
#include "store/textfunctions.h"
#include "support/editscript.h"
#include "support/likeqtfields.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <limits>
#include <memory>
#include <vector>

using namespace likeqt;

class TestEditFieldLikeQt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scripts_data();
    void scripts();
    void contextMenuLikeQt_data();
    void contextMenuLikeQt();
    void signalsLikeQt_data();
    void signalsLikeQt();
    void aClickAfterTheDoubleClickTimeLikeQt_data();
    void aClickAfterTheDoubleClickTimeLikeQt();
    void theXSelectionLikeQt_data();
    void theXSelectionLikeQt();
    void switchesAboveTheLimit_data();
    void switchesAboveTheLimit();
    void drawsWhatQtDraws_data();
    void drawsWhatQtDraws();
    void drawsTheFrameAfterAnUndo_data();
    void drawsTheFrameAfterAnUndo();
};


void TestEditFieldLikeQt::scripts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("clean");   // the page's cleaning of typed text
    QTest::addColumn<QStringList>("steps");
    const QString shortText = textOf(plainWords(), 300);
    const QString longText = textOf(plainWords(), 20000);
    const int middle = 150;

    // Delete next to a character the cleaning removes takes one character
    // (it once took everything to the end of the text).
    QString quoted = longText;
    quoted.insert(10, QLatin1Char('"'));
    QTest::newRow("Delete before a quote, cleaned") << quoted << 0 << true << QStringList{"Home", "Del", "Del", "Ctrl+Z"};
    QString tabbed = shortText;
    tabbed.insert(30, QLatin1Char('\t'));
    QTest::newRow("Delete in a text with a tab, cleaned")
        << tabbed << 20 << true << QStringList{"Del", "Right", "Del", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("Delete before an emoji, cleaned")
        << QStringLiteral("ab😀cd") + shortText << 1 << true << QStringList{"Del", "Del", "Ctrl+Z"};

    // Undo and Redo across the length where the drawing changes hands.
    QTest::newRow("select all, type, undo, redo")
        << longText << middle << false << QStringList{"Ctrl+A", "type:q", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Z", "Ctrl+Y"};
    const QString atLimit = textOf(plainWords(), platform::EditField::kLaidOutWholeUpTo);
    QTest::newRow("at exactly 16,384: type, undo twice, redo twice")
        << atLimit << 0 << false
        << QStringList{"End", "type:X", "Backspace", "type:YZ", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Shift+Z"};
    QTest::newRow("a paste that takes the text past 16,384 and back")
        << atLimit.left(16380) << 16380 << false
        << QStringList{"paste:123456789", "Ctrl+Z", "Ctrl+Shift+Z", "Backspace", "Backspace", "Ctrl+Z", "Ctrl+Z"};

    // The clipboard.
    QTest::newRow("copy with nothing selected") << shortText << middle << false << QStringList{"Ctrl+C", "Ctrl+X"};
    QTest::newRow("cut and paste")
        << shortText << middle << false << QStringList{"Shift+Ctrl+Right", "Ctrl+X", "End", "Ctrl+V", "Ctrl+Z", "Ctrl+Z"};
    QTest::newRow("copy and paste over a selection")
        << longText << middle << false << QStringList{"Shift+Ctrl+Left", "Ctrl+C", "Home", "Shift+Right", "Ctrl+V"};

    // Moving and selecting.
    QTest::newRow("characters and words both ways")
        << shortText << middle << false
        << QStringList{"Right", "Right", "Left", "Ctrl+Right", "Ctrl+Right", "Ctrl+Left", "Home", "Left", "End", "Right"};
    QTest::newRow("selections grow and collapse")
        << shortText << middle << false
        << QStringList{"Shift+Right", "Shift+Ctrl+Right", "Shift+Left", "Right", "Shift+Home", "Left", "Shift+End", "Home"};
    QTest::newRow("Delete, Backspace and whole words")
        << shortText << middle << false
        << QStringList{"Del", "Backspace", "Ctrl+Del", "Ctrl+Backspace", "Ctrl+Backspace", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"};
    // Ctrl+K erases to the end on the desktops that bind it (X; nothing
    // offscreen), from the caret or from a selection's start.
    QTest::newRow("Ctrl+K from the caret and from a selection")
        << shortText << middle << false
        << QStringList{"Ctrl+K", "Ctrl+Z", "Shift+Left", "Shift+Left", "Ctrl+K", "Ctrl+Z", "Left", "Shift+Right", "Ctrl+K", "type:x"};
    QTest::newRow("typing, moving, typing, undo each")
        << shortText << middle << false << QStringList{"type:ab", "Left", "type:cd", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"};
    QTest::newRow("inside a long word")
        << QString(3000, QLatin1Char('w')) + QStringLiteral(" end") << 1500 << false
        << QStringList{"Ctrl+Right", "Ctrl+Left", "Ctrl+Left", "Shift+Ctrl+Right", "Ctrl+Del"};

    // The mouse.
    QTest::newRow("click, shift-click, double and triple click")
        << shortText << 0 << false << QStringList{"click:60", "shiftclick:120", "dclick:90", "tclick:40", "type:z"};
    QTest::newRow("a drag from the start of the text")
        << shortText << 40 << false << QStringList{"Home", "drag:3:80", "Ctrl+C", "drag:90:2"};
    QTest::newRow("a drag far into a long text")
        << longText << 12000 << false << QStringList{"drag:150:20", "Backspace", "Ctrl+Z"};
    QTest::newRow("the caret kept in view near the start after scrolling right")
        << shortText << 0 << false << QStringList{"End", "caret:12", "click:100", "Left", "click:30"};
    QTest::newRow("scrolled to the end, then clicks")
        << longText << 19990 << false << QStringList{"End", "click:190", "click:10", "dclick:100"};
    QTest::newRow("the context menu")
        << shortText << middle << false
        << QStringList{"Shift+Ctrl+Right", "menu:Delete", "menu:&Undo", "menu:&Redo", "menu:Select All", "menu:Cu&t",
                       "menu:&Paste"};
    QTest::newRow("the program moves and selects")
        << shortText << middle << false << QStringList{"type:ab", "caret:10", "type:cd", "select:5:3", "type:e", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"};

    // Which edits an Undo takes back together, and where Undo and Redo
    // leave the caret (the rules written in platform/fieldtext.h).
    QTest::newRow("steps: a move ends a step")
        << shortText << middle << false << QStringList{"type:ab", "Left", "Right", "type:c", "caret:20", "type:d"};
    QTest::newRow("steps: a selection removed starts one, what follows joins it")
        << shortText << middle << false << QStringList{"type:x", "Shift+Left", "Shift+Left", "type:yz", "select:3:2", "Ctrl+X", "Del", "Del", "type:k"};
    QTest::newRow("steps: a selection removed starts one, even right after another")
        << shortText << middle << false << QStringList{"select:3:2", "Del", "select:0:2", "Del", "select:6:1", "type:u", "select:2:1", "Backspace"};
    QTest::newRow("steps: Select All is a move")
        << shortText << middle << false << QStringList{"type:a", "Backspace", "Ctrl+A", "Ctrl+Z", "type:c"};
    QTest::newRow("steps: Delete and Backspace after the program selected nothing elsewhere")
        << shortText << middle << false
        << QStringList{"Del", "select:5:0", "Del", "Ctrl+Z", "Backspace", "select:20:0", "Backspace", "Ctrl+Z"};
    QTest::newRow("steps: typing, Backspace and Delete each their own")
        << shortText << middle << false << QStringList{"type:ab", "Backspace", "Backspace", "Del", "type:c", "Del"};
    QTest::newRow("steps: a paste is a step of its own")
        << shortText << middle << false << QStringList{"type:x", "paste:PP", "type:y", "paste:QQ", "paste:RR"};
    QTest::newRow("steps: selecting by program is not a move")
        << shortText << middle << false << QStringList{"type:ab", "select:0:2", "select:5:0", "type:c"};
    QTest::newRow("redo: the caret after the next step's first character")
        << shortText << middle << false
        << QStringList{"type:ab", "Left", "Right", "type:c", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "type:d", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("redo: the next step's selection shown")
        << shortText << middle << false << QStringList{"type:x", "Shift+Left", "type:y", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "type:z"};
    QTest::newRow("redo: a move kept when a new edit drops what was undone")
        << shortText << middle << false
        << QStringList{"type:ab", "Left", "Right", "type:c", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Left", "Left", "Backspace"};
    QTest::newRow("redo: a move kept when a new edit drops what was undone, before a removed selection")
        << shortText << middle << false
        << QStringList{"Shift+Ctrl+Right", "Del", "Left", "type:x", "Ctrl+Z", "End", "Shift+Left", "Del", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("redo: never past the end of the text")
        << shortText << 300 << false << QStringList{"type:ab", "End", "Left", "Right", "type:c", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "type:d"};
    QTest::newRow("redo: never past the end of the text, then Undo and a new edit")
        << shortText << middle << false
        << QStringList{"Backspace", "type:ab", "End", "type:c", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Z", "type:x"};
    QTest::newRow("steps: the program's whole text empties the history")
        << shortText << middle << false
        << QStringList{"type:ab", "settext:new text", "Ctrl+Z", "type:c", "Left", "settext:new text", "Ctrl+Z", "Backspace"};
    QTest::newRow("Ctrl+Delete from a selection's far end")
        << QStringLiteral("oted\",") << 0 << false << QStringList{"select:4:-4", "Ctrl+Del", "select:2:-2", "Ctrl+Backspace", "End", "select:6:-2", "Ctrl+Backspace"};

    QTest::newRow("redo: a move kept when a new edit drops what was undone, then undone and redone")
        << shortText << middle << false
        << QStringList{"type:ab", "Left", "Right", "type:c", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "type:x", "Ctrl+Z",
                       "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Shift+Z", "type:y", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"};

    // Keys beside the table: AltGr types, Shift+Backspace erases; the
    // program's insertion and clearing; an empty clipboard pasted.
    QTest::newRow("AltGr and Shift+Backspace")
        << shortText << middle << false << QStringList{"altgr:€", "altgr:@", "Shift+Backspace", "type:x", "Shift+Backspace", "Ctrl+Z"};
    QTest::newRow("control characters typed are not taken")
        << shortText << middle << false << QStringList{"type:\u0001", "type:a", "type:\u001f", "type:\u007f", "type:b", "Ctrl+Z"};
    QTest::newRow("the program's insertion")
        << shortText << middle << false << QStringList{"insert:XY", "type:z", "select:0:3", "insert:Q", "Ctrl+Z", "Ctrl+Z"};
    QTest::newRow("the program's clearing ends a step")
        << shortText << middle << false << QStringList{"type:ab", "clear", "type:c", "Ctrl+Z", "type:d", "settext:end"};
    QTest::newRow("the program's clearing, then typing")
        << shortText << middle << false << QStringList{"type:ab", "clear", "type:c", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("an empty clipboard pasted over a selection")
        << shortText << middle << false << QStringList{"Shift+Ctrl+Right", "paste:", "type:x", "End", "Shift+Left", "paste:", "Ctrl+Z"};

    // The caret and selection the program sets outside the text.
    const QString hello = QStringLiteral("hello world");
    QTest::newRow("the program's caret past the end, from the end")
        << shortText << 300 << false << QStringList{"caret:305", "Backspace", "type:x", "Ctrl+Z"};
    QTest::newRow("the program's caret past the end, from the middle")
        << shortText << middle << false << QStringList{"caret:305", "Backspace", "type:x", "Ctrl+Z"};
    QTest::newRow("the program's caret before the start")
        << shortText << middle << false << QStringList{"caret:-3", "Backspace", "Del", "type:x", "Ctrl+Z"};
    QTest::newRow("the program's caret far out between typing")
        << hello << 4 << false << QStringList{"type:ab", "caret:40", "type:c", "Ctrl+Z", "caret:-40", "type:d", "Ctrl+Z"};
    QTest::newRow("the program's selection reaching out of the text")
        << hello << 0 << false << QStringList{"select:3:-6", "Del", "select:8:10", "type:x", "Ctrl+Z", "Ctrl+Z"};
    QTest::newRow("the program's selection starting out of the text")
        << hello << 0 << false << QStringList{"select:-3:5", "type:x", "select:14:-6", "type:y", "Ctrl+Z"};

    // The program's calls of the line edit's own functions, which the
    // field's hide.
    QTest::newRow("the program's moves: caret at the very end, by characters, home and end")
        << shortText << middle << false
        << QStringList{"caret:300", "type:x", "call:cursorBackward:1:3", "type:y", "call:cursorBackward:0:2",
                       "call:cursorForward:1:4", "call:home:1", "call:cursorForward:0", "call:home:0",
                       "call:end:1", "call:cursorBackward:1", "call:end:0", "type:z", "Ctrl+Z"};
    QTest::newRow("the program's moves: by words, and steps outside the text")
        << shortText << middle << false
        << QStringList{"call:cursorWordForward:0", "call:cursorWordForward:1", "call:cursorWordBackward:1",
                       "call:cursorWordBackward:1", "type:w", "call:cursorBackward:0:400", "call:cursorForward:1:-2",
                       "call:cursorForward:1:500", "type:v", "Ctrl+Z"};
    QTest::newRow("the program's selecting is no move")
        << shortText << middle << false
        << QStringList{"type:ab", "call:deselect", "type:c", "Shift+Left", "call:deselect", "type:d",
                       "call:selectAll", "call:deselect", "type:e", "Ctrl+Z", "Ctrl+Z"};
    QTest::newRow("the program's selecting is no move, from an empty field")
        << QString() << 0 << false << QStringList{"type:ab", "select:0:2", "call:deselect", "type:c", "Ctrl+Z"};
    QTest::newRow("the program's edits, undo and redo")
        << shortText << middle << false
        << QStringList{"call:undo", "call:redo", "call:del", "call:backspace", "type:q", "call:backspace",
                       "call:cursorForward:1:3", "call:copy", "call:cut", "call:undo", "call:undo", "call:redo",
                       "call:end:0", "call:del", "call:paste", "call:home:0", "call:backspace", "call:selectAll",
                       "call:paste", "call:undo"};

    // Text dragged in from another program and dropped.
    QTest::newRow("drop: a key typed after a drop is undone with it")
        << shortText << middle << false
        << QStringList{"type:ab", "drop:60:DROP", "type:k", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Shift+Z"};
    QTest::newRow("drop: at the caret, one step with the typing before and after it")
        << QStringLiteral("hello") << 5 << false << QStringList{"type:ab", "drop:190:CD", "type:e", "Ctrl+Z"};
    QTest::newRow("drop: a step of its own after typing")
        << shortText << middle << false << QStringList{"type:ab", "drop:60:DROP", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("drop: then Backspace, Delete and a move")
        << shortText << middle << false << QStringList{"drop:60:DROP", "Backspace", "Del", "Left", "drop:30:two", "Ctrl+Z", "Ctrl+Z"};
    QTest::newRow("drop: beside and into a selection, which stays in the text")
        << shortText << 0 << false << QStringList{"select:2:5", "drop:150:DROP", "Ctrl+Z", "select:0:5", "drop:10:in", "Ctrl+Z"};
    QTest::newRow("drop: a drag taken away, an empty text dropped")
        << shortText << middle << false << QStringList{"type:a", "dragover:40:DRAG", "type:b", "drop:100:", "type:c", "Ctrl+Z"};
    QTest::newRow("drop: into an empty field, twice")
        << QString() << 0 << false << QStringList{"drop:50:first", "drop:5:second", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("drop: on a read-only field")
        << shortText << middle << false << QStringList{"readonly:1", "drop:60:DROP", "dragover:80:X", "readonly:0", "drop:70:Y"};
    QTest::newRow("drop: on a field made read-only while the drag is over it")
        << shortText << middle << false << QStringList{"dropwhilereadonly:60:DROP", "readonly:0", "type:x"};
    QTest::newRow("drop: far into a long text")
        << longText << 12000 << false << QStringList{"drop:100:DROP", "Backspace", "Ctrl+Z", "drop:20:x"};

    // Input methods: committed text is typing; composing shows text that
    // is not yet the field's.
    QTest::newRow("input method: commits join the typing around them")
        << shortText << middle << false << QStringList{"type:ab", "commit:XY", "type:cd", "commit:Z", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("input method: composing, then committing")
        << shortText << middle << false << QStringList{"type:a", "preedit:ni", "preedit:nih", "commit:你", "type:b", "Ctrl+Z"};
    QTest::newRow("input method: composing ends without a commit")
        << shortText << middle << false << QStringList{"preedit:abc", "preedit:", "type:x", "Ctrl+Z"};
    QTest::newRow("input method: a commit in place of characters before the caret")
        << hello << 5 << false
        << QStringList{"type:a", "imreplace:-6:2:HE", "type:b", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Shift+Z"};
    QTest::newRow("input method: characters taken, nothing committed")
        << hello << 5 << false << QStringList{"imreplace:-2:2:", "type:b", "Ctrl+Z"};
    QTest::newRow("input method: a replacement reaching before the start")
        << hello << 2 << false << QStringList{"imreplace:-5:3:Q", "type:r", "Ctrl+Z"};
    QTest::newRow("input method: a commit over a selection")
        << hello << 0 << false << QStringList{"select:0:5", "commit:HI", "type:x", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("input method: composing over a selection")
        << hello << 0 << false << QStringList{"select:0:5", "preedit:pre", "commit:P", "Ctrl+Z"};
    QTest::newRow("input method: a replacement while text is selected")
        << hello << 0 << false << QStringList{"select:0:5", "imreplace:1:2:HI", "Ctrl+Z", "Ctrl+Z"};
    QTest::newRow("input method: after a move and around a paste")
        << shortText << middle << false << QStringList{"type:a", "Left", "commit:X", "paste:P", "commit:Y", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"};
    QTest::newRow("input method: far into a long text")
        << longText << 12000 << false << QStringList{"commit:X", "preedit:ab", "commit:YZ", "Backspace", "Left", "commit:W", "Ctrl+Z", "Ctrl+Z"};

    // A middle click pastes the X selection where it points, on desktops
    // that have one (the rows named "middle click:" run only there).
    QTest::newRow("a middle click, with or without an X selection")
        << shortText << 0 << false << QStringList{"select:0:5", "mclick:150:MID", "type:x", "Ctrl+Z"};
    QTest::newRow("middle click: the X selection pasted, then a key")
        << shortText << middle << false << QStringList{"type:ab", "mclick:60:SEL", "type:k", "Ctrl+Z", "Ctrl+Z"};
    QTest::newRow("middle click: twice, each a step of its own")
        << shortText << middle << false << QStringList{"mclick:60:SEL", "mclick:30", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("middle click: what a drag selected")
        << shortText << 0 << false << QStringList{"drag:3:80", "mclick:150", "Ctrl+Z"};
    QTest::newRow("middle click: with a selection elsewhere")
        << shortText << 0 << false << QStringList{"select:0:5", "mclick:150:MID", "Ctrl+Z"};
    QTest::newRow("middle click: an empty X selection")
        << shortText << 0 << false << QStringList{"select:0:5", "mclick:150:", "type:x"};
    QTest::newRow("middle click: read-only")
        << shortText << middle << false << QStringList{"readonly:1", "mclick:60:MID", "readonly:0", "type:x"};

    // A read-only field: edits change nothing; copying, moving and
    // selecting work.
    QTest::newRow("read-only: edits change nothing, copy and moves work")
        << shortText << middle << false
        << QStringList{"readonly:1", "Ctrl+Z", "Ctrl+X", "paste:P", "Del", "Backspace", "type:q", "Ctrl+Del",
                       "Ctrl+Backspace", "Ctrl+K", "Shift+Right", "Ctrl+C", "Ctrl+X", "Del", "Shift+Ctrl+Left",
                       "Backspace", "Ctrl+V", "type:w", "Home", "End", "Ctrl+Left", "click:50", "dclick:100",
                       "Ctrl+C", "drag:10:90", "Ctrl+A", "Ctrl+Shift+Z", "readonly:0", "type:z"};
    QTest::newRow("read-only: its context menu")
        << shortText << middle << false << QStringList{"readonly:1", "Shift+Ctrl+Right", "menu:&Copy", "menu:Select All", "Ctrl+C"};
    QTest::newRow("read-only: the history kept for when it is editable again")
        << shortText << middle << false << QStringList{"type:ab", "Backspace", "readonly:1", "Ctrl+Z", "Ctrl+Shift+Z", "readonly:0", "Ctrl+Z"};

    // The context menu's items, each doing what Qt's does.
    QTest::newRow("the context menu: copy, paste over a selection, select all, cut all")
        << shortText << middle << false
        << QStringList{"Shift+Ctrl+Right", "menu:&Copy", "End", "Shift+Left", "menu:&Paste", "menu:Select All", "menu:Cu&t",
                       "menu:&Undo", "menu:&Paste", "menu:Delete"};

    // A control character loaded from a file is laid out as a space: a
    // word ends at it.
    QTest::newRow("words around a control character")
        << QStringLiteral("a\u0001b c") << 5 << false
        << QStringList{"Ctrl+Left", "Ctrl+Left", "Ctrl+Left", "Ctrl+Right", "Ctrl+Right", "dclick:5", "Shift+Ctrl+Right", "Ctrl+Del"};
    QTest::newRow("control characters, tab and separators")
        << QStringLiteral("x\u0002\u0003y\tz\u2028w \u001fend") << 0 << false
        << QStringList{"Ctrl+Right", "Ctrl+Right", "Ctrl+Right", "Ctrl+Right", "Right", "Del", "Ctrl+Backspace", "End", "Ctrl+Left"};

    // Characters beyond ASCII, beyond the basic plane, and right to left.
    const QString mixed = QStringLiteral("Grüße 😀 a𝄞b e\u0301t שלום עולם مرحبا 中文 end");
    QTest::newRow("Delete before a surrogate pair and a letter with a mark")
        << QStringLiteral("ab😀ce\u0301f") << 2 << false << QStringList{"Del", "Right", "Del", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("surrogates and combining marks")
        << mixed << 0 << false << QStringList{"Right", "Right", "Right", "Right", "Right", "Right", "Right", "Del", "Backspace", "Shift+Right", "Ctrl+X", "Ctrl+Z"};
    QTest::newRow("right to left letters")
        << mixed << 30 << false << QStringList{"Ctrl+Right", "Shift+Ctrl+Left", "Backspace", "click:50", "dclick:120", "Ctrl+Z"};
    QTest::newRow("a right-to-left text")
        << QStringLiteral("שלום עולם abc מה שלומך") << 5 << false
        << QStringList{"Right", "Left", "Ctrl+Right", "Shift+End", "click:100", "drag:150:40", "Del", "Ctrl+Z"};
}

void TestEditFieldLikeQt::scripts()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, clean);
    QFETCH(QStringList, steps);
    // A middle click pastes only where there is an X selection; without
    // one, "a middle click, with or without an X selection" holds the field
    // to Qt's line edit.
    if (QString::fromUtf8(QTest::currentDataTag()).startsWith(QLatin1String("middle click:"))
        && !QApplication::clipboard()->supportsSelection())
        QSKIP("this desktop has no X selection");
    likeqt::runScript(text, caret, clean, steps);
}

namespace {

// A menu's items as shown: caption with its shortcut, and whether it is on.
QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* a : menu.actions())
        items << (a->isSeparator() ? QStringLiteral("----")
                                   : a->text() + (a->isEnabled() ? QStringLiteral("  (on)") : QStringLiteral("  (off)")));
    return items;
}

} // namespace

// The field's context menu shows the items of Qt's line edit's own menu,
// each on or off as there, with the same shortcuts in the captions: in every
// state of text, selection, history, read-only and clipboard.
void TestEditFieldLikeQt::contextMenuLikeQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("steps");
    // What the clipboard holds when the menu opens: "text", "nothing",
    // "an empty text" or "no text" (formatted text only).
    QTest::addColumn<QString>("clipboard");
    const QString hello = QStringLiteral("hello world");
    const QStringList none;
    QTest::newRow("empty, nothing on the clipboard") << QString() << 0 << none << "nothing";
    QTest::newRow("empty, text on the clipboard") << QString() << 0 << none << "text";
    QTest::newRow("text without a selection") << hello << 3 << none << "text";
    QTest::newRow("text without a selection, nothing on the clipboard") << hello << 3 << none << "nothing";
    QTest::newRow("an empty text on the clipboard") << hello << 3 << none << "an empty text";
    QTest::newRow("no text on the clipboard") << hello << 3 << none << "no text";
    QTest::newRow("a selection") << hello << 0 << QStringList{"select:0:5"} << "text";
    QTest::newRow("a selection, nothing on the clipboard") << hello << 0 << QStringList{"select:6:-3"} << "nothing";
    QTest::newRow("all selected") << hello << 0 << QStringList{"Ctrl+A"} << "text";
    QTest::newRow("all selected by hand, nothing on the clipboard")
        << hello << 0 << QStringList{"Home", "Shift+End"} << "nothing";
    QTest::newRow("Undo available") << hello << 3 << QStringList{"type:x"} << "text";
    QTest::newRow("Redo available, the selection back") << hello << 0 << QStringList{"select:0:5", "type:x", "Ctrl+Z"} << "text";
    QTest::newRow("Undo and Redo available") << hello << 3 << QStringList{"type:a", "Left", "type:b", "Ctrl+Z"} << "nothing";
    QTest::newRow("undone and redone") << hello << 3 << QStringList{"type:a", "Ctrl+Z", "Ctrl+Shift+Z"} << "text";
    QTest::newRow("the whole text cut") << hello << 3 << QStringList{"Ctrl+A", "Ctrl+X"} << "text";
    QTest::newRow("read-only without a selection") << hello << 3 << QStringList{"readonly:1"} << "text";
    QTest::newRow("read-only with a selection") << hello << 3 << QStringList{"readonly:1", "select:0:5"} << "text";
    QTest::newRow("read-only, all selected, with a history")
        << hello << 3 << QStringList{"type:a", "readonly:1", "Ctrl+A"} << "text";
    QTest::newRow("read-only and empty") << QString() << 0 << QStringList{"readonly:1"} << "nothing";
    QTest::newRow("editable again, its history back")
        << hello << 3 << QStringList{"type:a", "Backspace", "Ctrl+Z", "readonly:1", "readonly:0"} << "text";
    QTest::newRow("a long text, a selection, Undo available")
        << textOf(plainWords(), 20000) << 100 << QStringList{"type:x", "Shift+Left", "Shift+Left"} << "nothing";
}

void TestEditFieldLikeQt::contextMenuLikeQt()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QStringList, steps);
    QFETCH(QString, clipboard);
    Fields fields(text, caret, false);
    // The steps only bring every field to the state; what they leave is
    // compared by the scripts (Qt's read-only line edit says it has no Undo).
    QString held = QStringLiteral("«clipboard»");
    for (const QString& step : steps) {
        fields.runOnAll(step, held);
        if (QTest::currentTestFailed())
            return;
    }
    QClipboard* board = QApplication::clipboard();
    if (clipboard == QLatin1String("text")) {
        board->setText(QStringLiteral("clip"));
    } else if (clipboard == QLatin1String("nothing")) {
        board->clear();
    } else if (clipboard == QLatin1String("an empty text")) {
        board->setText(QString());
    } else {
        auto* formatted = new QMimeData;
        formatted->setHtml(QStringLiteral("<b>bold</b>"));
        board->setMimeData(formatted);
    }
    const std::unique_ptr<QMenu> qtMenu(fields.qt.createStandardContextMenu());
    const QStringList expected = itemsOf(*qtMenu);
    for (platform::EditField* f : {&fields.laidOut, &fields.drawnHere, &fields.asShipped}) {
        const QPoint at(5, f->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, f->mapToGlobal(at));
        QApplication::sendEvent(f, &event);
        QMenu* menu = nullptr;
        for (QMenu* m : f->findChildren<QMenu*>())
            if (m->isVisible())
                menu = m;
        QVERIFY2(menu, "no context menu");
        const QStringList shown = itemsOf(*menu);
        menu->close();
        QCOMPARE(shown, expected);
    }
}

namespace {

// What a field tells its listeners during one step, each signal in the order
// told (the order between different signals is not compared: Qt's line edit
// tells of the caret before the text after an Undo, and after it otherwise).
struct Told {
    QStringList edited;
    QStringList changed;
    QStringList cursor;   // each move, "from>to"
    int selection = 0;
    // Where the caret was before the step and where it went ("" when it
    // did not move): the moves in between may differ (Qt's double-click
    // goes by the word's start on its way to its end).
    QString caretMove() const
    {
        return cursor.isEmpty() ? QString()
                                : cursor.first().section(QLatin1Char('>'), 0, 0) + QLatin1Char('>')
                                      + cursor.last().section(QLatin1Char('>'), 1, 1);
    }
    void listenTo(QLineEdit* e)
    {
        QObject::connect(e, &QLineEdit::textEdited, e, [this](const QString& t) { edited << t; });
        QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString& t) { changed << t; });
        QObject::connect(e, &QLineEdit::cursorPositionChanged, e,
                         [this](int from, int to) { cursor << QStringLiteral("%1>%2").arg(from).arg(to); });
        QObject::connect(e, &QLineEdit::selectionChanged, e, [this] { ++selection; });
    }
    void clear()
    {
        edited.clear();
        changed.clear();
        cursor.clear();
        selection = 0;
    }
    QString describe() const
    {
        return QStringLiteral("textEdited %1 times, textChanged %2, cursorPositionChanged (%3), selectionChanged %4 times")
            .arg(edited.size()).arg(changed.size()).arg(cursor.join(QStringLiteral(", "))).arg(selection);
    }
};

} // namespace

// The field tells its listeners what Qt's line edit tells of the same step:
// textEdited for the user's edits (and the program's insertion) with the
// same text, textChanged, and where the caret moved from and to. It tells of
// a change of the selection exactly when the selection changed (Qt's line
// edit tells of none when an Undo puts a selection back, and of one when
// clear() empties a text without a selection).
void TestEditFieldLikeQt::signalsLikeQt_data()
{
    QTest::addColumn<QStringList>("steps");
    // The field that draws its text itself is compared too (otherwise the
    // two whose text Qt's line edit draws).
    QTest::addColumn<bool>("drawnHere");
    const QStringList typing = {"type:ab", "Backspace", "Del", "Left", "Shift+Right", "Shift+Ctrl+Right", "Right", "Home", "End", "Shift+Home", "Del"};
    QTest::newRow("typing, erasing and moving") << typing << false;
    QTest::newRow("undo, redo, cut and paste")
        << QStringList{"type:ab", "Ctrl+Z", "Ctrl+Shift+Z", "paste:P", "Shift+Left", "Ctrl+X", "Ctrl+Z", "Ctrl+Z"} << false;
    QTest::newRow("the program's calls")
        << QStringList{"caret:3", "select:2:4", "select:1:5", "select:1:4", "caret:3", "settext:new text", "clear", "settext:again", "insert:XY"}
        << false;
    QTest::newRow("Undo and Redo with nothing to take back, edits at the ends of the text")
        << QStringList{"Ctrl+Z", "Ctrl+Shift+Z", "call:undo", "call:redo", "End", "Del", "call:del", "Home",
                       "Backspace", "call:backspace", "type:a", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Shift+Z"}
        << false;
    QTest::newRow("the program's moves and selections")
        << QStringList{"call:cursorForward:0:2", "call:cursorBackward:1:3", "call:deselect", "call:home:1",
                       "call:end:0", "call:selectAll", "call:cursorWordBackward:0", "call:cursorWordForward:1"}
        << false;
    QTest::newRow("the mouse") << QStringList{"click:40", "dclick:100", "drag:10:90", "shiftclick:150", "click:150"} << false;
    QTest::newRow("drops and input methods")
        << QStringList{"drop:60:DROP", "commit:X", "preedit:ab", "commit:Y", "dragover:30:Z", "select:0:3", "commit:W",
                       "imreplace:-2:2:", "imreplace:0:1:", "End", "Shift+Left", "imreplace:0:1:"} << false;
    QTest::newRow("typing, erasing and moving, drawn by the field") << typing << true;
}

void TestEditFieldLikeQt::signalsLikeQt()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, drawnHere);
    Fields fields(textOf(plainWords(), 300), 150, false);
    Told told[4];
    const std::vector<QLineEdit*> all = fields.all();
    for (std::size_t k = 0; k < all.size(); ++k)
        told[k].listenTo(all[k]);
    QString clipboard = QStringLiteral("«clipboard»");
    const auto selectionOf = [](const QLineEdit* e) {
        return e->hasSelectedText() ? QStringLiteral("%1:%2").arg(e->selectionStart()).arg(e->selectedText()) : QString();
    };
    for (const QString& step : steps) {
        std::vector<QString> selectedBefore;
        for (std::size_t k = 0; k < all.size(); ++k) {
            told[k].clear();
            selectedBefore.push_back(selectionOf(all[k]));
        }
        fields.step(step, clipboard);
        if (QTest::currentTestFailed())
            return;
        for (std::size_t k = 1; k < all.size(); ++k) {
            if (all[k] == &fields.drawnHere && !drawnHere)
                continue;
            const bool same = told[k].edited == told[0].edited && told[k].changed == told[0].changed
                              && told[k].caretMove() == told[0].caretMove()
                              && (told[k].selection > 0) == (selectionOf(all[k]) != selectedBefore[k]);
            QVERIFY2(same, qPrintable(QStringLiteral("after \"%1\", field %2 told %3\n where Qt's line edit told %4")
                                          .arg(step).arg(k).arg(told[k].describe(), told[0].describe())));
        }
    }
}

// A click near a double-click once the double-click time has passed is a
// single click, not a triple one. Each field on its own, in the active
// window, so that waiting lets no other window take the focus (and with it
// the selection).
// The double-click time runs out as the event loop sees it: a click that
// comes after that time while the program was busy (the loop saw no time
// pass) is still a triple click, in Qt's line edit and in the field.
void TestEditFieldLikeQt::aClickAfterTheDoubleClickTimeLikeQt_data()
{
    QTest::addColumn<bool>("busy");
    QTest::newRow("the event loop ran meanwhile") << false;
    QTest::newRow("the program was busy meanwhile") << true;
}

void TestEditFieldLikeQt::aClickAfterTheDoubleClickTimeLikeQt()
{
    QFETCH(bool, busy);
    const QString text = textOf(plainWords(), 300);
    const auto clickedLate = [&text, busy](QLineEdit* e) {
        e->resize(200, 24);
        e->setText(text);
        e->setCursorPosition(0);
        e->show();
        e->activateWindow();
        if (!QTest::qWaitForWindowActive(e))
            return editscript::State{};
        for (const char* step : {"dclick:100", "click:102"})
            editscript::run(e, QString::fromLatin1(step));
        if (busy)
            QThread::msleep(QApplication::doubleClickInterval() + 100);
        else
            QTest::qWait(QApplication::doubleClickInterval() + 100);
        editscript::run(e, QStringLiteral("click:98"));
        editscript::run(e, QStringLiteral("type:z"));
        const editscript::State s = editscript::stateOf(e, QString());
        e->hide();
        return s;
    };
    QLineEdit qt;
    const editscript::State expected = clickedLate(&qt);
    QVERIFY(!expected.text.isEmpty());
    platform::EditField laidOut;
    platform::EditField drawnHere;
    laidOut.setDrawnHereAbove(std::numeric_limits<int>::max());
    drawnHere.setDrawnHereAbove(-1);
    QCOMPARE(clickedLate(&laidOut), expected);
    QCOMPARE(clickedLate(&drawnHere), expected);
}

// Where the desktop has an X selection, the field puts there what the user
// selects, as Qt's line edit does, by keys, mouse or menu (and not what the
// program selects).
void TestEditFieldLikeQt::theXSelectionLikeQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("steps");
    const QString shortText = textOf(plainWords(), 300);
    QTest::newRow("selected by the mouse")
        << shortText << 0 << QStringList{"drag:3:80", "click:20", "dclick:100", "shiftclick:150", "tclick:40", "mclick:60"};
    QTest::newRow("selected by keys")
        << shortText << 150 << QStringList{"Shift+Right", "Shift+Ctrl+Right", "Right", "Shift+Home", "Ctrl+A", "mclick:60"};
    QTest::newRow("selected by the program") << shortText << 150 << QStringList{"select:2:5", "caret:3", "mclick:60"};
    QTest::newRow("selected by the menu") << shortText << 150 << QStringList{"menu:Select All", "Del", "mclick:60"};
    QTest::newRow("a selection removed")
        << shortText << 150 << QStringList{"Shift+Ctrl+Right", "Ctrl+X", "mclick:60", "Ctrl+Z"};
}

void TestEditFieldLikeQt::theXSelectionLikeQt()
{
    if (!QApplication::clipboard()->supportsSelection())
        QSKIP("this desktop has no X selection");
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QStringList, steps);
    Fields fields(text, caret, false);
    fields.withXSelection = true;
    QString clipboard = QStringLiteral("«clipboard»");
    for (const QString& step : steps) {
        fields.step(step, clipboard);
        if (QTest::currentTestFailed())
            return;
    }
}

// The field draws a text itself from 16,385 characters on; 16,384 Qt draws.
void TestEditFieldLikeQt::switchesAboveTheLimit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("drawnHere");
    QTest::newRow("16,383") << platform::EditField::kLaidOutWholeUpTo - 1 << false;
    QTest::newRow("16,384") << platform::EditField::kLaidOutWholeUpTo << false;
    QTest::newRow("16,385") << platform::EditField::kLaidOutWholeUpTo + 1 << true;
}

void TestEditFieldLikeQt::switchesAboveTheLimit()
{
    QFETCH(int, length);
    QFETCH(bool, drawnHere);
    platform::EditField field;
    field.setText(QString(length, QLatin1Char('a')));
    QCOMPARE(field.drawsLongText(), drawnHere);
    // Qt's line edit lays out none of a text the field draws.
    QCOMPARE(field.displayText().isEmpty(), drawnHere);
    field.end(false);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.drawsLongText(), length - 1 > platform::EditField::kLaidOutWholeUpTo);
    QTest::keyClicks(&field, QStringLiteral("bc"));
    QCOMPARE(field.drawsLongText(), length + 1 > platform::EditField::kLaidOutWholeUpTo);
}


// What the field draws of a text it draws itself is what Qt's line edit
// draws of it. Where the field lays out the whole text, the same pixels: at
// the start, scrolled, selected, aligned, right to left. Far into a long
// text it lays out only the characters around the caret, which Qt's line
// edit places at fractions of a pixel that only the whole line gives: there
// the same characters, each within a pixel of where Qt draws it.
void TestEditFieldLikeQt::drawsWhatQtDraws_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selection");   // characters selected back from the caret
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("exact");
    const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
    const QString text = textOf(plainWords(), 400);
    QTest::newRow("the start") << text << 0 << 0 << left << true;
    QTest::newRow("scrolled to the end") << text << int(text.size()) << 0 << left << true;
    QTest::newRow("a selection in view") << text << 20 << 12 << left << true;
    QTest::newRow("short, right aligned") << QStringLiteral("12.50") << 5 << 0 << int(Qt::AlignRight | Qt::AlignVCenter) << true;
    QTest::newRow("short, centred") << QStringLiteral("Notes") << 0 << 2 << int(Qt::AlignHCenter | Qt::AlignVCenter) << true;
    QTest::newRow("control characters and a tab") << QStringLiteral("a\tb\u0001c\u2028d end") << 0 << 0 << left << true;
    QTest::newRow("right to left") << QStringLiteral("שלום עולם abc") << 3 << 2 << left << true;
    QTest::newRow("far into a long text") << textOf(plainWords(), 30000) << 25000 << 5 << left << false;
    QTest::newRow("far into a long text, at its end")
        << textOf(plainWords(), 30000) << 30000 << 0 << left << false;
    // Hebrew above 16,384 characters (it was left blank but for the caret).
    const QString hebrew = QString(QStringLiteral("שלום עולם ")).repeated(1700);
    QTest::newRow("17,000 characters right to left, at the end") << hebrew << int(hebrew.size()) << 0 << left << false;
    QTest::newRow("17,000 characters right to left, in the middle") << hebrew << 8502 << 4 << left << false;
}

void TestEditFieldLikeQt::drawsWhatQtDraws()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, selection);
    QFETCH(int, alignment);
    QFETCH(bool, exact);
    platform::EditField laidOut;
    platform::EditField drawnHere;
    laidOut.setDrawnHereAbove(std::numeric_limits<int>::max());
    drawnHere.setDrawnHereAbove(-1);
    QImage images[2];
    int k = 0;
    for (platform::EditField* f : {&laidOut, &drawnHere}) {
        f->resize(200, 24);
        f->setAlignment(Qt::Alignment(alignment));
        f->setText(text);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->setCursorPosition(caret);
        f->repaint();
        if (selection > 0)
            f->setSelection(caret, -selection);
        // Without the focus: no caret, which Qt's line edit draws only in
        // the blink's on phase.
        f->clearFocus();
        images[k++] = f->grab().toImage();
    }
    QVERIFY(drawnHere.drawsLongText());
    QVERIFY(!laidOut.drawsLongText());
    // Something is drawn: the text's pixels differ from an empty field's.
    platform::EditField empty;
    empty.resize(200, 24);
    empty.show();
    QVERIFY(worstBlurredDifference(images[1], empty.grab().toImage(), 0) > 100);
    if (exact) {
        for (int y = 0; y < images[0].height(); ++y)
            for (int x = 0; x < images[0].width(); ++x)
                if (images[0].pixel(x, y) != images[1].pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3, Qt's line edit %4 (format %5)")
                                         .arg(x).arg(y).arg(images[1].pixel(x, y), 8, 16).arg(images[0].pixel(x, y), 8, 16).arg(int(images[0].format()))));
        return;
    }
    int best = 255;
    for (int dx = -1; dx <= 1; ++dx)
        best = std::min(best, worstBlurredDifference(images[0], images[1], dx));
    QVERIFY2(best <= 64, qPrintable(QStringLiteral("differs by %1 in grey").arg(best)));
    // Another character near the caret is far off: the comparison sees it.
    QString changed = text;
    changed[caret - 2] = changed.at(caret - 2) == QLatin1Char('#') ? QLatin1Char('w') : QLatin1Char('#');
    drawnHere.setText(changed);
    drawnHere.setCursorPosition(caret);
    drawnHere.repaint();
    if (selection > 0)
        drawnHere.setSelection(caret, -selection);
    const QImage moved = drawnHere.grab().toImage();
    int shifted = 255;
    for (int dx = -1; dx <= 1; ++dx)
        shifted = std::min(shifted, worstBlurredDifference(images[0], moved, dx));
    QVERIFY2(shifted > 64, qPrintable(QStringLiteral("another text differs by only %1").arg(shifted)));
}

// The first frame after an Undo in a long text is the one Qt's line edit
// draws after the same keys: the end of the text at the right edge with the
// caret there (it once showed an empty box, the view left standing past the
// end of the shortened text, until the caret's next blink).
void TestEditFieldLikeQt::drawsTheFrameAfterAnUndo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("steps");
    const QString text = textOf(plainWords(), 20000);
    const QString hebrew = QString(QStringLiteral("שלום עולם ")).repeated(2000);
    QTest::newRow("70 characters typed at the end, undone")
        << text << QStringList{"End", "type:" + QString(70, QLatin1Char('k')), "Ctrl+Z"};
    QTest::newRow("3,000 characters pasted at the end, undone")
        << text << QStringList{"End", "paste:" + textOf(plainWords(), 3000), "Ctrl+Z"};
    QTest::newRow("a word deleted at the end, undone, redone")
        << text << QStringList{"End", "Ctrl+Backspace", "Ctrl+Backspace", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("typed in the middle, undone")
        << text << QStringList{"caret:10000", "type:" + QString(90, QLatin1Char('m')), "Ctrl+Z"};
    QTest::newRow("right to left, typed at the end, undone")
        << hebrew << QStringList{"caret:20000", "type:" + QString(70, QChar(0x05D0)), "Ctrl+Z"};
    QTest::newRow("right to left, deleted at the start")
        << hebrew << QStringList{"caret:0", "Del", "Del", "Del"};
}

void TestEditFieldLikeQt::drawsTheFrameAfterAnUndo()
{
    QFETCH(QString, text);
    QFETCH(QStringList, steps);
    QLineEdit qt;
    platform::EditField field;
    field.setDrawnHereAbove(-1);
    qt.setMaxLength(std::numeric_limits<int>::max());
    QImage images[2];
    int k = 0;
    for (QLineEdit* e : {&qt, static_cast<QLineEdit*>(&field)}) {
        e->resize(200, 24);
        e == &qt ? e->setText(text) : field.setText(text);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        for (const QString& step : steps)
            editscript::run(e, step);
        // No paint between the last key and the picture: it is the first
        // frame drawn after it, without the caret (a blink's phase).
        e->clearFocus();
        images[k++] = e->grab().toImage();
    }
    QCOMPARE(field.text(), qt.text());
    QCOMPARE(field.cursorPosition(), qt.cursorPosition());
    platform::EditField empty;
    empty.resize(200, 24);
    empty.show();
    QVERIFY2(worstBlurredDifference(images[1], empty.grab().toImage(), 0) > 100, "the field draws no text");
    int best = 255;
    for (int dx = -1; dx <= 1; ++dx)
        best = std::min(best, worstBlurredDifference(images[0], images[1], dx));
    QVERIFY2(best <= 64, qPrintable(QStringLiteral("differs from Qt's frame by %1 in grey").arg(best)));
}

QTEST_MAIN(TestEditFieldLikeQt)
#include "tst_editfield_likeqt.moc"
