#pragma once
// MainWindow: the company's document window with the five tabs "Orders",
// "Expenses", "Products", "Report" and "Graph".
//
// One instance at a time, reached through MainWindow::instance(). Every
// main window shown is a new instance: after a close the next access builds
// a fresh window from the initial values.
//
// The window keeps the frame, the tab panel, the in-window progress display,
// the document-changed flag, the find results, the menu handlers and the
// menu enabling. Each tab is a page (pageinterfaces.h) made by the factory
// the application wires in; the window hands each command to the page that
// does it, and a page reaches another page only through the window.
//
// Positions are in the coordinates of the content area (the central
// widget); the tab panel's pages cover the whole content area, so controls
// on a page use the same coordinates.

#include "platform/menubar.h"
#include "shell/companydocument.h"
#include "store/onebasedlist.h"

#include "mainwindow/findexportcommands.h"
#include "mainwindow/mainwindowtab.h"
#include "mainwindow/pageinterfaces.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <span>
#include <string>

class QLabel;
class QProgressBar;
class QTimer;

namespace platform {
class EditField;
class TabPanel;
} // namespace platform

class MainWindow final : public QMainWindow,
                         public platform::MenuHandlers,
                         public DocumentEvents,
                         public LoadProgressView {
    Q_OBJECT
public:
    // ---- The single instance ----
    // The pages of every main window are made by this factory; the
    // application sets it once at start-up, before the first window.
    static void setPageFactory(MainWindowPageFactory factory);
    // The find and export commands that the window's menu handlers hand
    // over; the application sets them once at start-up, with the factory.
    static void setFindExportCommands(FindExportCommands* commands);
    // The open main window, or a new one for the company data file at path
    // ("" for a new company): created, constructed, shown; its open event
    // runs at once and its open sequence, which reads the file, 150 ms later.
    static MainWindow* open(const QString& path);
    // The open main window, or a new one as open() makes it for a new
    // untitled company that the launch file does not replace: the answer to
    // a path given that names no company.
    static MainWindow* openUntitled();
    // The open main window, or a new one as open() makes it for
    // GlobalModule::databaseFile as it stands.
    static MainWindow* instance();
    // The open main window or nullptr; never creates one.
    static MainWindow* existing();
    // Runs the close request (the save question); when it is not refused,
    // runs the close event and closes the window (deleted later, never from
    // inside its own handlers). True when the window closed.
    bool closeWindow();

    ~MainWindow() override;

    // The content area's size (the window's Width and Height).
    QSize contentSize() const;
    // Sets the content area's size, within the window's limits.
    void resizeContent(const QSize& size);
    // A control by its name (nullptr when there is none; the timer is not a
    // widget).
    QWidget* control(const QString& name) const;
    // Re-evaluates the menu bar now (the platform's EnableMenuItems).
    void requestMenuUpdate();
    // Live resizing (the controls follow the frame while it is dragged).
    bool liveResize() const { return liveResize_; }
    // The tab in front.
    MainWindowTab currentTab() const;
    // Whether page is the page of the tab in front.
    bool isFront(const MainWindowPage& page) const;
    // Brings a tab to the front (its change handler runs); a number that
    // names no tab changes nothing.
    void setCurrentTab(int tab);
    // Shows the tab panel (and with it the tab in front).
    void showTabPanel();

    // ---- The pages ----
    OrdersPageInterface& orders() const { return *pages_.orders; }
    ExpensesPageInterface& expenses() const { return *pages_.expenses; }
    RecordPage& products() const { return *pages_.products; }
    ReportPageInterface& report() const { return *pages_.report; }
    GraphPageInterface& graph() const { return *pages_.graph; }

    // ---- Window-level state of the open company (the properties below) ----
    // The editor field that got the keyboard focus last.
    platform::EditField* focusedEditField() const { return editFieldWithFocus; }
    void setFocusedEditField(platform::EditField* field) { editFieldWithFocus = field; }
    bool dummyFieldHasFocus() const { return dummyEditFieldHasFocus; }
    const QString& wantToSaveText() const { return wantToSave; }
    // The document-changed flag; setDocumentChanged sets it alone, and
    // enableSaveMenuItem is how a page marks the document changed.
    bool documentChanged() const { return saveMenuItemShouldBeEnabled; }
    // True only while File > Revert asks its question.
    bool isAttemptingToRevert() const { return attemptingToRevert; }
    void setAttemptingToRevert(bool reverting) { attemptingToRevert = reverting; }
    // The find results, which the find commands fill and Find Next steps
    // through.
    struct FindResults {
        OneBasedList<std::string>& itemsFound;
        std::string& typeOfItemFound;
        int& currentItemFound;
    };
    FindResults findResults() { return {itemsFound, typeOfItemFound, currentItemFound}; }
    // Whether the open sequence has run to its end.
    bool companyIsOpen() const { return MainWindowHasFinishedOpening; }
    // The company data file the window shows, or is about to read while its
    // open sequence has not run yet; "" for an untitled company.
    QString documentFile() const;

    // ---- Frame (src/mainwindow) ----
    // Opening (opensequence.cpp).
    void Event_Open();
    void OpenTimer_Action();
    // Closing (closing.cpp): the close request, true when it keeps the
    // window open; the close event.
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();
    // The events of an open window (windowevents.cpp): resizing, the tab
    // panel's change, the off-screen focus sink.
    void Event_Resized();
    void TabPanel1_Change();
    void DummyEditField_Open();
    void DummyEditField_GotFocus();
    void DummyEditField_LostFocus();
    // The progress display (progressdisplay.cpp).
    void showProgressBar();
    void hideProgressBar() override;
    // The progress display with a caption alone: the caption centred under
    // the bar (as wide as it), no count; the bar's maximum.
    void showProgressCaptionAlone(const QString& caption, int maximum);
    // Sets the bar's value and repaints the bar at once.
    void setProgressValueNow(int value);
    // Menu enabling (menuenabling.cpp): Event_EnableMenuItems; the
    // document-changed flag raised; the find results forgotten (a deletion
    // makes them stale).
    void enableMenuItems() override;
    void enableSaveMenuItem();
    void clearFindResults();
    // The document commands (documentcommands.cpp). Before the company is
    // written: the pages end edits still pending.
    void finishPendingEdits();
    // Saves the company to its file (saveAs: to a file the user chooses);
    // true when it was written.
    bool save(bool saveAs);
    // Menu handlers (each returns true when it handled the command): the
    // File menu's New, Open, Close, Save, Save As and Revert in
    // documentcommands.cpp, the others in menucommands.cpp. Find, Find
    // Next, the two exports and E-Mail Customer hand over to the find and
    // export commands.
    bool AppleAbout_Action();
    bool EditSelectAll_Action();
    bool FileRevert_Action();
    bool OrderPreviousOrder_Action();
    bool FilePageSetup_Action();
    bool FilePrint_Action();
    bool FileNewDatabase_Action();
    bool FileOpendatabase_Action();
    bool FileClose_Action();
    bool FileSaveAs_Action();
    bool FilePreferences_Action();
    bool OrderNewOrder_Action();
    bool OrderDeleteOrder_Action();
    bool ProductNewProduct_Action();
    bool ProductDeleteProduct_Action();
    bool ProductPreviousProduct_Action();
    bool ProductNextProduct_Action();
    bool ExpenseDeleteExpense_Action();
    bool ExpenseNewExpense_Action();
    bool ExpensePreviousExpense_Action();
    bool ExpenseNextExpense_Action();
    bool FilePrintReturnAddresses_Action();
    bool FilePrintExpenseReport_Action();
    bool FileSave_Action();
    bool OrderNextOrder_Action();
    bool FileShowCompanyDataInFinder_Action();
    bool EditFind_Action();
    bool EditFindNext_Action();
    bool FileExportEMailList_Action();
    bool OrderEMailCustomer_Action();
    bool FileExportCompanyDataAsXML_Action();
    // The XML export's cleaning of a text, from the find and export commands.
    QString removeUnsupportedXMLcharacters(const QString& text);

    // The document-changed flag alone.
    void setDocumentChanged(bool changed);

    // ---- What the company document routines tell the window (DocumentEvents,
    // documentevents.cpp; the locate question in locatemissingfile.cpp) ----
    QString title() const override;
    void currentFileChanged(const QString& title) override;
    void setExpenseTypePopup(const OneBasedList<std::string>& names) override;
    void setDeleteButtonsEnabled(bool orders, bool expenses, bool products) override;
    void createNewOrder() override;
    bool askToLocateMissingFile() override;

    // ---- The progress display of a long read (LoadProgressView, progressdisplay.cpp) ----
    void showLoadProgress(StoreObserver::Section section, int count, int maximum) override;
    void setProgress(int value, int remaining) override;
    bool progressBarVisible() const override;
    void repaintNow() override;
    void hideProgressControls() override;

protected:
    // Qt's events: the first show runs the open event (opensequence.cpp), a
    // close from the desktop asks the close request (closing.cpp), a resize
    // of the content area moves the controls (windowevents.cpp).
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow(const QString& fileToOpen, GlobalModule::LoadPurpose openPurpose);
    // open() and openUntitled(): the open window, or a new one shown.
    static MainWindow* openFor(const QString& path, GlobalModule::LoadPurpose purpose);
    // Sets the window's title as it is shown ("[*]" shown as itself).
    void setTitle(const QString& title);
    // Construction: the frame, the controls from the layout table (the
    // window's own rows, the tab panel with its pages and the pages' rows),
    // the menu handlers.
    void Layout();
    void CreateControls();
    void bindEvents();
    void AddMenuHandlers(MainWindow* window);
    // The pages in the order of the tabs.
    QList<MainWindowPage*> pageList() const;
    // The list-and-editor pages: orders, products, expenses.
    QList<RecordPage*> recordPages() const;
    // Applies the close: the close event, then the window goes away.
    void finishClose();
    static FindExportCommands& findExportCommands();

    // ---- Properties (window-level state of the open company) ----
    platform::EditField* editFieldWithFocus = nullptr;
    bool dummyEditFieldHasFocus = false;
    QString wantToSave;
    bool saveMenuItemShouldBeEnabled = false;   // the document-changed flag
    bool attemptingToRevert = false;
    OneBasedList<std::string> itemsFound;
    std::string typeOfItemFound;
    int currentItemFound = 0;
    bool MainWindowHasFinishedOpening = false;
    QString fileToOpen_;   // what the open sequence reads ("" for a new company)
    // Why the open sequence reads it: Open, or OpenUntitled for a new
    // company that the launch file does not replace.
    GlobalModule::LoadPurpose openPurpose_ = GlobalModule::LoadPurpose::Open;

    // ---- Controls on the window ----
    platform::TabPanel* TabPanel1 = nullptr;
    platform::EditField* DummyEditField = nullptr;
    QProgressBar* LoadingProgressBar = nullptr;
    QLabel* LoadingText = nullptr;
    QLabel* CountText = nullptr;
    QTimer* OpenTimer = nullptr;
    static std::span<const controltable::Row> layoutTable();

    MainWindowPages pages_;
    QWidget* content_ = nullptr;
    platform::Anchors* anchors_ = nullptr;
    bool opened_ = false;
    bool closing_ = false;
    bool closed_ = false;
    bool liveResize_ = true;

    static QPointer<MainWindow> s_instance;
    static MainWindowPageFactory s_pageFactory;
    static FindExportCommands* s_findExportCommands;
};
