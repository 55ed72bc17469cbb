#pragma once
// A whole-file target that fails on purpose: it passes the writes on to a
// real QSaveFile target until a chosen byte, and then fails that write (after
// passing on what came before it), or, with failFlush, accepts every byte and
// fails the final flush. It fails as a full device does. With shortWrite it
// reports no failure at all: the write that reaches the chosen byte takes
// only the bytes before it and says so by its count alone, and the writes
// after it go on. Installed through WholeFile's testing factory.

#include "store/wholefile.h"

#include <QIODevice>

#include <memory>

class FailingTarget final : public WholeFile::Target {
public:
    // failAt: the offset of the first byte that cannot be written; -1 for none.
    FailingTarget(const QString& path, qint64 failAt, bool failFlush, bool shortWrite = false)
        : real_(WholeFile::saveFileTarget(path)), device_(*this), failAt_(failAt), failFlush_(failFlush),
          shortWrite_(shortWrite)
    {
    }

    bool open() override
    {
        return real_->open() && device_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    QIODevice& device() override { return device_; }
    bool flush() override
    {
        failed_ = failed_ || failFlush_;
        return !failFlush_ && real_->flush();
    }
    bool commit() override { return real_->commit(); }
    void cancel() override { real_->cancel(); }
    QString errorString() const override { return QStringLiteral("failed on purpose"); }
    QFileDevice::FileError error() const override
    {
        return failed_ ? QFileDevice::ResourceError : real_->error();
    }
    QString fileName() const override { return real_->fileName(); }

    // Installs targets failing this way for every whole-file write until the
    // guard goes.
    struct Install {
        Install(qint64 failAt, bool failFlush, bool shortWrite = false)
        {
            WholeFile::setTargetFactoryForTesting([failAt, failFlush, shortWrite](const QString& path) {
                return std::make_unique<FailingTarget>(path, failAt, failFlush, shortWrite);
            });
        }
        ~Install() { WholeFile::setTargetFactoryForTesting(nullptr); }
    };

private:
    class Device final : public QIODevice {
    public:
        explicit Device(FailingTarget& owner) : owner_(owner) {}

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 len) override
        {
            const qint64 failAt = owner_.failAt_;
            if (failAt >= 0 && !shortened_ && written_ + len > failAt) {
                const qint64 part = failAt - written_;
                owner_.real_->device().write(data, part);
                written_ += part;
                if (owner_.shortWrite_) {
                    // Taken in part, with no error; the writes after it are taken whole.
                    shortened_ = true;
                    return part;
                }
                owner_.failed_ = true;
                return -1;
            }
            const qint64 n = owner_.real_->device().write(data, len);
            if (n > 0)
                written_ += n;
            return n;
        }

    private:
        FailingTarget& owner_;
        qint64 written_ = 0;
        bool shortened_ = false;
    };

    std::unique_ptr<WholeFile::Target> real_;
    Device device_;
    qint64 failAt_;
    bool failFlush_;
    bool shortWrite_;
    bool failed_ = false;
};
