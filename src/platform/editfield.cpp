#include "platform/editfield.h"

#include "platform/longtextdisplay.h"
#include "platform/textboundaries.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// The line edit's own length limit, raised as far as it goes: the field
// never cuts a text it is given.
constexpr int kNoLimit = std::numeric_limits<int>::max();

} // namespace

EditField::EditField(QWidget* parent)
    : QLineEdit(parent), blink_(*this), longText_(std::make_unique<LongTextDisplay>(*this, text_))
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
    // What listeners were last told (the line edit's own caret may have
    // been reset meanwhile, when an edit let go of a long text).
    const FieldText::Caret before = told_;
    const int oldCursor = int(before.pos);
    const bool hadSelection = before.hasSelection();
    const int oldSelectionStart = int(before.selectionStart());
    const int oldSelectionLength = int(before.selectionLength());
    handOver(textChanged);
    told_ = text_.caret();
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
        blink_.restart(hasFocus());
    }
    const FieldText::Caret caret = text_.caret();
    if (caret.hasSelection())
        QLineEdit::setSelection(int(caret.anchor), int(caret.pos - caret.anchor));
    else
        QLineEdit::setCursorPosition(int(caret.pos));
}

void EditField::adoptLineEdit()
{
    if (applying_)
        return;
    FieldText::Caret caret;
    caret.pos = QLineEdit::cursorPosition();
    caret.anchor = caret.pos;
    if (QLineEdit::hasSelectedText() && QLineEdit::selectionStart() >= 0) {
        const qsizetype start = QLineEdit::selectionStart();
        const qsizetype end = start + QLineEdit::selectionLength();
        caret.anchor = caret.pos == start ? end : start;
    }
    const QString lineText = QLineEdit::text();
    const bool same = lineText.size() == text_.text().size()
                      && (lineText.constData() == text_.text().constData() || lineText == text_.text());
    if (!same) {
        // The whole text was set around the field: as the program's setText,
        // with the line edit's caret.
        text_.setText(lineText);
        text_.setCaret(caret, true);
        // A change of how it is drawn lets go of the text: it is handed back.
        if (fitDisplayTo(lineText.size()))
            handOver(true);
    } else {
        text_.setCaret(caret, true);
    }
    told_ = text_.caret();   // the line edit told of it itself
    if (drawsLongText_)
        update();
}

// ---- the program's calls ----

int EditField::selStart() const
{
    return int(text_.caret().hasSelection() ? text_.caret().selectionStart() : text_.caret().pos);
}

int EditField::selLength() const
{
    const FieldText::Caret c = text_.caret();
    return int(c.selectionLength());
}

void EditField::setText(const QString& text)
{
    const bool changed = text.size() != text_.text().size() || text != text_.text();
    text_.setText(text);
    publish(changed, By::Program);
}

void EditField::setCursorPosition(int pos)
{
    // As Qt's line edit: a caret put past the end is not put at all; one put
    // before the start goes to the start.
    if (pos > text_.text().size())
        return;
    pos = std::max(pos, 0);
    text_.setCaret({pos, pos}, true);
    publish(false, By::Program);
}

void EditField::setSelection(int start, int length)
{
    // As Qt's line edit: a selection starting outside the text is not made;
    // one reaching out of it ends at the text's end or start.
    const qsizetype size = text_.text().size();
    if (start < 0 || start > size)
        return;
    const qsizetype pos = std::clamp<qsizetype>(qsizetype(start) + length, 0, size);
    text_.setCaret({pos, start}, false);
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
    moveTo(0, markIf(mark));
}

void EditField::end(bool mark)
{
    moveTo(text_.text().size(), markIf(mark));
}

void EditField::cursorForward(bool mark, int steps)
{
    qsizetype pos = text_.caret().pos;
    for (int k = 0; k < steps; ++k)
        pos = textboundaries::nextCharacter(text_.text(), pos);
    for (int k = 0; k > steps; --k)
        pos = textboundaries::previousCharacter(text_.text(), pos);
    moveTo(pos, markIf(mark));
}

void EditField::cursorBackward(bool mark, int steps)
{
    cursorForward(mark, -steps);
}

void EditField::cursorWordForward(bool mark)
{
    moveInText(Towards::Forward, Unit::Word, markIf(mark));
}

void EditField::cursorWordBackward(bool mark)
{
    moveInText(Towards::Backward, Unit::Word, markIf(mark));
}

void EditField::insert(const QString& text)
{
    // The program's insertion is typing, kept whole past the length limit.
    putText(text, Put::ByProgram);
}

void EditField::backspace()
{
    eraseCharacter(Towards::Backward);
}

void EditField::del()
{
    eraseCharacter(Towards::Forward);
}

void EditField::clear()
{
    if (text_.text().isEmpty())
        return;
    letGoOfLongText();
    // As Qt's line edit, the text is taken as a whole selection, so that an
    // Undo brings it back selected.
    text_.setCaret({text_.text().size(), 0}, false);
    text_.replace(0, text_.text().size(), QString(), FieldText::Kind::RemovingSelection);
    text_.markMove();
    publish(true, By::Program);
}

void EditField::undo()
{
    if (editable())
        undoStep();
}

void EditField::redo()
{
    if (editable())
        redoStep();
}

void EditField::cut()
{
    if (editable())
        cutSelection();
}

void EditField::paste()
{
    if (editable())
        pasteFrom(QClipboard::Clipboard);
}

// A read-only field offers neither, as Qt's line edit does, though its
// history stays for when it is made editable again.
bool EditField::isUndoAvailable() const
{
    return editable() && text_.canUndo();
}

bool EditField::isRedoAvailable() const
{
    return editable() && text_.canRedo();
}

} // namespace platform
