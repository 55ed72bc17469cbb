#pragma once
// Handing a URL or a folder to the desktop (QDesktopServices, never a shell).
// Tests install a recorder.

#include <QStringList>
#include <QUrl>

namespace platform {

class Desktop {
public:
    virtual ~Desktop();
    virtual bool openUrl(const QUrl& url) = 0;
};

Desktop& desktop();
Desktop* setDesktop(Desktop* d); // not owned; nullptr restores the real desktop

// Records every URL instead of opening it; installs itself for its lifetime.
class RecordingDesktop final : public Desktop {
public:
    RecordingDesktop();
    ~RecordingDesktop() override;
    bool openUrl(const QUrl& url) override;
    QList<QUrl> opened;
    // What openUrl answers: false stands for a desktop that cannot open the
    // URL (no program for it, or a URL too long to hand over).
    bool opens = true;
private:
    Desktop* previous_;
};

} // namespace platform
