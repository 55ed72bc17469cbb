#pragma once
// The company as a document: the named routines that the windows call to
// open and save a company, with their dialogs (platform::dialogs()), busy
// cursor, messages and window updates. The work itself (reading, writing,
// repairs) is the store's (store/companystore.h); this layer adds what needs
// windows. Each routine is given the file it works on and the window it
// reports to: the window's document events (DocumentEvents) and, for a
// read, its progress display (LoadProgressView).
//
// One function, setCurrentFile, makes a file the company's current file;
// every open, save, save as, revert and new company goes through it.
//
// Linking this library also routes the store's messages (StoreObserver) to
// the message box of platform::dialogs().

#include "store/fileidentity.h"
#include "store/onebasedlist.h"
#include "store/storeobserver.h"

#include <QString>

#include <string>

// What the document routines tell the window that shows the company: the
// main window (MainWindow) implements it.
class DocumentEvents {
public:
    virtual ~DocumentEvents() = default;
    // The window's title: what Save As suggests.
    virtual QString title() const = 0;
    // The company's current file changed (or was written): the window shows
    // title, and the company counts as unchanged.
    virtual void currentFileChanged(const QString& title) = 0;
    // The expense type popup's rows become these names, in order.
    virtual void setExpenseTypePopup(const OneBasedList<std::string>& names) = 0;
    // A file was read: the Delete buttons of the three tabs follow its counts.
    virtual void setDeleteButtonsEnabled(bool orders, bool expenses, bool products) = 0;
    // A new company's first order: appended, its row added and selected, the
    // document changed.
    virtual void createNewOrder() = 0;
    // The locate question for a missing launch file
    // (locateMissingFileQuestion); true for OK.
    virtual bool askToLocateMissingFile() = 0;
};

// The progress display of a long read: the main window's, which places and
// words it per section.
class LoadProgressView {
public:
    virtual ~LoadProgressView() = default;
    // A section of many records begins: the display shows over the tabs,
    // with the section's caption, the records to read and the bar's
    // maximum; the window is repainted at once.
    virtual void showLoadProgress(StoreObserver::Section section, int count, int maximum) = 0;
    // The bar's value and the records remaining, repainted at once.
    virtual void setProgress(int value, int remaining) = 0;
    virtual bool progressBarVisible() const = 0;
    // Hides the bar, the caption and the count, without touching the tabs.
    virtual void hideProgressControls() = 0;
    // Hides the display and shows the tab panel and its controls again.
    virtual void hideProgressBar() = 0;
    // Repaints the whole window at once.
    virtual void repaintNow() = 0;
};

namespace GlobalModule {

// ---- The company's current file ----

// Makes path the company's current file ("" for an untitled company): sets
// GlobalModule::databaseFile, remembers identity as what the file was on
// disk when it was read or written (not there at all, for a path where no
// file is yet), and, while the main window is open, tells the window the
// title to show (the file's name, or "Untitled " and the untitled counter,
// raised for it) and that the company is unchanged. The only writer of
// databaseFile besides the reset to start values.
void setCurrentFile(const QString& path, const FileIdentity& identity, DocumentEvents& window);

// The open dialog for a company data file (File > Open, and locating a
// missing launch file): the chosen file's absolute path, "" when cancelled.
QString chooseCompanyDataFileToOpen();

// ---- The named routines ----

// Writes the whole company, as the company whose current file is file ("":
// untitled), asking for a file first when it is untitled or saveAs is true.
// True when the file has been written completely (it is then the current
// file); false when the dialog was cancelled or the save failed (after its
// message). The previous file stays intact until the new content is
// complete and flushed.
// When the file to be written is the one this run last read or wrote and it
// changed on disk since, the user is asked first ("Save Anyway" or
// "Cancel"); Cancel writes nothing and returns false. Saving to another file
// asks nothing.
bool saveAllOrdersToDisk(const QString& file, bool saveAs, DocumentEvents& window);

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

// Why a company is read: to open a window's company; to open a window on a
// new untitled company in answer to a path given that names no company (the
// launch file does not stand in for it); or to read the open company's file
// again (File > Revert).
enum class LoadPurpose { Open, OpenUntitled, Revert };

// Reads a company: the file at path when it exists; with no path at all
// when opening (LoadPurpose::Open), the launch file (once per run, asking
// to locate it when it has gone missing); else sets up a new company, bound
// to path when that names a file not yet there. A file that cannot be read
// completely changes nothing of the company (a failed Revert keeps its
// file); when opening, the window is then left untitled. Every way through
// it ends with the tabs showing and the progress display hidden, and every
// way but a failed Revert makes the company's file current
// (setCurrentFile). Only a regular file is opened.
LoadResult loadAllData(const QString& path, LoadPurpose purpose, DocumentEvents& window, LoadProgressView& progress);

// Replaces the records with a new company, as File > New makes it: the 23
// default expense types, the first product and the first order.
void setUpNewCompany(DocumentEvents& window);

// The launch file (pathOfFileToOpenAtLaunch as an absolute path) when it
// exists; "" otherwise. Never shows a message.
QString retrieveDataBaseFile();

// Replaces the expense types and the popup's rows with the 23 defaults.
void establishDefaultExpenseTypes(DocumentEvents& window);

// The first product of a new company.
inline constexpr const char* kFirstProductName = "Untitled Product";

// The locate question's headline, shown plain with OK (default) and Cancel.
QString locateMissingFileQuestion();

} // namespace GlobalModule
