#pragma once
// What tells whether a file on disk is still the one that was read or
// written, without reading it again: its device and inode (another file put
// in its place, as a safe save does, has another inode), its size, its
// modification time and its inode change time, both to the nanosecond. The
// modification time can be set back (touch -r) and a quick rewrite may keep
// it; the change time moves at every write, rename, chmod and chown and no
// user tool can set it. Two readings that differ mean the file was written,
// replaced or touched in between.

#include <QString>

#include <cstdint>

struct FileIdentity {
    bool exists = false; // false: no file there (or it could not be examined)
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file at path (a symbolic link is followed).
FileIdentity fileIdentity(const QString& path);
// The identity of an open file, by its descriptor.
FileIdentity fileIdentityOf(int descriptor);
