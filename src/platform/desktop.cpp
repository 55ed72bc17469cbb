#include "platform/desktop.h"

#include <QDesktopServices>

namespace platform {

Desktop::~Desktop() = default;

namespace {
class QtDesktop final : public Desktop {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};
Desktop* g_desktop = nullptr;
} // namespace

Desktop& desktop()
{
    static QtDesktop real;
    return g_desktop ? *g_desktop : real;
}

Desktop* setDesktop(Desktop* d)
{
    Desktop* previous = g_desktop;
    g_desktop = d;
    return previous;
}

RecordingDesktop::RecordingDesktop() : previous_(setDesktop(this)) {}
RecordingDesktop::~RecordingDesktop() { setDesktop(previous_); }
bool RecordingDesktop::openUrl(const QUrl& url)
{
    opened.append(url);
    return opens;
}

} // namespace platform
