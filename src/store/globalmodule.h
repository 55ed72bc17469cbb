#pragma once
// GlobalModule: the application-wide state and the shared functions of the
// company data store. The state lives for the whole run; the four lists are
// changed in place and never replaced.

#include "store/fileidentity.h"
#include "store/onebasedlist.h"
#include "store/records.h"

#include <QString>
#include <string>

namespace GlobalModule {

// ---- The four lists (element 0 unused) ----
inline OneBasedList<OrderPtr> orders;
inline OneBasedList<ProductPtr> products;
inline OneBasedList<ExpensePtr> expenses;
inline OneBasedList<std::string> expenseTypes;

// ---- The open company ----
// Absolute path of the company data file of the main window; empty ("none")
// while the company is untitled.
inline QString databaseFile;
// The company data file as this run last read or wrote it: its path and
// what it was on disk then (not there at all, for a path where no file was
// yet). Saving to that path compares it with the file on disk, so as to ask
// before writing over what another program (or another Kestrava) put there
// since. An empty path: nothing read or written yet.
struct FileAsLastSeen {
    QString path;
    FileIdentity identity;
};
inline FileAsLastSeen databaseFileAsLastSeen;
inline int numberOfMainWindowsCreatedSoFar = 0;
inline bool mainWindowIsOpen = false;

// ---- Launch file and confirmation hand-overs ----
inline std::string pathOfFileToOpenAtLaunch;          // preference
inline bool FileToOpenAtLaunchHasAlreadyBeenOpened = false;
inline bool askingUserToSearchForDatabase = false;
inline bool reallyDeleteItem = false;
inline bool preventOpenDialogFromAppearing = false;
inline bool LoadingWindowIsVisible = false;

// ---- Preferences (read at start, written at quit) ----
inline std::string automaticallySaveCompanyData;      // "1": save without asking at close
inline int numberOfLabelsPerRow = 0;
inline int numberOfLabelsPerColumn = 0;
inline float horizontalPositionOfFirstLabel = 0;      // inches
inline float verticalPositionOfFirstLabel = 0;
inline float horizontalSpecingBetweenlabels = 0;
inline float verticalSpacingBetweenLabels = 0;
inline std::string mostRecentProductNameSelected;
inline std::string returnAddressLine1;
inline std::string returnAddressLine2;
inline std::string returnAddressLine3;
inline std::string returnAddressLine4;
inline std::string unusedPreference1, unusedPreference2, unusedPreference3, unusedPreference4;
inline std::string unusedPreference5, unusedPreference6, unusedPreference7, unusedPreference8;
inline std::string unusedPreference9, unusedPreference10, unusedPreference11, unusedPreference12;
inline std::string unusedPreference13;

// ---- Printing, kept for the run ----
inline int startPrintingFromLabelNumber = 0;
inline int numberOfPagesOfLabelsToPrint = 0;
inline QString usersPageSetupSettings;                // text form of the last confirmed page setup

// ---- Putting the state back ----
enum class StateScope {
    // What a closed main window leaves: the orders, products and expenses
    // emptied, no data file, no main window open. The expense types, the
    // preferences and the run's counters stay.
    OpenCompany,
    // Every value above, as at start-up, before the preferences are read.
    Everything,
};
void resetToStartValues(StateScope scope = StateScope::Everything);

} // namespace GlobalModule

// The module's functions, declared beside the state they work on.
#include "store/companystore.h"
#include "store/expensetypes.h"
#include "store/storeobserver.h"
#include "store/textfunctions.h"
