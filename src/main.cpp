#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrava"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRAVA_VERSION));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Kestrava"));
    w.show();
    return app.exec();
}
