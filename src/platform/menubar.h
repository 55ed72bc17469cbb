#pragma once
// The application's one menu bar. Every item is a named QAction shared by
// all windows (each window that carries the bar builds its QMenuBar from the
// same actions). Windows and the application register handlers by item name
// (matched ignoring case); a command goes to the front window's handler first
// and to the application's when the first reports "not handled". Before a
// menu opens and before a shortcut is matched, the enabling pass turns every
// item without automatic enabling off and lets the application and the front
// window turn theirs on.
//
// Shortcuts are application-wide (as with a desktop-wide menu bar): they work
// in every window of the application that no modal dialog blocks, and an
// enabled item takes its key before the focused control does (except the
// text-editing items, which the focused text field serves itself). Several
// items may share one shortcut; the enabling pass leaves at most one of them
// on, and only an enabled item takes a key.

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

// The text-editing commands that the focused text field serves by itself.
enum class TextCommand { Undo, Cut, Copy, Paste, Clear };

class MenuBar : public QObject {
    Q_OBJECT
public:
    // The single bar; needs a QApplication.
    static MenuBar& instance();

    // Items are appended by the menu bar's builder (src/shell).
    QMenu* addMenu(const QString& name, const QString& caption);
    // A caption of "-" makes a separator; shortcut is "Cmd+K" or "".
    // "Cmd+" stands for the platform's menu-command key (Ctrl here).
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                     const QString& shortcut, bool autoEnable);
    // Leaves an item to the focused text field: it is enabled when the field
    // can do the command, and choosing it does the command there.
    void setTextEditingItem(const QString& name, TextCommand command);

    // The item (or menu) of this name (ignoring case), or nullptr.
    QAction* item(const QString& name) const;
    QString itemName(const QAction* action) const;
    QList<QAction*> items() const;   // in order, separators included
    QList<QMenu*> menus() const;
    bool isAutoEnable(const QString& name) const;

    // The application's handlers (run after the front window's).
    void setApplicationHandlers(MenuHandlers* app);
    MenuHandlers* applicationHandlers() const { return app_; }
    // The front window: the active window, or while a modal dialog or no
    // window is active, the window that was active last. Its handlers are
    // used when it implements MenuHandlers. Tests may force one (nullptr =
    // back to the default).
    void setFrontWindowOverride(MenuHandlers* front);
    MenuHandlers* frontWindow() const;
    // Drops every reference to handlers that are going away.
    void forget(MenuHandlers* handlers);

    // Runs the command: front window's handler, then the application's.
    // Returns whether one of them handled it. An unhandled Quit item
    // (QAction::QuitRole) emits quitRequested().
    bool dispatch(const QString& itemName);
    // The enabling pass.
    void updateEnabling();

    // A QMenuBar for a window, built from the shared menus. A QMainWindow
    // gets it as its menu bar; a window with a layout as the layout's menu
    // bar; otherwise the caller places it (at the top of the window).
    QMenuBar* createMenuBarFor(QWidget* window);

Q_SIGNALS:
    // The Quit item was chosen and no handler took it: the application quits.
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MenuBar();
    void triggered(QAction* action);
    void enableTextEditingItems();
    void runTextCommand(TextCommand command);

    QList<QMenu*> menus_;
    QList<QAction*> items_;
    QHash<QString, QAction*> byName_;     // lower-case name -> node
    QHash<const QAction*, QString> names_;
    QHash<const QAction*, bool> autoEnable_;
    QHash<const QAction*, TextCommand> textItems_;
    MenuHandlers* app_ = nullptr;
    MenuHandlers* frontOverride_ = nullptr;
    QPointer<QWidget> lastFront_;
    bool enabling_ = false;
};

} // namespace platform
