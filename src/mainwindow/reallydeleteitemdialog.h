#pragma once
// ReallyDeleteItemDialog: the application's one yes-or-no question, with the
// stop icon, a headline, a smaller detail line and the buttons "OK" and
// "Cancel". It asks whether to locate a missing launch file, whether to
// revert to the saved file, or whether to delete the selected orders,
// products or expenses, and chooses its wording from state the asker set
// beforehand. It never acts on the answer: "OK" leaves
// GlobalModule::reallyDeleteItem True, "Cancel" (or closing it otherwise)
// leaves it False; the asker reads it after the show call has returned.
//
// The question goes through platform::dialogs(), so tests script it.

#include <QString>

class QWidget;

namespace ReallyDeleteItemDialog {

// The texts of one showing.
struct Wording {
    QString headline;
    QString detail;
    bool boldHeadline = true;
    bool operator==(const Wording&) const = default;
};

// What the wording depends on.
struct Situation {
    bool askingUserToSearchForDatabase = false;
    bool attemptingToRevert = false;
    int tab = 0;                  // value of the main window's tab panel
    int ordersSelected = 0;       // selected rows of the three lists
    int productsSelected = 0;
    int expensesSelected = 0;
    QString databaseFileName;     // the data file's own name (not its path)
};

// The wording for a situation: a pure function.
Wording wordingFor(const Situation& situation);

// The situation now: the globals and, while it is open, the main window.
Situation currentSituation();

// Shows the question as a sheet of parent (the main window) and waits for
// the answer; GlobalModule::reallyDeleteItem holds it afterwards.
void showModalWithin(QWidget* parent);
// Shows the question modally on its own (the locate question at launch).
void showModal();

// The captions of the two buttons, left to right, and their roles.
inline const char* const kOK = "OK";
inline const char* const kCancel = "Cancel";

} // namespace ReallyDeleteItemDialog
