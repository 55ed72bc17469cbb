#pragma once
// The preferences file "Kestrava Preferences" in the user's configuration
// folder: 26 lines, one value per line, read once at start and written once
// at quit. The values live as GlobalModule globals in between.
//
// Reading and writing are split into plain functions over bytes (what the
// tests and the fuzzer call) and the two routines that the application
// object calls, which add the file, the cursor and the failure messages
// (told through GlobalModule::tellUser). Qt Core only: the library
// kestrava_shell_logic.

#include <QByteArray>
#include <QString>

#include <string>

namespace GlobalModule {

// ---- The routines the application object calls ----
// Sets the two printing globals to 1, then the defaults, then reads the file
// when it exists; lines the file does not supply keep their defaults. Only a
// regular file is opened (a FIFO would block the start). A file that cannot
// be read, or is too large to read, leaves every default in place. Any
// failure shows "Exception at GlobalModule.loadpreferences".
void loadPreferences();
// Writes the 26 values as a whole file (the previous file stays until the
// new one is complete and flushed), then marks the file with type KVpf and
// creator KVcr. Never replaces a file that existed but could not be read,
// and never writes one too large to be read (a return address line of
// megabytes): the previous file stays.
// Any failure shows "Exception at GlobalModule.savePreferences".
void savePreferences();

// ---- Plain functions ----
inline constexpr int kPreferenceLineCount = 26;
// A preferences file is a few hundred bytes. The reader reads this much of
// it at most: when its 26 lines do not all end within it, the file is too
// large to read, and is treated like one that cannot be read.
inline constexpr qint64 kMaxPreferencesBytes = 4 * 1024 * 1024;
// The values of a first start.
void setDefaultPreferences();
// Reads the lines of a preferences file into the globals, in file order.
// Line ends are LF, CR LF or CR. Lines past the 26th are ignored; values the
// bytes do not supply are left as they are. Returns the number of lines read.
int readPreferenceLines(const QByteArray& bytes);
// The 26 lines of the current values, each ending in LF. Line ends inside a
// text value are dropped, so no value can shift the lines after it.
QByteArray preferenceLines();
// The text form of a distance: the shortest decimal text that reads back
// (through textToNumber) as exactly the same single-precision value.
std::string singleToText(float value);
// A number read from text as the nearest single-precision value; beyond the
// range of float it becomes an infinity of the same sign.
float toSingle(double value);

// The file's path; "" when the configuration folder is not known.
QString preferencesFilePath();
// Tests: use this folder instead of the user's ("" restores the user's);
// forgets whether the last file read was unreadable.
void setPreferencesFolderForTesting(const QString& folder);
// True when the last loadPreferences found a file it could not read.
bool preferencesFileWasUnreadable();

} // namespace GlobalModule
