#pragma once
// Locks that tie controls to the edges of their window's content area.
// Locked left and right: the control grows with the width; right only: it
// moves with the right edge; top and bottom: it grows with the height;
// bottom only: it moves with the bottom edge; no lock: it stays. Changes are
// applied as differences from the previous size, so a control that code has
// moved keeps its new place and still follows its locks.

#include <QFlags>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace platform {

enum class Lock { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Locks, Lock)
Q_DECLARE_OPERATORS_FOR_FLAGS(Locks)

class Anchors {
public:
    // The content size the controls' places were given for.
    void setReferenceSize(const QSize& size) { last_ = size; }
    QSize referenceSize() const { return last_; }
    void add(QWidget* control, Locks locks);
    Locks locksOf(const QWidget* control) const;
    // Moves and sizes the controls for the new content size.
    void apply(const QSize& newSize);

private:
    struct Entry {
        QPointer<QWidget> control;
        Locks locks;
    };
    QList<Entry> entries_;
    QSize last_;
};

} // namespace platform
