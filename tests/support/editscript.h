#pragma once
// Scripts of keys and mouse actions given alike to Qt's own line edit and to
// the edit field (platform::EditField), and the state they leave, for tests
// that hold the field to Qt's behaviour: Qt's line edit is the oracle.
//
// A step is one of:
//   a key in QKeySequence's portable text      "Left", "Shift+Ctrl+Right", "Ctrl+Z", "Del"
//   "type:<text>"                              the text typed key by key
//   "paste:<text>"                             the clipboard set to the text, then Ctrl+V
//   "click:<x>", "shiftclick:<x>"              a click at x pixels from the field's left
//   "dclick:<x>", "tclick:<x>"                 a double click; a triple click
//   "drag:<x1>:<x2>"                           pressed at x1, moved to x2, released there
//   "menu:<caption>"                           an item of the field's context menu
//   "altgr:<text>"                             the text typed key by key with Ctrl+Alt (AltGr) held
//   "caret:<pos>", "select:<start>:<length>"   the program moves the caret; selects
//   "settext:<text>", "insert:<text>", "clear" the program sets the text; inserts; clears
//   "call:<function>[:<mark>[:<steps>]]"       the program calls the line edit's function of that
//                                              name: selectAll, deselect, home, end, cursorForward,
//                                              cursorBackward, cursorWordForward, cursorWordBackward
//                                              (with mark 1 or 0, and steps), backspace, del, undo,
//                                              redo, cut, copy, paste
//   "readonly:<1|0>"                           the program makes the field read-only, or editable
//   "drop:<x>:<text>"                          the text dragged in from elsewhere and dropped at x
//   "dragover:<x>:<text>"                      the same drag brought over x, then taken away
//   "dropwhilereadonly:<x>:<text>"             the same drag brought over x; the program makes the
//                                              field read-only; the text dropped there
//   "mclick:<x>[:<text>]"                      a middle click at x (with the X selection set to
//                                              the text first, where the desktop has one)
//   "commit:<text>"                            an input method commits the text
//   "imreplace:<start>:<length>:<text>"        the same, in place of length characters from
//                                              start (counted from the caret)
//   "preedit:<text>"                           an input method shows the text being composed
//   "pause"                                    the double-click interval passes
// Before each step every field is repainted, so that a mouse action lands on
// what each one shows. A drag goes on as the desktop carries it: a move only
// when the field took the drag in, a drop only when it took the move. An
// input method talks only to a field that says it takes input methods.

#include "platform/editfield.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace editscript {

struct State {
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    QString selected;
    bool undo = false;
    bool redo = false;
    QString clipboard;
    QString stored;   // what a page would store: the text after its change handler
    QString xSelection;   // the X selection, where it is compared (see stateOf)
    bool operator==(const State&) const = default;
};

inline QString describe(const State& s)
{
    const auto shortened = [](const QString& t) {
        return t.size() <= 60 ? t : t.left(30) + QStringLiteral("…") + t.right(30);
    };
    return QStringLiteral("%1 characters \"%2\", caret %3, selection from %4 \"%5\", "
                                          "undo %6, redo %7, clipboard \"%8\", stored %9 characters \"%10\"%11")
                               .arg(s.text.size())
                               .arg(shortened(s.text))
                               .arg(s.cursor)
                               .arg(s.selectionStart)
                               .arg(shortened(s.selected))
                               .arg(s.undo)
                               .arg(s.redo)
                               .arg(shortened(s.clipboard))
                               .arg(s.stored.size())
                               .arg(shortened(s.stored))
                               .arg(s.xSelection.isEmpty() ? QString()
                                                           : QStringLiteral(", X selection \"%1\"").arg(shortened(s.xSelection)));
}

inline char* toString(const State& s)
{
    return QTest::toString(describe(s));
}

// The state a field is left in; withXSelection: the X selection too (where
// the desktop has one), which Qt's line edit sets whenever the user selects.
inline State stateOf(const QLineEdit* e, const QString& stored, bool withXSelection = false)
{
    State s;
    s.text = e->text();
    s.cursor = e->cursorPosition();
    if (const auto* f = qobject_cast<const platform::EditField*>(e)) {
        s.undo = f->isUndoAvailable();
        s.redo = f->isRedoAvailable();
    } else {
        s.undo = e->isUndoAvailable();
        s.redo = e->isRedoAvailable();
    }
    if (e->hasSelectedText() && e->selectionStart() >= 0) {
        s.selectionStart = e->selectionStart();
        s.selected = e->selectedText();
    }
    s.clipboard = QApplication::clipboard()->text();
    s.stored = stored;
    if (withXSelection && QApplication::clipboard()->supportsSelection())
        s.xSelection = QApplication::clipboard()->text(QClipboard::Selection);
    return s;
}

// Four faults of Qt's line edit that the edit field does not copy, ended in
// Qt's line edit so that the next steps start alike:
// - after a Redo that ends on a removed selection it holds a selection from
//   position -1 (typing then replaces characters the user did not select);
//   the field holds none;
// - after a Redo that stops before a typed insertion at the end, its caret
//   lies one past the end of the text (the next key then pads the text with
//   a space); the field's caret goes to the end, as a move there does;
// - after an Undo of the program's clear() it holds the whole text selected
//   with its caret inside the selection, where the caret stood before (Shift
//   and an arrow then select from there, anything typed replaces it all);
//   the field's caret stands at the selection's end;
// - after an input method takes away the selected characters at the end of
//   the text and commits nothing, it still holds a selection of characters
//   that are gone (it says it has selected text, and that text is empty);
//   the field holds none.
inline void endQtsFaults(QLineEdit* e)
{
    if (qobject_cast<platform::EditField*>(e))
        return;
    if (e->hasSelectedText() && (e->selectionStart() < 0 || e->selectedText().isEmpty()))
        e->deselect();
    if (e->hasSelectedText() && e->cursorPosition() > e->selectionStart()
        && e->cursorPosition() < e->selectionEnd())
        e->setSelection(e->selectionStart(), int(e->selectionLength()));
    if (e->cursorPosition() > e->text().size())
        e->setCursorPosition(int(e->text().size()));
}

// The page's rule for a typed text: characters outside the whitelist are
// removed, the cleaned text put back with the caret at its end.
template <typename Clean>
void storeCleaned(QLineEdit* e, QString* stored, Clean clean)
{
    QObject::connect(e, &QLineEdit::textChanged, e, [e, stored, clean](const QString&) {
        const QString cleaned = clean(e->text());
        if (cleaned != e->text()) {
            if (auto* f = qobject_cast<platform::EditField*>(e)) {
                f->setText(cleaned);
                f->setCursorPosition(int(cleaned.size()));
            } else {
                e->setText(cleaned);
                e->setCursorPosition(int(cleaned.size()));
            }
        }
        *stored = e->text();
    });
}

// A text dragged in from another program: entered and moved over x, then
// dropped there or taken away again.
inline void dragIn(QLineEdit* e, const QPoint& at, const QString& text, bool drop, bool readOnlyBeforeDrop = false)
{
    QMimeData mime;
    mime.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &enter);
    if (!enter.isAccepted())
        return;
    QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &move);
    e->repaint();
    if (readOnlyBeforeDrop) {
        e->setReadOnly(true);
        // The desktop moves the drag on before it drops it.
        QDragMoveEvent again(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &again);
        move.setAccepted(again.isAccepted());
    }
    if (drop && move.isAccepted()) {
        QDropEvent dropped(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &dropped);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(e, &leave);
    }
}

// What an input method sends: text being composed, and text committed in
// place of length characters from start (counted from the caret). Sent only
// to a field that answers that it takes input methods, as the desktop's
// input method asks first.
inline void inputMethod(QLineEdit* e, const QString& preedit, const QString& commit, int start = 0, int length = 0)
{
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(e, &query);
    if (!query.value(Qt::ImEnabled).toBool())
        return;
    QInputMethodEvent event(preedit, {});
    if (!commit.isEmpty() || length > 0)
        event.setCommitString(commit, start, length);
    QApplication::sendEvent(e, &event);
}

// The program's call of the function named first in what (see run), on the
// field's own function where it has one (it hides the line edit's). False
// when there is no such function.
inline bool call(QLineEdit* e, platform::EditField* field, const QString& what)
{
    const QString name = what.section(QLatin1Char(':'), 0, 0);
    const bool mark = what.section(QLatin1Char(':'), 1, 1).toInt() != 0;
    const QString stepsText = what.section(QLatin1Char(':'), 2, 2);
    const int steps = stepsText.isEmpty() ? 1 : stepsText.toInt();
    // The same call on either, as the field's functions hide the line edit's.
    const auto on = [&](auto function) {
        if (field)
            function(field);
        else
            function(e);
    };
    if (name == QLatin1String("selectAll"))
        on([](auto* f) { f->selectAll(); });
    else if (name == QLatin1String("deselect"))
        on([](auto* f) { f->deselect(); });
    else if (name == QLatin1String("home"))
        on([mark](auto* f) { f->home(mark); });
    else if (name == QLatin1String("end"))
        on([mark](auto* f) { f->end(mark); });
    else if (name == QLatin1String("cursorForward"))
        on([mark, steps](auto* f) { f->cursorForward(mark, steps); });
    else if (name == QLatin1String("cursorBackward"))
        on([mark, steps](auto* f) { f->cursorBackward(mark, steps); });
    else if (name == QLatin1String("cursorWordForward"))
        on([mark](auto* f) { f->cursorWordForward(mark); });
    else if (name == QLatin1String("cursorWordBackward"))
        on([mark](auto* f) { f->cursorWordBackward(mark); });
    else if (name == QLatin1String("backspace"))
        on([](auto* f) { f->backspace(); });
    else if (name == QLatin1String("del"))
        on([](auto* f) { f->del(); });
    else if (name == QLatin1String("undo"))
        on([](auto* f) { f->undo(); });
    else if (name == QLatin1String("redo"))
        on([](auto* f) { f->redo(); });
    else if (name == QLatin1String("cut"))
        on([](auto* f) { f->cut(); });
    else if (name == QLatin1String("copy"))
        on([](auto* f) { f->copy(); });
    else if (name == QLatin1String("paste"))
        on([](auto* f) { f->paste(); });
    else
        return false;
    return true;
}

inline void run(QLineEdit* e, const QString& step)
{
    auto* field = qobject_cast<platform::EditField*>(e);
    const int y = e->height() / 2;
    const QString kind = step.section(QLatin1Char(':'), 0, 0);
    const QString rest = step.section(QLatin1Char(':'), 1);
    const auto x = [&](int part) { return QPoint(step.section(QLatin1Char(':'), part, part).toInt(), y); };
    e->repaint();
    if (kind == QLatin1String("type")) {
        // One key a character, as a keyboard or an input method types it
        // (QTest::keyClicks takes Latin-1 only).
        for (const char32_t c : rest.toUcs4())
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
    } else if (kind == QLatin1String("altgr")) {
        for (const char32_t c : rest.toUcs4())
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::ControlModifier | Qt::AltModifier);
    } else if (kind == QLatin1String("paste")) {
        QApplication::clipboard()->setText(rest);
        QTest::keySequence(e, QKeySequence::Paste);
    } else if (kind == QLatin1String("click")) {
        QTest::mouseClick(e, Qt::LeftButton, {}, x(1));
    } else if (kind == QLatin1String("shiftclick")) {
        QTest::mouseClick(e, Qt::LeftButton, Qt::ShiftModifier, x(1));
    } else if (kind == QLatin1String("dclick")) {
        QTest::mouseClick(e, Qt::LeftButton, {}, x(1));
        QTest::mouseDClick(e, Qt::LeftButton, {}, x(1));
    } else if (kind == QLatin1String("tclick")) {
        QTest::mouseClick(e, Qt::LeftButton, {}, x(1));
        QTest::mouseDClick(e, Qt::LeftButton, {}, x(1));
        QTest::mouseClick(e, Qt::LeftButton, {}, x(1));
    } else if (kind == QLatin1String("drag")) {
        QTest::mousePress(e, Qt::LeftButton, {}, x(1));
        e->repaint();
        QTest::mouseMove(e, x(2));
        e->repaint();
        QTest::mouseRelease(e, Qt::LeftButton, {}, x(2));
    } else if (kind == QLatin1String("menu")) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, y), e->mapToGlobal(QPoint(5, y)));
        QApplication::sendEvent(e, &event);
        QMenu* menu = nullptr;
        for (QMenu* m : e->findChildren<QMenu*>())
            if (m->isVisible())
                menu = m;
        QVERIFY2(menu, "no context menu");
        bool found = false;
        for (QAction* a : menu->actions()) {
            if (a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr(qPrintable(rest))) {
                found = true;
                if (a->isEnabled())
                    a->trigger();
            }
        }
        menu->close();
        QVERIFY2(found, qPrintable(QStringLiteral("no menu item ") + rest));
    } else if (kind == QLatin1String("readonly")) {
        e->setReadOnly(rest.toInt() != 0);
    } else if (kind == QLatin1String("drop") || kind == QLatin1String("dragover")
               || kind == QLatin1String("dropwhilereadonly")) {
        dragIn(e, x(1), step.section(QLatin1Char(':'), 2), kind != QLatin1String("dragover"),
               kind == QLatin1String("dropwhilereadonly"));
    } else if (kind == QLatin1String("mclick")) {
        QClipboard* clipboard = QApplication::clipboard();
        if (step.count(QLatin1Char(':')) >= 2 && clipboard->supportsSelection())
            clipboard->setText(step.section(QLatin1Char(':'), 2), QClipboard::Selection);
        QTest::mouseClick(e, Qt::MiddleButton, {}, x(1));
    } else if (kind == QLatin1String("commit")) {
        inputMethod(e, QString(), rest);
    } else if (kind == QLatin1String("imreplace")) {
        inputMethod(e, QString(), step.section(QLatin1Char(':'), 3), rest.section(QLatin1Char(':'), 0, 0).toInt(),
                    rest.section(QLatin1Char(':'), 1, 1).toInt());
    } else if (kind == QLatin1String("preedit")) {
        inputMethod(e, rest, QString());
    } else if (kind == QLatin1String("settext")) {
        field ? field->setText(rest) : e->setText(rest);
    } else if (kind == QLatin1String("insert")) {
        field ? field->insert(rest) : e->insert(rest);
    } else if (step == QLatin1String("clear")) {
        field ? field->clear() : e->clear();
    } else if (step == QLatin1String("pause")) {
        QTest::qWait(QApplication::doubleClickInterval() + 100);
    } else if (kind == QLatin1String("call")) {
        QVERIFY2(call(e, field, rest), qPrintable(QStringLiteral("no function ") + rest));
    } else if (kind == QLatin1String("caret")) {
        field ? field->setCursorPosition(rest.toInt()) : e->setCursorPosition(rest.toInt());
    } else if (kind == QLatin1String("select")) {
        const int start = rest.section(QLatin1Char(':'), 0, 0).toInt();
        const int length = rest.section(QLatin1Char(':'), 1, 1).toInt();
        field ? field->setSelection(start, length) : e->setSelection(start, length);
    } else {
        const QKeySequence key(step, QKeySequence::PortableText);
        QVERIFY2(key.count() == 1 && key[0].key() != Qt::Key_unknown, qPrintable(QStringLiteral("no key ") + step));
        QTest::keySequence(e, key);
    }
}

} // namespace editscript
