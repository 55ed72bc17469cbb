#pragma once
// The small pair of arrow buttons beside a year field.

#include <QWidget>

class QToolButton;

namespace platform {

class UpDownArrows final : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
Q_SIGNALS:
    void up();
    void down();
protected:
    void resizeEvent(QResizeEvent* event) override;
private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace platform
