/*
 * Holds the one store observer, through which tellUser shows messages (falling back to a Qt
 * warning when none is set), and puts the shared state back to its start values. The observer is
 * not owned here; setting nullptr sends messages to the log again.
 */
#include "store/globalmodule.h"

#include "store/storeobserver.h"

#include <QtGlobal>

namespace GlobalModule {

namespace {
StoreObserver* g_observer = nullptr;
} // namespace

void setStoreObserver(StoreObserver* observer)
{
    g_observer = observer;
}

StoreObserver* storeObserver()
{
    return g_observer;
}

void tellUser(const QString& text)
{
    if (g_observer)
        g_observer->message(text);
    else
        qWarning("%s", qPrintable(text));
}

void resetToStartValues(StateScope scope)
{
    // What a closed main window leaves: no records, no file, no window.
    // The expense types stay until the next company replaces them.
    orders.clear();
    products.clear();
    expenses.clear();
    databaseFile.clear();
    // A default FileAsLastSeen has an empty path, meaning nothing read or written yet, so the next
    // save has no earlier file to compare with.
    databaseFileAsLastSeen = {};
    mainWindowIsOpen = false;
    if (scope == StateScope::OpenCompany)
        return;

    expenseTypes.clear();
    numberOfMainWindowsCreatedSoFar = 0;

    pathOfFileToOpenAtLaunch.clear();
    FileToOpenAtLaunchHasAlreadyBeenOpened = false;
    askingUserToSearchForDatabase = false;
    reallyDeleteItem = false;
    preventOpenDialogFromAppearing = false;
    LoadingWindowIsVisible = false;

    automaticallySaveCompanyData.clear();
    numberOfLabelsPerRow = 0;
    numberOfLabelsPerColumn = 0;
    horizontalPositionOfFirstLabel = 0;
    verticalPositionOfFirstLabel = 0;
    horizontalSpecingBetweenlabels = 0;
    verticalSpacingBetweenLabels = 0;
    mostRecentProductNameSelected.clear();
    returnAddressLine1.clear();
    returnAddressLine2.clear();
    returnAddressLine3.clear();
    returnAddressLine4.clear();
    // The thirteen unused preferences are cleared through a list of their addresses.
    for (std::string* reserved :
         {&unusedPreference1, &unusedPreference2, &unusedPreference3, &unusedPreference4, &unusedPreference5,
          &unusedPreference6, &unusedPreference7, &unusedPreference8, &unusedPreference9, &unusedPreference10,
          &unusedPreference11, &unusedPreference12, &unusedPreference13})
        reserved->clear();

    startPrintingFromLabelNumber = 0;
    numberOfPagesOfLabelsToPrint = 0;
    usersPageSetupSettings.clear();
}

} // namespace GlobalModule
