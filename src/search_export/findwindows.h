#pragma once
// The three find windows, FindOrderWindow, FindExpenseWindow and
// FindProductWindow: a headline, one control per criterion, Search and
// Cancel. Edit > Find shows the window of the tab in front as a sheet of the
// main window (showWithin); Search runs the search of its kind over the
// record lists and closes the window, Cancel closes it and changes nothing.
//
// One window per class at a time, reached through instance(), which creates
// a new, empty window when none is open. Closing discards the window and
// everything typed into it.
//
// A repeating 80 ms timer keeps Search enabled exactly while a criterion is
// set: an edit field holding any text (a single blank counts), or a popup on
// any row but its first, "Unspecified" (by the row's index: a product or
// expense type that is itself named "Unspecified" is a criterion too). The
// popups copy the rows of the main window's popups when the window opens.
//
// The criteria edit fields are not cleaned: text is taken exactly as typed,
// held only to the fields' character limits.

#include "search_export/findresults.h"
#include "search_export/recordsearch.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform {
class EditField;
class PopupMenu;
} // namespace platform

// What the three windows share: the frame, Search, Cancel, the timer and the
// search's steps in the main window.
class FindWindow : public QDialog {
    Q_OBJECT
public:
    ~FindWindow() override;

    // Shows the window as a sheet of parent (a dialog modal for parent where
    // the desktop has no sheets); on its own when parent is nullptr.
    void showWithin(QWidget* parent);

    // Search: runs the search of the window's kind; it ends by closing the
    // window, except when it failed (after its message).
    virtual void SearchButton_Action() = 0;
    // Cancel, also the Escape key: closes the window, and nothing else.
    void CancelButton_Action();
    // Every 80 ms: Search enabled exactly while a criterion is set.
    void Timer1_Action();

    // True when at least one criterion is set.
    virtual bool anyCriterionSet() const = 0;

    // One row of a window's control table, in creation order (also the tab
    // order); a timer has no place on screen.
    struct ControlRow {
        enum class Kind { EditField, SeveralLinesField, StaticText, PushButton, PopupMenu, Timer };
        const char* name;
        Kind kind;
        QRect rect = {};
        const char* text = nullptr;   // caption or label text
        int lengthLimit = 0;          // edit fields: most characters typed, 0 none
        bool alignRight = false;      // edit fields
    };

protected:
    // className names the window in failure messages ("FindOrderWindow").
    FindWindow(const char* className, QSize size, std::initializer_list<ControlRow> table);

    // The control of that name made from the table.
    template <typename T>
    T* control(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }
    // The text of a criterion field (one or several lines), as record bytes.
    static std::string criterionText(const QWidget* field);
    // Fills a popup: "Unspecified", then the rows of the main window's
    // product popup (products true) or expense type popup, and selects row 0.
    static void fillPopup(platform::PopupMenu* popup, std::vector<std::string>& rowBytes, bool products,
                          const char* failureMessage);
    // The record text of the popup's chosen row; none on row 0 or no row.
    static std::optional<std::string> popupCriterion(const platform::PopupMenu* popup,
                                                     const std::vector<std::string>& rowBytes);

    // The search's steps: busy cursor, find results emptied, hits found,
    // recorded when several, the first shown, "Sorry, but no results were
    // found." when none, and the window closed. A failure shows
    // "Exception at <className>.SearchButton.Action" and leaves the window
    // open; the cursor comes back on every path.
    void runSearch(search::Kind kind, const std::function<std::vector<int>(const search::Pending&)>& find);

    void reject() override;
    void closeEvent(QCloseEvent* event) override;

    QPushButton* SearchButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* StaticText1 = nullptr;
    QTimer* Timer1 = nullptr;

private:
    const char* className_;
    bool closed_ = false;
};

class FindOrderWindow final : public FindWindow {
    Q_OBJECT
public:
    // The open window, or a new one (created, not shown).
    static FindOrderWindow* instance();
    // The open window or nullptr; never creates one.
    static FindOrderWindow* existing();

    void SearchButton_Action() override;
    bool anyCriterionSet() const override;
    // The criteria as the controls hold them now.
    search::OrderCriteria criteria() const;

private:
    FindOrderWindow();
    void ProductOrderedPopupMenu_Open();
    void Event_Open();

    platform::PopupMenu* ProductOrderedPopupMenu = nullptr;
    std::vector<std::string> productRows_;
    static QPointer<FindOrderWindow> instance_;
};

class FindExpenseWindow final : public FindWindow {
    Q_OBJECT
public:
    static FindExpenseWindow* instance();
    static FindExpenseWindow* existing();

    void SearchButton_Action() override;
    bool anyCriterionSet() const override;
    search::ExpenseCriteria criteria() const;

private:
    FindExpenseWindow();
    void ExpenseTypePopupMenu_Open();

    platform::PopupMenu* ExpenseTypePopupMenu = nullptr;
    std::vector<std::string> typeRows_;
    static QPointer<FindExpenseWindow> instance_;
};

class FindProductWindow final : public FindWindow {
    Q_OBJECT
public:
    static FindProductWindow* instance();
    static FindProductWindow* existing();

    void SearchButton_Action() override;
    bool anyCriterionSet() const override;
    search::ProductCriteria criteria() const;

private:
    FindProductWindow();
    void Event_Open();

    static QPointer<FindProductWindow> instance_;
};
