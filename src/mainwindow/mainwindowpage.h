#pragma once
// MainWindowPage: what every tab page of the main window shares: the walk
// over its control table, its locks, its focus order, the groups of
// controls it switches together and the guarded binding of control events
// to handlers.
//
// Each tab is a page class in its area's folder (OrdersPage in src/orders,
// ProductsPage and ExpensesPage in src/products_expenses, ReportPage and
// GraphPage in src/reports). A page owns its slice of the layout table, its
// controls, its flags and its handlers. The three list-and-editor pages
// share a further base, RecordPage (recordpage.h); the main window knows
// each page by its interface (pageinterfaces.h).

#include "mainwindow/controltable.h"
#include "mainwindow/guard.h"

#include "platform/anchors.h"

#include <QList>
#include <QWidget>

#include <span>

class MainWindow;

namespace platform {
class EditField;
} // namespace platform

class MainWindowPage : public QWidget {
    Q_OBJECT
public:
    MainWindowPage(MainWindow& window, QWidget* content);
    ~MainWindowPage() override;

    MainWindow& mainWindow() const { return window_; }

    // Creates the page's controls from its table, in row order, and sets
    // their focus order. The main window calls it once, page by page, after
    // its tab panel exists.
    void CreateControls();
    // Binds each control event to the handler named after the control and
    // the event (with on()); the main window calls it once every control of
    // the window exists.
    virtual void bindEvents() = 0;
    // The controls' own open events, once every control of the window exists.
    virtual void openControls() {}
    // The in-window progress display of a long read: the controls that give
    // way to it are hidden, and shown again at its end.
    void hideForProgress();
    void showAfterProgress();
    // Whether the page's tab is the tab in front.
    bool isFront() const;
    // Moves and sizes the controls for a new content size (their locks).
    void followContentSize(const QSize& size);
    // The window closes: the page lets go of what it shows.
    virtual void windowClosing() {}
    // The company is about to be written (Save, Save As, the close
    // question): an edit that only ends when its field is left ends now.
    virtual void finishPendingEdits() {}

protected:
    // The page's rows of the main window's layout table.
    virtual std::span<const controltable::Row> layoutTable() const = 0;
    // Row flags for the groups a page switches together.
    static constexpr unsigned HiddenWhileLoading = controltable::Group1;
    static constexpr unsigned EditorGroup = controltable::Group2;
    // The page's controls whose rows carry every bit of flags, in row order.
    QList<QWidget*> controlsWith(unsigned flags) const;

    // Runs handler on each signal; a failure it does not catch itself is
    // shown as a message naming the handler and goes no further.
    template <typename Sender, typename Signal, typename Handler>
    void on(Sender* sender, Signal signal, const char* name, Handler handler)
    {
        connect(sender, signal, this, [this, name, handler] { guarded(this, name, handler); });
    }

    // Re-evaluates the menu bar now.
    void requestMenuUpdate();

private:
    MainWindow& window_;
    platform::Anchors anchors_;
};

// Binds a control's event to the page's handler of the same name.
#define KV_ON(sender, signal, handler) on(sender, signal, #handler, [this] { handler(); })
// An edit field's got-focus and text-change handlers, and with its
// lost-focus handler first.
#define KV_FIELD_GT(field) \
    KV_ON(field, &platform::EditField::gotFocus, field##_GotFocus); \
    KV_ON(field, &QLineEdit::textChanged, field##_TextChange)
#define KV_FIELD_LGT(field) \
    KV_ON(field, &platform::EditField::lostFocus, field##_LostFocus); \
    KV_FIELD_GT(field)
