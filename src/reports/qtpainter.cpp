/*
 * QtPainter draws either on an off-screen picture in pixels or on a printer or PDF writer in
 * points. Both paged constructors pass the device's resolution to the private constructor, which
 * scales the painter before drawing starts. Every constructor opens the QPainter, throws when it
 * cannot, and then calls begin() to reset hints, font and colour. Fill and oval calls use colour_,
 * the colour last set by setColour. newPage acts only on a paged device. end() or the destructor
 * closes the job.
 */
#include "reports/qtpainter.h"

#include <QImage>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>

#include <stdexcept>

namespace reports {

QtPainter::QtPainter(QImage& image)
{
    if (!painter_.begin(&image))
        throw std::runtime_error("the picture cannot be drawn on");
    begin();
}

QtPainter::QtPainter(QPrinter& printer) : QtPainter(printer, printer.resolution())
{
}

QtPainter::QtPainter(QPdfWriter& writer) : QtPainter(writer, writer.resolution())
{
}

QtPainter::QtPainter(QPagedPaintDevice& device, int resolution) : pages_(&device)
{
    if (!painter_.begin(&device))
        throw std::runtime_error("the printer cannot be opened");
    // A 600 dpi printer gives 600 / 72, about 8.33 dots per point, so x 72 lands one inch in.
    // Under this scale the 12 that begin() sets for the font size is 12 points on paper.
    const double dotsPerPoint = resolution / 72.0;
    painter_.scale(dotsPerPoint, dotsPerPoint);
    begin();
}

QtPainter::~QtPainter()
{
    end();
}

void QtPainter::end()
{
    // Checking isActive lets end() be called early and again by the destructor.
    if (painter_.isActive())
        painter_.end();
}

void QtPainter::begin()
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    // A surface's own font: the desktop's default family at size 12.
    QFont font = painter_.font();
    font.setPixelSize(12);
    painter_.setFont(font);
    setColour(kBlack);
}

void QtPainter::setColour(const Colour& colour)
{
    colour_ = QColor(colour.red, colour.green, colour.blue);
    painter_.setPen(QPen(colour_, 1));
}

void QtPainter::setFont(const QString& name, int size)
{
    QFont font(name);
    if (name.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0)
        font.setStyleHint(QFont::TypeWriter);
    // Sizes below 1 become 1, because a pixel size must be positive.
    font.setPixelSize(std::max(1, size));
    painter_.setFont(font);
}

void QtPainter::drawText(int x, int y, const QString& text)
{
    const int lineSpacing = painter_.fontMetrics().lineSpacing();
    int baseline = y;
    // Text breaks only at CR. An empty piece draws nothing but still moves the baseline, so
    // "a\r\rb" puts b two line spacings below a.
    for (const QString& line : text.split(QChar(13))) {
        if (!line.isEmpty())
            painter_.drawText(QPoint(x, baseline), line);
        baseline += lineSpacing;
    }
}

void QtPainter::drawLine(int x1, int y1, int x2, int y2)
{
    painter_.drawLine(x1, y1, x2, y2);
}

void QtPainter::drawRect(int x, int y, int width, int height)
{
    // The outline lies inside the rectangle, width x height in all.
    if (width < 1 || height < 1)
        return;
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRect(x, y, width - 1, height - 1));
}

void QtPainter::fillRect(int x, int y, int width, int height)
{
    // normalized() lets a negative width or height fill leftward or upward.
    painter_.fillRect(QRectF(x, y, width, height).normalized(), colour_);
}

void QtPainter::fillOval(int x, int y, int width, int height)
{
    // save/restore keeps the pen and brush used by later text and lines.
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour_);
    painter_.drawEllipse(QRectF(x, y, width, height).normalized());
    painter_.restore();
}

void QtPainter::newPage()
{
    // An image leaves pages_ null, so newPage does nothing there.
    if (pages_ && !pages_->newPage())
        throw std::runtime_error("the printer cannot begin a new page");
}

} // namespace reports
