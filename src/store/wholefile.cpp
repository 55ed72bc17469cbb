#include "store/wholefile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <exception>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace WholeFile {

namespace {

class SaveFileTarget final : public Target {
public:
    explicit SaveFileTarget(const QString& path) : file_(path) {}
    bool open() override { return file_.open(QIODevice::WriteOnly); }
    QIODevice& device() override { return file_; }
    bool flush() override { return file_.flush() && file_.error() == QFileDevice::NoError; }
    bool commit() override
    {
        keepOwnerAndGroup();
        return file_.commit();
    }
    void cancel() override { file_.cancelWriting(); }
    QString errorString() const override { return file_.errorString(); }
    QFileDevice::FileError error() const override { return file_.error(); }
    QString fileName() const override { return file_.fileName(); }

private:
    // The new file belongs to the user who writes it; QSaveFile gives it the
    // previous file's mode only. Give it the previous file's owner and group
    // as far as this user may: root may set both, the owner keeps itself,
    // and any user may set a group they belong to. What may not be kept
    // stays as it is; the write goes on.
    void keepOwnerAndGroup()
    {
#ifdef Q_OS_UNIX
        const int fd = file_.handle();
        struct stat previous {};
        if (fd < 0 || ::stat(QFile::encodeName(file_.fileName()).constData(), &previous) != 0)
            return;
        if (::fchown(fd, previous.st_uid, previous.st_gid) == 0)
            return;
        // Not root: the group alone. Refused when the user is not a member;
        // the new file then has the user's own group.
        [[maybe_unused]] const bool groupKept = ::fchown(fd, uid_t(-1), previous.st_gid) == 0;
#endif
    }

    QSaveFile file_;
};

TargetFactory& factory()
{
    static TargetFactory f;
    return f;
}

// A failed write, with the reason read from the target before the write is
// cancelled (cancelling replaces the device's error with its own).
Result failed(const Target& target, const QString& what)
{
    return {false, what, failureReason(target.fileName(), target.error(), target.errorString())};
}

} // namespace

QString failureReason(const QString& path, QFileDevice::FileError error, const QString& systemText)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return QStringLiteral("The folder does not exist.");
    // The new content goes to a new file beside the target, so the folder
    // must take a new file even when the target itself is writable.
    if (!folder.isWritable())
        return QStringLiteral("The folder is not writable.");
    // Qt reports a full device as a ResourceError, but a write that fails
    // part-way through reports no error at all: the device itself tells.
    const QStorageInfo device(folder.absoluteFilePath());
    if (error == QFileDevice::ResourceError || (device.isValid() && device.bytesAvailable() == 0))
        return QStringLiteral("No space left on the device.");
    if (error == QFileDevice::NoError)
        return {};
    QString text = systemText.trimmed();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

QString reasonForUser(const Result& result, const QString& kind)
{
    if (!result.reason.isEmpty())
        return result.reason;
    return QStringLiteral("Not all of the %1 file could be written.").arg(kind);
}

std::unique_ptr<Target> saveFileTarget(const QString& path)
{
    return std::make_unique<SaveFileTarget>(path);
}

Result write(Target& target, const Writer& writer)
{
    if (!target.open())
        return failed(target, QStringLiteral("the file cannot be created: %1").arg(target.errorString()));
    QString why;
    try {
        if (!writer(target.device()))
            why = QStringLiteral("the content could not be written");
    } catch (const std::exception& e) {
        why = QString::fromLocal8Bit(e.what());
    } catch (...) {
        why = QStringLiteral("the content could not be written");
    }
    if (why.isEmpty() && !target.flush())
        why = QStringLiteral("the file could not be written: %1").arg(target.errorString());
    if (!why.isEmpty()) {
        Result result = failed(target, why);
        target.cancel();
        return result;
    }
    if (!target.commit())
        return failed(target, QStringLiteral("the file could not be completed: %1").arg(target.errorString()));
    return {true, {}, {}};
}

Result write(const QString& path, const Writer& writer)
{
    try {
        std::unique_ptr<Target> target = factory() ? factory()(path) : saveFileTarget(path);
        return write(*target, writer);
    } catch (...) {
        return {false, QStringLiteral("the file could not be written"), {}};
    }
}

void setTargetFactoryForTesting(TargetFactory f)
{
    factory() = std::move(f);
}

} // namespace WholeFile
