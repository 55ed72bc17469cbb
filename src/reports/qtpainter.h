#pragma once
// The drawing surface over QPainter: an off-screen picture (in pixels), or a
// printer or PDF writer (in points, 72 to the inch, from the top left of the
// printable area). A printer that cannot be opened, or cannot begin a new
// page, is a failure (std::runtime_error).

#include "reports/painter.h"

#include <QColor>
#include <QFont>
#include <QPainter>

class QImage;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace reports {

class QtPainter final : public Painter {
public:
    explicit QtPainter(QImage& image);
    explicit QtPainter(QPrinter& printer);
    explicit QtPainter(QPdfWriter& writer);
    ~QtPainter() override;
    QtPainter(const QtPainter&) = delete;
    QtPainter& operator=(const QtPainter&) = delete;

    void setColour(const Colour& colour) override;
    void setFont(const QString& name, int size) override;
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int x, int y, int width, int height) override;
    void fillRect(int x, int y, int width, int height) override;
    void fillOval(int x, int y, int width, int height) override;
    void newPage() override;

    // Ends the drawing (the printer's job); also done by the destructor.
    void end();

private:
    QtPainter(QPagedPaintDevice& device, int resolution);
    void begin();
    QPainter painter_;
    QPagedPaintDevice* pages_ = nullptr;
    QColor colour_ = Qt::black;
};

} // namespace reports
