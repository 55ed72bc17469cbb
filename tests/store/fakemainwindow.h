#pragma once
// A stand-in for the main window in store tests: records what the store asks
// of it, and offers a product popup and a locate-question answer to script.

#include "store/globalmodule.h"
#include "store/mainwindowservices.h"

#include <QStringList>

#include <string>
#include <vector>

class FakeMainWindow : public MainWindowServices {
public:
    FakeMainWindow()
    {
        current() = this;
        // Like the real window's open event: the store reaches a main window
        // only while one is open.
        GlobalModule::mainWindowIsOpen = true;
        GlobalModule::setMainWindowAccessor([]() -> MainWindowServices* { return current(); });
    }
    ~FakeMainWindow() override
    {
        current() = nullptr;
        GlobalModule::mainWindowIsOpen = false;
        GlobalModule::setMainWindowAccessor(nullptr);
    }

    QString title() const override { return windowTitle; }
    void setTitle(const QString& t) override { windowTitle = t; calls << QStringLiteral("setTitle"); }
    void setDocumentChanged(bool changed) override { documentChanged = changed; }

    int productPopupRowCount() const override { return int(popup.size()); }
    std::string productPopupRowText(int row) const override { return popup.at(std::size_t(row)); }
    void clearExpenseTypePopup() override { typePopup.clear(); }
    void addExpenseTypePopupRow(const std::string& name) override { typePopup.push_back(name); }
    void setDeleteButtonsEnabled(bool o, bool e, bool p) override
    {
        deleteOrders = o;
        deleteExpenses = e;
        deleteProducts = p;
        ++deleteButtonUpdates;
    }

    void showProgressBar() override { barVisible = true; calls << QStringLiteral("show"); }
    void hideProgressBar() override { barVisible = false; calls << QStringLiteral("hide"); }
    void hideProgressControls() override { barVisible = false; calls << QStringLiteral("hideControls"); }
    bool progressBarVisible() const override { return barVisible; }
    void setProgressCaption(const QString& c) override { calls << QStringLiteral("caption:") + c; }
    void setProgressMaximum(int m) override { calls << QStringLiteral("max:%1").arg(m); }
    void setProgressValue(int v) override { ++valueUpdates; lastValue = v; }
    void setProgressCount(const QString& c) override { lastCount = c; }
    int progressBarLeft() const override { return 100; }
    int progressCaptionLeft() const override { return 125; }
    void setProgressCountLeft(int left) override { calls << QStringLiteral("countLeft:%1").arg(left); }
    void repaintNow() override { ++repaints; }

    // Whether the window shows a company already (a load now is a Revert).
    bool companyShown = false;
    bool companyIsOpen() const override { return companyShown; }

    bool askToLocateMissingFile() override
    {
        askedToLocate = true;
        askingFlagWhileAsked = GlobalModule::askingUserToSearchForDatabase;
        return MainWindowServices::askToLocateMissingFile(); // through the scripted dialogs
    }

    // Progress calls other than value/count updates, in order.
    QStringList calls;
    QString windowTitle;
    bool documentChanged = true;
    std::vector<std::string> popup;
    std::vector<std::string> typePopup;
    bool deleteOrders = false, deleteExpenses = false, deleteProducts = false;
    int deleteButtonUpdates = 0;
    bool barVisible = false;
    int valueUpdates = 0;
    int lastValue = -1;
    QString lastCount;
    int repaints = 0;
    bool askedToLocate = false;
    bool askingFlagWhileAsked = false;

private:
    static FakeMainWindow*& current()
    {
        static FakeMainWindow* window = nullptr;
        return window;
    }
};

// Puts the application-wide state back to its start-up values.
inline void resetGlobalState()
{
    using namespace GlobalModule;
    orders.clear();
    products.clear();
    expenses.clear();
    expenseTypes.clear();
    databaseFile.clear();
    numberOfMainWindowsCreatedSoFar = 0;
    mainWindowIsOpen = false;
    pathOfFileToOpenAtLaunch.clear();
    FileToOpenAtLaunchHasAlreadyBeenOpened = false;
    askingUserToSearchForDatabase = false;
    reallyDeleteItem = false;
    mostRecentProductNameSelected.clear();
}
