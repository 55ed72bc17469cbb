#pragma once
// Writing a whole file safely: the new content goes to a file beside the
// target, and takes the target's place only when every byte has been written
// and flushed. On any failure the target keeps its previous content byte for
// byte, and a file that did not exist does not appear.
//
// Every whole-file write goes through here (the company data file, the
// preferences file, the exports). Qt 6.4's QSaveFile::commit() renames the
// new file over the target even when the last buffered write failed on a
// full disk, so the flush is checked before commit().

#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace WholeFile {

struct Result {
    bool ok = false;
    QString error;  // what failed, where; empty on success
    // Why, in words for the user: "No space left on the device.", "The
    // folder is not writable." and the like, else the system's own text.
    // Empty on success and when the content itself could not be made.
    QString reason;
    explicit operator bool() const { return ok; }
};

// Writes the whole content to the device; false (or an exception) when it
// could not. A failed write on the device counts as a failure too.
using Writer = std::function<bool(QIODevice&)>;

// A file being written whole: QSaveFile, or a stand-in in tests.
class Target {
public:
    virtual ~Target() = default;
    virtual bool open() = 0;
    virtual QIODevice& device() = 0;
    // Hands everything buffered to the system; false when that fails.
    virtual bool flush() = 0;
    // Puts the complete new content in the target's place.
    virtual bool commit() = 0;
    // Drops the new content; the target stays as it was.
    virtual void cancel() = 0;
    virtual QString errorString() const = 0;
    // The file device's error of the last failure (ResourceError: the
    // device is full), NoError when none.
    virtual QFileDevice::FileError error() const = 0;
    // The path of the file written.
    virtual QString fileName() const = 0;
};

// Why a write to path failed, in words for the user: the folder missing or
// not writable (a whole-file write needs a new file beside the target), else
// a full device, else the system's text; "" when error is NoError and
// neither the folder nor the device stands in the way.
QString failureReason(const QString& path, QFileDevice::FileError error, const QString& systemText);

// Why a write failed, for the line under a failure message: the result's
// reason, or, when the system gave none (a write that took fewer bytes than
// it was given, without an error), "Not all of the <kind> file could be
// written." kind names the file: "PDF", "XML".
QString reasonForUser(const Result& result, const QString& kind);

// The QSaveFile target for path.
std::unique_ptr<Target> saveFileTarget(const QString& path);

// Opens the target, runs the writer, flushes and commits, checking each step;
// cancels the write on any failure.
Result write(Target& target, const Writer& writer);
// The same for the file at path (through the testing factory when one is set).
Result write(const QString& path, const Writer& writer);

// Tests: the targets that write(path, ...) uses; nullptr restores QSaveFile.
using TargetFactory = std::function<std::unique_ptr<Target>(const QString& path)>;
void setTargetFactoryForTesting(TargetFactory factory);

} // namespace WholeFile
