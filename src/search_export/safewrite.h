#pragma once
// Writing a whole file so that a failure never damages the file that was
// there: the new content goes to a temporary file beside it (QSaveFile),
// which replaces the old one only when everything was written, flushed and
// committed. On a full disk Qt's commit() alone can still rename a file
// whose last buffered write failed, so the flush is checked before it.

#include <QString>

#include <functional>

class QIODevice;

namespace exportfile {

// Runs write on the new file's device; false from write, a thrown failure,
// a failed flush or a failed commit leaves the previous file at path as it
// was and returns false with *error (when given) saying why. The failure
// thrown by write is not passed on.
bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error = nullptr);

} // namespace exportfile
