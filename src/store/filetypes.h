#pragma once
// The three kinds of file the open and save dialogs know. Dialogs name the
// type they filter by through its name; the name filter they show comes from
// here ("Kestrava Company Data File (*.kvd)"). This desktop keeps no type and
// creator codes: the extension identifies a file's type, and setting the
// codes on a written file is a no-op kept so the writers say what they mean.

#include <QString>
#include <QStringList>

namespace FileTypes {

struct FileType {
    QString name;
    QStringList extensions;   // without the leading full stop
    QString typeCode;         // four characters
    QString creatorCode;      // four characters
    // The dialog name filter, e.g. "Kestrava Company Data File (*.kvd)";
    // a type without extensions lists every file.
    QString nameFilter() const;
};

inline FileType pTextTextEdit;
inline FileType pPreferencesTypeFile;
inline FileType pKestravaCompanyDataFile;

// Sets up the three types and registers them (by name). Runs once at start-up;
// the functions below also set them up on first use.
void Initialize();

// The registered type of that name, or nullptr.
const FileType* byName(const QString& name);
// The name filters for a dialog filtered by the type of that name.
QStringList nameFilters(const QString& typeName);
// The name filters of the company data file type.
QStringList companyDataFileFilters();

// The type code of a file on this desktop: the code of the registered type
// whose extension the file name carries (ignoring case), or "" for none.
QString typeCodeOf(const QString& path);

// True when the file at path is to be opened as company data: it carries the
// company data file's extension, or it carries none of the registered
// extensions and is a regular file whose first line is an orders count line
// (digits, then " Orders:"), after an optional UTF-8 byte-order mark.
bool isCompanyDataFile(const QString& path);

// Gives a written file its creator and type codes. No-op on this desktop
// (the extension stands in for them); true when the file exists.
bool setCreatorAndTypeCodes(const QString& path, const QString& creatorCode, const QString& typeCode);

} // namespace FileTypes
