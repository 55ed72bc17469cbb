#pragma once
// The named routines that the windows call to save and open a company. They
// wrap the plain byte functions of companyfile.h with the dialogs
// (platform::dialogs()), the busy cursor, the messages and the main window's
// updates (GlobalModule::mainWindowOrDefault()).

#include <QString>

namespace GlobalModule {

// Writes the whole company to GlobalModule::databaseFile, asking for a file
// first when the company is untitled or saveAs is true. True when the file
// has been written completely; false when the dialog was cancelled or the
// save failed (after its message). The previous file stays intact until the
// new content is complete, and databaseFile changes only on success.
bool saveAllOrdersToDisk(bool saveAs);

// What loadAllData did.
enum class LoadResult {
    FileRead,      // a company data file was read into the lists
    NewCompany,    // no file: a new company was set up
    NothingOpened, // the launch file was missing and none was located
    Refused,       // a file could not be read, or the load failed (after its message)
};

// Opens a company: reads GlobalModule::databaseFile when it exists, else the
// launch file (once per run, asking to locate it when it has gone missing),
// else sets up a new company. A file that cannot be read completely changes
// nothing of the company that was open; when no company was open the window
// is not left bound to that file. Every failure ends with the tabs showing
// and the progress display hidden. Only a regular file is opened.
LoadResult loadAllData();

// The launch file (pathOfFileToOpenAtLaunch as an absolute path) when it
// exists; "" otherwise. Never shows a message.
QString retrieveDataBaseFile();

// The first product of a new company.
inline constexpr const char* kFirstProductName = "Untitled Product";

} // namespace GlobalModule
