#pragma once
// Stand-ins for the main window in the company document's tests, which link
// the document and what lies below it, not the main window.
//
// WindowWithoutDisplay: a window that shows nothing. Its title is empty,
// what it is told and its progress display go nowhere; a new company's
// first order is appended to the orders plainly (numbered, with no
// product); the locate question is asked through platform::dialogs() as a
// plain question with "OK" (the default) and "Cancel", so that a test
// scripts its answer.
//
// FakeMainWindow: records what the routines tell it and show on its
// progress display, and whether the locate question was asked.

#include "platform/dialogs.h"
#include "shell/companydocument.h"
#include "store/globalmodule.h"
#include "store/records.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class WindowWithoutDisplay : public DocumentEvents, public LoadProgressView {
public:
    QString title() const override { return {}; }
    void currentFileChanged(const QString&) override {}
    void setExpenseTypePopup(const OneBasedList<std::string>&) override {}
    void setDeleteButtonsEnabled(bool, bool, bool) override {}
    void createNewOrder() override
    {
        GlobalModule::orders.append(
            std::make_shared<Order>(std::to_string(GlobalModule::orders.count() + 1), std::nullopt));
    }
    bool askToLocateMissingFile() override
    {
        platform::Question q;
        q.message = GlobalModule::locateMissingFileQuestion();
        q.buttons = {QStringLiteral("OK"), QStringLiteral("Cancel")};
        q.defaultButton = 0;
        q.cancelButton = 1;
        q.icon = platform::Question::Icon::Stop;
        q.boldMessage = false;
        return platform::dialogs().ask(q) == 0;
    }

    void showLoadProgress(StoreObserver::Section, int, int) override {}
    void setProgress(int, int) override {}
    bool progressBarVisible() const override { return false; }
    void hideProgressControls() override {}
    void hideProgressBar() override {}
    void repaintNow() override {}
};

class FakeMainWindow : public WindowWithoutDisplay {
public:
    // Like the real window's open event: the routines tell a window of its
    // file only while one is open.
    FakeMainWindow() { GlobalModule::mainWindowIsOpen = true; }
    ~FakeMainWindow() override { GlobalModule::mainWindowIsOpen = false; }

    QString title() const override { return windowTitle; }
    void currentFileChanged(const QString& t) override
    {
        windowTitle = t;
        documentChanged = false;
        ++titleChanges;
    }

    void setExpenseTypePopup(const OneBasedList<std::string>& names) override
    {
        typePopup.assign(names.begin(), names.end());
    }
    void setDeleteButtonsEnabled(bool o, bool e, bool p) override
    {
        deleteOrders = o;
        deleteExpenses = e;
        deleteProducts = p;
        ++deleteButtonUpdates;
    }

    // The progress display: which section it shows, and the bar's maximum.
    void showLoadProgress(StoreObserver::Section section, int count, int maximum) override
    {
        static const char* const kSections[] = {"Orders", "Products", "Expenses"};
        barVisible = true;
        lastCount = QString::number(count);
        calls << QStringLiteral("show") << QStringLiteral("max:%1").arg(maximum)
              << QStringLiteral("section:") + QLatin1String(kSections[int(section)]);
        ++repaints;
    }
    void setProgress(int value, int remaining) override
    {
        ++valueUpdates;
        lastValue = value;
        lastCount = QString::number(remaining);
    }
    void hideProgressBar() override { barVisible = false; calls << QStringLiteral("hide"); }
    void hideProgressControls() override { barVisible = false; calls << QStringLiteral("hideControls"); }
    bool progressBarVisible() const override { return barVisible; }
    void repaintNow() override { ++repaints; }

    bool askToLocateMissingFile() override
    {
        askedToLocate = true;
        askingFlagWhileAsked = GlobalModule::askingUserToSearchForDatabase;
        return WindowWithoutDisplay::askToLocateMissingFile(); // through the scripted dialogs
    }

    // Whether the window shows a company already: a load is then a Revert.
    bool companyShown = false;

    // Progress calls other than value/count updates, in order.
    QStringList calls;
    QString windowTitle;
    int titleChanges = 0;
    bool documentChanged = true;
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
};

// The routines as the main window calls them: its current file read
// (again, for a Revert when it shows a company) or saved.
inline GlobalModule::LoadResult load(FakeMainWindow& window)
{
    using GlobalModule::LoadPurpose;
    return GlobalModule::loadAllData(GlobalModule::databaseFile,
                                     window.companyShown ? LoadPurpose::Revert : LoadPurpose::Open, window, window);
}

inline bool save(FakeMainWindow& window, bool saveAs)
{
    return GlobalModule::saveAllOrdersToDisk(GlobalModule::databaseFile, saveAs, window);
}
