#pragma once
// The company as a document: the named routines that the windows call to
// open and save a company, with their dialogs (platform::dialogs()), busy
// cursor, messages and window updates. The work itself (reading, writing,
// repairs) is the store's (store/companystore.h); this layer adds what needs
// windows, and reaches the main window only through CompanyWindow.
//
// Linking this library also routes the store's messages (StoreObserver) to
// the message box of platform::dialogs().

#include "store/onebasedlist.h"

#include <QString>

#include <string>

// What the document routines need of the main window. The main window
// implements it; tests hand the routines a fake. Every method has a default
// for the routines used without a window (a closed window, the tests): the
// title the window would have, a first order appended to the list, the
// locate question through the dialogs, and nothing to show.
class CompanyWindow {
public:
    virtual ~CompanyWindow() = default;

    // ---- Saving ----
    // The window's title: Save As suggests it; a save sets it to the file's name.
    virtual QString title() const;
    virtual void setTitle(const QString& /*title*/) {}
    // The document-changed flag; a save clears it.
    virtual void setDocumentChanged(bool /*changed*/) {}

    // ---- Opening ----
    // True once the window shows a company (its open sequence has run), so a
    // read that fails now is a Revert: the company keeps its file.
    virtual bool companyIsOpen() const { return false; }
    // The expense type popup's rows become these names, in order.
    virtual void setExpenseTypePopup(const OneBasedList<std::string>& /*names*/) {}
    // The Delete buttons of the three tabs.
    virtual void setDeleteButtonsEnabled(bool /*orders*/, bool /*expenses*/, bool /*products*/) {}
    // A new company's first order (appended, selected, document changed).
    virtual void createNewOrder();
    // The locate question for a missing launch file; true for OK.
    virtual bool askToLocateMissingFile();
    // Repaints the whole window at once.
    virtual void repaintNow() {}

    // ---- The progress display of a long read ----
    // Where the record count is placed: its left edge is the left edge of
    // the caption (LoadingText) or of the bar (LoadingProgressBar) plus an offset.
    enum class CountAnchor { Caption, Bar };
    // Shows the tab panel and the display (hiding the tab controls under
    // it), with the caption, the count, the bar's maximum and the count's
    // place; then repaints the window at once.
    virtual void showProgress(const QString& /*caption*/, int /*count*/, int /*maximum*/, CountAnchor /*anchor*/,
                              int /*offset*/)
    {
    }
    // The bar's value and the records remaining, repainted at once.
    virtual void setProgress(int /*value*/, int /*remaining*/) {}
    virtual bool progressBarVisible() const { return false; }
    // Hides the bar, the caption and the count, without touching the tabs.
    virtual void hideProgressControls() {}
    // Hides the display and shows the tab panel and its controls again.
    virtual void hideProgressBar() {}

    // ---- For the Preferences window ----
    // The selected row of the orders list, -1 for none (File > Print there).
    virtual int ordersListIndex() const { return -1; }
};

namespace GlobalModule {

// ---- The main window the routines work on ----
// The open main window: nullptr while none is open (never creates one) or
// when no accessor is installed (the routines used without windows).
CompanyWindow* mainWindow();
void setMainWindowAccessor(CompanyWindow* (*accessor)());

// ---- The named routines ----

// Writes the whole company to GlobalModule::databaseFile, asking for a file
// first when the company is untitled or saveAs is true. True when the file
// has been written completely; false when the dialog was cancelled or the
// save failed (after its message). The previous file stays intact until the
// new content is complete and flushed, and databaseFile changes only on success.
// When the file to be written is the company's own file and it changed on
// disk since this run read or wrote it, the user is asked first ("Save
// Anyway" or "Cancel"); Cancel writes nothing and returns false. Saving to
// another file asks nothing.
bool saveAllOrdersToDisk(bool saveAs);

// The headline of the question asked before writing over a file that
// changed on disk, for the file's name.
QString fileChangedOnDiskQuestion(const QString& fileName);

// What loadAllData did.
enum class LoadResult {
    FileRead,      // a company data file was read into the lists
    NewCompany,    // no file: a new company was set up
    NothingOpened, // the launch file was missing and none was located
    Refused,       // a file could not be read, or the load failed (after its message)
};

// Opens a company: reads GlobalModule::databaseFile when it exists; with no
// databaseFile at all, the launch file (once per run, asking to locate it
// when it has gone missing); else sets up a new company, bound to
// databaseFile when that names a file not yet there. A file that cannot be read completely changes
// nothing of the company that was open; when no company was open the window
// is not left bound to that file. Every way through it ends with the tabs
// showing and the progress display hidden. Only a regular file is opened.
LoadResult loadAllData();

// Replaces the records with a new company, as File > New makes it: the 23
// default expense types, the first product and the first order.
void setUpNewCompany();

// The launch file (pathOfFileToOpenAtLaunch as an absolute path) when it
// exists; "" otherwise. Never shows a message.
QString retrieveDataBaseFile();

// Replaces the expense types and the popup's rows with the 23 defaults.
void establishDefaultExpenseTypes();

// The first product of a new company.
inline constexpr const char* kFirstProductName = "Untitled Product";

// The locate question's headline, shown plain with OK (default) and Cancel.
QString locateMissingFileQuestion();

} // namespace GlobalModule
