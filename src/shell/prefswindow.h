#pragma once
// The preferences window: launch file, automatic saving and the layout of a
// sheet of address labels. Each control stores its value in its global the
// moment it changes; the values reach the preferences file at quit. A 250 ms
// timer keeps the launch-file box in step with whether a company data file
// is open. While in front it answers File > Close, Page Setup and Print.

#include "platform/menubar.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace platform {
class PopupMenu;
}

class PrefsWindow final : public QWidget, public platform::MenuHandlers {
    Q_OBJECT
public:
    // The open preferences window; creates and shows one when none is open.
    static PrefsWindow* instance();
    // The open one or nullptr; never creates.
    static PrefsWindow* existing();
    // Makes the window visible and brings it to the front.
    void showWindow();

    // Controls, named as in the window's layout.
    QCheckBox* CheckBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* horizontalPositionOfFirstLabelEditField = nullptr;
    QLineEdit* verticalPositionOfFirstLabelEditField = nullptr;
    QLineEdit* horizontalSpecingBetweenlabelsEditField = nullptr;
    QLineEdit* verticalSpacingBetweenLabelsEditField = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText13 = nullptr;
    platform::PopupMenu* numberOfLabelsPerRowPopUpMenu = nullptr;
    platform::PopupMenu* numberOfLabelsPerColumnPopUpMenu = nullptr;

    // Control events.
    void CheckBox1_Open();
    void CheckBox1_Action();
    void Timer1_Action();
    void CheckBox2_Open();
    void CheckBox2_Action();
    void PushButton1_Action();

    // Menu handlers (each reports "not handled") and enabling.
    bool FilePageSetup_Action();
    bool FilePrint_Action();
    bool FileClose_Action();
    void enableMenuItems() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PrefsWindow();
    void CreateControls();
    void AddMenuHandlers();
    void openControls();

    static QPointer<PrefsWindow> instance_;
};
