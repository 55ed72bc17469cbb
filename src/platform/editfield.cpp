#include "platform/editfield.h"

#include "platform/dialogs.h"
#include "platform/longtextdisplay.h"
#include "platform/temporaryfocusloss.h"
#include "platform/textboundaries.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyleHints>

#include <algorithm>
#include <iterator>
#include <limits>

namespace platform {

namespace {

// What a key asks of the field.
enum class KeyAction {
    Undo, Redo, SelectAll, Copy, Cut, Paste,
    Left, Right, SelectLeft, SelectRight,
    WordLeft, WordRight, SelectWordLeft, SelectWordRight,
    Home, End, SelectHome, SelectEnd,
    Delete, EraseWordBack, EraseWordForward, EraseToEnd,
};

struct KeyBinding {
    QKeySequence::StandardKey key;
    KeyAction action;
};

// The desktop's keys for each action the field takes from the keyboard,
// looked up in this order (QKeySequence knows which keys a desktop uses).
// Backspace, Return and typed text are handled beside these.
constexpr KeyBinding kKeyBindings[] = {
    {QKeySequence::Undo, KeyAction::Undo},
    {QKeySequence::Redo, KeyAction::Redo},
    {QKeySequence::SelectAll, KeyAction::SelectAll},
    {QKeySequence::Copy, KeyAction::Copy},
    {QKeySequence::Cut, KeyAction::Cut},
    {QKeySequence::Paste, KeyAction::Paste},
    {QKeySequence::MoveToPreviousChar, KeyAction::Left},
    {QKeySequence::MoveToNextChar, KeyAction::Right},
    {QKeySequence::SelectPreviousChar, KeyAction::SelectLeft},
    {QKeySequence::SelectNextChar, KeyAction::SelectRight},
    {QKeySequence::MoveToPreviousWord, KeyAction::WordLeft},
    {QKeySequence::MoveToNextWord, KeyAction::WordRight},
    {QKeySequence::SelectPreviousWord, KeyAction::SelectWordLeft},
    {QKeySequence::SelectNextWord, KeyAction::SelectWordRight},
    {QKeySequence::MoveToStartOfLine, KeyAction::Home},
    {QKeySequence::MoveToEndOfLine, KeyAction::End},
    {QKeySequence::MoveToStartOfBlock, KeyAction::Home},
    {QKeySequence::MoveToEndOfBlock, KeyAction::End},
    {QKeySequence::SelectStartOfLine, KeyAction::SelectHome},
    {QKeySequence::SelectEndOfLine, KeyAction::SelectEnd},
    {QKeySequence::SelectStartOfBlock, KeyAction::SelectHome},
    {QKeySequence::SelectEndOfBlock, KeyAction::SelectEnd},
    {QKeySequence::Delete, KeyAction::Delete},
    {QKeySequence::DeleteStartOfWord, KeyAction::EraseWordBack},
    {QKeySequence::DeleteEndOfWord, KeyAction::EraseWordForward},
    {QKeySequence::DeleteEndOfLine, KeyAction::EraseToEnd},
};

// On desktops whose keys delete to the end of the line (Ctrl+K, the Unix
// desktops), an arrow key without Shift leaves a selection at its edge; on
// the others (Windows, and Qt without a desktop) it moves one character
// from the caret, as when nothing is selected.
bool arrowsLeaveSelectionAtItsEdge()
{
    return !QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

// The text a key types, or none: a key with Ctrl (without Alt, which with
// Ctrl is AltGr) types nothing, nor does one whose first character is a
// control character (Tab, Delete, a Ctrl letter).
QString typedText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return {};
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return {};
    const char32_t first = text.toUcs4().value(0);
    if (QChar::category(first) == QChar::Other_Control)
        return {};
    return text;
}

// The line edit's own length limit, raised as far as it goes: the field
// never cuts a text it is given.
constexpr int kNoLimit = std::numeric_limits<int>::max();

} // namespace

EditField::EditField(QWidget* parent) : QLineEdit(parent), longText_(std::make_unique<LongTextDisplay>(*this))
{
    QLineEdit::setMaxLength(kNoLimit);
    // Someone who went around the field (QLineEdit's own functions, Qt's
    // own focus handling) changed the line edit: the field follows.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { adoptLineEdit(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { adoptLineEdit(); });
    connect(this, &QLineEdit::textChanged, this, [this] { adoptLineEdit(); });
}

EditField::~EditField() = default;

// ---- handing the field's state to the line edit ----

void EditField::publish(bool textChanged, By by)
{
    const int oldCursor = QLineEdit::cursorPosition();
    const bool hadSelection = QLineEdit::hasSelectedText();
    const int oldSelectionStart = QLineEdit::selectionStart();
    const int oldSelectionLength = hadSelection ? int(QLineEdit::selectionLength()) : 0;
    handOver(textChanged);
    // Listeners hear of it as of the line edit's own edits: the text first,
    // with the caret already where the edit left it, then the selection and
    // the caret. A listener may change the field again while it is told.
    QPointer<EditField> alive(this);
    const QString text = QLineEdit::text();
    if (textChanged) {
        if (by == By::User)
            Q_EMIT textEdited(text);
        if (!alive)
            return;
        Q_EMIT this->textChanged(text);
        if (!alive)
            return;
    }
    const bool hasSelection = QLineEdit::hasSelectedText();
    if (hasSelection != hadSelection
        || (hasSelection && (QLineEdit::selectionStart() != oldSelectionStart
                             || QLineEdit::selectionLength() != oldSelectionLength)))
        Q_EMIT selectionChanged();
    if (!alive)
        return;
    const int cursor = QLineEdit::cursorPosition();
    if (cursor != oldCursor)
        Q_EMIT cursorPositionChanged(oldCursor, cursor);
    if (drawsLongText_)
        update();
}

void EditField::handOver(bool textChanged)
{
    QScopedValueRollback<bool> own(applying_, true);
    const QSignalBlocker quiet(this);
    const FieldText::Change change = text_.takeChange();
    // (A long text the edit let go of goes back even when unchanged.)
    if (textChanged || QLineEdit::text().size() != text_.text().size()) {
        fitDisplayTo(text_.text().size());
        QLineEdit::setText(text_.text());
    }
    if (drawsLongText_) {
        longText_->edited(change);
        restartBlink();
    }
    const FieldText::Caret caret = text_.caret();
    if (caret.hasSelection())
        QLineEdit::setSelection(int(caret.anchor), int(caret.pos - caret.anchor));
    else
        QLineEdit::setCursorPosition(int(caret.pos));
}

void EditField::restartBlink()
{
    caretShown_ = true;
    const int period = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (drawsLongText_ && hasFocus() && period > 0)
        blinkTimer_.start(period, this);
    else
        blinkTimer_.stop();
}

void EditField::adoptLineEdit()
{
    if (applying_)
        return;
    const QString lineText = QLineEdit::text();
    const bool same = lineText.size() == text_.text().size()
                      && (lineText.constData() == text_.text().constData() || lineText == text_.text());
    if (!same) {
        // The whole text was set around the field: as the program's setText.
        text_.setText(lineText);
        fitDisplayTo(lineText.size());
    }
    FieldText::Caret caret;
    caret.pos = QLineEdit::cursorPosition();
    caret.anchor = caret.pos;
    if (QLineEdit::hasSelectedText() && QLineEdit::selectionStart() >= 0) {
        const qsizetype start = QLineEdit::selectionStart();
        const qsizetype end = start + QLineEdit::selectionLength();
        caret.anchor = caret.pos == start ? end : start;
    }
    text_.setCaret(caret, true);
    if (drawsLongText_)
        update();
}

void EditField::letGoOfLongText()
{
    if (!drawsLongText_ || QLineEdit::text().isEmpty())
        return;
    QScopedValueRollback<bool> own(applying_, true);
    const QSignalBlocker quiet(this);
    QLineEdit::setText(QString());
}

void EditField::fitDisplayTo(qsizetype length)
{
    const bool drawHere = length > drawnHereAbove_;
    if (drawHere == drawsLongText_)
        return;
    QScopedValueRollback<bool> own(applying_, true);
    const QSignalBlocker quiet(this);
    drawsLongText_ = drawHere;
    if (drawHere) {
        // Before the line edit gets the long text, so that it never lays it out.
        QLineEdit::setText(QString());
        setEchoMode(QLineEdit::NoEcho);
    } else {
        setEchoMode(QLineEdit::Normal);
    }
    // The line edit turns input methods off for a text it does not show;
    // the field still takes them.
    setAttribute(Qt::WA_InputMethodEnabled, true);
    longText_->reset();
    restartBlink();
    update();
}

void EditField::setDrawnHereAbove(int length)
{
    // Only the drawing changes hands: nobody is told of a change.
    drawnHereAbove_ = length;
    fitDisplayTo(text_.text().size());
    handOver(true);
    update();
}

void EditField::setLengthLimit(int limit)
{
    lengthLimit_ = std::max(0, limit);
}

int EditField::selStart() const
{
    return int(text_.caret().hasSelection() ? text_.caret().selectionStart() : text_.caret().pos);
}

int EditField::selLength() const
{
    const FieldText::Caret c = text_.caret();
    return int(c.selectionEnd() - c.selectionStart());
}

bool EditField::allows(qsizetype removed, qsizetype inserted) const
{
    if (lengthLimit_ <= 0 || inserted == 0)
        return true;
    return text_.text().size() - removed + inserted <= lengthLimit_;
}

void EditField::tellRefused()
{
    // Told once the edit has ended, so that the message box does not open
    // inside a key or drop being handled.
    const QString message =
        QStringLiteral("The text was not added: this field holds at most %1 characters.").arg(lengthLimit_);
    QMetaObject::invokeMethod(this, [message] { showMessage(message); }, Qt::QueuedConnection);
}

// ---- edits ----

void EditField::putText(const QString& typed, Put how)
{
    const FieldText::Caret caret = text_.caret();
    const qsizetype selected = caret.selectionEnd() - caret.selectionStart();
    // The length limit holds for the user; the program's text is kept whole.
    if (how != Put::ByProgram && !allows(selected, typed.size())) {
        if (how == Put::Pasted)
            tellRefused();
        return;
    }
    if (how == Put::Pasted)
        text_.markMove();
    letGoOfLongText();
    if (selected > 0)
        text_.replace(caret.selectionStart(), caret.selectionEnd(), QString(), FieldText::Kind::RemovingSelection);
    if (!typed.isEmpty()) {
        const qsizetype at = text_.caret().pos;
        text_.replace(at, at, typed, FieldText::Kind::Typing);
    }
    if (how == Put::Pasted)
        text_.markMove();
    publish(selected > 0 || !typed.isEmpty(), how == Put::ByProgram ? By::Program : By::User);
}

void EditField::removeSelection()
{
    const FieldText::Caret caret = text_.caret();
    if (!caret.hasSelection()) {
        publish(false, By::User);   // a caret moved before it stays where it went
        return;
    }
    letGoOfLongText();
    text_.replace(caret.selectionStart(), caret.selectionEnd(), QString(), FieldText::Kind::RemovingSelection);
    publish(true, By::User);
}

void EditField::eraseCharacter(bool forward)
{
    if (text_.caret().hasSelection()) {
        removeSelection();
        return;
    }
    const QString& text = text_.text();
    const qsizetype pos = text_.caret().pos;
    if (forward ? pos >= text.size() : pos == 0) {
        publish(false, By::User);
        return;
    }
    // Delete takes the whole character that follows, marks and all;
    // Backspace one character as stored: a letter's last combining mark, or
    // a whole surrogate pair.
    qsizetype from = pos;
    qsizetype to = pos;
    if (forward) {
        to = std::max(textboundaries::nextCharacter(text, pos), pos + 1);
    } else {
        from = textboundaries::offSurrogatePair(text, pos - 1);
    }
    letGoOfLongText();
    text_.replace(from, to, QString(), forward ? FieldText::Kind::Deleting : FieldText::Kind::Backspacing);
    publish(true, By::User);
}

void EditField::eraseWord(bool forward)
{
    // The caret moves a word, the selection with it, and what is selected
    // then goes. Forward, a move that ends on the selection's other end
    // leaves nothing selected, and Delete then takes the next character
    // (as in Qt's line edit); backward nothing goes then.
    const FieldText::Caret caret = text_.caret();
    const qsizetype to = forward ? textboundaries::nextWord(text_.text(), caret.pos)
                                 : textboundaries::previousWord(text_.text(), caret.pos);
    text_.setCaret({to, caret.hasSelection() ? caret.anchor : caret.pos}, true);
    if (forward)
        eraseCharacter(true);
    else
        removeSelection();
}

void EditField::eraseToEnd()
{
    const FieldText::Caret caret = text_.caret();
    text_.setCaret({text_.text().size(), caret.hasSelection() ? caret.anchor : caret.pos}, true);
    removeSelection();
}

void EditField::moveTo(qsizetype pos, bool mark)
{
    const FieldText::Caret caret = text_.caret();
    text_.setCaret({pos, mark ? caret.anchor : pos}, true);
    publish(false, By::User);
}

void EditField::moveVisually(bool right, bool mark, bool byWord)
{
    const QString& text = text_.text();
    const bool forward = right != textboundaries::readsRightToLeft(text);
    const FieldText::Caret caret = text_.caret();
    if (!mark && !byWord && caret.hasSelection() && arrowsLeaveSelectionAtItsEdge()) {
        moveTo(forward ? caret.selectionEnd() : caret.selectionStart(), false);
        return;
    }
    qsizetype to;
    if (byWord)
        to = forward ? textboundaries::nextWord(text, caret.pos) : textboundaries::previousWord(text, caret.pos);
    else
        to = forward ? textboundaries::nextCharacter(text, caret.pos) : textboundaries::previousCharacter(text, caret.pos);
    moveTo(to, mark);
}

// ---- the program's calls ----

void EditField::setText(const QString& text)
{
    const bool changed = text.size() != text_.text().size() || text != text_.text();
    text_.setText(text);
    publish(changed, By::Program);
}

void EditField::setCursorPosition(int pos)
{
    text_.setCaret({pos, pos}, true);
    publish(false, By::Program);
}

void EditField::setSelection(int start, int length)
{
    const qsizetype size = text_.text().size();
    const qsizetype anchor = std::clamp<qsizetype>(start, 0, size);
    const qsizetype pos = std::clamp<qsizetype>(qsizetype(start) + length, 0, size);
    text_.setCaret({pos, anchor}, false);
    publish(false, By::Program);
}

void EditField::selectAll()
{
    text_.setCaret({text_.text().size(), 0}, true);
    publish(false, By::Program);
}

void EditField::deselect()
{
    const qsizetype pos = text_.caret().pos;
    text_.setCaret({pos, pos}, false);
    publish(false, By::Program);
}

void EditField::home(bool mark)
{
    moveTo(0, mark);
}

void EditField::end(bool mark)
{
    moveTo(text_.text().size(), mark);
}

void EditField::cursorForward(bool mark, int steps)
{
    qsizetype pos = text_.caret().pos;
    for (int k = 0; k < steps; ++k)
        pos = textboundaries::nextCharacter(text_.text(), pos);
    for (int k = 0; k > steps; --k)
        pos = textboundaries::previousCharacter(text_.text(), pos);
    moveTo(pos, mark);
}

void EditField::cursorBackward(bool mark, int steps)
{
    cursorForward(mark, -steps);
}

void EditField::cursorWordForward(bool mark)
{
    moveTo(textboundaries::nextWord(text_.text(), text_.caret().pos), mark);
}

void EditField::cursorWordBackward(bool mark)
{
    moveTo(textboundaries::previousWord(text_.text(), text_.caret().pos), mark);
}

void EditField::insert(const QString& text)
{
    // The program's insertion is typing.
    putText(text, Put::ByProgram);
}

void EditField::backspace()
{
    eraseCharacter(false);
}

void EditField::del()
{
    eraseCharacter(true);
}

void EditField::clear()
{
    if (text_.text().isEmpty())
        return;
    letGoOfLongText();
    text_.replace(0, text_.text().size(), QString(), FieldText::Kind::RemovingSelection);
    text_.markMove();
    publish(true, By::Program);
}

void EditField::undo()
{
    if (!text_.canUndo() || isReadOnly())
        return;
    letGoOfLongText();
    text_.undo();
    publish(true, By::User);
}

void EditField::redo()
{
    if (!text_.canRedo() || isReadOnly())
        return;
    letGoOfLongText();
    text_.redo();
    publish(true, By::User);
}

bool EditField::isUndoAvailable() const
{
    return text_.canUndo();
}

bool EditField::isRedoAvailable() const
{
    return text_.canRedo();
}

void EditField::copyTo(QClipboard::Mode mode) const
{
    const FieldText::Caret caret = text_.caret();
    if (!caret.hasSelection())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard && (mode == QClipboard::Clipboard || clipboard->supportsSelection()))
        clipboard->setText(text_.text().mid(caret.selectionStart(), caret.selectionEnd() - caret.selectionStart()), mode);
}

void EditField::copy() const
{
    copyTo(QClipboard::Clipboard);
}

void EditField::cut()
{
    if (!text_.caret().hasSelection() || isReadOnly())
        return;
    copy();
    removeSelection();
}

void EditField::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    const QString pasted = clipboard->text(mode);
    if (pasted.isEmpty() && !text_.caret().hasSelection())
        return;
    putText(pasted, Put::Pasted);
}

void EditField::paste()
{
    pasteFrom(QClipboard::Clipboard);
}

void EditField::dropAt(qsizetype pos, const QString& dropped)
{
    text_.setCaret({pos, pos}, true);
    putText(dropped, Put::Pasted);
}

// ---- focus ----

void EditField::focusInEvent(QFocusEvent* event)
{
    // The line edit selects all on a tab into it; the field takes that
    // selection as a move, through adoptLineEdit.
    QLineEdit::focusInEvent(event);
    restartBlink();
    if (!focused_) {
        focused_ = true;
        Q_EMIT gotFocus();
    }
}

void EditField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    restartBlink();
    if (drawsLongText_)
        update();
    if (isTemporaryFocusLoss(event->reason()))
        return;
    if (focused_) {
        focused_ = false;
        Q_EMIT lostFocus();
    }
}

bool EditField::event(QEvent* event)
{
    // Back in its window: a control that still counts itself focused from
    // before another window took the keyboard catches up with where the
    // focus really is.
    if (event->type() == QEvent::WindowActivate && focused_ && lostFocusWhileAway(this)) {
        focused_ = false;
        Q_EMIT lostFocus();
    }
    return QLineEdit::event(event);
}

// ---- drawing and where the mouse points ----

void EditField::paintEvent(QPaintEvent* event)
{
    if (drawsLongText_)
        longText_->paint();
    else
        QLineEdit::paintEvent(event);
}

qsizetype EditField::positionAt(const QPoint& point) const
{
    if (drawsLongText_)
        return longText_->positionAt(point);
    return const_cast<EditField*>(this)->cursorPositionAt(point);
}

QVariant EditField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!drawsLongText_)
        return QLineEdit::inputMethodQuery(query);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled() && !isReadOnly();
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        return longText_->caretRect();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        // The surroundings of a text of megabytes are not handed out whole.
        return {};
    default:
        return QLineEdit::inputMethodQuery(query);
    }
}

// ---- keys ----

void EditField::keyPressEvent(QKeyEvent* event)
{
    const auto binding = std::find_if(std::begin(kKeyBindings), std::end(kKeyBindings),
                                      [event](const KeyBinding& b) { return event->matches(b.key); });
    const bool edits = editable();
    if (binding != std::end(kKeyBindings)) {
        switch (binding->action) {
        case KeyAction::Undo: undo(); break;
        case KeyAction::Redo: redo(); break;
        case KeyAction::SelectAll: selectAll(); break;
        case KeyAction::Copy: copy(); break;
        case KeyAction::Cut: if (edits) cut(); break;
        case KeyAction::Paste: if (edits) paste(); break;
        case KeyAction::Left: moveVisually(false, false, false); break;
        case KeyAction::Right: moveVisually(true, false, false); break;
        case KeyAction::SelectLeft: moveVisually(false, true, false); break;
        case KeyAction::SelectRight: moveVisually(true, true, false); break;
        case KeyAction::WordLeft: moveVisually(false, false, true); break;
        case KeyAction::WordRight: moveVisually(true, false, true); break;
        case KeyAction::SelectWordLeft: moveVisually(false, true, true); break;
        case KeyAction::SelectWordRight: moveVisually(true, true, true); break;
        case KeyAction::Home: moveTo(0, false); break;
        case KeyAction::End: moveTo(text_.text().size(), false); break;
        case KeyAction::SelectHome: moveTo(0, true); break;
        case KeyAction::SelectEnd: moveTo(text_.text().size(), true); break;
        case KeyAction::Delete: if (edits) eraseCharacter(true); break;
        case KeyAction::EraseWordBack: if (edits) eraseWord(false); break;
        case KeyAction::EraseWordForward: if (edits) eraseWord(true); break;
        case KeyAction::EraseToEnd: if (edits) eraseToEnd(); break;
        }
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (event->key() == Qt::Key_Backspace && mods == Qt::NoModifier) {
        if (edits)
            eraseCharacter(false);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The line edit's own: returnPressed and editingFinished, and the
        // key goes on to the window (a dialog's default button).
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = typedText(event);
    if (!typed.isEmpty() && edits) {
        putText(typed, Put::Typed);
        event->accept();
        return;
    }
    event->ignore();
}

void EditField::inputMethodEvent(QInputMethodEvent* event)
{
    if (!editable()) {
        event->ignore();
        return;
    }
    const QString commit = event->commitString();
    if (!commit.isEmpty() || event->replacementLength() > 0) {
        if (event->replacementLength() > 0 && !text_.caret().hasSelection()) {
            const qsizetype from = std::clamp<qsizetype>(text_.caret().pos + event->replacementStart(), 0,
                                                         text_.text().size());
            const qsizetype to = std::min(from + event->replacementLength(), text_.text().size());
            text_.setCaret({to, from}, false);
        }
        putText(commit, Put::Typed);
    } else if (!event->preeditString().isEmpty() && text_.caret().hasSelection()) {
        // Composing starts by taking the place of the selection.
        removeSelection();
    }
    // The text being composed is shown by the line edit, which holds the
    // same text and caret; it changes no text.
    QInputMethodEvent shownOnly(event->preeditString(), event->attributes());
    {
        QScopedValueRollback<bool> own(applying_, true);
        QLineEdit::inputMethodEvent(&shownOnly);
    }
    event->accept();
}

// ---- the mouse ----

void EditField::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::MiddleButton && editable() && QGuiApplication::clipboard()->supportsSelection()) {
        text_.setCaret({positionAt(at), positionAt(at)}, true);
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    selecting_ = true;
    // A press soon after a double-click, near it, is a triple click: all.
    // So is every such press until the double-click's time is up.
    if (tripleClickTimer_.isActive()
        && (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        event->accept();
        return;
    }
    moveTo(positionAt(at), event->modifiers() & Qt::ShiftModifier);
    event->accept();
}

void EditField::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    moveTo(positionAt(event->position().toPoint()), true);
    event->accept();
}

void EditField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        selecting_ = false;
        copyTo(QClipboard::Selection);
        event->accept();
        return;
    }
    event->ignore();
}

void EditField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    const auto [start, end] = textboundaries::wordAt(text_.text(), positionAt(at));
    text_.setCaret({end, start}, true);
    publish(false, By::User);
    tripleClickAt_ = at;
    tripleClickTimer_.start(QApplication::doubleClickInterval(), this);
    event->accept();
}

void EditField::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == tripleClickTimer_.timerId()) {
        tripleClickTimer_.stop();
        return;
    }
    if (event->timerId() == blinkTimer_.timerId()) {
        caretShown_ = !caretShown_;
        update();
        return;
    }
    QLineEdit::timerEvent(event);
}

// ---- the context menu ----

void EditField::contextMenuEvent(QContextMenuEvent* event)
{
    // Qt's own menu, for its captions, shortcuts and icons; each item does
    // the field's edit instead of the line edit's.
    QMenu* menu = createStandardContextMenu();
    const FieldText::Caret caret = text_.caret();
    const bool edits = editable();
    const bool selection = caret.hasSelection();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool clipboardHasText = clipboard && clipboard->mimeData() && clipboard->mimeData()->hasText();
    struct Item {
        const char* caption;
        void (EditField::*run)();
        bool enabled;
    };
    const Item items[] = {
        {"&Undo", &EditField::undo, edits && text_.canUndo()},
        {"&Redo", &EditField::redo, edits && text_.canRedo()},
        {"Cu&t", &EditField::cut, edits && selection},
        {"&Copy", nullptr, selection},
        {"&Paste", &EditField::paste, edits && clipboardHasText},
        {"Delete", &EditField::removeSelection, edits && selection},
        {"Select All", &EditField::selectAll,
         !text_.text().isEmpty() && caret.selectionEnd() - caret.selectionStart() != text_.text().size()},
    };
    for (QAction* action : menu->actions()) {
        const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
        for (const Item& item : items) {
            if (caption != QLineEdit::tr(item.caption))
                continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            action->setEnabled(item.enabled);
            if (item.run)
                connect(action, &QAction::triggered, this, item.run);
            else
                connect(action, &QAction::triggered, this, [this] { copy(); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

// ---- drops ----

void EditField::dragEnterEvent(QDragEnterEvent* event)
{
    if (editable() && event->mimeData()->hasText()) {
        event->acceptProposedAction();
        dragMoveEvent(event);
        return;
    }
    event->ignore();
}

void EditField::dragMoveEvent(QDragMoveEvent* event)
{
    if (!editable() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // The caret shows where the text would go.
    const qsizetype at = positionAt(event->position().toPoint());
    text_.setCaret({at, at}, true);
    publish(false, By::User);
    event->acceptProposedAction();
}

void EditField::dropEvent(QDropEvent* event)
{
    if (!editable() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    dropAt(positionAt(event->position().toPoint()), event->mimeData()->text());
    event->acceptProposedAction();
}

} // namespace platform
