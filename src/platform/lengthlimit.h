#pragma once
// The most characters a user may type, paste or drop into an edit field,
// and the message that tells of a paste or drop refused for it. Text set by
// the program is never held to it: a longer value read from a file stays
// whole, and the user can only shorten it.

#include <QtGlobal>

class QObject;

namespace platform {

class LengthLimit {
public:
    // 0 (or less) means no limit.
    void set(int limit) { limit_ = limit > 0 ? limit : 0; }
    int value() const { return limit_; }
    // Whether an edit of a text of `length` characters that removes
    // `removed` of them and puts in `inserted` keeps within the limit. An
    // edit that only removes is always allowed.
    bool allows(qsizetype length, qsizetype removed, qsizetype inserted) const;
    // Tells the user that a paste or drop was refused, once the event being
    // handled is over (no message box opens inside a key or a drop), unless
    // context is gone by then.
    void tellRefused(QObject* context) const;

private:
    int limit_ = 0;
};

} // namespace platform
