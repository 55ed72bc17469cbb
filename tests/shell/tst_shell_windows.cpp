// The preferences, progress and About windows: layouts, the preferences
// window storing values as its controls change, its 250 ms timer and menu
// commands, one window per class, and the About window's logo.

#include "app/wiring.h"
#include "platform/canvas.h"
#include "platform/menubar.h"
#include "platform/popupmenu.h"
#include "platform/scripteddialogs.h"
#include "shell/aboutbox.h"
#include "shell/app.h"
#include "shell/loadingwindow.h"
#include "shell/menu.h"
#include "shell/prefswindow.h"
#include "store/globalmodule.h"
#include "shell/companydocument.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace GM = GlobalModule;

namespace {

// The main window as the preferences window sees it: a selected orders row.
struct FakeMain : DocumentWindows {
    // Row the fake main window reports as selected; hasSelectedOrder treats any value above -1 as
    // a selection, so prefsMenuEnabling sets 3 to enable Print and -1 to disable it.
    int selected = -1;
    // The window-management overrides do nothing and documentFile returns an empty string;
    // hasSelectedOrder is the only answer the tests steer.
    void showDocumentWindow(const QString&) override {}
    void showNewDocumentWindow() override {}
    void showUntitledDocumentWindow() override {}
    void closeDocumentWindow() override {}
    QString documentFile() const override { return {}; }
    bool hasSelectedOrder() const override { return selected > -1; }
};
// One instance for the whole run, installed by init through App::setDocumentWindows before each
// test, so the pointer the app holds stays valid between tests.
FakeMain g_fakeMain;

// Writes the six label-layout globals in one call. init passes 2, 7, 1, 1.2, 4 and 1.33, which
// prefsLayout expects as the shown texts "2", "7", "1", "1.2", "4" and "1.33". revertToDefaults
// passes other values so the button has something to undo.
void setLayoutValues(int perRow, int perColumn, float h, float v, float hs, float vs)
{
    GM::numberOfLabelsPerRow = perRow;
    GM::numberOfLabelsPerColumn = perColumn;
    GM::horizontalPositionOfFirstLabel = h;
    GM::verticalPositionOfFirstLabel = v;
    GM::horizontalSpecingBetweenlabels = hs;
    GM::verticalSpacingBetweenLabels = vs;
}

// Counts top-level widgets that qobject_cast accepts as W and that are visible. A closed window
// that is hidden but not yet deleted is not counted. The tests use it to prove that instance() and
// showWindow never add a second window.
template <typename W>
int openWindowsOf()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<W*>(w) && w->isVisible())
            ++n;
    return n;
}

// findChild searches all descendants by object name. Sizes and geometries below are measured
// against this inner widget, not the window frame. It returns null when no such child exists.
QWidget* content(QWidget* window)
{
    return window->findChild<QWidget*>(QStringLiteral("content"));
}

// Records the texts a label shows at the moments it is painted.
class PaintedTexts : public QObject {
public:
    // Installs the filter as soon as it is built, so it sees every paint from then on.
    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList texts;
protected:
    // Keeps the label's text at each Paint event, so texts holds what was drawn rather than what
    // was set. Returning false lets the paint go ahead as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Paint)
            texts << label_->text();
        return false;
    }
private:
    QLabel* label_;
};

} // namespace

// Qt Test runs init before and cleanup after every test function, once per data row in the
// data-driven ones, so each row starts from the same globals.
class TestWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // Preferences window
    void prefsLayout_data();
    void prefsLayout();
    void launchBoxWhenOpened_data();
    void launchBoxWhenOpened();
    void launchBoxStoresAsClicked();
    void launchBoxWithoutDataFileDoesNothing();
    void timerFollowsTheDataFile();
    void autoSaveBox_data();
    void autoSaveBox();
    void popupsShowAndStore_data();
    void popupsShowAndStore();
    void distanceFieldsStoreEachKeystroke_data();
    void distanceFieldsStoreEachKeystroke();
    void revertToDefaults();
    void reopenShowsStoredValues();
    void prefsMenuEnabling_data();
    void prefsMenuEnabling();
    void prefsMenuCommands();

    // Progress window
    void loadingWindowLifecycle();
    void loadingWindowDrawsInsideALoop();

    // About window
    void aboutLayoutAndTexts();
    void oneAboutWindow();
    void logoMissingThenPresent();
    void aboutFileClose();
};

// The application version is set before any About window exists, so aboutLayoutAndTexts can
// compare StaticText2 with applicationVersion. Calling Menu::Menu() here builds the menu bar
// before any test reads it.
void TestWindows::initTestCase()
{
    QApplication::setApplicationVersion(App::shortVersion());
    kestrava::wireApplication();
    Menu::Menu();
}

// Restores the globals to their start values, then sets auto-save to "0" and the layout values to
// the ones the tests expect. It installs the fake main window with no order selected.
void TestWindows::init()
{
    GM::resetToStartValues();
    GM::automaticallySaveCompanyData = "0";
    App::setDocumentWindows(&g_fakeMain);
    g_fakeMain.selected = -1;
    setLayoutValues(2, 7, 1.0f, 1.2f, 4.0f, 1.33f);
}

// Closes any preferences, About or progress window. sendPostedEvents with DeferredDelete then runs
// any deletions the closes queued, so nothing is left for the next test. It then drops the
// front-window override, wires the application again and clears the main-window flag that
// prefsMenuEnabling sets.
void TestWindows::cleanup()
{
    if (PrefsWindow* p = PrefsWindow::existing())
        p->close();
    if (AboutBox* a = AboutBox::existing())
        a->close();
    LoadingWindow::closeIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::MenuBar::instance().setFrontWindowOverride(nullptr);
    kestrava::wireApplication();
    GM::mainWindowIsOpen = false;
}

// One row per control: its object name, its geometry inside the content widget and the text it
// shows. The edit fields show init's floats in shortest form, so 1.0f appears as "1" and 4.0f as
// "4".
void TestWindows::prefsLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("CheckBox1") << "CheckBox1" << QRect(28, 51, 305, 20) << "Load Current Company Data File at Launch";
    QTest::newRow("CheckBox2") << "CheckBox2" << QRect(28, 81, 305, 20) << "Automatically Save Company Data";
    QTest::newRow("StaticText1") << "StaticText1" << QRect(28, 134, 200, 20) << "Address Label Alignment:";
    QTest::newRow("PushButton1") << "PushButton1" << QRect(204, 412, 190, 20) << "Revert to Default Settings";
    QTest::newRow("StaticText2") << "StaticText2" << QRect(28, 364, 358, 35)
                                 << "Default settings require sheets of 4\" x 1.33\" labels. Use Avery labels #08162, 08462, 05162 or equivalent.";
    QTest::newRow("StaticText4") << "StaticText4" << QRect(28, 224, 210, 20) << "Horizontal position of first label:";
    QTest::newRow("StaticText5") << "StaticText5" << QRect(28, 254, 210, 20) << "Vertical position of first label:";
    QTest::newRow("StaticText6") << "StaticText6" << QRect(28, 164, 210, 20) << "Number of labels per row:";
    QTest::newRow("StaticText7") << "StaticText7" << QRect(28, 194, 210, 20) << "Number of labels per column:";
    QTest::newRow("StaticText3") << "StaticText3" << QRect(28, 284, 231, 20) << "Horizontal Spacing between labels:";
    QTest::newRow("StaticText8") << "StaticText8" << QRect(28, 314, 219, 20) << "Vertical Spacing between labels:";
    QTest::newRow("h field") << "horizontalPositionOfFirstLabelEditField" << QRect(258, 224, 80, 22) << "1";
    QTest::newRow("v field") << "verticalPositionOfFirstLabelEditField" << QRect(258, 254, 80, 22) << "1.2";
    QTest::newRow("hs field") << "horizontalSpecingBetweenlabelsEditField" << QRect(258, 284, 80, 22) << "4";
    QTest::newRow("vs field") << "verticalSpacingBetweenLabelsEditField" << QRect(258, 314, 80, 22) << "1.33";
    QTest::newRow("StaticText9") << "StaticText9" << QRect(28, 21, 200, 20) << "Company Data Settings:";
    QTest::newRow("StaticText10") << "StaticText10" << QRect(343, 224, 64, 20) << "inches";
    QTest::newRow("StaticText13") << "StaticText13" << QRect(343, 314, 64, 20) << "inches";
    QTest::newRow("row popup") << "numberOfLabelsPerRowPopUpMenu" << QRect(258, 162, 80, 20) << "2";
    QTest::newRow("column popup") << "numberOfLabelsPerColumnPopUpMenu" << QRect(258, 192, 80, 20) << "7";
}

// instance() both creates and shows the window, so each row gets a fresh, visible window.
void TestWindows::prefsLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    PrefsWindow* w = PrefsWindow::instance();
    QCOMPARE(w->windowTitle(), QString("Preferences"));
    QVERIFY(w->isVisible());
    QCOMPARE(content(w)->size(), QSize(414, 457));
    QWidget* control = content(w)->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QString shown;
    // The control is tested against each type in turn to read its text. A control of any other
    // type leaves shown empty, so the compare fails.
    if (auto* l = qobject_cast<QLabel*>(control))
        shown = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        shown = b->text();
    else if (auto* e = qobject_cast<QLineEdit*>(control))
        shown = e->text();
    else if (auto* p = qobject_cast<platform::PopupMenu*>(control))
        shown = p->text();
    QCOMPARE(shown, text);
    // The timer and popup checks do not depend on the row; they run once per row.
    QCOMPARE(w->Timer1->interval(), 250);
    QVERIFY(w->Timer1->isActive());
    // The per-row popup has two rows and the per-column popup twelve. Row 11 reads "12", so row i
    // holds the number i+1, which popupsShowAndStore relies on.
    QCOMPARE(w->numberOfLabelsPerRowPopUpMenu->rowCount(), 2);
    QCOMPARE(w->numberOfLabelsPerColumnPopUpMenu->rowCount(), 12);
    QCOMPARE(w->numberOfLabelsPerColumnPopUpMenu->rowText(11), QString("12"));
}

// databaseFile is the open company file and launchPath the stored launch path. The box is checked
// only when both name the same file, and enabled whenever a file is open. In the last row, "a.kvd"
// resolved against the current directory equals the absolute launch path, so the box is checked.
void TestWindows::launchBoxWhenOpened_data()
{
    QTest::addColumn<QString>("databaseFile");
    QTest::addColumn<QString>("launchPath");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("untitled company") << "" << "/data/a.kvd" << false << false;
    QTest::newRow("the launch file is open") << "/data/a.kvd" << "/data/a.kvd" << true << true;
    QTest::newRow("another file is open") << "/data/b.kvd" << "/data/a.kvd" << false << true;
    QTest::newRow("no launch file") << "/data/b.kvd" << "" << false << true;
    QTest::newRow("the launch file is open, held by a relative path")
        << "a.kvd" << QDir::current().absoluteFilePath("a.kvd") << true << true;
}

void TestWindows::launchBoxWhenOpened()
{
    QFETCH(QString, databaseFile);
    QFETCH(QString, launchPath);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);

    // The globals are set before instance() because the window reads them when it opens.
    GM::databaseFile = databaseFile;
    GM::pathOfFileToOpenAtLaunch = launchPath.toStdString();
    PrefsWindow* w = PrefsWindow::instance();
    QCOMPARE(w->CheckBox1->isChecked(), checked);
    QCOMPARE(w->CheckBox1->isEnabled(), enabled);
    // Opening the window stores nothing new.
    QCOMPARE(QString::fromStdString(GM::pathOfFileToOpenAtLaunch), launchPath);
}

// Checking the box stores databaseFile as the launch path, and unchecking it stores an empty
// string.
void TestWindows::launchBoxStoresAsClicked()
{
    GM::databaseFile = "/data/My Shop.kvd";
    PrefsWindow* w = PrefsWindow::instance();
    QVERIFY(!w->CheckBox1->isChecked());
    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    QVERIFY(w->CheckBox1->isChecked());
    QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string("/data/My Shop.kvd"));
    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string());

    // The launch path is always absolute: the next launch opens it from
    // wherever it starts.
    GM::databaseFile = "Shops/Corner.kvd";
    // The second click left the box unchecked, so this third click checks it again. The relative
    // "Shops/Corner.kvd" is stored resolved against QDir::current().
    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(GM::pathOfFileToOpenAtLaunch), QDir::current().absoluteFilePath("Shops/Corner.kvd"));
}

// Relies on init leaving no data file, so the box opens disabled and an old launch path is already
// stored.
void TestWindows::launchBoxWithoutDataFileDoesNothing()
{
    GM::pathOfFileToOpenAtLaunch = "/data/old.kvd";
    PrefsWindow* w = PrefsWindow::instance();
    // The box is off for an untitled company; a click that still reaches it
    // (before the timer catches up) has no path to store.
    w->CheckBox1->setEnabled(true);
    // The box is enabled by hand only so that the click is delivered. The box stays unchecked and
    // the old path is not replaced.
    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    QVERIFY(!w->CheckBox1->isChecked());
    QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string("/data/old.kvd"));
}

// Timer1 polls databaseFile, so these checks wait with QTRY for up to 1000 ms, about four ticks at
// 250 ms, instead of expecting an instant change.
void TestWindows::timerFollowsTheDataFile()
{
    PrefsWindow* w = PrefsWindow::instance();
    QVERIFY(!w->CheckBox1->isEnabled());

    // An untitled company saved to a file: enabled within 250 ms, unchecked.
    GM::databaseFile = "/data/new.kvd";
    QTRY_VERIFY_WITH_TIMEOUT(w->CheckBox1->isEnabled(), 1000);
    QVERIFY(!w->CheckBox1->isChecked());

    // Checked, then the data file closes: unchecked, disabled, path cleared.
    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string("/data/new.kvd"));
    // Clearing the file while the box is checked makes the next tick uncheck and disable the box
    // and clear the stored path.
    GM::databaseFile.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!w->CheckBox1->isEnabled(), 1000);
    QVERIFY(!w->CheckBox1->isChecked());
    QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string());

    // With the box unchecked, the launch path stays.
    GM::databaseFile = "/data/new.kvd";
    QTRY_VERIFY_WITH_TIMEOUT(w->CheckBox1->isEnabled(), 1000);
    // The path is set directly while the box is unchecked; the tick that disables the box must
    // leave this path alone.
    GM::pathOfFileToOpenAtLaunch = "/data/other.kvd";
    GM::databaseFile.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!w->CheckBox1->isEnabled(), 1000);
    QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string("/data/other.kvd"));

    // Nothing happens before the first tick.
    GM::databaseFile = "/data/new.kvd";
    // start() on a running QTimer restarts its interval. The 100 ms wait is shorter than 250 ms,
    // so no tick has run yet and the box stays disabled even though a file is set.
    w->Timer1->start();   // restart: the next tick is 250 ms away
    QTest::qWait(100);
    QVERIFY(!w->CheckBox1->isEnabled());
}

// Only the exact text "1" checks the box. "0", an empty string and any other text leave it
// unchecked.
void TestWindows::autoSaveBox_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other text") << "yes" << false;
}

// Opening the window does not rewrite the stored text, so "yes" stays "yes". Each click then
// stores "1" or "0" to match the box. Trace for "yes": unchecked, first click stores "1", second
// stores "0".
void TestWindows::autoSaveBox()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    GM::automaticallySaveCompanyData = stored.toStdString();
    PrefsWindow* w = PrefsWindow::instance();
    QCOMPARE(w->CheckBox2->isChecked(), checked);
    QCOMPARE(QString::fromStdString(GM::automaticallySaveCompanyData), stored);
    QTest::mouseClick(w->CheckBox2, Qt::LeftButton);
    QCOMPARE(GM::automaticallySaveCompanyData, std::string(checked ? "0" : "1"));
    QTest::mouseClick(w->CheckBox2, Qt::LeftButton);
    QCOMPARE(GM::automaticallySaveCompanyData, std::string(checked ? "1" : "0"));
}

// The expected index is the value minus one when the value has a row, otherwise -1. Rows run 1 to
// 2 per row and 1 to 12 per column: 2 and 7 give 1 and 6, 1 and 12 give 0 and 11, while 3, 13, 0
// and negatives give -1.
void TestWindows::popupsShowAndStore_data()
{
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("perColumn");
    QTest::addColumn<int>("rowShown");       // -1: no row
    QTest::addColumn<int>("columnShown");

    QTest::newRow("defaults") << 2 << 7 << 1 << 6;
    QTest::newRow("first and last rows") << 1 << 12 << 0 << 11;
    QTest::newRow("zero from a short file") << 0 << 0 << -1 << -1;
    QTest::newRow("beyond the rows") << 3 << 13 << -1 << -1;
    QTest::newRow("negative") << -4 << -1 << -1 << -1;
}

void TestWindows::popupsShowAndStore()
{
    QFETCH(int, perRow);
    QFETCH(int, perColumn);
    QFETCH(int, rowShown);
    QFETCH(int, columnShown);

    // Set before opening, so the popups show these values when the window is built.
    GM::numberOfLabelsPerRow = perRow;
    GM::numberOfLabelsPerColumn = perColumn;
    PrefsWindow* w = PrefsWindow::instance();
    QCOMPARE(w->numberOfLabelsPerRowPopUpMenu->listIndex(), rowShown);
    QCOMPARE(w->numberOfLabelsPerColumnPopUpMenu->listIndex(), columnShown);
    // Showing a value stores nothing, even one without a row.
    QCOMPARE(GM::numberOfLabelsPerRow, perRow);
    QCOMPARE(GM::numberOfLabelsPerColumn, perColumn);

    // Choosing a row stores its number.
    w->numberOfLabelsPerRowPopUpMenu->setListIndex(0);
    QCOMPARE(GM::numberOfLabelsPerRow, 1);
    w->numberOfLabelsPerColumnPopUpMenu->setListIndex(11);
    QCOMPARE(GM::numberOfLabelsPerColumn, 12);
    // By the keyboard too.
    w->numberOfLabelsPerColumnPopUpMenu->setFocus();
    // Up from index 11 moves to index 10, which stores 11.
    QTest::keyClick(w->numberOfLabelsPerColumnPopUpMenu, Qt::Key_Up);
    QCOMPARE(GM::numberOfLabelsPerColumn, 11);
}

// The value expected after each typed character is the field's leading number, or 0 when there is
// none. Traces: "1", "1." and "1.5" give 1, 1 and 1.5; "a" and "ab" give 0; "2in" keeps 2; "-" and
// "-." give 0, "-.2" gives -0.2 and "-.25" gives -0.25. Each list must be as long as its typed
// text.
void TestWindows::distanceFieldsStoreEachKeystroke_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<float>>("storedAfterEachKey");

    QTest::newRow("1.5 into h") << "horizontalPositionOfFirstLabelEditField" << "1.5" << QList<float>{1, 1, 1.5f};
    QTest::newRow("letters into v") << "verticalPositionOfFirstLabelEditField" << "ab" << QList<float>{0, 0};
    QTest::newRow("number then letters into hs") << "horizontalSpecingBetweenlabelsEditField" << "2in"
                                                 << QList<float>{2, 2, 2};
    QTest::newRow("negative into vs") << "verticalSpacingBetweenLabelsEditField" << "-.25"
                                      << QList<float>{0, 0, -0.2f, -0.25f};
}

void TestWindows::distanceFieldsStoreEachKeystroke()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QList<float>, storedAfterEachKey);

    PrefsWindow* w = PrefsWindow::instance();
    auto* edit = content(w)->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    // The global is chosen by the field name's prefix; any name that matches none of the first
    // three falls to the vertical-spacing global.
    float* global = field.startsWith("horizontalPosition") ? &GM::horizontalPositionOfFirstLabel
                    : field.startsWith("verticalPosition") ? &GM::verticalPositionOfFirstLabel
                    : field.startsWith("horizontalSpecing") ? &GM::horizontalSpecingBetweenlabels
                                                           : &GM::verticalSpacingBetweenLabels;
    // The field is emptied with real key presses, as a user would do it, before typing starts.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(*global, 0.0f);   // the emptied field stores 0
    // Typing one character per keyClicks call lets the stored value be checked after each
    // keystroke; entry i of the list belongs to character i.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        QTest::keyClicks(edit, typed.mid(i, 1));
        QCOMPARE(*global, storedAfterEachKey.at(i));
    }
    // The text is not rewritten to the parsed number, so "2in" stays "2in".
    QCOMPARE(edit->text(), typed);   // the field keeps the text as typed
}

// Every value starts away from its default, including the launch path and the auto-save flag,
// which the button must leave alone. Because databaseFile equals the launch path, CheckBox1 opens
// checked.
void TestWindows::revertToDefaults()
{
    GM::databaseFile = "/data/a.kvd";
    GM::pathOfFileToOpenAtLaunch = "/data/a.kvd";
    GM::automaticallySaveCompanyData = "1";
    GM::returnAddressLine1 = "kept";
    setLayoutValues(1, 12, 0.5f, 0.25f, 3.0f, 2.0f);
    PrefsWindow* w = PrefsWindow::instance();
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);

    // After the click both the controls and the globals hold 2, 7, 1, 1.2, 4 and 1.33.
    QCOMPARE(w->numberOfLabelsPerRowPopUpMenu->text(), QString("2"));
    QCOMPARE(w->numberOfLabelsPerColumnPopUpMenu->text(), QString("7"));
    QCOMPARE(w->horizontalPositionOfFirstLabelEditField->text(), QString("1"));
    QCOMPARE(w->verticalPositionOfFirstLabelEditField->text(), QString("1.2"));
    QCOMPARE(w->horizontalSpecingBetweenlabelsEditField->text(), QString("4"));
    QCOMPARE(w->verticalSpacingBetweenLabelsEditField->text(), QString("1.33"));
    QCOMPARE(GM::numberOfLabelsPerRow, 2);
    QCOMPARE(GM::numberOfLabelsPerColumn, 7);
    QCOMPARE(GM::horizontalPositionOfFirstLabel, 1.0f);
    QCOMPARE(GM::verticalPositionOfFirstLabel, 1.2f);
    QCOMPARE(GM::horizontalSpecingBetweenlabels, 4.0f);
    QCOMPARE(GM::verticalSpacingBetweenLabels, 1.33f);
    // The check boxes and their values are not touched.
    QVERIFY(w->CheckBox1->isChecked());
    QVERIFY(w->CheckBox2->isChecked());
    QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string("/data/a.kvd"));
    QCOMPARE(GM::automaticallySaveCompanyData, std::string("1"));
    QCOMPARE(GM::returnAddressLine1, std::string("kept"));
}

// Changes are made through the first window: setListIndex(2) stores 3, setText stores 3.5 without
// typing, and the click turns auto-save on. The second window, built anew after the close, can
// show these only if they were stored.
void TestWindows::reopenShowsStoredValues()
{
    PrefsWindow* first = PrefsWindow::instance();
    QCOMPARE(PrefsWindow::instance(), first);   // one window
    first->numberOfLabelsPerColumnPopUpMenu->setListIndex(2);
    first->horizontalSpecingBetweenlabelsEditField->setText("3.5");
    QTest::mouseClick(first->CheckBox2, Qt::LeftButton);
    // Closing is enough for existing() to return null; no deferred deletion has to run first.
    first->close();
    QCOMPARE(PrefsWindow::existing(), nullptr);

    PrefsWindow* second = PrefsWindow::instance();
    QCOMPARE(second->numberOfLabelsPerColumnPopUpMenu->text(), QString("3"));
    QCOMPARE(second->horizontalSpecingBetweenlabelsEditField->text(), QString("3.5"));
    QVERIFY(second->CheckBox2->isChecked());
    // The closed first window is not counted, so exactly one visible preferences window remains.
    QCOMPARE(openWindowsOf<PrefsWindow>(), 1);
}

// Print is enabled only when the main window is open and an order is selected. In the first row
// the selected row does not matter, because the main window is closed.
void TestWindows::prefsMenuEnabling_data()
{
    QTest::addColumn<bool>("mainOpen");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<bool>("printEnabled");

    QTest::newRow("no main window") << false << 0 << false;
    QTest::newRow("main window, no order selected") << true << -1 << false;
    QTest::newRow("main window, an order selected") << true << 3 << true;
}

void TestWindows::prefsMenuEnabling()
{
    QFETCH(bool, mainOpen);
    QFETCH(int, selectedRow);
    QFETCH(bool, printEnabled);

    GM::mainWindowIsOpen = mainOpen;
    g_fakeMain.selected = selectedRow;
    PrefsWindow* w = PrefsWindow::instance();
    // The override makes the menu bar treat the preferences window as the front window whatever
    // has focus, and updateEnabling recomputes every item from that. Close and Page Setup are
    // enabled in every row, and Save never is.
    platform::MenuBar& bar = Menu::Menu();
    bar.setFrontWindowOverride(w);
    bar.updateEnabling();
    QVERIFY(Menu::FileClose()->isEnabled());
    QVERIFY(Menu::FilePageSetup()->isEnabled());
    QCOMPARE(Menu::FilePrint()->isEnabled(), printEnabled);
    QVERIFY(!Menu::FileSave()->isEnabled());
}

// ScriptedDialogs keeps a record of each dialog shown, and confirmPrint(true) sets the answer the
// next one gets. All three commands below return false from dispatch.
void TestWindows::prefsMenuCommands()
{
    platform::ScriptedDialogs dialogs;
    PrefsWindow* w = PrefsWindow::instance();
    platform::MenuBar& bar = Menu::Menu();
    bar.setFrontWindowOverride(w);

    // Page Setup: the dialog once; a confirmed setup is kept for the run.
    GM::usersPageSetupSettings.clear();
    dialogs.confirmPrint(true);
    QVERIFY(!bar.dispatch("FilePageSetup"));
    QCOMPARE(dialogs.records().size(), 1);
    QCOMPARE(dialogs.records().at(0).kind, platform::ScriptedDialogs::Record::Kind::PageSetup);
    QVERIFY(!GM::usersPageSetupSettings.isEmpty());

    // Print with no main window: nothing is printed, no dialog.
    QVERIFY(!bar.dispatch("FilePrint"));
    QCOMPARE(dialogs.records().size(), 1);

    // Close: the window goes, reported as not handled.
    QVERIFY(!bar.dispatch("FileClose"));
    QCOMPARE(PrefsWindow::existing(), nullptr);
    QCOMPARE(dialogs.unexpected, 0);
}

// existing() only looks and never creates, while instance() creates, shows and raises
// GM::LoadingWindowIsVisible. The layout is then checked against fixed values.
void TestWindows::loadingWindowLifecycle()
{
    QCOMPARE(LoadingWindow::existing(), nullptr);
    QVERIFY(!GM::LoadingWindowIsVisible);
    LoadingWindow* w = LoadingWindow::instance();
    QVERIFY(GM::LoadingWindowIsVisible);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QString("Loading Order Records"));
    QCOMPARE(w->loadingText->text(), QString("Order Records Remaining to be Loaded:"));
    QCOMPARE(w->CountText->text(), QString("0"));
    QCOMPARE(w->LoadingProgressBar->value(), 0);
    QCOMPARE(w->LoadingProgressBar->maximum(), 100);
    QCOMPARE(content(w)->size(), QSize(391, 100));
    QCOMPARE(w->loadingText->geometry(), QRect(20, 14, 272, 20));
    QCOMPARE(w->CountText->geometry(), QRect(294, 14, 96, 20));
    QCOMPARE(w->LoadingProgressBar->geometry(), QRect(20, 51, 350, 18));

    // A refill's use: set, repaint at once, again the same window.
    w->setWindowTitle("Loading Expense Records");
    w->setCaption("Expense Records Remaining to be Loaded:");
    w->setCount(5000);
    w->setMaximum(5000);
    w->setValue(1200);
    w->repaintNow();
    QCOMPARE(LoadingWindow::instance(), w);
    QCOMPARE(openWindowsOf<LoadingWindow>(), 1);
    QCOMPARE(w->CountText->text(), QString("5000"));
    QCOMPARE(w->LoadingProgressBar->value(), 1200);

    // Closed: the flag goes; the next access starts from the layout again.
    LoadingWindow::closeIfOpen();
    QVERIFY(!GM::LoadingWindowIsVisible);
    QCOMPARE(LoadingWindow::existing(), nullptr);
    LoadingWindow* next = LoadingWindow::instance();
    QVERIFY(GM::LoadingWindowIsVisible);
    QCOMPARE(next->windowTitle(), QString("Loading Order Records"));
    QCOMPARE(next->loadingText->text(), QString("Order Records Remaining to be Loaded:"));
    QCOMPARE(next->CountText->text(), QString("0"));
    QCOMPARE(next->LoadingProgressBar->maximum(), 100);
    // closeWindow lowers the visibility flag just as closeIfOpen does.
    next->closeWindow();
    QVERIFY(!GM::LoadingWindowIsVisible);
}

void TestWindows::loadingWindowDrawsInsideALoop()
{
    // A refill opens the window and repaints it from inside its loop, which
    // never returns to the event loop: every repaint must draw the window
    // before it returns, the first one of a window just shown included.
    LoadingWindow* w = LoadingWindow::instance();
    // A window just shown may be painted more than once, so only the last painted text is checked.
    // The second repaintNow must paint CountText exactly once with "700". value() on an empty list
    // returns an empty string, so a missed paint fails the compare instead of crashing.
    PaintedTexts painted(w->CountText);
    w->setCount(1500);
    w->repaintNow();
    QCOMPARE(painted.texts.value(painted.texts.size() - 1), QString("1500"));
    painted.texts.clear();
    w->setCount(700);
    w->repaintNow();
    QCOMPARE(painted.texts, QStringList{"700"});
    w->closeWindow();
}

// StaticText2 is compared with both a build-time version string and the version set in
// initTestCase, so the two must agree. StaticText3 and StaticText4 only need some text.
void TestWindows::aboutLayoutAndTexts()
{
    AboutBox* a = AboutBox::instance();
    QCOMPARE(a->windowTitle(), QString("About Kestrava"));
    QCOMPARE(content(a)->size(), QSize(266, 340));
    QCOMPARE(a->StaticText1->text(), QString("Kestrava"));
    QCOMPARE(a->StaticText2->text(), QString("Version " KESTRAVA_VERSION));
    QCOMPARE(a->StaticText2->text(), "Version " + QApplication::applicationVersion());
    QVERIFY(!a->StaticText3->text().isEmpty());
    QVERIFY(!a->StaticText4->text().isEmpty());
    QCOMPARE(a->StaticText1->geometry(), QRect(6, 14, 251, 20));
    QCOMPARE(a->StaticText2->geometry(), QRect(2, 279, 262, 34));
    QCOMPARE(a->StaticText3->geometry(), QRect(36, 250, 192, 40));
    QCOMPARE(a->StaticText4->geometry(), QRect(51, 209, 168, 42));
    // The band starts at x -2 and is 276 wide, so it reaches past both sides of the 266-wide
    // content.
    QCOMPARE(a->Rectangle1->geometry(), QRect(-2, 48, 276, 145));
    QCOMPARE(a->Canvas1->geometry(), QRect(52, 62, 160, 137));
    QVERIFY(a->StaticText1->font().bold());
    // The canvas lies above the band.
    const QObjectList children = content(a)->children();
    QVERIFY(children.indexOf(a->Canvas1) > children.indexOf(a->Rectangle1));
}

// A second instance() or showWindow call reuses the open About window; only one is visible.
void TestWindows::oneAboutWindow()
{
    AboutBox* a = AboutBox::instance();
    a->showWindow();
    QCOMPARE(AboutBox::instance(), a);
    a->showWindow();
    QCOMPARE(openWindowsOf<AboutBox>(), 1);
}

// The resources folder points at a "Resources" directory that does not exist yet, and the cached
// logo is forgotten so that an earlier test's read does not carry over.
void TestWindows::logoMissingThenPresent()
{
    QTemporaryDir resources;
    shell::setResourcesFolderForTesting(resources.filePath("Resources"));
    shell::forgetCompanyLogoForTesting();

    // No resources folder at all.
    QCOMPARE(CompanyLogo(), nullptr);
    QVERIFY(QDir(resources.path()).mkdir("Resources"));
    const QString logoPath = resources.filePath("Resources/CompanyLogo.pct");

    // The folder without the file, then a file that is no picture.
    AboutBox* a = AboutBox::instance();
    // The folder exists but has no logo file, so the canvas gets no backdrop. A failed read is not
    // kept, because the later reads see the new file.
    QVERIFY(a->Canvas1->backdrop().isNull());
    a->close();
    {
        QFile f(logoPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    a = AboutBox::instance();
    QVERIFY(a->Canvas1->backdrop().isNull());
    a->close();

    // Our logo in place: the next About window shows it.
    QFile::remove(logoPath);
    // The copied logo is 160 by 137, the canvas size.
    QVERIFY(QFile::copy(QStringLiteral(KESTRAVA_SOURCE_RESOURCES "/CompanyLogo.pct"), logoPath));
    a = AboutBox::instance();
    QVERIFY(!a->Canvas1->backdrop().isNull());
    QCOMPARE(a->Canvas1->backdrop().size(), QSize(160, 137));
    const QImage* first = CompanyLogo();
    a->close();

    // Once read, the logo stays for the run even if the file goes.
    QVERIFY(QFile::remove(logoPath));
    a = AboutBox::instance();
    QVERIFY(!a->Canvas1->backdrop().isNull());
    // The same pointer comes back even though the file is gone, so the first successful read is
    // cached for the run.
    QCOMPARE(CompanyLogo(), first);

    // The resources folder is set back to an empty path so later tests do not use the temporary
    // folder.
    shell::setResourcesFolderForTesting(QString());
}

// With the About window in front, Close is enabled but Page Setup is not, unlike the preferences
// window. dispatch returns false, yet the window is closed.
void TestWindows::aboutFileClose()
{
    AboutBox* a = AboutBox::instance();
    platform::MenuBar& bar = Menu::Menu();
    bar.setFrontWindowOverride(a);
    bar.updateEnabling();
    QVERIFY(Menu::FileClose()->isEnabled());
    QVERIFY(!Menu::FilePageSetup()->isEnabled());
    QVERIFY(!bar.dispatch("FileClose"));   // reported as not handled
    QCOMPARE(AboutBox::existing(), nullptr);
}

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWindows)
#include "tst_shell_windows.moc"
