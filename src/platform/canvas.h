#pragma once
// A plain area that shows a picture as its backdrop.

#include <QImage>
#include <QWidget>

namespace platform {

class Canvas final : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    // The picture drawn at (0, 0) on every paint, after erasing.
    void setBackdrop(const QImage& image);
    const QImage& backdrop() const { return backdrop_; }
protected:
    void paintEvent(QPaintEvent* event) override;
private:
    QImage backdrop_;
};

} // namespace platform
