#include "platform/editfield.h"

#include "platform/dialogs.h"
#include "platform/longtextdisplay.h"
#include "platform/temporaryfocusloss.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyleHints>

#include <limits>

namespace platform {

namespace {

// Whether the desktop's keys are Windows' (as Qt's own platforms without a
// desktop theme have them): Left and Right then move one character from
// the caret even over a selection, where elsewhere they go to its ends. The
// theme says which only through its key bindings: only the Windows keys
// have no key that deletes to the end of the line.
bool windowsKeys()
{
    return QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

// A key whose text the line edit types (Qt's rule): printable, a format
// character, or a private-use one; never with Ctrl alone or Ctrl+Shift.
bool typesText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    if (event->modifiers() == Qt::ControlModifier
        || event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse)
        return true;
    return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

} // namespace

EditField::EditField(QWidget* parent) : QLineEdit(parent), editing_(*this)
{
    // QLineEdit cuts every text, the program's included, at 32,767
    // characters by default; a field without a limit takes any length.
    setMaxLength(std::numeric_limits<int>::max());
    // Connected first, so that the caret is where the edit left it and a text
    // that grew or shrank past the limit of Qt's layout is drawn the right
    // way before anyone else hears of the change (as in Qt's line edit, whose
    // caret has moved when it tells of a new text).
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (handingOver_) {
            handingOver_ = false;
            applyCaret();
        } else if (!applying_) {
            // Set through QLineEdit's own functions: taken as text set by
            // the program.
            QScopedValueRollback<bool> quiet(applying_, true);
            editing_.setText(t, QLineEdit::cursorPosition());
        }
        fitDisplayTo(t.size());
    });
    const auto caretMoved = [this] {
        if (!applying_ && !handingOver_)
            adoptWidgetCaret();
        // Qt's line edit asks for repaints of its own (empty) layout only.
        if (drawsLongText_)
            update();
    };
    connect(this, &QLineEdit::cursorPositionChanged, this, caretMoved);
    connect(this, &QLineEdit::selectionChanged, this, caretMoved);
}

EditField::~EditField()
{
    // Qt's line edit overwrites a text it did not show before it lets go of
    // it (a copy, when the text is shared): there is no secret here to hide.
    if (drawsLongText_) {
        const QSignalBlocker quiet(this);
        QLineEdit::setText(QString());
    }
}

// ---- handing the edits to the line edit ----

void EditField::onTextChange(bool edited)
{
    if (applying_)
        return;   // the line edit already holds it
    const QString& text = editing_.text();
    if (edited)
        Q_EMIT textEdited(text);
    // Qt's line edit stops laying out a long text before it gets it.
    if (text.size() > drawnHereAbove_)
        fitDisplayTo(text.size());
    letGo_ = false;
    // The text-changed handler takes the handover (and clears the flag);
    // the guard clears it also when no such signal came or setText threw.
    const QScopedValueRollback<bool> handing(handingOver_, true);
    if (QLineEdit::text() != text)
        QLineEdit::setText(text);
    else
        Q_EMIT QLineEdit::textChanged(text);   // as Qt's line edit tells of every edit, even one that ends as it began
}

void EditField::onCaretChange()
{
    if (!applying_)
        applyCaret();
}

void EditField::onInputRejected(bool grew)
{
    // A key typed at the limit is simply not taken; a paste or a drop that
    // would pass it is told, once the edit has ended.
    if (typingOneKey_ || !grew)
        return;
    const QString message =
        QStringLiteral("The text was not added: this field holds at most %1 characters.").arg(lengthLimit_);
    QMetaObject::invokeMethod(this, [message] { showMessage(message); }, Qt::QueuedConnection);
}

// A long text is changed in place: for the length of an edit the line edit
// lets go of it (quietly: nobody is told of the empty text), so that the
// editing holds the only reference and neither copies it whole at every key
// nor writes a fresh copy's worth of memory. The edited text is handed back
// at the edit's end, told as every edit is; a text the edit left alone goes
// back quietly.
void EditField::onEditStart()
{
    if (!drawsLongText_ || letGo_ || QLineEdit::text().isEmpty())
        return;
    QScopedValueRollback<bool> own(applying_, true);
    const QSignalBlocker quiet(this);
    QLineEdit::setText(QString());
    letGo_ = true;
}

void EditField::onEditEnd()
{
    if (!letGo_)
        return;
    letGo_ = false;
    if (!QLineEdit::text().isEmpty() || editing_.text().isEmpty())
        return;
    {
        QScopedValueRollback<bool> own(applying_, true);
        const QSignalBlocker quiet(this);
        QLineEdit::setText(editing_.text());
    }
    applyCaret();
}

void EditField::applyCaret()
{
    if (QLineEdit::text().size() != editing_.text().size())
        return;   // the text follows, and the caret with it
    const bool selected = editing_.hasSelectedText();
    if (QLineEdit::cursorPosition() == editing_.cursor() && QLineEdit::hasSelectedText() == selected
        && (!selected
            || (QLineEdit::selectionStart() == editing_.selectionStart()
                && QLineEdit::selectionEnd() == editing_.selectionEnd())))
        return;
    QScopedValueRollback<bool> own(applying_, true);
    if (!selected)
        QLineEdit::setCursorPosition(editing_.cursor());
    else if (editing_.cursor() == editing_.selectionStart())
        QLineEdit::setSelection(editing_.selectionEnd(), editing_.selectionStart() - editing_.selectionEnd());
    else
        QLineEdit::setSelection(editing_.selectionStart(), editing_.selectionEnd() - editing_.selectionStart());
}

void EditField::adoptWidgetCaret()
{
    if (QLineEdit::text().size() != editing_.text().size())
        return;
    editing_.adoptCaret(QLineEdit::cursorPosition(), QLineEdit::selectionStart(), QLineEdit::selectionEnd());
}

void EditField::fitDisplayTo(qsizetype length)
{
    const bool drawnHere = length > drawnHereAbove_;
    if (drawnHere == drawsLongText_)
        return;
    // (The display is kept when the text gets shorter: this may run inside
    // one of its own paints.)
    if (drawnHere && !longText_)
        longText_ = std::make_unique<LongTextDisplay>(*this);
    drawsLongText_ = drawnHere;
    // The echo mode brings input method hints for passwords along; the
    // field's own stay.
    const Qt::InputMethodHints hints = inputMethodHints();
    {
        QScopedValueRollback<bool> own(applying_, true);
        setEchoMode(drawnHere ? QLineEdit::NoEcho : QLineEdit::Normal);
    }
    setInputMethodHints(hints);
    update();
}

void EditField::setDrawnHereAbove(int length)
{
    drawnHereAbove_ = length;
    fitDisplayTo(text().size());
}

// ---- the field's own text functions ----

void EditField::setLengthLimit(int limit)
{
    lengthLimit_ = limit;
    editing_.setLengthLimit(limit);
}

int EditField::selStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int EditField::selLength() const
{
    return hasSelectedText() ? selectionLength() : 0;
}

void EditField::setText(const QString& text)
{
    editing_.setText(text);
}

void EditField::setCursorPosition(int pos)
{
    if (pos <= editing_.text().size())
        editing_.moveCursor(std::max(0, pos));
}

void EditField::setSelection(int start, int length)
{
    editing_.setSelection(start, length);
}

void EditField::selectAll()
{
    editing_.selectAll();
}

void EditField::deselect()
{
    editing_.deselect();
}

void EditField::home(bool mark)
{
    editing_.home(mark);
}

void EditField::end(bool mark)
{
    editing_.end(mark);
}

void EditField::cursorForward(bool mark, int steps)
{
    editing_.cursorForward(mark, steps);
}

void EditField::cursorBackward(bool mark, int steps)
{
    editing_.cursorForward(mark, -steps);
}

void EditField::cursorWordForward(bool mark)
{
    editing_.cursorWordForward(mark);
}

void EditField::cursorWordBackward(bool mark)
{
    editing_.cursorWordBackward(mark);
}

void EditField::insert(const QString& text)
{
    if (!isReadOnly())
        editing_.insert(text);
}

void EditField::backspace()
{
    if (!isReadOnly())
        editing_.backspace();
}

void EditField::del()
{
    if (!isReadOnly())
        editing_.del();
}

void EditField::clear()
{
    editing_.clear();
}

void EditField::undo()
{
    if (!isReadOnly())
        editing_.undo();
}

void EditField::redo()
{
    if (!isReadOnly())
        editing_.redo();
}

bool EditField::isUndoAvailable() const
{
    return !isReadOnly() && editing_.isUndoAvailable();
}

bool EditField::isRedoAvailable() const
{
    return !isReadOnly() && editing_.isRedoAvailable();
}

void EditField::copyTo(QClipboard::Mode mode) const
{
    // Nothing selected leaves the clipboard as it is.
    if (editing_.hasSelectedText())
        QGuiApplication::clipboard()->setText(editing_.selectedText(), mode);
}

void EditField::copy() const
{
    copyTo(QClipboard::Clipboard);
}

void EditField::cut()
{
    if (isReadOnly() || !editing_.hasSelectedText())
        return;
    copy();
    editing_.del();
}

void EditField::pasteFrom(QClipboard::Mode mode)
{
    if (!isReadOnly())
        editing_.paste(QGuiApplication::clipboard()->text(mode));
}

void EditField::paste()
{
    pasteFrom(QClipboard::Clipboard);
}

// ---- events ----

void EditField::focusInEvent(QFocusEvent* event)
{
    const bool hadSelection = editing_.hasSelectedText();
    QLineEdit::focusInEvent(event);
    // Qt's line edit selects all on a tab into it, which starts a new undo
    // step even where the caret stays.
    const Qt::FocusReason reason = event->reason();
    if (!hadSelection && !text().isEmpty()
        && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
        editing_.separate();
    if (!focused_) {
        focused_ = true;
        Q_EMIT gotFocus();
    }
}

void EditField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (isTemporaryFocusLoss(event->reason()))
        return;
    if (focused_) {
        focused_ = false;
        Q_EMIT lostFocus();
    }
}

void EditField::paintEvent(QPaintEvent* event)
{
    if (drawsLongText_)
        longText_->paint();
    else
        QLineEdit::paintEvent(event);
}

int EditField::positionAt(const QPoint& point) const
{
    // (QLineEdit::cursorPositionAt only reads, though it is not const.)
    return drawsLongText_ ? longText_->positionAt(point) : const_cast<EditField*>(this)->cursorPositionAt(point);
}

// The keys of Qt's line edit, made by the field's editing.
void EditField::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Enter || key == Qt::Key_Return) {
        QLineEdit::keyPressEvent(event);   // tells returnPressed() and editingFinished(); no edit
        return;
    }
    // One key typed, which the length limit simply does not take, or a
    // paste (Ctrl+V may come with the text "v"), which it refuses whole.
    QScopedValueRollback<bool> typing(typingOneKey_, typesText(event) && !event->matches(QKeySequence::Paste));
    const bool editable = !isReadOnly();
    const bool ltr = editing_.layoutDirection() == Qt::LeftToRight;
    LineEditing& e = editing_;
    bool unknown = false;
    if (event->matches(QKeySequence::Undo)) {
        if (editable)
            e.undo();
    } else if (event->matches(QKeySequence::Redo)) {
        if (editable)
            e.redo();
    } else if (event->matches(QKeySequence::SelectAll)) {
        e.selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        if (editable) {
            const bool selection = !windowsKeys() && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                                   && key == Qt::Key_Insert;
            pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        }
    } else if (event->matches(QKeySequence::Cut)) {
        if (editable && e.hasSelectedText()) {
            copy();
            e.del();
        }
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        if (editable) {
            e.setSelection(e.cursor(), int(e.text().size()));
            copy();
            e.del();
        }
    } else if (event->matches(QKeySequence::MoveToStartOfLine) || event->matches(QKeySequence::MoveToStartOfBlock)) {
        e.home(false);
    } else if (event->matches(QKeySequence::MoveToEndOfLine) || event->matches(QKeySequence::MoveToEndOfBlock)) {
        e.end(false);
    } else if (event->matches(QKeySequence::SelectStartOfLine) || event->matches(QKeySequence::SelectStartOfBlock)) {
        e.home(true);
    } else if (event->matches(QKeySequence::SelectEndOfLine) || event->matches(QKeySequence::SelectEndOfBlock)) {
        e.end(true);
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        if (e.hasSelectedText() && !windowsKeys())
            e.moveCursor(e.selectionEnd(), false);
        else
            e.cursorForward(false, ltr ? 1 : -1);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        e.cursorForward(true, ltr ? 1 : -1);
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        if (e.hasSelectedText() && !windowsKeys())
            e.moveCursor(e.selectionStart(), false);
        else
            e.cursorForward(false, ltr ? -1 : 1);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        e.cursorForward(true, ltr ? -1 : 1);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        ltr ? e.cursorWordForward(false) : e.cursorWordBackward(false);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        ltr ? e.cursorWordBackward(false) : e.cursorWordForward(false);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        ltr ? e.cursorWordForward(true) : e.cursorWordBackward(true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        ltr ? e.cursorWordBackward(true) : e.cursorWordForward(true);
    } else if (event->matches(QKeySequence::Delete)) {
        if (editable)
            e.del();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        // The selection's caret end moves by a word (as Shift+Ctrl+Right
        // moves it), then the selection goes, or, where it came to nothing,
        // the character after the caret (as in Qt's line edit).
        if (editable) {
            e.cursorWordForward(true);
            e.del();
        }
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        // Likewise back by a word; where nothing is then selected, nothing
        // goes.
        if (editable) {
            e.cursorWordBackward(true);
            if (e.hasSelectedText())
                e.del();
        }
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        if (editable) {
            e.setSelection(0, int(e.text().size()));
            copy();
            e.del();
        }
    } else if (key == Qt::Key_Backspace) {
        if (event->modifiers() & Qt::ControlModifier) {
            if (editable) {
                e.cursorWordBackward(true);
                if (e.hasSelectedText())
                    e.del();
            }
        } else if (editable) {
            e.backspace();
        }
    } else {
        unknown = true;
    }

    if (unknown && editable && typesText(event)) {
        e.insert(event->text());
        event->accept();
        return;
    }
    if (unknown) {
        event->ignore();
        return;
    }
    if (QGuiApplication::clipboard()->supportsSelection())
        copyTo(QClipboard::Selection);
    event->accept();
}

void EditField::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    // What the input method commits is typed by the field's editing; what
    // it is still composing Qt's line edit shows.
    const bool gettingInput = !event->commitString().isEmpty() || event->preeditString() != preedit_
                              || event->replacementLength() > 0;
    if (gettingInput)
        editing_.inputMethodCommit(event->commitString(), event->replacementStart(), event->replacementLength());
    preedit_ = event->preeditString();
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    event->accept();
}

void EditField::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    mousePressPos_ = pos;
    if (event->button() == Qt::RightButton)
        return;   // the context menu follows
    if (tripleClickTimer_.isActive() && (pos - tripleClick_).manhattanLength() < QApplication::startDragDistance()) {
        editing_.selectAll();
        return;
    }
    editing_.moveCursor(positionAt(pos), event->modifiers() & Qt::ShiftModifier);
}

void EditField::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->position().toPoint();
    // Dragged well below the line: selected to its end; above: to its start.
    const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (threshold > 0 && pos.y() > mousePressPos_.y() + threshold)
        rtl ? editing_.home(true) : editing_.end(true);
    else if (threshold > 0 && pos.y() + threshold < mousePressPos_.y())
        rtl ? editing_.end(true) : editing_.home(true);
    else
        editing_.moveCursor(positionAt(pos), true);
}

void EditField::mouseReleaseEvent(QMouseEvent* event)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        copyTo(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && !isReadOnly()) {
        editing_.deselect();
        pasteFrom(QClipboard::Selection);
    }
}

void EditField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    editing_.selectWordAtPos(positionAt(pos));
    tripleClickTimer_.start(QApplication::doubleClickInterval(), this);
    tripleClick_ = pos;
}

void EditField::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == tripleClickTimer_.timerId())
        tripleClickTimer_.stop();
    else
        QLineEdit::timerEvent(event);
}

void EditField::contextMenuEvent(QContextMenuEvent* event)
{
    // Qt's line edit's own menu, with the field's commands.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    const bool selection = editing_.hasSelectedText();
    const bool shortcuts = QGuiApplication::styleHints()->showShortcutsInContextMenus();
    const auto add = [&](const char* caption, QKeySequence::StandardKey key, const char* icon, bool enabled,
                         auto command) {
        QString text = QLineEdit::tr(caption);
        if (shortcuts && key != QKeySequence::UnknownKey)
            text += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        const QIcon themed = QIcon::fromTheme(QLatin1String(icon));
        if (!themed.isNull())
            action->setIcon(themed);
        connect(action, &QAction::triggered, this, command);
    };
    if (editable) {
        add("&Undo", QKeySequence::Undo, "edit-undo", editing_.isUndoAvailable(), [this] { undo(); });
        add("&Redo", QKeySequence::Redo, "edit-redo", editing_.isRedoAvailable(), [this] { redo(); });
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, "edit-cut", selection, [this] { cut(); });
    }
    add("&Copy", QKeySequence::Copy, "edit-copy", selection, [this] { copy(); });
    if (editable) {
        add("&Paste", QKeySequence::Paste, "edit-paste", !QGuiApplication::clipboard()->text().isEmpty(),
            [this] { paste(); });
        add("Delete", QKeySequence::UnknownKey, "edit-delete", selection, [this] {
            if (!isReadOnly())
                editing_.deleteSelected();
        });
    }
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, "edit-select-all", !editing_.text().isEmpty() && !editing_.allSelected(),
        [this] { selectAll(); });
    menu->popup(event->globalPos());
}

void EditField::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void EditField::dragMoveEvent(QDragMoveEvent* event)
{
    if (isReadOnly() || !event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        return;
    event->acceptProposedAction();
    editing_.moveCursor(positionAt(event->position().toPoint()), false);
    update();
}

void EditField::dropEvent(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    if (text.isNull() || isReadOnly()) {
        event->ignore();
        update();
        return;
    }
    if (event->source() == this && event->dropAction() == Qt::CopyAction)
        editing_.deselect();
    const int at = positionAt(event->position().toPoint());
    const int oldStart = editing_.selectionStart();
    const int oldEnd = editing_.selectionEnd();
    editing_.moveCursor(at, false);
    event->acceptProposedAction();
    editing_.insert(text);
    if (event->source() == this) {
        const int n = int(text.size());
        if (event->dropAction() == Qt::MoveAction && at > oldStart && at <= oldEnd)
            editing_.setSelection(oldStart, n);
        else if (event->dropAction() == Qt::MoveAction && at > oldEnd)
            editing_.setSelection(at - n, n);
        else
            editing_.setSelection(at, n);
    }
}

} // namespace platform
