// Which of the two draws an edit field's text: Qt's line edit up to
// kLaidOutWholeUpTo characters, the field's LongTextDisplay above; and
// where a point of the field falls in the text, as drawn.
#include "platform/editfield.h"

#include "platform/longtextdisplay.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyleOptionFrame>

namespace platform {

bool EditField::fitDisplayTo(qsizetype length)
{
    const bool drawHere = length > drawnHereAbove_;
    if (drawHere == drawsLongText_)
        return false;
    QScopedValueRollback<bool> own(applying_, true);
    const QSignalBlocker quiet(this);
    drawsLongText_ = drawHere;
    // The line edit lays out whatever text it holds when it is made to show
    // it again, so it holds none while the echo mode changes either way: the
    // caller hands it the new text afterwards.
    QLineEdit::setText(QString());
    setEchoMode(drawHere ? QLineEdit::NoEcho : QLineEdit::Normal);
    // The line edit turns input methods off for a text it does not show;
    // the field still takes them.
    setAttribute(Qt::WA_InputMethodEnabled, true);
    longText_->reset();
    blink_.restart(drawsLongText_ && hasFocus());
    update();
    return true;
}

void EditField::letGoOfLongText()
{
    if (!drawsLongText_ || QLineEdit::text().isEmpty())
        return;
    QScopedValueRollback<bool> own(applying_, true);
    const QSignalBlocker quiet(this);
    QLineEdit::setText(QString());
}

void EditField::setDrawnHereAbove(int length)
{
    // Only the drawing changes hands: nobody is told of a change.
    drawnHereAbove_ = length;
    fitDisplayTo(text_.text().size());
    handOver(true);
    update();
}

qsizetype EditField::charactersLaidOut() const
{
    return drawsLongText_ ? longText_->charactersLaidOut() : text_.text().size();
}

QStyleOptionFrame EditField::frameOption() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return option;
}

void EditField::paintEvent(QPaintEvent* event)
{
    if (drawsLongText_)
        longText_->paint(frameOption(), hasFocus() && blink_.shown() && !isReadOnly());
    else
        QLineEdit::paintEvent(event);
}

qsizetype EditField::positionAt(const QPoint& point) const
{
    if (drawsLongText_)
        return longText_->positionAt(point, frameOption());
    return const_cast<EditField*>(this)->cursorPositionAt(point);
}

} // namespace platform
