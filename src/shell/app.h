#pragma once
// App: the application object. It answers the application's open and close
// (reading and writing the preferences), the desktop's new-document and
// open-document requests, the menu enabling of the items it owns, and its own
// menu commands New, Open, About and Preferences. It decides, through
// GlobalModule::databaseFile, which company data file the main window opens
// next, and replaces an open main window only after that window has accepted
// its close request.
//
// This desktop has no menu bar outside windows: every window with menu
// handlers carries the shared bar, and while no main window is open a small
// window titled "Kestrava" carries it alone (closing that window quits).

#include "platform/menubar.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

class App final : public QObject, public platform::MenuHandlers {
    Q_OBJECT
public:
    // The application object; nullptr before start-up created it.
    static App* instance();
    ~App() override;

    // The application's short version text ("0.1.0") and release stage
    // (0 development, 1 alpha, 2 beta, 3 final).
    static QString shortVersion();
    static int releaseStage();
    // The menu bar (the single Menu::Menu() instance).
    platform::MenuBar& menuBar();

    // ---- Events ----
    void Event_Open();                              // reads the preferences
    void Event_Close();                             // writes the preferences
    void enableMenuItems() override;                // Event_EnableMenuItems
    void Event_NewDocument();
    void Event_OpenDocument(const QString& path);
    // The new-document operation (raises Event_NewDocument).
    void newDocument() { Event_NewDocument(); }

    // ---- Menu handlers (true when handled) ----
    bool _FileNewDataBase_Action();
    bool _FileOpendatabase_Action();
    bool _AppleAbout_Action();
    bool _FilePreferences_Action();

    // ---- Start and quit ----
    // Runs once the event loop has started: the open event, then the
    // document requests (the paths given, or a new document when none),
    // then keeps the "Kestrava" window in step with the main window.
    void start(const QStringList& documents);
    bool started() const { return started_; }
    // Quits: closes the main window (with its save question) and every other
    // window; when one of them refuses, nothing more happens. Otherwise runs
    // Event_Close and leaves the event loop.
    void quit();
    // The window that carries the menu bar while no main window is open.
    QWidget* bareMenuBarWindow() const;

Q_SIGNALS:
    // The quit went through: the preferences are written, the loop ends.
    void quitting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    App();
    friend void _NewAppInstance();
    void scheduleBareWindowUpdate();
    void updateBareWindow();
    bool closeMainWindowIfOpen();

    bool started_ = false;
    bool quitting_ = false;
    bool updateScheduled_ = false;
    QStringList pendingDocuments_;
    QPointer<QWidget> bareWindow_;
};

// ---- Start-up wiring, once each, in this order ----
// Sets up the three file types.
void _InitFileTypes();
// Creates App, gives it the menu bar (built on first use) and makes it the
// application object.
void _NewAppInstance();
// Registers App's four menu handlers.
void _ApplicationAddMenuHandlers();
