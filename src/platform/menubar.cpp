/*
 * One shared MenuBar, made on the first call to instance() and kept until the process ends, holds
 * the menus and items under case-insensitive names and routes each triggered item. Text-editing
 * items act directly on the focused line edit, text edit or plain text edit, and all other items
 * go to the front window's MenuHandlers, then to the application's. Item enabling is worked out
 * again each time a menu is about to show and on every Ctrl key press. Each item first gets its
 * autoEnable default, then the text items follow the focused field, then the application's
 * handlers and then the front window's may change them. An application-wide event filter remembers
 * the last plain window activated, which stands as the front window while a modal dialog or popup
 * is active, and a MenuHandlers object on destruction clears the bar's pointers to itself.
 */
#include "platform/menubar.h"

#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/fieldclipboard.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

#include <exception>

namespace platform {

// ---- MenuHandlers ----

namespace {
// Null until instance() is first called, so a MenuHandlers object destroyed before any bar exists
// has nothing to clear.
MenuBar* g_bar = nullptr;
} // namespace

MenuHandlers::~MenuHandlers()
{
    if (g_bar)
        g_bar->forget(this);
}

// Names are stored lower-cased, so "Save" and "save" share one entry, and adding a handler under a
// name already present replaces the earlier one.
void MenuHandlers::addMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    handlers_.insert(itemName.toLower(), std::move(handler));
}

bool MenuHandlers::runMenuHandler(const QString& itemName)
{
    const auto it = handlers_.constFind(itemName.toLower());
    // An empty function counts as no handler: false lets dispatch go on to the application's
    // handlers.
    if (it == handlers_.constEnd() || !*it)
        return false;
    // Copy: the handler may close its window and so end this object.
    const std::function<bool()> handler = *it;
    return handler();
}

bool MenuHandlers::hasMenuHandler(const QString& itemName) const
{
    // True also for a name stored with an empty function, which runMenuHandler would still refuse.
    return handlers_.contains(itemName.toLower());
}

// ---- MenuBar ----

MenuBar& MenuBar::instance()
{
    if (!g_bar)
        g_bar = new MenuBar; // lives until the process ends
    return *g_bar;
}

MenuBar::MenuBar()
{
    // Without an application object no filter is installed, so neither the enabling on Ctrl keys
    // nor the tracking of the last front window takes place.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

namespace {

// For example, "Cmd+S" gives Ctrl+S, while "Cmd+Shift+S" (eleven characters, not five) or plain
// "S" give an empty sequence, that is, no shortcut.
QKeySequence shortcutFromText(const QString& text)
{
    // "Cmd+K": the menu-command key and one key character.
    static const QString prefix = QStringLiteral("Cmd+");
    if (!text.startsWith(prefix) || text.size() != prefix.size() + 1)
        return {};
    return QKeySequence(QStringLiteral("Ctrl+") + text.mid(prefix.size()));
}

bool isModalOrPopup(const QWidget* w)
{
    // No active window counts as modal, so frontWindow falls back to the last plain window.
    if (!w)
        return true;
    if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
        return true;
    if (w->windowModality() != Qt::NonModal)
        return true;
    if (const auto* d = qobject_cast<const QDialog*>(w); d && d->isModal())
        return true;
    return false;
}

} // namespace

QMenu* MenuBar::addMenu(const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menus_.append(menu);
    // A menu's own action is found by item(name) like any item, but it is kept out of items_, so
    // updateEnabling does not touch it.
    byName_.insert(name.toLower(), menu->menuAction());
    names_.insert(menu->menuAction(), name);
    autoEnable_.insert(menu->menuAction(), true);
    // Each opening of a menu brings every item's enabled state up to date first.
    connect(menu, &QMenu::aboutToShow, this, &MenuBar::updateEnabling);
    return menu;
}

QAction* MenuBar::addItem(QMenu* menu, const QString& name, const QString& caption,
                          const QString& shortcut, bool autoEnable)
{
    QAction* action = nullptr;
    // A "-" caption makes a separator; it is still named and kept in items_, and enabling and
    // shortcut matching skip it.
    if (caption == QStringLiteral("-")) {
        action = menu->addSeparator();
    } else {
        action = menu->addAction(caption);
        action->setShortcut(shortcutFromText(shortcut));
        // The shortcut works in any window of the application; until the first updateEnabling, the
        // item is enabled just when autoEnable is set.
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setEnabled(autoEnable);
        connect(action, &QAction::triggered, this, [this, action] { triggered(action); });
    }
    action->setObjectName(name);
    items_.append(action);
    byName_.insert(name.toLower(), action);
    names_.insert(action, name);
    autoEnable_.insert(action, autoEnable);
    return action;
}

void MenuBar::setTextEditingItem(const QString& name, TextCommand command)
{
    if (QAction* a = item(name))
        textItems_.insert(a, command);
}

QAction* MenuBar::item(const QString& name) const
{
    return byName_.value(name.toLower(), nullptr);
}

QString MenuBar::itemName(const QAction* action) const
{
    return names_.value(action);
}

QList<QAction*> MenuBar::items() const { return items_; }
QList<QMenu*> MenuBar::menus() const { return menus_; }

bool MenuBar::isAutoEnable(const QString& name) const
{
    const QAction* a = item(name);
    // An unknown name gives false.
    return a && autoEnable_.value(a, false);
}

void MenuBar::setApplicationHandlers(MenuHandlers* app) { app_ = app; }

void MenuBar::setFrontWindowOverride(MenuHandlers* front) { frontOverride_ = front; }

void MenuBar::forget(MenuHandlers* handlers)
{
    if (app_ == handlers)
        app_ = nullptr;
    if (frontOverride_ == handlers)
        frontOverride_ = nullptr;
}

MenuHandlers* MenuBar::frontWindow() const
{
    // The override wins outright; then comes the active window, or the last plain one while the
    // active one is modal or a popup. A hidden window, or one that is not a MenuHandlers, gives
    // null.
    if (frontOverride_)
        return frontOverride_;
    QWidget* w = QApplication::activeWindow();
    if (isModalOrPopup(w))
        w = lastFront_;
    if (!w || !w->isVisible())
        return nullptr;
    return dynamic_cast<MenuHandlers*>(w);
}

bool MenuBar::dispatch(const QString& itemName)
{
    MenuHandlers* front = frontWindow();
    if (front && front->runMenuHandler(itemName))
        return true;
    if (app_ && app_->runMenuHandler(itemName))
        return true;
    return false;
}

void MenuBar::triggered(QAction* action)
{
    // No failure crosses the event loop: one that no handler caught is shown.
    try {
        // Text-editing items never reach the window or application handlers.
        if (textItems_.contains(action)) {
            runTextCommand(textItems_.value(action));
            return;
        }
        const QString name = itemName(action);
        const bool handled = dispatch(name);
        // A Quit item that no handler took still asks to quit through the signal.
        if (!handled && action->menuRole() == QAction::QuitRole)
            Q_EMIT quitRequested();
    } catch (const std::exception& e) {
        showMessage(QStringLiteral("An unexpected error occurred: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        showMessage(QStringLiteral("An unexpected error occurred."));
    }
}

void MenuBar::updateEnabling()
{
    // A handler's enableMenuItems may lead here again; the flag stops that inner run, and the
    // rollback clears it even when something throws.
    if (enabling_)
        return;
    const QScopedValueRollback<bool> enabling(enabling_, true);
    try {
        // Later steps override earlier ones, so the front window has the last word on each item's
        // state.
        for (QAction* a : std::as_const(items_)) {
            if (a->isSeparator())
                continue;
            a->setEnabled(autoEnable_.value(a, false));
        }
        enableTextEditingItems();
        if (app_)
            app_->enableMenuItems();
        if (MenuHandlers* front = frontWindow())
            front->enableMenuItems();
    } catch (const std::exception& e) {
        showMessage(QStringLiteral("An unexpected error occurred: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        showMessage(QStringLiteral("An unexpected error occurred."));
    }
}

QMenuBar* MenuBar::createMenuBarFor(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    // The same QMenu objects go into every bar made, so all windows share one set of menus and
    // actions.
    for (QMenu* m : std::as_const(menus_))
        bar->addMenu(m);
    if (auto* main = qobject_cast<QMainWindow*>(window))
        main->setMenuBar(bar);
    else if (window && window->layout())
        window->layout()->setMenuBar(bar);
    return bar;
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Every shortcut uses the menu-command key: bring the items up to
        // date before the key is matched against them.
        const auto* ke = static_cast<QKeyEvent*>(event);
        // Every item's shortcut is Ctrl plus a key, so other key presses are left alone.
        if (!(ke->modifiers() & Qt::ControlModifier))
            break;
        updateEnabling();
        // An enabled command of the application's own takes its key before
        // the focused control does (a text field would otherwise keep keys
        // such as Ctrl+A or Ctrl+E for itself). The text-editing commands
        // stay with the text field.
        const QKeySequence pressed(ke->keyCombination());
        for (QAction* a : std::as_const(items_)) {
            if (a->isSeparator() || !a->isEnabled() || textItems_.contains(a) || a->shortcut() != pressed)
                continue;
            // Left unaccepted and kept from the focused widget, the key is not claimed by that
            // widget and goes on to the matching shortcut.
            event->ignore();   // not overridden: the shortcut goes to the menu item
            return true;
        }
        break;
    }
    case QEvent::WindowActivate:
        // Only top-level, non-modal, non-popup windows are remembered as the fallback front
        // window.
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && !isModalOrPopup(w))
            lastFront_ = w;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---- The focused text field ----

namespace {

struct TextTarget {
    // At most one of the three is set; all null means no text field has the focus.
    QLineEdit* line = nullptr;
    QTextEdit* text = nullptr;
    QPlainTextEdit* plain = nullptr;
};

TextTarget focusedTextField()
{
    TextTarget t;
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return t;
    if ((t.line = qobject_cast<QLineEdit*>(w)))
        return t;
    if ((t.text = qobject_cast<QTextEdit*>(w)))
        return t;
    if ((t.plain = qobject_cast<QPlainTextEdit*>(w)))
        return t;
    // The line edit inside an editable combo box or a spin box counts as a focused line field.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        t.line = combo->lineEdit();
    else if (qobject_cast<QAbstractSpinBox*>(w))
        t.line = w->findChild<QLineEdit*>();
    return t;
}

} // namespace

void MenuBar::enableTextEditingItems()
{
    const TextTarget t = focusedTextField();
    bool undo = false, cut = false, copy = false, paste = false, clear = false;
    if (t.line) {
        // An edit field that draws a long text itself has Qt's line edit show
        // none of it; its text is not hidden from copying.
        const auto* field = qobject_cast<const EditField*>(t.line);
        // A password or hidden echo mode keeps copy and cut off, unless the field is an EditField
        // drawing its long text itself.
        const bool plainEcho = t.line->echoMode() == QLineEdit::Normal || (field && field->drawsLongText());
        const bool editable = !t.line->isReadOnly();
        // An EditField keeps its own undo history, so it is asked rather than QLineEdit.
        undo = editable && (field ? field->isUndoAvailable() : t.line->isUndoAvailable());
        copy = plainEcho && t.line->hasSelectedText();
        cut = copy && editable;
        clear = editable && t.line->hasSelectedText();
        // Paste follows what fieldclipboard reports rather than the system clipboard directly.
        paste = editable && fieldclipboard::holdsText();
    } else if (t.text) {
        const bool editable = !t.text->isReadOnly();
        const bool selection = t.text->textCursor().hasSelection();
        undo = editable && t.text->document()->isUndoAvailable();
        copy = selection;
        cut = clear = editable && selection;
        paste = editable && t.text->canPaste();
    } else if (t.plain) {
        const bool editable = !t.plain->isReadOnly();
        const bool selection = t.plain->textCursor().hasSelection();
        undo = editable && t.plain->document()->isUndoAvailable();
        copy = selection;
        cut = clear = editable && selection;
        paste = editable && t.plain->canPaste();
    }
    for (auto it = textItems_.cbegin(); it != textItems_.cend(); ++it) {
        bool on = false;
        switch (it.value()) {
        case TextCommand::Undo: on = undo; break;
        case TextCommand::Cut: on = cut; break;
        case TextCommand::Copy: on = copy; break;
        case TextCommand::Paste: on = paste; break;
        case TextCommand::Clear: on = clear; break;
        }
        const_cast<QAction*>(it.key())->setEnabled(on);
    }
}

void MenuBar::runTextCommand(TextCommand command)
{
    const TextTarget t = focusedTextField();
    if (t.line) {
        // An edit field makes its edits itself (QLineEdit's functions would
        // edit around it), on a text of any length.
        if (auto* field = qobject_cast<EditField*>(t.line)) {
            switch (command) {
            case TextCommand::Undo: field->undo(); break;
            case TextCommand::Cut: field->cut(); break;
            case TextCommand::Copy: field->copy(); break;
            case TextCommand::Paste: field->paste(); break;
            case TextCommand::Clear: field->del(); break;
            }
        } else {
            switch (command) {
            case TextCommand::Undo: t.line->undo(); break;
            case TextCommand::Cut: t.line->cut(); break;
            case TextCommand::Copy: t.line->copy(); break;
            case TextCommand::Paste: t.line->paste(); break;
            case TextCommand::Clear: t.line->del(); break;
            }
        }
    } else if (t.text) {
        switch (command) {
        case TextCommand::Undo: t.text->undo(); break;
        case TextCommand::Cut: t.text->cut(); break;
        case TextCommand::Copy: t.text->copy(); break;
        case TextCommand::Paste: t.text->paste(); break;
        // The text cursor is a copy, but removing its selection edits the shared document, as with
        // Qt's cursors generally.
        case TextCommand::Clear: t.text->textCursor().removeSelectedText(); break;
        }
    } else if (t.plain) {
        switch (command) {
        case TextCommand::Undo: t.plain->undo(); break;
        case TextCommand::Cut: t.plain->cut(); break;
        case TextCommand::Copy: t.plain->copy(); break;
        case TextCommand::Paste: t.plain->paste(); break;
        case TextCommand::Clear: t.plain->textCursor().removeSelectedText(); break;
        }
    }
}

} // namespace platform
