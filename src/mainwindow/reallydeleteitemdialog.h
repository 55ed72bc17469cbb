#pragma once
// ReallyDeleteItemDialog: the application's one yes-or-no question, a window
// of its own layout (422 x 133) with the stop icon, a headline, a smaller
// detail line and the buttons "Cancel" and "OK", in that order from the left
// whatever the desktop's own button order is. Return presses "OK", Escape
// presses "Cancel". It asks whether to locate a missing launch file, whether
// to revert to the saved file, or whether to delete the selected orders,
// products or expenses, and chooses its wording from state the asker set
// beforehand. It never acts on the answer: "OK" leaves
// GlobalModule::reallyDeleteItem True, "Cancel" (or closing it otherwise)
// leaves it False; the asker reads it after the show call has returned.
//
// The showing goes through platform::dialogs(), so tests script it; the
// scripted dialogs press the window's own buttons.

#include "mainwindow/mainwindowtab.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace platform {
class Canvas;
struct Question;
} // namespace platform

class ReallyDeleteItemDialog final : public QDialog {
    Q_OBJECT
public:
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
        int tab = OrdersTab;          // the tab in front (MainWindowTab); -1 with no main window
        int ordersSelected = 0;       // selected rows of the three lists
        int productsSelected = 0;
        int expensesSelected = 0;
        QString databaseFileName;     // the data file's own name (not its path)
    };

    // The wording for a situation: a pure function.
    static Wording wordingFor(const Situation& situation);
    // The situation now: the globals and, while it is open, the main window.
    static Situation currentSituation();

    // The accessor: the one instance. When none exists (at first use, and
    // again after the previous one was closed) it creates one, which chooses
    // its texts from the situation at that moment.
    static ReallyDeleteItemDialog* instance();
    // The instance, or nullptr when none exists.
    static ReallyDeleteItemDialog* existing();

    // Fetches the dialog and shows it as a sheet of parent (the main
    // window), waiting for the answer; GlobalModule::reallyDeleteItem holds
    // it afterwards.
    static void showModalWithin(QWidget* parent);
    // The same, shown modally on its own (the locate question at launch).
    static void showModal();

    // The captions of the two buttons.
    static constexpr const char* kOK = "OK";
    static constexpr const char* kCancel = "Cancel";

    ~ReallyDeleteItemDialog() override;

    // What this showing asks, for the dialogs seam: its texts and its
    // buttons left to right, "Cancel" then "OK" (the default).
    platform::Question question() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

public Q_SLOTS:
    // Closing ends the instance; the next fetch creates a new one.
    void done(int result) override;

private:
    explicit ReallyDeleteItemDialog(QWidget* parent = nullptr);
    // Fetches the dialog and runs it, as a sheet of parent when one is given.
    static void ask(QWidget* parent);
    void Layout();
    void CreateControls();
    void PushButton1_Action();
    void PushButton2_Action();
    void StaticText1_Open();
    void StaticText2_Open();

    QPushButton* PushButton1 = nullptr;  // "OK"
    QPushButton* PushButton2 = nullptr;  // "Cancel"
    QLabel* StaticText1 = nullptr;       // headline
    QLabel* StaticText2 = nullptr;       // detail line
    platform::Canvas* Canvas1 = nullptr; // stop icon
};
