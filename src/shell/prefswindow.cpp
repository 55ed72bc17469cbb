/*
 * Builds the preferences window from a layout table, looks up each created control by object name
 * into its member, fills the controls from the GlobalModule globals, and wires them so that each
 * change writes straight back to its global. The constructor runs these in a fixed order: controls
 * and connections first, then menu handlers, then openControls. Because the connections exist
 * before openControls runs, filling the edit fields and check boxes already passes through their
 * store paths. One window at a time is kept in instance_, which closeEvent clears. A repeating 250
 * ms timer enables or disables the launch box as a company data file comes and goes.
 */
#include "shell/prefswindow.h"

#include "platform/editfield.h"
#include "platform/popupmenu.h"
#include "shell/app.h"
#include "shell/menu.h"
#include "shell/preferences.h"
#include "shell/windowframe.h"
#include "store/globalmodule.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <type_traits>

// Guarded pointer that turns null when the window is destroyed; closeEvent also clears it at
// close, so instance() does not hand out a window that is closing.
QPointer<PrefsWindow> PrefsWindow::instance_;

PrefsWindow* PrefsWindow::instance()
{
    // Creates and shows a new window on the first call, and again after the previous one has been
    // closed.
    if (!instance_) {
        instance_ = new PrefsWindow;
        instance_->show();
    }
    return instance_;
}

PrefsWindow* PrefsWindow::existing()
{
    // Returns nullptr when no window is open.
    return instance_;
}

void PrefsWindow::showWindow()
{
    // show makes the window visible, raise puts it above the other windows, and activateWindow
    // gives it keyboard focus.
    show();
    raise();
    activateWindow();
}

namespace {

// The absolute path of the company data file in use.
QString databaseFilePath()
{
    // Made absolute so that it compares equal to the stored launch path however the data file was
    // named when it was opened.
    return QFileInfo(GlobalModule::databaseFile).absoluteFilePath();
}

// The text form of a distance, as the window shows it.
QString distanceText(float value)
{
    return QString::fromStdString(GlobalModule::singleToText(value));
}

// Connects a distance field to its global: every change of the text stores
// the number the text reads as.
void storeOnTextChange(QLineEdit* field, float* global)
{
    // The field is the connection's context, so the connection ends with the field, while the
    // global lives on. Example: the text "1.2" stores toSingle(1.2).
    QObject::connect(field, &QLineEdit::textChanged, field, [global](const QString& text) {
        *global = GlobalModule::toSingle(GlobalModule::textToNumber(text));
    });
}

// Connects a popup of the numbers 1, 2, ... to its global.
void storeOnRowChange(platform::PopupMenu* popup, int* global)
{
    // Rows are zero-based and numbers one-based: row 1 stores 2.
    QObject::connect(popup, &platform::PopupMenu::change, popup, [popup, global] {
        // A value that has no row shows no row; that is no choice, and the
        // stored value stays.
        if (popup->listIndex() >= 0)
            *global = popup->listIndex() + 1;
    });
}

// Selects the row of a stored number; a number without a row selects none.
void showRowOf(platform::PopupMenu* popup, int value)
{
    // Example: the value 7 selects row 6; the value 0, or 13 in the twelve-row column popup,
    // selects no row (-1).
    const int row = value - 1;
    popup->setListIndex(row >= 0 && row < popup->rowCount() ? row : -1);
}

} // namespace

PrefsWindow::PrefsWindow()
{
    // Closing therefore destroys the window, and instance_ then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PrefsWindow"));
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The connections are made inside CreateControls, so they must exist before openControls fills
    // the controls.
    CreateControls();
    AddMenuHandlers();
    openControls();
    Timer1->start();
    // Runs last so that the window is measured with all its controls in place.
    shell::centreOnMainScreen(this);
}

void PrefsWindow::CreateControls()
{
    using K = shell::ControlSpec::Kind;
    // A fixed 414 x 457 content area, with the menu bar above it.
    QWidget* c = shell::setUpFixedWindow(this, QSize(414, 457), true);
    // The controls in the order they are created; the timer is below.
    shell::createControls(c, {
        {"CheckBox1", K::CheckBox, {28, 51, 305, 20}, "Load Current Company Data File at Launch"},
        {"CheckBox2", K::CheckBox, {28, 81, 305, 20}, "Automatically Save Company Data"},
        {"StaticText1", K::Label, {28, 134, 200, 20}, "Address Label Alignment:", 13, true},
        {"PushButton1", K::PushButton, {204, 412, 190, 20}, "Revert to Default Settings", 12},
        {"StaticText2", K::MultiLineLabel, {28, 364, 358, 35},
         "Default settings require sheets of 4\" x 1.33\" labels. Use Avery labels #08162, 08462, 05162 or equivalent.",
         11},
        {"StaticText4", K::Label, {28, 224, 210, 20}, "Horizontal position of first label:"},
        {"StaticText5", K::Label, {28, 254, 210, 20}, "Vertical position of first label:"},
        {"StaticText6", K::Label, {28, 164, 210, 20}, "Number of labels per row:"},
        {"StaticText7", K::Label, {28, 194, 210, 20}, "Number of labels per column:"},
        {"StaticText3", K::Label, {28, 284, 231, 20}, "Horizontal Spacing between labels:"},
        {"StaticText8", K::Label, {28, 314, 219, 20}, "Vertical Spacing between labels:"},
        {"horizontalPositionOfFirstLabelEditField", K::EditField, {258, 224, 80, 22}, nullptr, 12},
        {"verticalPositionOfFirstLabelEditField", K::EditField, {258, 254, 80, 22}, nullptr, 12},
        {"horizontalSpecingBetweenlabelsEditField", K::EditField, {258, 284, 80, 22}, nullptr, 12},
        {"verticalSpacingBetweenLabelsEditField", K::EditField, {258, 314, 80, 22}, nullptr, 12},
        {"StaticText9", K::Label, {28, 21, 200, 20}, "Company Data Settings:", 13, true},
        {"StaticText10", K::Label, {343, 224, 64, 20}, "inches"},
        {"StaticText11", K::Label, {343, 254, 64, 20}, "inches"},
        {"StaticText12", K::Label, {343, 284, 64, 20}, "inches"},
        {"StaticText13", K::Label, {343, 314, 64, 20}, "inches"},
        {"numberOfLabelsPerRowPopUpMenu", K::PopupMenu, {258, 162, 80, 20}, nullptr, 12},
        {"numberOfLabelsPerColumnPopUpMenu", K::PopupMenu, {258, 192, 80, 20}, nullptr, 12},
    });
    // The member's own pointer type chooses the class findChild searches for. Q_ASSERT only checks
    // in debug builds; elsewhere, a name or kind mismatch leaves the member null.
    auto find = [c](auto*& member, const char* name) {
        member = c->findChild<std::remove_reference_t<decltype(*member)>*>(QString::fromLatin1(name));
        Q_ASSERT(member);
    };
    find(CheckBox1, "CheckBox1");
    find(CheckBox2, "CheckBox2");
    find(StaticText1, "StaticText1");
    find(PushButton1, "PushButton1");
    find(StaticText2, "StaticText2");
    find(StaticText4, "StaticText4");
    find(StaticText5, "StaticText5");
    find(StaticText6, "StaticText6");
    find(StaticText7, "StaticText7");
    find(StaticText3, "StaticText3");
    find(StaticText8, "StaticText8");
    find(horizontalPositionOfFirstLabelEditField, "horizontalPositionOfFirstLabelEditField");
    find(verticalPositionOfFirstLabelEditField, "verticalPositionOfFirstLabelEditField");
    find(horizontalSpecingBetweenlabelsEditField, "horizontalSpecingBetweenlabelsEditField");
    find(verticalSpacingBetweenLabelsEditField, "verticalSpacingBetweenLabelsEditField");
    find(StaticText9, "StaticText9");
    find(StaticText10, "StaticText10");
    find(StaticText11, "StaticText11");
    find(StaticText12, "StaticText12");
    find(StaticText13, "StaticText13");
    find(numberOfLabelsPerRowPopUpMenu, "numberOfLabelsPerRowPopUpMenu");
    find(numberOfLabelsPerColumnPopUpMenu, "numberOfLabelsPerColumnPopUpMenu");

    // Starts disabled; CheckBox1_Open and the timer enable it when a company data file is set.
    CheckBox1->setEnabled(false);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Repeats every 250 ms until closeEvent stops it.
    Timer1->setInterval(250);
    Timer1->setSingleShot(false);
    // The row popup offers 1 to 2 and the column popup 1 to 12. Index 0 selects 1 until
    // openControls shows the stored numbers.
    for (int n = 1; n <= 2; ++n)
        numberOfLabelsPerRowPopUpMenu->addRow(QString::number(n));
    numberOfLabelsPerRowPopUpMenu->setListIndex(0);
    for (int n = 1; n <= 12; ++n)
        numberOfLabelsPerColumnPopUpMenu->addRow(QString::number(n));
    numberOfLabelsPerColumnPopUpMenu->setListIndex(0);

    // Keyboard focus order; the labels take none.
    QWidget* order[] = {CheckBox1, CheckBox2, PushButton1,
                        horizontalPositionOfFirstLabelEditField, verticalPositionOfFirstLabelEditField,
                        horizontalSpecingBetweenlabelsEditField, verticalSpacingBetweenLabelsEditField,
                        numberOfLabelsPerRowPopUpMenu, numberOfLabelsPerColumnPopUpMenu};
    // Links each control to the next, so the last pair linked is the row popup to the column
    // popup.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    // Every change of a control, by the user or by the window's own code,
    // stores its value at once.
    connect(CheckBox1, &QCheckBox::toggled, this, &PrefsWindow::CheckBox1_Action);
    connect(Timer1, &QTimer::timeout, this, &PrefsWindow::Timer1_Action);
    connect(CheckBox2, &QCheckBox::toggled, this, &PrefsWindow::CheckBox2_Action);
    connect(PushButton1, &QPushButton::clicked, this, &PrefsWindow::PushButton1_Action);
    // Each edit field's textChanged writes its parsed number into the matching global.
    storeOnTextChange(horizontalPositionOfFirstLabelEditField, &GlobalModule::horizontalPositionOfFirstLabel);
    storeOnTextChange(verticalPositionOfFirstLabelEditField, &GlobalModule::verticalPositionOfFirstLabel);
    storeOnTextChange(horizontalSpecingBetweenlabelsEditField, &GlobalModule::horizontalSpecingBetweenlabels);
    storeOnTextChange(verticalSpacingBetweenLabelsEditField, &GlobalModule::verticalSpacingBetweenLabels);
    storeOnRowChange(numberOfLabelsPerRowPopUpMenu, &GlobalModule::numberOfLabelsPerRow);
    storeOnRowChange(numberOfLabelsPerColumnPopUpMenu, &GlobalModule::numberOfLabelsPerColumn);
}

void PrefsWindow::openControls()
{
    // The check boxes are filled first; each setText below emits textChanged, so every distance
    // global is stored back in its text form.
    CheckBox1_Open();
    CheckBox2_Open();
    horizontalPositionOfFirstLabelEditField->setText(distanceText(GlobalModule::horizontalPositionOfFirstLabel));
    verticalPositionOfFirstLabelEditField->setText(distanceText(GlobalModule::verticalPositionOfFirstLabel));
    horizontalSpecingBetweenlabelsEditField->setText(distanceText(GlobalModule::horizontalSpecingBetweenlabels));
    verticalSpacingBetweenLabelsEditField->setText(distanceText(GlobalModule::verticalSpacingBetweenLabels));
    showRowOf(numberOfLabelsPerRowPopUpMenu, GlobalModule::numberOfLabelsPerRow);
    showRowOf(numberOfLabelsPerColumnPopUpMenu, GlobalModule::numberOfLabelsPerColumn);
}

void PrefsWindow::CheckBox1_Open()
{
    // With no data file the box is cleared. If it was checked, its toggled handler also clears the
    // launch path.
    if (GlobalModule::databaseFile.isEmpty()) {
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
        return;
    }
    CheckBox1->setEnabled(true);
    // This only ever checks the box; a mismatch leaves it as it is. Checking it fires
    // CheckBox1_Action, which stores the same path again.
    if (toQString(GlobalModule::pathOfFileToOpenAtLaunch) == databaseFilePath())
        CheckBox1->setChecked(true);
}

void PrefsWindow::CheckBox1_Action()
{
    // Runs on every toggle, including those made by this window's own code.
    if (CheckBox1->isChecked()) {
        if (GlobalModule::databaseFile.isEmpty()) {
            // No company data file is open: there is no path to store, so the
            // click is undone and the launch path stays as it was.
            const QSignalBlocker block(CheckBox1);
            CheckBox1->setChecked(false);
            return;
        }
        // Stored as the bytes of the absolute path, the same form CheckBox1_Open compares with.
        GlobalModule::pathOfFileToOpenAtLaunch = toBytes(databaseFilePath());
    } else {
        GlobalModule::pathOfFileToOpenAtLaunch.clear();
    }
}

void PrefsWindow::Timer1_Action()
{
    // If the data file closes while the window is open, unchecking the box clears the launch path
    // through its toggled handler. Enabling the box never re-checks it.
    if (GlobalModule::databaseFile.isEmpty()) {
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
    } else {
        CheckBox1->setEnabled(true);
    }
}

void PrefsWindow::CheckBox2_Open()
{
    // Only the exact text "1" checks the box; any other value, including empty, unchecks it.
    CheckBox2->setChecked(GlobalModule::automaticallySaveCompanyData == "1");
}

void PrefsWindow::CheckBox2_Action()
{
    // Always a one-character string, "1" or "0".
    GlobalModule::automaticallySaveCompanyData.assign(1, CheckBox2->isChecked() ? '1' : '0');
}

void PrefsWindow::PushButton1_Action()
{
    // Index 1 is 2 labels per row and index 6 is 7 per column. Each setText below stores its value
    // through the field's textChanged connection.
    numberOfLabelsPerRowPopUpMenu->setListIndex(1);
    numberOfLabelsPerColumnPopUpMenu->setListIndex(6);
    horizontalPositionOfFirstLabelEditField->setText(QStringLiteral("1"));
    verticalPositionOfFirstLabelEditField->setText(QStringLiteral("1.2"));
    horizontalSpecingBetweenlabelsEditField->setText(QStringLiteral("4"));
    verticalSpacingBetweenLabelsEditField->setText(QStringLiteral("1.33"));
}

void PrefsWindow::AddMenuHandlers()
{
    // Each handler's result is passed back to the menu dispatch; all three return false.
    addMenuHandler(QStringLiteral("FilePageSetup"), [this] { return FilePageSetup_Action(); });
    addMenuHandler(QStringLiteral("FilePrint"), [this] { return FilePrint_Action(); });
    addMenuHandler(QStringLiteral("FileClose"), [this] { return FileClose_Action(); });
}

void PrefsWindow::enableMenuItems()
{
    // Close and Page Setup are always enabled. Print is enabled only when the main window is open,
    // its document windows exist and an order is selected.
    Menu::FileClose()->setEnabled(true);
    if (GlobalModule::mainWindowIsOpen) {
        const DocumentWindows* main = App::wiredDocumentWindows();
        if (main && main->hasSelectedOrder())
            Menu::FilePrint()->setEnabled(true);
    }
    Menu::FilePageSetup()->setEnabled(true);
}

bool PrefsWindow::FilePageSetup_Action()
{
    App::runPageSetup();
    return false;
}

bool PrefsWindow::FilePrint_Action()
{
    App::runPrintCustomerAddressLabels();
    return false;
}

bool PrefsWindow::FileClose_Action()
{
    // Goes through closeEvent; WA_DeleteOnClose then deletes the window.
    close();
    return false;
}

void PrefsWindow::closeEvent(QCloseEvent* event)
{
    // Stops the timer so that no Timer1_Action runs while the window is being torn down.
    Timer1->stop();
    // The next access creates a fresh window, even before this one is gone.
    if (instance_ == this)
        instance_ = nullptr;
    event->accept();
}
