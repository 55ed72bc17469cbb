#include "shell/companydocument.h"

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "store/companystore.h"
#include "store/filetypes.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QFileInfo>
#include <QScopedValueRollback>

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

// The name of an untitled company: "Untitled " and the untitled counter.
QString untitledName()
{
    return QStringLiteral("Untitled ") + QString::number(GlobalModule::numberOfMainWindowsCreatedSoFar);
}

// The title of the company whose current file is path: the file's name, or
// the untitled name while it has none.
QString titleOf(const QString& path)
{
    return path.isEmpty() ? untitledName() : QFileInfo(path).fileName();
}

} // namespace

namespace GlobalModule {

// ---------------------------------------------------------------------------
// The current file

void setCurrentFile(const QString& path, const FileIdentity& identity, DocumentEvents& window)
{
    databaseFile = path;
    databaseFileAsLastSeen = {path, identity};
    if (path.isEmpty())
        ++numberOfMainWindowsCreatedSoFar;
    if (mainWindowIsOpen)
        window.currentFileChanged(titleOf(path));
}

QString chooseCompanyDataFileToOpen()
{
    platform::FileRequest request;
    request.nameFilters = FileTypes::companyDataFileFilters();
    const QString chosen = platform::dialogs().openFile(request);
    return chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
}

QString locateMissingFileQuestion()
{
    return QStringLiteral("The company data file was not found. It may have been moved or deleted. "
                          "Would you like to locate it?");
}

void establishDefaultExpenseTypes(DocumentEvents& window)
{
    platform::AutomaticBusyCursorOff automaticOff;
    try {
        setDefaultExpenseTypes();
        window.setExpenseTypePopup(expenseTypes);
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

bool saveAllOrdersToDisk(const QString& file, bool saveAs, DocumentEvents& window)
{
    platform::AutomaticBusyCursorOff automaticOff;
    platform::BusyCursor busy(false);
    CompanyFile::WriteSteps steps; // n = 1, i = 0
    QString why; // the system's reason for a failed write, shown under the message
    try {
        const long long records = (long long)orders.count() + expenses.count() + products.count();
        if (records > 1000)
            busy.show();

        QString target = saveAs ? QString() : file;
        steps.n = 3;
        if (target.isEmpty()) {
            steps.n = 4;
            ++numberOfMainWindowsCreatedSoFar;
            platform::FileRequest request;
            request.nameFilters = FileTypes::companyDataFileFilters();
            request.defaultSuffix = QStringLiteral("kvd");
            request.suggestedName = saveAs ? window.title() : untitledName() + QStringLiteral(".kvd");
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
        const FileIdentity identity = fileIdentity(target);
        FileTypes::setCreatorAndTypeCodes(target, QStringLiteral("KVcr"), QStringLiteral("hMO("));
        setCurrentFile(target, identity, window);
        return true;
    } catch (...) {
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

// The window's progress display while a file is read: shown for a section
// of more than kProgressThreshold records, in units of 100 records, and
// repainted at most once per kRepaintIntervalMicroseconds.
class LoadProgress final : public StoreObserver {
public:
    explicit LoadProgress(LoadProgressView& view) : view_(view) {}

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
        if (count > kProgressThreshold)
            view_.showLoadProgress(section, count, count / 100);
        else if (section != Section::Orders)
            view_.hideProgressControls();
        lastRepaint_ = double(platform::Clock::microseconds());
    }

    void recordRead()
    {
        --remaining_;
        ++loaded_;
        if (!view_.progressBarVisible())
            return;
        // The clock is read every 64 records and at the last: reading it
        // costs more than reading a record, and 64 records take a few
        // microseconds.
        if ((loaded_ & 63) != 0 && remaining_ != 0)
            return;
        const double now = double(platform::Clock::microseconds());
        if (now - lastRepaint_ > kRepaintIntervalMicroseconds) {
            view_.setProgress(loaded_ / 100, remaining_);
            lastRepaint_ = double(platform::Clock::microseconds());
        }
    }

    LoadProgressView& view_;
    int remaining_ = 0;
    int loaded_ = 0;
    double lastRepaint_ = 0;
};

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

// The window and its progress display, and why the company is read.
struct Reading {
    LoadPurpose purpose;
    DocumentEvents& window;
    LoadProgressView& progress;
};

// After a file could not be read, the open company stays as it was, bound
// to its file (a failed Revert). A window that is only opening has no
// company yet and must not stay bound to that file: a later Save would
// replace it with an empty company. It is left untitled.
void keepTheOpenCompany(const Reading& reading)
{
    if (reading.purpose == LoadPurpose::Open)
        setCurrentFile({}, {}, reading.window);
}

// Ends a read that failed as a refused file: the window keeps its company,
// or stays untitled when it had none, and the tabs show again (the progress
// display goes).
void refuseFile(const Reading& reading)
{
    keepTheOpenCompany(reading);
    reading.progress.hideProgressBar();
}

QString cannotLoad(const QString& path, const QString& why)
{
    return QStringLiteral("The company data file \"%1\" could not be loaded: %2.").arg(QFileInfo(path).fileName(), why);
}

// Reads the file at path completely into a new company, and only then lets
// it take the place of the open one, as the current file. True when it did.
bool readDatabaseFile(const QString& path, const Reading& reading)
{
    LoadProgress progress(reading.progress);
    const FileReadResult read = readCompanyFile(path, &progress);
    if (!read.ok()) {
        platform::showMessage(read.status == FileReadResult::Status::CannotRead
                                  ? QStringLiteral("Exception at loadAllData.")
                                  : cannotLoad(path, read.reason));
        refuseFile(reading);
        return false;
    }
    reading.progress.hideProgressBar();
    reading.window.setExpenseTypePopup(expenseTypes);
    repairExpenseTypes();
    // The list refill after every read sets each button again by its own rule; this stands where one fails.
    reading.window.setDeleteButtonsEnabled(orders.count() > 1, expenses.count() > 1, products.count() > 1);
    setCurrentFile(path, read.identity, reading.window);
    return true;
}

// The launch file, or the file the user locates in its place; "" when the
// user declines or chooses nothing (the launch preference is then cleared).
QString launchFile(const Reading& reading)
{
    // retrieveDataBaseFile names only a file that is there.
    const QString file = retrieveDataBaseFile();
    if (!file.isEmpty())
        return file;
    {
        // The locate question is on screen for as long as it is asked.
        const QScopedValueRollback asking(askingUserToSearchForDatabase, true);
        reallyDeleteItem = reading.window.askToLocateMissingFile();
    }
    if (mainWindowIsOpen)
        reading.progress.repaintNow();
    QString located;
    if (reallyDeleteItem)
        located = chooseCompanyDataFileToOpen();
    reallyDeleteItem = false;
    if (!fileExists(located)) {
        pathOfFileToOpenAtLaunch.clear();
        return {};
    }
    pathOfFileToOpenAtLaunch = toBytes(located);
    return located;
}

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

void setUpNewCompany(DocumentEvents& window)
{
    orders.clear();
    products.clear();
    expenses.clear();
    establishDefaultExpenseTypes(window);
    auto first = std::make_shared<Product>();
    first->setProductName(std::string(kFirstProductName));
    first->setPrice(std::string("1.00"));
    first->setItemNumber(std::string("1"));
    products.append(std::move(first));
    window.createNewOrder();
}

LoadResult loadAllData(const QString& path, LoadPurpose purpose, DocumentEvents& window, LoadProgressView& progress)
{
    platform::AutomaticBusyCursorOff automaticOff;
    const Reading reading{purpose, window, progress};
    try {
        if (fileExists(path))
            return readDatabaseFile(path, reading) ? LoadResult::FileRead : LoadResult::Refused;

        // A Revert whose file vanished after the window checked for it: the
        // company on screen stays, rather than a new blank one bound to the
        // missing file.
        if (purpose == LoadPurpose::Revert) {
            platform::showMessage(cannotLoad(path, QStringLiteral("it is no longer there")));
            refuseFile(reading);
            return LoadResult::Refused;
        }

        // No file to read: choose the source.
        expenseTypes.clear();
        window.setExpenseTypePopup(expenseTypes);
        products.clear();
        orders.clear();
        expenses.clear();

        // The launch file stands in only for a window given no path at all:
        // a path given (at start-up, by the desktop) wins, whether a file is
        // there or not, and whether or not that file is a company.
        if (purpose == LoadPurpose::Open && path.isEmpty() && !pathOfFileToOpenAtLaunch.empty()
            && !FileToOpenAtLaunchHasAlreadyBeenOpened) {
            const QString file = launchFile(reading);
            if (file.isEmpty()) {
                setCurrentFile({}, {}, window);
                progress.hideProgressBar();
                return LoadResult::NothingOpened;
            }
            FileToOpenAtLaunchHasAlreadyBeenOpened = true;
            return readDatabaseFile(file, reading) ? LoadResult::FileRead : LoadResult::Refused;
        }

        // A new company, bound to its path when it has one: no file is
        // there yet, and one that appears before the first save is a change.
        setUpNewCompany(window);
        setCurrentFile(path, {}, window);
        // A window opened on a path where no file is yet shows its tabs, as
        // one opened on a file does once the file is read.
        progress.hideProgressBar();
        return LoadResult::NewCompany;
    } catch (...) {
        reallyDeleteItem = false;
        platform::showMessage(QStringLiteral("Exception at loadAllData."));
        // Whatever failed, the window ends as for a refused file.
        try {
            keepTheOpenCompany(reading);
        } catch (...) {
        }
        try {
            progress.hideProgressBar();
        } catch (...) {
        }
        return LoadResult::Refused;
    }
}

} // namespace GlobalModule
