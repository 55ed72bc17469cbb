// Kestrava: start-up. The wiring of the main window (its pages, and the
// application object opening it), the file types, the menu bar and the application
// object come first; once the event loop runs, the application object reads
// the preferences and then answers the document request: a path on the
// command line is an open-document request (a company data file opens, any
// other file starts a new company), none is a new-document request.

#include "app/wiring.h"
#include "shell/app.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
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

    const QStringList documents = QApplication::arguments().mid(1);
    QTimer::singleShot(0, App::instance(), [documents] { App::instance()->start(documents); });
    return application.exec();
}
