#pragma once
// The application's one menu bar. Every item is a named QAction shared by
// all windows (each window that carries the bar builds its QMenuBar from the
// same actions). Windows and the application register handlers by item name
// (matched ignoring case); a command goes to the front window's handler first
// and to the application's when the first reports "not handled". Before a
// menu opens and before a shortcut is matched, the enabling pass turns every
// item without automatic enabling off and lets the application and the front
// window turn theirs on.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

// Something that registers menu handlers and enables menu items: the
// application object and the windows that have menu handlers.
class MenuHandlers {
public:
    virtual ~MenuHandlers();
    // Registers a handler under an item name (matched ignoring case).
    void addMenuHandler(const QString& itemName, std::function<bool()> handler);
    // Runs the handler registered under itemName; false when none or not handled.
    bool runMenuHandler(const QString& itemName);
    bool hasMenuHandler(const QString& itemName) const;
    // The enabling event: turns on the items whose conditions hold.
    virtual void enableMenuItems() {}
private:
    QHash<QString, std::function<bool()>> handlers_;
};

class MenuBar : public QObject {
    Q_OBJECT
public:
    static MenuBar& instance();

    // Items are appended by the menu bar's builder (src/shell).
    QMenu* addMenu(const QString& name, const QString& caption);
    // A caption of "-" makes a separator; shortcut is "Cmd+K" or "".
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                     const QString& shortcut, bool autoEnable);

    // The item of this name (ignoring case), or nullptr.
    QAction* item(const QString& name) const;
    QList<QAction*> items() const;   // in order, separators included
    QList<QMenu*> menus() const;

    // The application's handlers (run after the front window's).
    void setApplicationHandlers(MenuHandlers* app);
    // The front window: by default the active window if it implements
    // MenuHandlers; tests may force one (nullptr = back to the default).
    void setFrontWindowOverride(MenuHandlers* front);
    MenuHandlers* frontWindow() const;

    // Runs the command: front window's handler, then the application's.
    bool dispatch(const QString& itemName);
    // The enabling pass.
    void updateEnabling();

    // A QMenuBar for a window, built from the shared actions.
    QMenuBar* createMenuBarFor(QWidget* window);

private:
    MenuBar();
    QList<QMenu*> menus_;
    QList<QAction*> items_;
    QHash<QString, QAction*> byName_;
    QHash<QAction*, bool> autoEnable_;
    MenuHandlers* app_ = nullptr;
    MenuHandlers* frontOverride_ = nullptr;
};

} // namespace platform
