#pragma once
// Reading the company data file into the application-wide lists and writing
// the lists to it: the work of the named routines loadAllData and
// saveAllOrdersToDisk (shell/companydocument.h), without their dialogs,
// cursor, messages or window. The benchmark calls these directly.

#include "store/companyfile.h"
#include "store/fileidentity.h"
#include "store/storeobserver.h"
#include "store/wholefile.h"

#include <QString>

namespace GlobalModule {

// What reading a company data file came to.
struct FileReadResult {
    enum class Status {
        Read,            // the lists hold the file's company
        NotARegularFile, // a folder, a FIFO, a device: not opened
        CannotRead,      // the file could not be opened or read
        TooLarge,        // the file cannot be held in memory
        Damaged,         // the file does not hold a whole company
    };
    Status status = Status::CannotRead;
    // Why, for every status but Read and CannotRead: a phrase that can follow
    // "could not be loaded: ".
    QString reason;
    // The file as it was on disk when it was opened for the read (Read only).
    FileIdentity identity;
    bool ok() const { return status == Status::Read; }
};

// Reads the file at path whole, and only when it holds a whole company puts
// that company in place of the four lists (the previous records go). On any
// failure the lists stay as they were. Only a regular file is opened. The
// observer (when given) is told of the read's progress.
FileReadResult readCompanyFile(const QString& path, StoreObserver* observer = nullptr);

// Gives every expense whose type matches no entry of GlobalModule::expenseTypes
// entry 1. A type that matches an entry once cleaned as the loader cleans type
// names ("Travel " for Travel) is recognised and kept as stored. With no types
// at all the expenses keep their types as read.
void repairExpenseTypes();

// Writes the four lists to path as a whole file: the previous file stays
// intact until the new content is complete. steps (when given) tells where a
// failure happened.
WholeFile::Result writeCompanyFile(const QString& path, CompanyFile::WriteSteps* steps = nullptr);

} // namespace GlobalModule
