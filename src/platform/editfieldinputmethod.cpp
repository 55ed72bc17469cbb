// Input methods in an edit field: a committed text is typed in place of the
// selection (or of the characters the input method names); the text being
// composed is shown by the line edit and changes nothing until committed.
#include "platform/editfield.h"

#include "platform/longtextdisplay.h"

#include <QInputMethodEvent>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>

#include <algorithm>

namespace platform {

void EditField::inputMethodEvent(QInputMethodEvent* event)
{
    if (!editable()) {
        event->ignore();
        return;
    }
    const QString commit = event->commitString();
    if (!commit.isEmpty() || event->replacementLength() > 0) {
        bool removed = false;
        if (event->replacementLength() > 0) {
            // Characters named by the input method are counted from the
            // caret once the selection is gone; they are taken as a
            // selection from its start, which the commit is typed over.
            const FieldText::Caret caret = text_.caret();
            if (caret.hasSelection()) {
                letGoOfLongText();
                text_.replace(caret.selectionStart(), caret.selectionEnd(), QString(),
                              FieldText::Kind::RemovingSelection);
                removed = true;
            }
            const qsizetype from = std::clamp<qsizetype>(text_.caret().pos + event->replacementStart(), 0,
                                                         text_.text().size());
            const qsizetype to = std::min(from + event->replacementLength(), text_.text().size());
            text_.setCaret({from, to}, false);
        }
        putText(commit, Put::Typed, removed);
    } else if (!event->preeditString().isEmpty() && text_.caret().hasSelection()) {
        // Composing starts by taking the place of the selection.
        removeSelection();
    }
    // The input method may move the caret, or select, in the text itself
    // once its text is in: from the attribute's start, its length on. The
    // field does it; the line edit is handed only what it shows.
    QList<QInputMethodEvent::Attribute> shown;
    for (const QInputMethodEvent::Attribute& a : event->attributes()) {
        if (a.type != QInputMethodEvent::Selection) {
            shown << a;
            continue;
        }
        const qsizetype size = text_.text().size();
        const qsizetype anchor = std::clamp<qsizetype>(a.start, 0, size);
        const qsizetype pos = std::clamp<qsizetype>(qsizetype(a.start) + a.length, 0, size);
        text_.setCaret({pos, anchor}, true);
        publish(false, By::User);
    }
    QInputMethodEvent shownOnly(event->preeditString(), shown);
    {
        QScopedValueRollback<bool> own(applying_, true);
        QLineEdit::inputMethodEvent(&shownOnly);
    }
    event->accept();
}

QVariant EditField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!drawsLongText_)
        return QLineEdit::inputMethodQuery(query);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled() && !isReadOnly();
    case Qt::ImCursorRectangle:
        return longText_->caretRect(frameOption());
    case Qt::ImAnchorRectangle:
        return longText_->anchorRect(frameOption());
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

} // namespace platform
