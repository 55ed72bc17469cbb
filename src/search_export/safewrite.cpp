/*
 * Runs the caller's write on a QSaveFile, so the file at path is replaced only once the write
 * returns true and both the flush and the commit succeed. Any earlier failure cancels the
 * temporary file and reports why through *error.
 */
#include "search_export/safewrite.h"

#include <QSaveFile>

#include <exception>

namespace exportfile {

bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error)
{
    QSaveFile file(path);
    auto fail = [&](const QString& why) {
        file.cancelWriting();
        if (error)
            *error = why;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    bool written = false;
    try {
        written = write(file);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    } catch (...) {
        return fail(QStringLiteral("the file could not be written"));
    }
    if (!written)
        return fail(file.errorString());
    if (!file.flush())
        return fail(file.errorString());
    // No cancelWriting here, because commit has already ended the save whether it succeeded or
    // not.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace exportfile
