/*
 * Paints the area in the window colour and then draws the backdrop image at its top-left corner,
 * unscaled; a new backdrop schedules a repaint.
 */
#include "platform/canvas.h"

#include <QPainter>

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void Canvas::setBackdrop(const QImage& image)
{
    backdrop_ = image;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (!backdrop_.isNull())
        p.drawImage(0, 0, backdrop_);
}

} // namespace platform
