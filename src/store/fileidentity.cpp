/*
 * Fills a FileIdentity from stat or fstat through one shared helper that copies the device, inode,
 * size and both timestamps to the nanosecond; any failure gives the default identity, whose exists
 * is false.
 */
#include "store/fileidentity.h"

#include <QFile>

#include <sys/stat.h>

namespace {

FileIdentity identityFrom(const struct stat& s)
{
    FileIdentity id;
    id.exists = true;
    id.device = std::uint64_t(s.st_dev);
    id.inode = std::uint64_t(s.st_ino);
    id.size = std::int64_t(s.st_size);
    id.modifiedSeconds = std::int64_t(s.st_mtim.tv_sec);
    id.modifiedNanoseconds = std::int64_t(s.st_mtim.tv_nsec);
    id.changedSeconds = std::int64_t(s.st_ctim.tv_sec);
    id.changedNanoseconds = std::int64_t(s.st_ctim.tv_nsec);
    return id;
}

} // namespace

FileIdentity fileIdentity(const QString& path)
{
    struct stat s {};
    // An empty path is never handed to stat; it and a failed stat both return an all-default
    // identity, so two missing files compare equal.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &s) != 0)
        return {};
    return identityFrom(s);
}

FileIdentity fileIdentityOf(int descriptor)
{
    struct stat s {};
    if (descriptor < 0 || ::fstat(descriptor, &s) != 0)
        return {};
    return identityFrom(s);
}
