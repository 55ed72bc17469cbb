#pragma once
// A device that accepts a number of bytes and then fails every write, as a
// full disk does, to test what the writers do when a write fails.

#include <QByteArray>
#include <QIODevice>

class FailingDevice final : public QIODevice {
public:
    explicit FailingDevice(qint64 acceptBytes) : accept_(acceptBytes) { open(QIODevice::WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 room = accept_ - written.size();
        if (room <= 0)
            return -1;
        const qint64 n = std::min(room, size);
        written.append(data, n);
        return n;
    }

private:
    qint64 accept_;
};
