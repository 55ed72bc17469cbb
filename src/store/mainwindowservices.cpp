/*
 * Default behaviour of MainWindowServices for the store when it runs without a window, and the
 * global hook through which the open main window is reached. The main window installs a function
 * pointer with setMainWindowAccessor. mainWindow calls it only while mainWindowIsOpen holds.
 * mainWindowOrDefault falls back to one static instance whose methods are these defaults.
 */
#include "store/mainwindowservices.h"

#include "platform/dialogs.h"
#include "store/globalmodule.h"

#include <QFileInfo>

QString MainWindowServices::title() const
{
    if (!GlobalModule::databaseFile.isEmpty())
        return QFileInfo(GlobalModule::databaseFile).fileName();
    // With no data file the counter is appended, as in "Untitled 3".
    return QStringLiteral("Untitled ") + QString::number(GlobalModule::numberOfMainWindowsCreatedSoFar);
}

void MainWindowServices::createNewOrder()
{
    try {
        // The new number is the count before appending plus one, as text: four orders give "5".
        GlobalModule::orders.append(
            std::make_shared<Order>(std::to_string(GlobalModule::orders.count() + 1)));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at CreateNewOrder"));
    }
}

bool MainWindowServices::askToLocateMissingFile()
{
    platform::Question q;
    q.message = GlobalModule::locateMissingFileQuestion();
    q.buttons = {QStringLiteral("OK"), QStringLiteral("Cancel")};
    q.defaultButton = 0;
    q.cancelButton = 1;
    q.icon = platform::Question::Icon::Stop;
    q.boldMessage = false;
    // Index 0 is OK, so choosing Cancel (index 1) returns false.
    return platform::dialogs().ask(q) == 0;
}

namespace GlobalModule {

namespace {
MainWindowServices* (*g_accessor)() = nullptr;
} // namespace

MainWindowServices* mainWindow()
{
    // The accessor creates a window when none is open; the store only ever
    // wants the open one, so it never brings a closed main window back.
    if (!g_accessor || !mainWindowIsOpen)
        return nullptr;
    return g_accessor();
}

void setMainWindowAccessor(MainWindowServices* (*accessor)())
{
    g_accessor = accessor;
}

MainWindowServices& mainWindowOrDefault()
{
    static MainWindowServices windowless;
    MainWindowServices* window = mainWindow();
    return window ? *window : windowless;
}

QString locateMissingFileQuestion()
{
    return QStringLiteral("The company data file was not found. It may have been moved or deleted. "
                          "Would you like to locate it?");
}

} // namespace GlobalModule
