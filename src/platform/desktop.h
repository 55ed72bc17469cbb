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
private:
    Desktop* previous_;
};

} // namespace platform
