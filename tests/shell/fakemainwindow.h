#pragma once
// A stand-in for the main window in the company document's tests: records
// what the routines ask of it, and offers a locate-question answer to script.

#include "shell/companydocument.h"
#include "store/globalmodule.h"

#include <QStringList>

#include <string>
#include <vector>

class FakeMainWindow : public CompanyWindow {
public:
    FakeMainWindow()
    {
        current() = this;
        // Like the real window's open event: the routines reach a main window
        // only while one is open.
        GlobalModule::mainWindowIsOpen = true;
        GlobalModule::setMainWindowAccessor([]() -> CompanyWindow* { return current(); });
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

    // The progress display, with the bar's left edge at 100 and the caption's at 125.
    void showProgress(const QString& caption, int count, int maximum, CountAnchor anchor, int offset) override
    {
        barVisible = true;
        lastCount = QString::number(count);
        calls << QStringLiteral("show") << QStringLiteral("max:%1").arg(maximum)
              << QStringLiteral("caption:") + caption
              << QStringLiteral("countLeft:%1").arg((anchor == CountAnchor::Bar ? 100 : 125) + offset);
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

    // Whether the window shows a company already (a load now is a Revert).
    bool companyShown = false;
    bool companyIsOpen() const override { return companyShown; }

    bool askToLocateMissingFile() override
    {
        askedToLocate = true;
        askingFlagWhileAsked = GlobalModule::askingUserToSearchForDatabase;
        return CompanyWindow::askToLocateMissingFile(); // through the scripted dialogs
    }

    // Progress calls other than value/count updates, in order.
    QStringList calls;
    QString windowTitle;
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

private:
    static FakeMainWindow*& current()
    {
        static FakeMainWindow* window = nullptr;
        return window;
    }
};
