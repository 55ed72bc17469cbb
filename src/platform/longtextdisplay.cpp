#include "platform/longtextdisplay.h"

#include "platform/controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>

namespace platform {

namespace {

// Qt's line edit keeps its text this far from the contents' left and right
// edges, and one pixel from the top or bottom when aligned there.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// The part of text from first to last, widened so that it splits no
// surrogate pair.
QString partOf(const QString& text, int& first, int last)
{
    const int n = int(text.size());
    if (first > 0 && first < n && text.at(first).isLowSurrogate())
        --first;
    if (last < n && last > 0 && text.at(last).isLowSurrogate())
        ++last;
    return text.mid(first, last - first);
}

// Whether the desktop's keys are Windows' (as Qt's own platforms without a
// desktop theme have them): Left and Right then move one character from
// the caret even over a selection, where elsewhere they go to its ends. The
// theme says which only through its key bindings: only the Windows keys
// have no key that deletes to the end of the line.
bool windowsKeys()
{
    return QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

} // namespace

std::unique_ptr<LongTextDisplay::View> LongTextDisplay::view() const
{
    auto v = std::make_unique<View>();
    const QString text = field_.text();
    const int n = int(text.size());
    const int caret = field_.cursorPosition();
    // Far more characters on either side of the caret than the field shows.
    const int around = std::max(1024, 4 * field_.width());
    int first = std::max(0, caret - around);
    v->part = partOf(text, first, std::min(n, caret + around));
    v->start = first;
    const int last = first + int(v->part.size());
    // Shown as the line edit shows its text: control characters as spaces.
    for (QChar& c : v->part) {
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }

    v->layout = std::make_unique<QTextLayout>(v->part, field_.font());
    QTextOption option;
    option.setTextDirection(field_.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    v->layout->setTextOption(option);
    v->layout->setCacheEnabled(true);
    v->layout->beginLayout();
    const QTextLine line = v->layout->createLine();
    v->layout->endLayout();

    QStyleOptionFrame panel;
    field_.initStyleOption(&panel);
    v->contents = field_.style()
                      ->subElementRect(QStyle::SE_LineEditContents, &panel, &field_)
                      .marginsRemoved(field_.textMargins());
    const QRect& r = v->contents;
    const int height = field_.fontMetrics().height();
    const Qt::Alignment align = QStyle::visualAlignment(field_.layoutDirection(), field_.alignment());
    int top = r.y() + (r.height() - height + 1) / 2;
    if (align & Qt::AlignBottom)
        top = r.y() + r.height() - height - kVerticalMargin;
    else if (align & Qt::AlignTop)
        top = r.y() + kVerticalMargin;
    v->line = QRect(r.x() + kHorizontalMargin, top, r.width() - 2 * kHorizontalMargin, height);

    // Scrolled as Qt's line edit scrolls: from where the last paint stood,
    // only as far as keeps the caret in view.
    const int width = v->line.width();
    const int caretX = qRound(line.cursorToX(caret - first));
    const int used = qRound(line.naturalTextWidth()) + 1;
    int hscroll = 0;
    if (leftChar_ < first)
        hscroll = caretX - width + 1;   // the last left edge lies far to the left: the caret keeps to the right
    else if (leftChar_ > last)
        hscroll = caretX;
    else
        hscroll = qRound(line.cursorToX(leftChar_ - first)) + leftOffset_;
    if (first == 0 && last == n && used <= width) {
        switch (align & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask)) {
        case Qt::AlignRight:
            hscroll = used - width + 1;
            break;
        case Qt::AlignHCenter:
            hscroll = (used - width) / 2;
            break;
        default:
            hscroll = 0;
            break;
        }
    } else if (caretX - hscroll >= width) {
        hscroll = caretX - width + 1;
    } else if (caretX - hscroll < 0 && hscroll < used) {
        hscroll = caretX;
    } else if (last == n && used - hscroll < width) {
        hscroll = used - width + 1;
    } else if (first == 0) {
        hscroll = std::max(0, hscroll);
    }
    v->hscroll = hscroll;
    const int leftInPart = line.xToCursor(hscroll, QTextLine::CursorOnCharacter);
    v->leftChar = first + leftInPart;
    v->leftOffset = hscroll - qRound(line.cursorToX(leftInPart));
    return v;
}

void LongTextDisplay::paint()
{
    QPainter p(&field_);
    QStyleOptionFrame panel;
    field_.initStyleOption(&panel);
    field_.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, &field_);

    const std::unique_ptr<View> v = view();
    leftChar_ = v->leftChar;
    leftOffset_ = v->leftOffset;
    p.setClipRect(v->contents);
    const QTextLine line = v->layout->lineAt(0);
    const QPoint topLeft =
        v->line.topLeft() - QPoint(v->hscroll, qRound(line.ascent()) - field_.fontMetrics().ascent());
    const QPalette palette = field_.palette();
    p.setPen(palette.text().color());

    QList<QTextLayout::FormatRange> selections;
    if (field_.hasSelectedText()) {
        const int from = std::max(field_.selectionStart(), v->start);
        const int to = std::min(field_.selectionEnd(), v->start + int(v->part.size()));
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = from - v->start;
            range.length = to - from;
            range.format.setBackground(palette.brush(QPalette::Highlight));
            range.format.setForeground(palette.brush(QPalette::HighlightedText));
            selections << range;
        }
    }
    v->layout->draw(&p, topLeft, selections, v->contents);
    if (field_.hasFocus() && !field_.isReadOnly() && !field_.hasSelectedText())
        v->layout->drawCursor(&p, topLeft, field_.cursorPosition() - v->start,
                              field_.style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, &field_));
}

int LongTextDisplay::positionAt(const QPoint& point) const
{
    const std::unique_ptr<View> v = view();
    const int x = point.x() - v->line.x() + v->hscroll;
    return v->start + v->layout->lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
}

int LongTextDisplay::nextPosition(int pos, bool forward, QTextLayout::CursorMode mode) const
{
    // The boundaries among the characters around pos; where none lies
    // between pos and the edge of those, the next one is further off (in a
    // long word), and the characters around pos are taken twice as far.
    const QString text = field_.text();
    const int n = int(text.size());
    for (int around = 1024;; around *= 2) {
        int start = std::max(0, pos - around);
        const QString part = partOf(text, start, std::min(n, pos + around));
        const QTextLayout layout(part, field_.font());
        const int length = int(part.size());
        const int next = forward ? layout.nextCursorPosition(pos - start, mode)
                                 : layout.previousCursorPosition(pos - start, mode);
        const bool atCutEdge = forward ? next == length && start + length < n : next == 0 && start > 0;
        if (!atCutEdge)
            return start + next;
    }
}

int LongTextDisplay::selectionAnchor() const
{
    if (!field_.hasSelectedText())
        return field_.cursorPosition();
    return field_.cursorPosition() == field_.selectionStart() ? field_.selectionEnd() : field_.selectionStart();
}

void LongTextDisplay::moveCaret(int to, bool select)
{
    if (select) {
        const int anchor = selectionAnchor();
        field_.setSelection(anchor, to - anchor);
    } else {
        field_.setCursorPosition(to);
    }
}

bool LongTextDisplay::keyPress(QKeyEvent* event)
{
    const bool editable = !field_.isReadOnly();
    const bool ltr = field_.layoutDirection() == Qt::LeftToRight;
    const int caret = field_.cursorPosition();
    const auto step = [&](bool forward, QTextLayout::CursorMode mode, bool select) {
        moveCaret(nextPosition(caret, forward, mode), select);
    };
    // Deletes the selection, or else what a move from the caret selects.
    const auto deleteTo = [&](bool forward, QTextLayout::CursorMode mode) {
        if (!editable)
            return;
        if (!field_.hasSelectedText())
            step(forward, mode, true);
        if (field_.hasSelectedText())
            field_.del();
    };

    if (event->matches(QKeySequence::Undo)) {
        if (editable)
            field_.undoEdit();
    } else if (event->matches(QKeySequence::Redo)) {
        if (editable)
            field_.redoEdit();
    } else if (event->matches(QKeySequence::Copy)) {
        field_.copySelection();
    } else if (event->matches(QKeySequence::Cut)) {
        field_.cutSelection();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        if (editable) {
            field_.setSelection(caret, int(field_.text().size()) - caret);
            field_.cutSelection();
        }
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        if (editable) {
            field_.selectAll();
            field_.cutSelection();
        }
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        if (field_.hasSelectedText() && !windowsKeys())
            field_.setCursorPosition(field_.selectionEnd());
        else
            step(ltr, QTextLayout::SkipCharacters, false);
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        if (field_.hasSelectedText() && !windowsKeys())
            field_.setCursorPosition(field_.selectionStart());
        else
            step(!ltr, QTextLayout::SkipCharacters, false);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        step(ltr, QTextLayout::SkipCharacters, true);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        step(!ltr, QTextLayout::SkipCharacters, true);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        step(ltr, QTextLayout::SkipWords, false);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        step(!ltr, QTextLayout::SkipWords, false);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        step(ltr, QTextLayout::SkipWords, true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        step(!ltr, QTextLayout::SkipWords, true);
    } else if (event->matches(QKeySequence::Delete)) {
        if (field_.hasSelectedText()) {
            deleteTo(true, QTextLayout::SkipCharacters);
        } else if (editable) {
            // The character after the caret, taken as Backspace takes the
            // one before it: undone, it comes back without being selected.
            field_.setCursorPosition(nextPosition(caret, true, QTextLayout::SkipCharacters));
            while (field_.cursorPosition() > caret)
                field_.backspace();
        }
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        deleteTo(true, QTextLayout::SkipWords);
    } else if (event->matches(QKeySequence::DeleteStartOfWord)
               || (event->key() == Qt::Key_Backspace && (event->modifiers() & Qt::ControlModifier))) {
        deleteTo(false, QTextLayout::SkipWords);
    } else {
        return false;
    }
    event->accept();
    return true;
}

void LongTextDisplay::mousePress(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;   // the context menu follows
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && tripleClick_.isValid()
        && tripleClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()
        && (point - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
        tripleClick_.invalidate();
        field_.selectAll();
        return;
    }
    const int pos = positionAt(point);
    if (event->modifiers() & Qt::ShiftModifier) {
        dragAnchor_ = selectionAnchor();
        moveCaret(pos, true);
    } else {
        dragAnchor_ = pos;
        field_.setCursorPosition(pos);
    }
    if (event->button() != Qt::LeftButton)
        dragAnchor_ = -1;
}

void LongTextDisplay::mouseMove(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || dragAnchor_ < 0)
        return;
    const int pos = positionAt(event->position().toPoint());
    field_.setSelection(dragAnchor_, pos - dragAnchor_);
}

void LongTextDisplay::mouseRelease(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::LeftButton) {
        dragAnchor_ = -1;
        if (clipboard->supportsSelection() && field_.hasSelectedText())
            clipboard->setText(field_.selectedText(), QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && !field_.isReadOnly() && clipboard->supportsSelection()) {
        field_.deselect();
        field_.insert(clipboard->text(QClipboard::Selection));
    }
}

void LongTextDisplay::mouseDoubleClick(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The word under the pointer, without the spaces after it.
    const QPoint point = event->position().toPoint();
    const int at = positionAt(point);
    const QString text = field_.text();
    const int from = nextPosition(std::min(at + 1, int(text.size())), false, QTextLayout::SkipWords);
    int to = nextPosition(from, true, QTextLayout::SkipWords);
    while (to > at && text.at(to - 1).isSpace())
        --to;
    field_.setSelection(from, to - from);
    dragAnchor_ = -1;
    tripleClick_.start();
    tripleClickPoint_ = point;
}

void LongTextDisplay::contextMenu(QContextMenuEvent* event)
{
    // Qt's own menu for the line edit offers no Cut or Copy for a text it
    // does not show, and its Undo empties the field: the same menu, with
    // the field's own commands.
    auto* menu = new QMenu(&field_);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !field_.isReadOnly();
    const bool selection = field_.hasSelectedText();
    const bool shortcuts = QGuiApplication::styleHints()->showShortcutsInContextMenus();
    EditField* field = &field_;
    const auto add = [&](const char* caption, QKeySequence::StandardKey key, bool enabled, auto command) {
        QString text = QLineEdit::tr(caption);
        if (shortcuts && key != QKeySequence::UnknownKey)
            text += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, field, [field, command] { (field->*command)(); });
    };
    if (editable) {
        add("&Undo", QKeySequence::Undo, field_.canUndo(), &EditField::undoEdit);
        add("&Redo", QKeySequence::Redo, field_.canRedo(), &EditField::redoEdit);
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, selection, &EditField::cutSelection);
    }
    add("&Copy", QKeySequence::Copy, selection, &EditField::copySelection);
    if (editable) {
        add("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(), &QLineEdit::paste);
        add("Delete", QKeySequence::UnknownKey, selection, &QLineEdit::del);
    }
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll,
        field_.selectionLength() != field_.text().size(), &QLineEdit::selectAll);
    menu->popup(event->globalPos());
}

void LongTextDisplay::dragMove(QDragMoveEvent* event)
{
    if (field_.isReadOnly() || !event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        return;
    event->acceptProposedAction();
    field_.setCursorPosition(positionAt(event->position().toPoint()));
}

void LongTextDisplay::drop(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    if (text.isNull() || field_.isReadOnly()) {
        event->ignore();
        return;
    }
    if (event->source() == &field_ && event->dropAction() == Qt::CopyAction)
        field_.deselect();
    field_.setCursorPosition(positionAt(event->position().toPoint()));
    event->acceptProposedAction();
    field_.insert(text);
}

} // namespace platform
