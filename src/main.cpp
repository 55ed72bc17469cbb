// Kestrava: start-up. The wiring of the main window (its pages, and the
// application object opening it), the file types, the menu bar and the application
// object come first; once the event loop runs, the application object reads
// the preferences and then answers the document request: a path on the
// command line is an open-document request (a company data file opens, and
// a new company is set up where none is yet; any other file starts a new
// company), none is a new-document request.

#include "app/wiring.h"
#include "platform/memory.h"
#include "shell/app.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    platform::reuseFreedMemory();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrava"));
    QApplication::setApplicationVersion(App::shortVersion());
    // The application quits through its Quit command (or by closing its
    // "Kestrava" window), never because its last window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    kestrava::wireApplication();
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();

    // The paths as the system passed them: a name that is not valid UTF-8
    // does not survive a QString, and the application object refuses it.
    // (QApplication has taken its own options out of argv.)
    QList<QByteArray> paths;
    for (int i = 1; i < argc; ++i)
        paths << QByteArray(argv[i]);
    QTimer::singleShot(0, App::instance(), [paths] { App::instance()->start(paths); });
    return application.exec();
}
