// Every key the running desktop binds, and the editing keys with every
// combination of Shift, Ctrl, Alt and Meta, each pressed once from each of a
// set of starting states on Qt's own line edit (the oracle) and on the edit
// field, followed by Undo and Redo. After each of the three steps the text,
// caret, selection, clipboard, X selection and the availability of Undo and
// Redo must be the same in both. A row is a state and a key; the test fails
// once, with the count of differing rows and every one of them (the keys
// that differ alike from one state shown together), so that one run shows
// all of them on the desktop it runs on.
#include "platform/editfield.h"
#include "support/editscript.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMetaEnum>
#include <QScopeGuard>
#include <QTest>

#include <limits>
#include <utility>
#include <vector>

class TestEditFieldSweep : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyKeyFromEveryState();
};

namespace {

// The clipboard and the X selection hold these before each widget's keys.
const QString kClipboard = QStringLiteral("«clipboard»");
const QString kXSelection = QStringLiteral("«X selection»");

// A starting state, made alike on both widgets by the program and the
// keyboard: the text set, the caret put at `anchor` and moved to `caret`
// (a selection when they differ), `typed` typed there key by key, then
// `keys` pressed, and the widget made read-only or not.
struct Start {
    const char* name;
    QString text;
    qsizetype anchor = 0;
    qsizetype caret = anchor;
    QString typed = {};
    QList<QKeySequence> keys = {};
    bool readOnly = false;
};

const QString kPlain = QStringLiteral("Invoice 42: Müller pays 3.50 for two pens, done");
const QString kPunctuation = QStringLiteral("Wait ... what?! -- yes, (really) done");
const QString kHebrew = QStringLiteral("שלום עולם, מה שלומך היום? טוב מאוד");
const QString kMixed = QStringLiteral("Order 42 for שלום עולם and Müller");
const QString kSurrogates = QStringLiteral("Grüße 😀 a𝄞b e\u0301t done");

const std::vector<Start>& starts()
{
    const qsizetype hebrewAt = kMixed.indexOf(QStringLiteral("ש"));
    const qsizetype dots = kPunctuation.indexOf(QStringLiteral("..."));
    const qsizetype dashes = kPunctuation.indexOf(QStringLiteral("--"));
    const qsizetype emoji = kSurrogates.indexOf(QStringLiteral("😀"));
    const QKeySequence shiftRight(QKeyCombination(Qt::ShiftModifier, Qt::Key_Right));
    const QKeySequence shiftLeft(QKeyCombination(Qt::ShiftModifier, Qt::Key_Left));
    const QKeySequence undo(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    static const std::vector<Start> list = {
        {.name = "caret in the middle", .text = kPlain, .anchor = 20},
        {.name = "caret at 0", .text = kPlain, .anchor = 0},
        {.name = "caret at the end", .text = kPlain, .anchor = kPlain.size()},
        {.name = "selection made forward", .text = kPlain, .anchor = 8, .caret = 20},
        {.name = "selection made backward", .text = kPlain, .anchor = 20, .caret = 8},
        {.name = "selection made forward by Shift+Right", .text = kPlain, .anchor = 8,
         .keys = {shiftRight, shiftRight, shiftRight}},
        {.name = "whole text selected", .text = kPlain, .anchor = 0, .caret = kPlain.size()},
        {.name = "empty", .text = QString()},
        {.name = "typed in the middle (Undo acts)", .text = kPlain, .anchor = 20, .typed = QStringLiteral("new ")},
        {.name = "typed then undone (Redo acts)", .text = kPlain, .anchor = 20, .typed = QStringLiteral("new "),
         .keys = {undo}},
        {.name = "typed, then a selection made backward by Shift+Left", .text = kPlain, .anchor = 20,
         .typed = QStringLiteral("new "), .keys = {shiftLeft, shiftLeft, shiftLeft}},
        {.name = "read-only, caret in the middle, typed before", .text = kPlain, .anchor = 20,
         .typed = QStringLiteral("new "), .readOnly = true},
        {.name = "read-only, selection made forward", .text = kPlain, .anchor = 8, .caret = 20, .readOnly = true},
        {.name = "right to left, caret in the middle", .text = kHebrew, .anchor = 12},
        {.name = "right to left, selection made forward", .text = kHebrew, .anchor = 5, .caret = 14},
        {.name = "right to left, selection made backward", .text = kHebrew, .anchor = 14, .caret = 5},
        {.name = "mixed, caret where right to left starts", .text = kMixed, .anchor = hebrewAt},
        {.name = "mixed, selection made forward into right to left", .text = kMixed, .anchor = 6, .caret = 18},
        {.name = "mixed, selection made backward into right to left", .text = kMixed, .anchor = 18, .caret = 6},
        {.name = "punctuation word, caret before it", .text = kPunctuation, .anchor = dots},
        {.name = "punctuation word, caret inside it", .text = kPunctuation, .anchor = dashes + 1},
        {.name = "punctuation word, caret after it", .text = kPunctuation, .anchor = dots + 3},
        {.name = "surrogates and combining marks, caret before an emoji", .text = kSurrogates, .anchor = emoji},
        {.name = "surrogates and combining marks, caret after an emoji", .text = kSurrogates, .anchor = emoji + 2},
    };
    return list;
}

// The keys swept: every binding of every standard key on the running
// desktop, and the editing keys with every combination of the four
// modifiers; each key combination once, in that order.
QList<QKeySequence> sweptKeys()
{
    QList<QKeySequence> keys;
    const auto add = [&keys](const QKeySequence& key) {
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
    };
    const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int k = 0; k < standard.keyCount(); ++k) {
        const auto key = QKeySequence::StandardKey(standard.value(k));
        if (key == QKeySequence::UnknownKey)
            continue;
        for (const QKeySequence& binding : QKeySequence::keyBindings(key))
            add(binding);
    }
    const Qt::Key editing[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,
                               Qt::Key_Down,      Qt::Key_Home,   Qt::Key_End,   Qt::Key_Insert};
    const Qt::KeyboardModifier modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier};
    for (const Qt::Key key : editing) {
        for (int combination = 0; combination < 16; ++combination) {
            Qt::KeyboardModifiers held;
            for (int m = 0; m < 4; ++m)
                if (combination & (1 << m))
                    held |= modifiers[m];
            add(QKeySequence(QKeyCombination(held, key)));
        }
    }
    return keys;
}

// What the clipboard and the X selection hold, as the widgets see them. On
// X each read of either is a round trip to the server, and a row would read
// them some twenty times: so they are read again only after QClipboard says
// it changed (it does so at once for every change this program makes), and
// the texts kept are checked against the real ones after each state's rows.
class Clipboards {
public:
    Clipboards()
    {
        QObject::connect(QApplication::clipboard(), &QClipboard::changed, &context_,
                         [this](QClipboard::Mode mode) { stale_[mode] = true; });
    }

    static bool hasXSelection() { return QApplication::clipboard()->supportsSelection(); }

    QString text(QClipboard::Mode mode)
    {
        if (stale_[mode]) {
            texts_[mode] = QApplication::clipboard()->text(mode);
            stale_[mode] = false;
        }
        return texts_[mode];
    }

    // Both back to their known texts.
    void reset()
    {
        for (const auto& [mode, known] : modes()) {
            if (text(mode) != known)
                QApplication::clipboard()->setText(known, mode);
            texts_[mode] = known;
            stale_[mode] = false;
        }
    }

    bool keptTextsAreReal()
    {
        for (const auto& entry : modes()) {
            const QClipboard::Mode mode = entry.first;
            if (!stale_[mode] && texts_[mode] != QApplication::clipboard()->text(mode))
                return false;
        }
        return true;
    }

private:
    static QList<std::pair<QClipboard::Mode, QString>> modes()
    {
        QList<std::pair<QClipboard::Mode, QString>> list = {{QClipboard::Clipboard, kClipboard}};
        if (hasXSelection())
            list.append({QClipboard::Selection, kXSelection});
        return list;
    }

    QObject context_;
    bool stale_[QClipboard::LastMode + 1] = {true, true, true};
    QString texts_[QClipboard::LastMode + 1];
};

// What is compared after each step: editscript's state of a widget (what a
// page would store is not used here), with the clipboard as kept by
// Clipboards, and the X selection.
struct Snapshot {
    editscript::State state;
    QString xSelection;
    bool passedOn = false;   // the key went on to the window (the widget left it)
};

// Notes the key presses that reach the window: those its widget left.
class PassedOn final : public QObject {
public:
    bool seen = false;
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            seen = true;
        return false;
    }
};

template <typename Edit>
Snapshot snapshotOf(const Edit& e, Clipboards& clipboards)
{
    Snapshot s;
    s.state.text = e.text();
    s.state.cursor = e.cursorPosition();
    if (e.hasSelectedText() && e.selectionStart() >= 0) {
        s.state.selectionStart = e.selectionStart();
        s.state.selected = e.selectedText();
    }
    s.state.undo = e.isUndoAvailable();
    s.state.redo = e.isRedoAvailable();
    s.state.clipboard = clipboards.text(QClipboard::Clipboard);
    if (Clipboards::hasXSelection())
        s.xSelection = clipboards.text(QClipboard::Selection);
    return s;
}

// The items in which two snapshots differ.
QStringList differences(const Snapshot& a, const Snapshot& b)
{
    QStringList items;
    if (a.state.text != b.state.text)
        items << QStringLiteral("text");
    if (a.state.cursor != b.state.cursor)
        items << QStringLiteral("caret");
    if (a.state.selectionStart != b.state.selectionStart || a.state.selected != b.state.selected)
        items << QStringLiteral("selection");
    if (a.state.clipboard != b.state.clipboard)
        items << QStringLiteral("clipboard");
    if (a.xSelection != b.xSelection)
        items << QStringLiteral("X selection");
    if (a.state.undo != b.state.undo)
        items << QStringLiteral("undo");
    if (a.state.redo != b.state.redo)
        items << QStringLiteral("redo");
    if (a.passedOn != b.passedOn)
        items << QStringLiteral("key passed on");
    return items;
}

QString describe(const Snapshot& s)
{
    QString d = QStringLiteral("\"%1\" caret %2").arg(s.state.text).arg(s.state.cursor);
    if (s.state.selectionStart >= 0)
        d += QStringLiteral(" selection from %1 \"%2\"").arg(s.state.selectionStart).arg(s.state.selected);
    d += QStringLiteral(" undo %1 redo %2 clipboard \"%3\"").arg(s.state.undo).arg(s.state.redo).arg(s.state.clipboard);
    if (Clipboards::hasXSelection())
        d += QStringLiteral(" X selection \"%1\"").arg(s.xSelection);
    if (s.passedOn)
        d += QStringLiteral(" (the key went on to the window)");
    return d;
}

// The steps of a row, each compared.
enum Step { Prepared, AfterKey, AfterUndo, AfterRedo, StepCount };
const char* const kStepNames[] = {"prepared", "after the key", "after Undo", "after Redo"};

// Prepares one widget, presses the key, then Undo and Redo, and returns what
// it holds after each step. The field is prepared by its own functions
// (which hide the line edit's).
template <typename Edit>
std::vector<Snapshot> runRow(Edit& e, const Start& start, const QKeySequence& key, Clipboards& clipboards,
                             PassedOn& passedOn)
{
    e.setGeometry(10, 10, 200, 24);
    e.show();
    e.setFocus();
    e.setText(start.text);
    if (start.caret == start.anchor)
        e.setCursorPosition(int(start.anchor));
    else
        e.setSelection(int(start.anchor), int(start.caret - start.anchor));
    for (const QChar c : start.typed)
        QTest::keyClick(&e, c.toLatin1());
    for (const QKeySequence& k : start.keys)
        QTest::keySequence(&e, k);
    e.setReadOnly(start.readOnly);
    e.repaint();
    std::vector<Snapshot> taken;
    clipboards.reset();
    taken.push_back(snapshotOf(e, clipboards));
    const auto compared = [&] {
        editscript::endQtsFaults(&e);
        taken.push_back(snapshotOf(e, clipboards));
    };
    passedOn.seen = false;
    QTest::keySequence(&e, key);
    compared();
    taken.back().passedOn = passedOn.seen;
    QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
    compared();
    // Redo by the widget's own function, not by a key. Run both ways, the
    // rows are the same offscreen, and on X the same in all but the X
    // selection: there Qt's line edit puts its selection in the X selection
    // after every key it takes, and after a Redo that selection can be one
    // of the faults endQtsFaults ends (from position -1), so that the X
    // selection gets a character nobody selected ("I" after Ctrl+Backspace,
    // Ctrl+Z and Ctrl+Shift+Z in the middle of "Invoice 42: Müller pays"),
    // which no field could match. Undo by its key leaves no such trace, and
    // the Redo keys themselves are among the keys swept.
    e.redo();
    compared();
    return taken;
}

// QTest warns of every key event that a widget leaves unaccepted, which
// most keys of the sweep are on both widgets; those warnings are dropped.
QtMessageHandler previousHandler = nullptr;

void dropUnacceptedKeyWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("Keyboard event not accepted by receiving widget"))
        return;
    previousHandler(type, context, message);
}

} // namespace

void TestEditFieldSweep::everyKeyFromEveryState()
{
    previousHandler = qInstallMessageHandler(dropUnacceptedKeyWarnings);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });

    // One active window holds each row's widgets in turn, so that the widget
    // pressed has the keyboard focus as a user's field has.
    QWidget window;
    window.resize(220, 44);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PassedOn passedOn;
    window.installEventFilter(&passedOn);
    Clipboards clipboards;

    const QList<QKeySequence> keys = sweptKeys();
    int rows = 0;
    int passedOnByQt = 0;   // rows whose key Qt's line edit left to the window
    int differing = 0;
    int besidesXSelection = 0;
    QString report;
    for (const Start& start : starts()) {
        // The rows of a state that differ alike, each difference once with
        // every key that gives it (as many keys give the same).
        QStringList differencesSeen;
        QList<QStringList> keysGiving;
        for (const QKeySequence& key : keys) {
            ++rows;
            std::vector<Snapshot> qt;
            std::vector<Snapshot> field;
            {
                QLineEdit e(&window);
                e.setMaxLength(std::numeric_limits<int>::max());
                qt = runRow(e, start, key, clipboards, passedOn);
                // The preparation's keys reached it: what was typed is there,
                // or an Undo after it can be redone.
                QVERIFY2(e.hasFocus(), "the widget has no keyboard focus");
                QVERIFY(start.typed.isEmpty() || qt[Prepared].state.redo
                        || qt[Prepared].state.text == QString(start.text).insert(start.anchor, start.typed));
            }
            {
                platform::EditField e(&window);
                field = runRow(e, start, key, clipboards, passedOn);
            }
            passedOnByQt += qt[AfterKey].passedOn;
            QString row;
            bool more = false;
            for (int step = 0; step < StepCount; ++step) {
                const QStringList items = differences(qt[step], field[step]);
                if (items.isEmpty())
                    continue;
                more = more || items != QStringList{QStringLiteral("X selection")};
                row += QStringLiteral("\n    %1 (%2):\n      Qt's line edit %3\n      the field      %4")
                           .arg(QLatin1String(kStepNames[step]), items.join(QStringLiteral(", ")), describe(qt[step]),
                                describe(field[step]));
            }
            if (row.isEmpty())
                continue;
            ++differing;
            besidesXSelection += more;
            const qsizetype seen = differencesSeen.indexOf(row);
            if (seen >= 0) {
                keysGiving[seen] << key.toString(QKeySequence::PortableText);
            } else {
                differencesSeen << row;
                keysGiving << QStringList{key.toString(QKeySequence::PortableText)};
            }
        }
        QVERIFY2(clipboards.keptTextsAreReal(), "the clipboard changed without QClipboard telling");
        for (qsizetype k = 0; k < differencesSeen.size(); ++k) {
            report += QStringLiteral("\n\"%1\" × \"%2\" (%3 row%4):%5")
                          .arg(QLatin1String(start.name), keysGiving[k].join(QStringLiteral("\", \"")))
                          .arg(keysGiving[k].size())
                          .arg(keysGiving[k].size() == 1 ? "" : "s", differencesSeen[k]);
        }
    }
    // Keys such as Escape go on to the window from Qt's line edit: the
    // comparison of what went on compares something.
    QVERIFY2(passedOnByQt > 0, "no key went on to the window");
    if (differing > 0) {
        QFAIL(qPrintable(QStringLiteral("%1 of %2 rows (%3 states × %4 keys) differ from Qt's line edit, %5 of them "
                                        "in more than the X selection:%6")
                             .arg(differing).arg(rows).arg(starts().size()).arg(keys.size())
                             .arg(besidesXSelection).arg(report)));
    }
}

QTEST_MAIN(TestEditFieldSweep)
#include "tst_editfield_sweep.moc"
