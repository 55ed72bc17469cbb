#include "shell/windowframe.h"

#include "shell/menu.h"
#include "platform/menubar.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace shell {

QWidget* setUpFixedWindow(QWidget* window, QSize contentSize, bool withMenuBar)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QWidget(window);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(contentSize);
    layout->addWidget(content);
    if (withMenuBar)
        Menu::Menu().createMenuBarFor(window);
    return content;
}

void centreOnMainScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QFont systemFont(int pointSize, bool bold)
{
    QFont f = QApplication::font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace shell
