#include "shell/prefswindow.h"

#include "platform/controls.h"
#include "reports/pagesetup.h"
#include "shell/menu.h"
#include "shell/preferences.h"
#include "shell/windowframe.h"
#include "store/globalmodule.h"
#include "store/mainwindowservices.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

QPointer<PrefsWindow> PrefsWindow::instance_;

PrefsWindow* PrefsWindow::instance()
{
    if (!instance_) {
        instance_ = new PrefsWindow;
        instance_->show();
    }
    return instance_;
}

PrefsWindow* PrefsWindow::existing()
{
    return instance_;
}

void PrefsWindow::showWindow()
{
    show();
    raise();
    activateWindow();
}

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry,
              int pointSize = 13, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setFont(shell::systemFont(pointSize, bold));
    l->setGeometry(geometry);
    return l;
}

QLineEdit* distanceField(QWidget* parent, const char* name, QRect geometry)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFont(shell::systemFont(12));
    e->setAlignment(Qt::AlignLeft);
    e->setFrame(true);
    e->setGeometry(geometry);
    return e;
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
    QObject::connect(field, &QLineEdit::textChanged, field, [global](const QString& text) {
        *global = GlobalModule::toSingle(GlobalModule::textToNumber(text));
    });
}

// Connects a popup of the numbers 1, 2, ... to its global.
void storeOnRowChange(platform::PopupMenu* popup, int* global)
{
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
    const int row = value - 1;
    popup->setListIndex(row >= 0 && row < popup->rowCount() ? row : -1);
}

} // namespace

PrefsWindow::PrefsWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PrefsWindow"));
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    CreateControls();
    AddMenuHandlers();
    openControls();
    Timer1->start();
    shell::centreOnMainScreen(this);
}

void PrefsWindow::CreateControls()
{
    QWidget* c = shell::setUpFixedWindow(this, QSize(414, 457), true);

    CheckBox1 = new QCheckBox(QStringLiteral("Load Current Company Data File at Launch"), c);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setFont(shell::systemFont(13));
    CheckBox1->setGeometry(28, 51, 305, 20);
    CheckBox1->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    Timer1->setSingleShot(false);

    CheckBox2 = new QCheckBox(QStringLiteral("Automatically Save Company Data"), c);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setFont(shell::systemFont(13));
    CheckBox2->setGeometry(28, 81, 305, 20);

    StaticText1 = label(c, "StaticText1", QStringLiteral("Address Label Alignment:"), {28, 134, 200, 20}, 13, true);

    PushButton1 = new QPushButton(QStringLiteral("Revert to Default Settings"), c);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setFont(shell::systemFont(12));
    PushButton1->setGeometry(204, 412, 190, 20);
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(false);

    StaticText2 = label(c, "StaticText2",
                        QStringLiteral("Default settings require sheets of 4\" x 1.33\" labels. "
                                       "Use Avery labels #08162, 08462, 05162 or equivalent."),
                        {28, 364, 358, 35}, 11);
    StaticText2->setWordWrap(true);
    StaticText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    StaticText4 = label(c, "StaticText4", QStringLiteral("Horizontal position of first label:"), {28, 224, 210, 20});
    StaticText5 = label(c, "StaticText5", QStringLiteral("Vertical position of first label:"), {28, 254, 210, 20});
    StaticText6 = label(c, "StaticText6", QStringLiteral("Number of labels per row:"), {28, 164, 210, 20});
    StaticText7 = label(c, "StaticText7", QStringLiteral("Number of labels per column:"), {28, 194, 210, 20});
    StaticText3 = label(c, "StaticText3", QStringLiteral("Horizontal Spacing between labels:"), {28, 284, 231, 20});
    StaticText8 = label(c, "StaticText8", QStringLiteral("Vertical Spacing between labels:"), {28, 314, 219, 20});

    horizontalPositionOfFirstLabelEditField =
        distanceField(c, "horizontalPositionOfFirstLabelEditField", {258, 224, 80, 22});
    verticalPositionOfFirstLabelEditField =
        distanceField(c, "verticalPositionOfFirstLabelEditField", {258, 254, 80, 22});
    horizontalSpecingBetweenlabelsEditField =
        distanceField(c, "horizontalSpecingBetweenlabelsEditField", {258, 284, 80, 22});
    verticalSpacingBetweenLabelsEditField =
        distanceField(c, "verticalSpacingBetweenLabelsEditField", {258, 314, 80, 22});

    StaticText9 = label(c, "StaticText9", QStringLiteral("Company Data Settings:"), {28, 21, 200, 20}, 13, true);
    StaticText10 = label(c, "StaticText10", QStringLiteral("inches"), {343, 224, 64, 20});
    StaticText11 = label(c, "StaticText11", QStringLiteral("inches"), {343, 254, 64, 20});
    StaticText12 = label(c, "StaticText12", QStringLiteral("inches"), {343, 284, 64, 20});
    StaticText13 = label(c, "StaticText13", QStringLiteral("inches"), {343, 314, 64, 20});

    numberOfLabelsPerRowPopUpMenu = new platform::PopupMenu(c);
    numberOfLabelsPerRowPopUpMenu->setObjectName(QStringLiteral("numberOfLabelsPerRowPopUpMenu"));
    numberOfLabelsPerRowPopUpMenu->setFont(shell::systemFont(12));
    numberOfLabelsPerRowPopUpMenu->setGeometry(258, 162, 80, 20);
    for (int n = 1; n <= 2; ++n)
        numberOfLabelsPerRowPopUpMenu->addRow(QString::number(n));
    numberOfLabelsPerRowPopUpMenu->setListIndex(0);

    numberOfLabelsPerColumnPopUpMenu = new platform::PopupMenu(c);
    numberOfLabelsPerColumnPopUpMenu->setObjectName(QStringLiteral("numberOfLabelsPerColumnPopUpMenu"));
    numberOfLabelsPerColumnPopUpMenu->setFont(shell::systemFont(12));
    numberOfLabelsPerColumnPopUpMenu->setGeometry(258, 192, 80, 20);
    for (int n = 1; n <= 12; ++n)
        numberOfLabelsPerColumnPopUpMenu->addRow(QString::number(n));
    numberOfLabelsPerColumnPopUpMenu->setListIndex(0);

    // Keyboard focus order; the labels take none.
    QWidget* order[] = {CheckBox1, CheckBox2, PushButton1,
                        horizontalPositionOfFirstLabelEditField, verticalPositionOfFirstLabelEditField,
                        horizontalSpecingBetweenlabelsEditField, verticalSpacingBetweenLabelsEditField,
                        numberOfLabelsPerRowPopUpMenu, numberOfLabelsPerColumnPopUpMenu};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    // Every change of a control, by the user or by the window's own code,
    // stores its value at once.
    connect(CheckBox1, &QCheckBox::toggled, this, &PrefsWindow::CheckBox1_Action);
    connect(Timer1, &QTimer::timeout, this, &PrefsWindow::Timer1_Action);
    connect(CheckBox2, &QCheckBox::toggled, this, &PrefsWindow::CheckBox2_Action);
    connect(PushButton1, &QPushButton::clicked, this, &PrefsWindow::PushButton1_Action);
    storeOnTextChange(horizontalPositionOfFirstLabelEditField, &GlobalModule::horizontalPositionOfFirstLabel);
    storeOnTextChange(verticalPositionOfFirstLabelEditField, &GlobalModule::verticalPositionOfFirstLabel);
    storeOnTextChange(horizontalSpecingBetweenlabelsEditField, &GlobalModule::horizontalSpecingBetweenlabels);
    storeOnTextChange(verticalSpacingBetweenLabelsEditField, &GlobalModule::verticalSpacingBetweenLabels);
    storeOnRowChange(numberOfLabelsPerRowPopUpMenu, &GlobalModule::numberOfLabelsPerRow);
    storeOnRowChange(numberOfLabelsPerColumnPopUpMenu, &GlobalModule::numberOfLabelsPerColumn);
}

void PrefsWindow::openControls()
{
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
    if (GlobalModule::databaseFile.isEmpty()) {
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
        return;
    }
    CheckBox1->setEnabled(true);
    if (toQString(GlobalModule::pathOfFileToOpenAtLaunch) == GlobalModule::databaseFile)
        CheckBox1->setChecked(true);
}

void PrefsWindow::CheckBox1_Action()
{
    if (CheckBox1->isChecked()) {
        if (GlobalModule::databaseFile.isEmpty()) {
            // No company data file is open: there is no path to store, so the
            // click is undone and the launch path stays as it was.
            const QSignalBlocker block(CheckBox1);
            CheckBox1->setChecked(false);
            return;
        }
        GlobalModule::pathOfFileToOpenAtLaunch = toBytes(GlobalModule::databaseFile);
    } else {
        GlobalModule::pathOfFileToOpenAtLaunch.clear();
    }
}

void PrefsWindow::Timer1_Action()
{
    if (GlobalModule::databaseFile.isEmpty()) {
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
    } else {
        CheckBox1->setEnabled(true);
    }
}

void PrefsWindow::CheckBox2_Open()
{
    CheckBox2->setChecked(GlobalModule::automaticallySaveCompanyData == "1");
}

void PrefsWindow::CheckBox2_Action()
{
    GlobalModule::automaticallySaveCompanyData.assign(1, CheckBox2->isChecked() ? '1' : '0');
}

void PrefsWindow::PushButton1_Action()
{
    numberOfLabelsPerRowPopUpMenu->setListIndex(1);
    numberOfLabelsPerColumnPopUpMenu->setListIndex(6);
    horizontalPositionOfFirstLabelEditField->setText(QStringLiteral("1"));
    verticalPositionOfFirstLabelEditField->setText(QStringLiteral("1.2"));
    horizontalSpecingBetweenlabelsEditField->setText(QStringLiteral("4"));
    verticalSpacingBetweenLabelsEditField->setText(QStringLiteral("1.33"));
}

void PrefsWindow::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("FilePageSetup"), [this] { return _FilePageSetup_Action(); });
    addMenuHandler(QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); });
    addMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

void PrefsWindow::enableMenuItems()
{
    Menu::FileClose()->setEnabled(true);
    if (GlobalModule::mainWindowIsOpen) {
        const MainWindowServices* main = GlobalModule::mainWindow();
        if (main && main->ordersListIndex() > -1)
            Menu::FilePrint()->setEnabled(true);
    }
    Menu::FilePageSetup()->setEnabled(true);
}

bool PrefsWindow::_FilePageSetup_Action()
{
    GlobalModule::completePageSetupAction();
    return false;
}

bool PrefsWindow::_FilePrint_Action()
{
    GlobalModule::printAddresses();
    return false;
}

bool PrefsWindow::_FileClose_Action()
{
    close();
    return false;
}

void PrefsWindow::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    // The next access creates a fresh window, even before this one is gone.
    if (instance_ == this)
        instance_ = nullptr;
    event->accept();
}
