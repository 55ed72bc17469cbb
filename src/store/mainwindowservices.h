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
    virtual QString title() const { return {}; }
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

    // A new company's first order.
    virtual void createNewOrder() {}
    // The locate question for a missing launch file, shown modally on its
    // own through the shared confirmation dialog; true for OK.
    virtual bool askToLocateMissingFile() { return false; }
};

namespace GlobalModule {
// The main window's services while it is open; the accessor that creates it
// when none is open is installed by the main window code. nullptr when no
// accessor is installed (the store used without windows, as in tests).
MainWindowServices* mainWindow();
void setMainWindowAccessor(MainWindowServices* (*accessor)());
} // namespace GlobalModule
