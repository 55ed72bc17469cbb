#pragma once
// App: the application object. It answers the application's open and close
// (reading and writing the preferences), the desktop's new-document and
// open-document requests, the menu enabling of the items it owns, and its own
// menu commands New, Open, About and Preferences. It decides which company
// data file the main window opens next, and replaces an open main window only
// after that window has accepted its close request.
//
// This desktop has no menu bar outside windows: every window with menu
// handlers carries the shared bar, and while no main window is open a small
// window titled "Kestrava" carries it alone (closing that window quits).

#include "platform/menubar.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

// What the application object asks of the company's document window. The
// window lies above the shell, so main.cpp wires it in (App::setDocumentWindows).
class DocumentWindows {
public:
    virtual ~DocumentWindows() = default;
    // Shows a document window for the company data file at path: the open
    // one, or a new one whose open sequence reads the file.
    virtual void showDocumentWindow(const QString& path) = 0;
    // Shows a new document window for a new company, with its tabs at once
    // (a new company shows them without waiting for a file to be read). Its
    // open sequence reads the launch file instead, the first time in a run.
    virtual void showNewDocumentWindow() = 0;
    // The same for a new untitled company that the launch file never
    // replaces: the answer to a path given that names no company.
    virtual void showUntitledDocumentWindow() = 0;
    // Runs the close request of the open document window, if there is one.
    virtual void closeDocumentWindow() = 0;
    // The company data file of the open document window (also the one it
    // is about to read); "" when none is open or its company is untitled.
    virtual QString documentFile() const = 0;
    // Whether the open document window has an order selected.
    virtual bool hasSelectedOrder() const = 0;
};

// The printing commands that windows of the shell hand on (the preferences
// window's Page Setup and Print): they belong to the reports area, above the
// shell, so main.cpp wires them in.
struct PrintCommands {
    void (*pageSetup)() = nullptr;
    void (*printCustomerAddressLabels)() = nullptr;
};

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
    // The document window the application opens and closes; set once at
    // start-up, before the event loop runs.
    static void setDocumentWindows(DocumentWindows* windows);
    // The document window as wired; nullptr before the wiring.
    static DocumentWindows* wiredDocumentWindows();
    static void setPrintCommands(const PrintCommands& commands);
    // Runs a wired printing command (nothing when none is wired).
    static void runPageSetup();
    static void runPrintCustomerAddressLabels();

    // ---- Events ----
    void Event_Open();                              // reads the preferences
    void Event_Close();                             // writes the preferences
    void enableMenuItems() override;                // Event_EnableMenuItems
    void Event_NewDocument();
    void Event_OpenDocument(const QString& path);
    // The new-document operation (raises Event_NewDocument).
    void newDocument() { Event_NewDocument(); }

    // ---- Menu handlers (true when handled) ----
    bool FileNewDataBase_Action();
    bool FileOpendatabase_Action();
    bool AppleAbout_Action();
    bool FilePreferences_Action();

    // ---- Start and quit ----
    // Runs once the event loop has started: the open event, then the
    // document requests (openPathsGiven), then keeps the "Kestrava" window
    // in step with the main window. pathsGiven are the command line's paths
    // as the system passed them, in bytes.
    void start(const QList<QByteArray>& pathsGiven);
    // The document requests of the start: each path given (in bytes) and
    // each file the desktop asked to open before the start is an
    // open-document request; with none, a new-document request. A path
    // whose name is not valid UTF-8 cannot be named again exactly, and is
    // refused with a message; when nothing else was given, a new untitled
    // company opens, as for any path that names no company.
    void openPathsGiven(const QList<QByteArray>& paths);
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
    friend void NewAppInstance();
    void scheduleBareWindowUpdate();
    void updateBareWindow();
    bool closeMainWindowIfOpen();
    // A path was given that names no company: a new untitled company, for
    // which the launch file does not stand in.
    void newDocumentInPlaceOfAPath();

    bool started_ = false;
    bool quitting_ = false;
    bool updateScheduled_ = false;
    QStringList pendingDocuments_;
    QPointer<QWidget> bareWindow_;
};

// ---- Start-up wiring, once each, in this order ----
// Sets up the three file types.
void InitFileTypes();
// Creates App, gives it the menu bar (built on first use) and makes it the
// application object.
void NewAppInstance();
// Registers App's four menu handlers.
void ApplicationAddMenuHandlers();
