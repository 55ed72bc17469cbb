#pragma once
// A 64 KB file system of its own (tmpfs) mounted on a folder for the length
// of a test, so that it can be filled up to test writes on a full disk.
// Mounting needs root; mounted() says whether it worked (tests skip if not).

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

#include <algorithm>

class TinyFileSystem {
public:
    explicit TinyFileSystem(const QString& path) : path_(path)
    {
        if (::geteuid() != 0)
            return;
        mounted_ = QProcess::execute(QStringLiteral("mount"),
                                     {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                      QStringLiteral("size=64k"), QStringLiteral("tmpfs"), path_})
                   == 0;
    }
    ~TinyFileSystem()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {path_});
    }
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;

    bool mounted() const { return mounted_; }

    // Makes the file system read-only, keeping what it holds; true when it did.
    bool makeReadOnly() const
    {
        return mounted_
               && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), path_})
                      == 0;
    }

    // Takes space with the file "filler": bytes of it, or (-1) all that is left.
    void fill(qint64 bytes = -1) const
    {
        QFile filler(path_ + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'f');
        for (qint64 done = 0; bytes < 0 || done < bytes; done += block.size()) {
            const qint64 n = bytes < 0 ? block.size() : std::min<qint64>(block.size(), bytes - done);
            if (filler.write(block.constData(), n) != n || !filler.flush())
                break;
        }
    }

    // Takes all the space but room bytes with the file "filler", so that a
    // write of more than room bytes fails part way; true when it did.
    bool fillLeaving(qint64 room) const
    {
        fill();
        QFile filler(path_ + QStringLiteral("/filler"));
        return filler.resize(std::max<qint64>(0, filler.size() - room));
    }

private:
    QString path_;
    bool mounted_ = false;
};
