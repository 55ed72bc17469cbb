#include "shell/companydocument.h"

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "store/companystore.h"
#include "store/filetypes.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QFileInfo>

#include <memory>
#include <stdexcept>

namespace {

// The store's messages go to the message box. Installed when this library is
// linked in: every program that opens a company links it.
class MessagesToDialogs final : public StoreObserver {
public:
    MessagesToDialogs() { GlobalModule::setStoreObserver(this); }
    ~MessagesToDialogs() override
    {
        if (GlobalModule::storeObserver() == this)
            GlobalModule::setStoreObserver(nullptr);
    }
    void message(const QString& text) override { platform::showMessage(text); }
};
MessagesToDialogs g_messagesToDialogs;

CompanyWindow* (*g_accessor)() = nullptr;

} // namespace

QString CompanyWindow::title() const
{
    if (!GlobalModule::databaseFile.isEmpty())
        return QFileInfo(GlobalModule::databaseFile).fileName();
    return QStringLiteral("Untitled ") + QString::number(GlobalModule::numberOfMainWindowsCreatedSoFar);
}

void CompanyWindow::createNewOrder()
{
    try {
        GlobalModule::orders.append(
            std::make_shared<Order>(std::to_string(GlobalModule::orders.count() + 1), std::nullopt));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at CreateNewOrder"));
    }
}

bool CompanyWindow::askToLocateMissingFile()
{
    platform::Question q;
    q.message = GlobalModule::locateMissingFileQuestion();
    q.buttons = {QStringLiteral("OK"), QStringLiteral("Cancel")};
    q.defaultButton = 0;
    q.cancelButton = 1;
    q.icon = platform::Question::Icon::Stop;
    q.boldMessage = false;
    return platform::dialogs().ask(q) == 0;
}

namespace GlobalModule {

CompanyWindow* mainWindow()
{
    // The accessor creates a window when none is open; the routines only
    // ever want the open one, so they never bring a closed main window back.
    if (!g_accessor || !mainWindowIsOpen)
        return nullptr;
    return g_accessor();
}

void setMainWindowAccessor(CompanyWindow* (*accessor)())
{
    g_accessor = accessor;
}

namespace {

// mainWindow(), or a window-less stand-in with the default behaviour.
CompanyWindow& mainWindowOrDefault()
{
    static CompanyWindow windowless;
    CompanyWindow* window = mainWindow();
    return window ? *window : windowless;
}

} // namespace

QString locateMissingFileQuestion()
{
    return QStringLiteral("The company data file was not found. It may have been moved or deleted. "
                          "Would you like to locate it?");
}

void establishDefaultExpenseTypes()
{
    platform::AutomaticBusyCursorOff automaticOff;
    try {
        setDefaultExpenseTypes();
        mainWindowOrDefault().setExpenseTypePopup(expenseTypes);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at GlobalModule.establishDefaultExpenseTypes"));
    }
}

// ---------------------------------------------------------------------------
// Saving

QString fileChangedOnDiskQuestion(const QString& fileName)
{
    return QStringLiteral("The company data file \"%1\" was changed on disk after this window opened or last "
                          "saved it.")
        .arg(fileName);
}

namespace {

// Whether the file at target is the company's file as this run last read or
// wrote it, and has changed on disk since. A file that has gone is no
// change: the save writes it again.
bool changedOnDiskSinceLastSeen(const QString& target)
{
    const FileAsLastSeen& seen = databaseFileAsLastSeen;
    if (seen.path.isEmpty() || QFileInfo(seen.path).absoluteFilePath() != QFileInfo(target).absoluteFilePath())
        return false;
    const FileIdentity now = fileIdentity(target);
    return now.exists && now != seen.identity;
}

// Asks whether to write over a file that changed on disk; true for "Save
// Anyway". Cancel is the default: nothing is written.
bool askToSaveOverTheChange(const QString& target)
{
    platform::Question q;
    q.icon = platform::Question::Icon::Caution;
    q.message = fileChangedOnDiskQuestion(QFileInfo(target).fileName());
    q.explanation = QStringLiteral("Another program, or Kestrava in another window, may have saved it. "
                                   "If you save now, the changes made there will be lost.");
    q.buttons = {QStringLiteral("Save Anyway"), QStringLiteral("Cancel")};
    q.defaultButton = 1;
    q.cancelButton = 1;
    return platform::dialogs().ask(q) == 0;
}

} // namespace

bool saveAllOrdersToDisk(bool saveAs)
{
    platform::AutomaticBusyCursorOff automaticOff;
    platform::BusyCursor busy(false);
    CompanyFile::WriteSteps steps; // n = 1, i = 0
    const QString previousFile = databaseFile;
    QString why; // the system's reason for a failed write, shown under the message
    try {
        const long long records = (long long)orders.count() + expenses.count() + products.count();
        if (records > 1000)
            busy.show();

        // The chosen file stays local until the dialog has answered, so a
        // cancelled or failed save leaves databaseFile as it was.
        QString target = saveAs ? QString() : databaseFile;
        steps.n = 3;
        if (target.isEmpty()) {
            steps.n = 4;
            ++numberOfMainWindowsCreatedSoFar;
            platform::FileRequest request;
            request.nameFilters = FileTypes::companyDataFileFilters();
            request.defaultSuffix = QStringLiteral("kvd");
            request.suggestedName = saveAs ? mainWindowOrDefault().title()
                                           : QStringLiteral("Untitled %1.kvd").arg(numberOfMainWindowsCreatedSoFar);
            target = platform::dialogs().saveFile(request);
            if (target.isEmpty())
                return false;
        }

        // Another program may have written the file since this run read or
        // wrote it: the user decides whether this company replaces that.
        if (changedOnDiskSinceLastSeen(target) && !askToSaveOverTheChange(target))
            return false;

        steps.n = 5;
        steps.i = 0;
        // Only when every byte is written and flushed does the new content
        // take the place of the previous file.
        const WholeFile::Result written = writeCompanyFile(target, &steps);
        if (!written) {
            why = written.reason;
            throw std::runtime_error(written.error.toStdString());
        }
        databaseFileAsLastSeen = {target, fileIdentity(target)};
        FileTypes::setCreatorAndTypeCodes(target, QStringLiteral("KVcr"), QStringLiteral("hMO("));

        databaseFile = target;
        if (mainWindowIsOpen) {
            CompanyWindow& window = mainWindowOrDefault();
            window.setDocumentChanged(false);
            window.setTitle(QFileInfo(target).fileName());
        }
        return true;
    } catch (...) {
        databaseFile = previousFile;
        platform::showMessage(QStringLiteral("Exception at GlobalModule.saveAllordersToDisk. n = %1i = %2")
                                  .arg(steps.n)
                                  .arg(steps.i),
                              why);
        return false;
    }
}

// ---------------------------------------------------------------------------
// Loading

namespace {

constexpr int kProgressThreshold = 10000;
constexpr double kRepaintIntervalMicroseconds = 2407.0;

// The main window's progress display while a file is read.
class LoadProgress final : public StoreObserver {
public:
    explicit LoadProgress(CompanyWindow& window) : window_(window) {}

    void progress(Section section, int done, int total) override
    {
        if (done == 0)
            sectionStarted(section, total);
        else
            recordRead();
    }

private:
    void sectionStarted(Section section, int count)
    {
        remaining_ = count;
        loaded_ = 0;
        if (count > kProgressThreshold) {
            using Anchor = CompanyWindow::CountAnchor;
            switch (section) {
            case Section::Orders:
                window_.showProgress(QStringLiteral("Order Records Remaining to be Loaded:"), count, count / 100,
                                     Anchor::Caption, 257);
                break;
            case Section::Products:
                window_.showProgress(QStringLiteral("Products Remaining to be Loaded:"), count, count / 100,
                                     Anchor::Bar, 247);
                break;
            case Section::Expenses:
                window_.showProgress(QStringLiteral("Expenses Remaining to be Loaded:"), count, count / 100,
                                     Anchor::Caption, 224);
                break;
            }
        } else if (section != Section::Orders) {
            window_.hideProgressControls();
        }
        lastRepaint_ = double(platform::Clock::microseconds());
    }

    void recordRead()
    {
        --remaining_;
        ++loaded_;
        if (!window_.progressBarVisible())
            return;
        // The clock is read every 64 records and at the last: reading it
        // costs more than reading a record, and 64 records take a few
        // microseconds.
        if ((loaded_ & 63) != 0 && remaining_ != 0)
            return;
        const double now = double(platform::Clock::microseconds());
        if (now - lastRepaint_ > kRepaintIntervalMicroseconds) {
            window_.setProgress(loaded_ / 100, remaining_);
            lastRepaint_ = double(platform::Clock::microseconds());
        }
    }

    CompanyWindow& window_;
    int remaining_ = 0;
    int loaded_ = 0;
    double lastRepaint_ = 0;
};

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

// After a file could not be read, the open company stays as it was, bound
// to its file (a failed Revert). When the window is only opening, there is
// no company yet and the window must not stay bound to that file: a later
// Save would replace it with an empty company.
void keepTheOpenCompany(const CompanyWindow& window)
{
    if (!window.companyIsOpen()) {
        databaseFile.clear();
        databaseFileAsLastSeen = {};
    }
}

// Ends a read that failed as a refused file: the tabs show again (the
// progress display goes), and the window keeps its company, or stays
// untitled when it had none.
void refuseFile(CompanyWindow& window)
{
    window.hideProgressBar();
    keepTheOpenCompany(window);
}

QString cannotLoad(const QString& why)
{
    return QStringLiteral("The company data file \"%1\" could not be loaded: %2.")
        .arg(QFileInfo(databaseFile).fileName(), why);
}

// Reads databaseFile completely into a new company, and only then lets it
// take the place of the open one. True when it did.
bool readDatabaseFile(CompanyWindow& window)
{
    LoadProgress progress(window);
    const FileReadResult read = readCompanyFile(databaseFile, &progress);
    if (!read.ok()) {
        platform::showMessage(read.status == FileReadResult::Status::CannotRead
                                  ? QStringLiteral("Exception at loadAllData.")
                                  : cannotLoad(read.reason));
        refuseFile(window);
        return false;
    }
    databaseFileAsLastSeen = {databaseFile, read.identity};
    window.hideProgressBar();
    window.setExpenseTypePopup(expenseTypes);
    repairExpenseTypes();
    window.setDeleteButtonsEnabled(orders.count() > 1, expenses.count() > 1, products.count() > 1);
    return true;
}

// Marks the locate question as on screen for as long as it is.
struct AskingToLocate {
    AskingToLocate() { askingUserToSearchForDatabase = true; }
    ~AskingToLocate() { askingUserToSearchForDatabase = false; }
};

} // namespace

QString retrieveDataBaseFile()
{
    platform::AutomaticBusyCursorOff automaticOff;
    try {
        const QFileInfo info(toQString(pathOfFileToOpenAtLaunch));
        if (pathOfFileToOpenAtLaunch.empty() || !info.isAbsolute() || !info.exists())
            return {};
        return info.absoluteFilePath();
    } catch (...) {
        return {};
    }
}

void setUpNewCompany()
{
    CompanyWindow& window = mainWindowOrDefault();
    orders.clear();
    products.clear();
    expenses.clear();
    establishDefaultExpenseTypes();
    auto first = std::make_shared<Product>();
    first->setProductName(std::string(kFirstProductName));
    first->setPrice(std::string("1.00"));
    first->setItemNumber(std::string("1"));
    products.append(std::move(first));
    window.createNewOrder();
}

LoadResult loadAllData()
{
    platform::AutomaticBusyCursorOff automaticOff;
    try {
        CompanyWindow& window = mainWindowOrDefault();

        if (fileExists(databaseFile))
            return readDatabaseFile(window) ? LoadResult::FileRead : LoadResult::Refused;

        // A Revert whose file vanished after the window checked for it: the
        // company on screen stays, rather than a new blank one bound to the
        // missing file.
        if (!databaseFile.isEmpty() && window.companyIsOpen()) {
            platform::showMessage(cannotLoad(QStringLiteral("it is no longer there")));
            refuseFile(window);
            return LoadResult::Refused;
        }

        // No file to read: choose the source.
        expenseTypes.clear();
        window.setExpenseTypePopup(expenseTypes);
        products.clear();
        orders.clear();
        expenses.clear();

        // The launch file stands in only for a window given no file: a path
        // given (at start-up, by the desktop) wins, whether a file is there
        // or not.
        if (databaseFile.isEmpty() && !pathOfFileToOpenAtLaunch.empty() && !FileToOpenAtLaunchHasAlreadyBeenOpened) {
            databaseFile = retrieveDataBaseFile();
            if (!fileExists(databaseFile)) {
                {
                    AskingToLocate asking;
                    reallyDeleteItem = window.askToLocateMissingFile();
                }
                if (mainWindowIsOpen)
                    window.repaintNow();
                if (!reallyDeleteItem) {
                    databaseFile.clear();
                    pathOfFileToOpenAtLaunch.clear();
                    window.hideProgressBar();
                    return LoadResult::NothingOpened;
                }
                platform::FileRequest request;
                request.nameFilters = FileTypes::companyDataFileFilters();
                databaseFile = platform::dialogs().openFile(request);
                reallyDeleteItem = false;
                if (!fileExists(databaseFile)) {
                    databaseFile.clear();
                    pathOfFileToOpenAtLaunch.clear();
                    window.hideProgressBar();
                    return LoadResult::NothingOpened;
                }
                databaseFile = QFileInfo(databaseFile).absoluteFilePath();
                pathOfFileToOpenAtLaunch = toBytes(databaseFile);
            }
            FileToOpenAtLaunchHasAlreadyBeenOpened = true;
            return readDatabaseFile(window) ? LoadResult::FileRead : LoadResult::Refused;
        }

        // A new company, bound to its path when it has one: no file is
        // there yet, and one that appears before the first save is a change.
        databaseFileAsLastSeen = {databaseFile, {}};
        setUpNewCompany();
        // A window opened on a path where no file is yet shows its tabs, as
        // one opened on a file does once the file is read.
        window.hideProgressBar();
        return LoadResult::NewCompany;
    } catch (...) {
        reallyDeleteItem = false;
        platform::showMessage(QStringLiteral("Exception at loadAllData."));
        // Whatever failed, the window ends as for a refused file.
        try {
            refuseFile(mainWindowOrDefault());
        } catch (...) {
            keepTheOpenCompany(mainWindowOrDefault());
        }
        return LoadResult::Refused;
    }
}

} // namespace GlobalModule
