/*
 * Builds the shared frame of the shell's fixed-size windows and creates their controls from
 * tables. setUpFixedWindow places a fixed-size content widget in a zero-margin layout that pins
 * the window to that content plus an optional menu bar. createControls then makes each table entry
 * a child of the content widget, with its name, font and absolute geometry. centreOnMainScreen is
 * meant to run after that, so it measures the finished window. systemFont turns the tables' point
 * sizes into pixel sizes.
 */
#include "shell/windowframe.h"

#include "shell/menu.h"
#include "platform/menubar.h"

#include "platform/canvas.h"
#include "platform/editfield.h"
#include "platform/popupmenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace shell {

QWidget* setUpFixedWindow(QWidget* window, QSize contentSize, bool withMenuBar)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // SetFixedSize makes the window take the layout's size hint and stops the user from resizing
    // it.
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
    // With no primary screen, the window keeps its position.
    if (!screen)
        return;
    // adjustSize first, so frameGeometry (title bar included) has the final size. Example: a 430 x
    // 500 frame on an available area of 0,0 to 1920 x 1040 gets its top-left corner at (745, 270).
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QFont systemFont(int pointSize, bool bold)
{
    // The layouts give sizes in points of a 72-dpi screen, one pixel each:
    // sized in pixels, the texts fit their controls on any screen.
    // The controls are placed for a system font of Helvetica-like width;
    // such a face is preferred where the desktop has one (a wider face cuts
    // the ends off the labels).
    QFont f = QApplication::font();
    // Families are tried in list order; the application font's own family is the last fallback.
    f.setFamilies({QStringLiteral("Lucida Grande"), QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica"),
                   QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                   f.family()});
    // Pixel size equals the layout number: size 13 gives 13-pixel text at any dpi.
    f.setPixelSize(pointSize);
    f.setBold(bold);
    return f;
}

void createControls(QWidget* content, std::initializer_list<ControlSpec> table)
{
    using Kind = ControlSpec::Kind;
    for (const ControlSpec& entry : table) {
        // A nullptr text becomes an empty string.
        const QString text = entry.text ? QString::fromUtf8(entry.text) : QString();
        QWidget* control = nullptr;
        switch (entry.kind) {
        case Kind::Label:
        case Kind::MultiLineLabel:
        case Kind::CentredLabel:
        case Kind::CentredMultiLineLabel: {
            auto* label = new QLabel(text, content);
            label->setTextFormat(Qt::PlainText);
            const bool centred = entry.kind == Kind::CentredLabel || entry.kind == Kind::CentredMultiLineLabel;
            const bool multiLine = entry.kind == Kind::MultiLineLabel || entry.kind == Kind::CentredMultiLineLabel;
            label->setWordWrap(multiLine);
            // Example: MultiLineLabel gives left and top alignment with word wrap; CentredLabel
            // gives centred text, vertically centred.
            label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft)
                                | (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
            control = label;
            break;
        }
        case Kind::CheckBox:
            control = new QCheckBox(text, content);
            break;
        case Kind::PushButton: {
            auto* button = new QPushButton(text, content);
            // Neither flag is set, so pressing Enter in the window does not press the button.
            button->setAutoDefault(false);
            button->setDefault(false);
            control = button;
            break;
        }
        case Kind::EditField: {
            auto* edit = new platform::EditField(content);
            edit->setText(text);
            edit->setAlignment(Qt::AlignLeft);
            edit->setFrame(true);
            control = edit;
            break;
        }
        case Kind::PopupMenu:
            control = new platform::PopupMenu(content);
            break;
        case Kind::ProgressBar: {
            auto* bar = new QProgressBar(content);
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
            control = bar;
            break;
        }
        case Kind::Rectangle: {
            // White fill with a black border one pixel wide.
            auto* frame = new QFrame(content);
            // The selector matches only the object name given after the switch, so the style
            // reaches this frame and not other frames.
            frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid black; }")
                                     .arg(QString::fromLatin1(entry.name)));
            control = frame;
            break;
        }
        case Kind::Canvas:
            control = new platform::Canvas(content);
            control->setFocusPolicy(Qt::NoFocus);
            break;
        }
        control->setObjectName(QString::fromLatin1(entry.name));
        // A pointSize of 0 keeps the inherited font; the table default is 13.
        if (entry.pointSize > 0)
            control->setFont(systemFont(entry.pointSize, entry.bold));
        // Coordinates are relative to the content area; a later entry is created later and so lies
        // above an earlier one.
        control->setGeometry(entry.geometry);
    }
}

} // namespace shell
