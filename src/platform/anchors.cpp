/*
 * Keeps a list of controls with their edge locks and, for each new content size, shifts or
 * stretches every control by the change since the last size it saw. Entries hold guarded pointers,
 * so a deleted control is skipped rather than touched.
 */
#include "platform/anchors.h"

namespace platform {

void Anchors::add(QWidget* control, Locks locks)
{
    entries_.append({control, locks});
}

Locks Anchors::locksOf(const QWidget* control) const
{
    for (const Entry& e : entries_)
        if (e.control == control)
            return e.locks;
    return Lock::None;
}

void Anchors::apply(const QSize& newSize)
{
    // With no reference size set, the first size seen only becomes the base and nothing moves.
    if (!last_.isValid()) {
        last_ = newSize;
        return;
    }
    const int dx = newSize.width() - last_.width();
    const int dy = newSize.height() - last_.height();
    last_ = newSize;
    if (dx == 0 && dy == 0)
        return;
    for (const Entry& e : entries_) {
        if (!e.control)
            continue;
        QRect r = e.control->geometry();
        // Example: width 400 to 450 gives dx 50; a control locked left and right grows 50 wider,
        // while one locked right only moves 50 to the right.
        if (e.locks.testFlag(Lock::Left) && e.locks.testFlag(Lock::Right))
            r.setWidth(r.width() + dx);
        else if (e.locks.testFlag(Lock::Right))
            r.translate(dx, 0);
        if (e.locks.testFlag(Lock::Top) && e.locks.testFlag(Lock::Bottom))
            r.setHeight(r.height() + dy);
        else if (e.locks.testFlag(Lock::Bottom))
            r.translate(0, dy);
        if (r != e.control->geometry())
            e.control->setGeometry(r);
    }
}

} // namespace platform
