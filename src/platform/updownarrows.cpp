/*
 * A focusless pair of stacked arrow buttons whose clicks are re-emitted as up() and down(); each
 * resize splits the widget's height between them.
 */
#include "platform/updownarrows.h"

#include <QToolButton>

namespace platform {

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        b->setIconSize(QSize(7, 5));
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &UpDownArrows::up);
    connect(down_, &QToolButton::clicked, this, &UpDownArrows::down);
}

void UpDownArrows::resizeEvent(QResizeEvent*)
{
    const int h = height() / 2;
    up_->setGeometry(0, 0, width(), h);
    // An odd height gives the extra pixel to the lower button: a height of 21 splits into 10 above
    // and 11 below.
    down_->setGeometry(0, h, width(), height() - h);
}

} // namespace platform
