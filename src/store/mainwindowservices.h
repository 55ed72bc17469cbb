#pragma once
// What the company data store needs of the main window, as an interface:
// the store's own code stays free of widgets, and tests hand it a fake.
// The main window implements it and installs itself while it is open.
// Every method has a harmless default so that the interface can grow.

#include <QString>
#include <string>

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Window title (Save As suggests it; a save sets it to the file's name).
    // The default, for the store used without windows, is the title the main
    // window would have: the data file's name, or "Untitled " and the counter.
    virtual QString title() const;
    virtual void setTitle(const QString&) {}
    // The document-changed flag (saveMenuItemShouldBeEnabled).
    virtual void setDocumentChanged(bool) {}

    // Product-ordered popup: its row count and a row's text.
    virtual int productPopupRowCount() const { return 0; }
    virtual std::string productPopupRowText(int) const { return {}; }
    virtual void refreshProductOrderedPopupMenu() {}
    // Expense type popup: remove every row, add a row at the end.
    virtual void clearExpenseTypePopup() {}
    virtual void addExpenseTypePopupRow(const std::string&) {}
    // Delete buttons of the three tabs.
    virtual void setDeleteButtonsEnabled(bool /*orders*/, bool /*expenses*/, bool /*products*/) {}
    // The selected row of the orders list, -1 for none.
    virtual int ordersListIndex() const { return -1; }

    // The in-window progress display of a long read.
    virtual void showProgressBar() {}
    virtual void hideProgressBar() {}
    virtual bool progressBarVisible() const { return false; }
    virtual void setProgressCaption(const QString&) {}   // LoadingText
    virtual void setProgressMaximum(int) {}
    virtual void setProgressValue(int) {}
    virtual void setProgressCount(const QString&) {}     // CountText, repainted at once
    virtual void repaintNow() {}
    // Hides LoadingProgressBar, LoadingText and CountText, in this order,
    // without touching the tabs (a section too small to show progress).
    virtual void hideProgressControls() {}
    // Left edges of LoadingProgressBar and LoadingText, and moving CountText's
    // left edge (each section places the count afresh).
    virtual int progressBarLeft() const { return 0; }
    virtual int progressCaptionLeft() const { return 0; }
    virtual void setProgressCountLeft(int) {}

    // A new company's first order. The default appends a new order numbered
    // count + 1 to GlobalModule::orders (no list box to update).
    virtual void createNewOrder();
    // The locate question for a missing launch file, shown modally on its
    // own through the shared confirmation dialog; true for OK. The default
    // asks the same question through platform::dialogs().
    virtual bool askToLocateMissingFile();
    // True once the window shows a company (its open sequence has run), so a
    // read that fails now is a Revert: the company keeps its file.
    virtual bool companyIsOpen() const { return false; }
};

namespace GlobalModule {
// The open main window's services: nullptr while no main window is open
// (never creates one) or when no accessor is installed (the store used
// without windows, as in the tests, the fuzzer and the benchmark).
MainWindowServices* mainWindow();
void setMainWindowAccessor(MainWindowServices* (*accessor)());
// mainWindow(), or a window-less stand-in with the default behaviour.
MainWindowServices& mainWindowOrDefault();
// The locate question's headline, shown plain with OK (default) and Cancel.
QString locateMissingFileQuestion();
} // namespace GlobalModule
