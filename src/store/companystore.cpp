#include "store/companystore.h"

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "store/companyfile.h"
#include "store/expensetypes.h"
#include "store/filetypes.h"
#include "store/globalmodule.h"
#include "store/mainwindowservices.h"
#include "store/qtext.h"
#include "store/textfunctions.h"
#include "store/wholefile.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <string_view>
#include <unordered_set>

namespace GlobalModule {

// ---------------------------------------------------------------------------
// Saving

bool saveAllOrdersToDisk(bool saveAs)
{
    platform::AutomaticBusyCursorOff automaticOff;
    platform::BusyCursor busy(false);
    CompanyFile::WriteSteps steps; // n = 1, i = 0
    const QString previousFile = databaseFile;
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
            request.suggestedName = saveAs ? mainWindowOrDefault().title()
                                           : QStringLiteral("Untitled %1.kvd").arg(numberOfMainWindowsCreatedSoFar);
            target = platform::dialogs().saveFile(request);
            if (target.isEmpty())
                return false;
        }

        steps.n = 5;
        steps.i = 0;
        // Only when every byte is written and flushed does the new content
        // take the place of the previous file.
        const WholeFile::Result written = WholeFile::write(target, [&steps](QIODevice& out) {
            CompanyFile::writeCompany(out, orders, products, expenses, expenseTypes, &steps);
            return true;
        });
        if (!written)
            throw std::runtime_error(written.error.toStdString());
        FileTypes::setCreatorAndTypeCodes(target, QStringLiteral("KVcr"), QStringLiteral("hMO("));

        databaseFile = target;
        if (mainWindowIsOpen) {
            MainWindowServices& window = mainWindowOrDefault();
            window.setDocumentChanged(false);
            window.setTitle(QFileInfo(target).fileName());
        }
        return true;
    } catch (...) {
        databaseFile = previousFile;
        platform::showMessage(QStringLiteral("Exception at GlobalModule.saveAllordersToDisk. n = %1i = %2")
                                  .arg(steps.n)
                                  .arg(steps.i));
        return false;
    }
}

// ---------------------------------------------------------------------------
// Loading

namespace {

constexpr int kProgressThreshold = 10000;
constexpr double kRepaintIntervalMicroseconds = 2407.0;

// The main window's progress display while a file is read.
class LoadProgress final : public CompanyFile::ReadObserver {
public:
    explicit LoadProgress(MainWindowServices& window) : window_(window) {}

    void sectionStarted(Section section, int count) override
    {
        remaining_ = count;
        loaded_ = 0;
        if (count > kProgressThreshold) {
            window_.showProgressBar();
            window_.setProgressCount(QString::number(count));
            window_.setProgressMaximum(count / 100);
            switch (section) {
            case Section::Orders:
                window_.setProgressCaption(QStringLiteral("Order Records Remaining to be Loaded:"));
                window_.setProgressCountLeft(window_.progressCaptionLeft() + 257);
                break;
            case Section::Products:
                window_.setProgressCaption(QStringLiteral("Products Remaining to be Loaded:"));
                window_.setProgressCountLeft(window_.progressBarLeft() + 247);
                break;
            case Section::Expenses:
                window_.setProgressCaption(QStringLiteral("Expenses Remaining to be Loaded:"));
                window_.setProgressCountLeft(window_.progressCaptionLeft() + 224);
                break;
            }
            window_.repaintNow();
            shown_ = true;
        } else if (section != Section::Orders) {
            window_.hideProgressControls();
        }
        lastRepaint_ = double(platform::Clock::microseconds());
    }

    void recordRead() override
    {
        --remaining_;
        ++loaded_;
        if (!window_.progressBarVisible())
            return;
        const double now = double(platform::Clock::microseconds());
        if (now - lastRepaint_ > kRepaintIntervalMicroseconds) {
            window_.setProgressValue(loaded_ / 100);
            window_.setProgressCount(QString::number(remaining_));
            lastRepaint_ = double(platform::Clock::microseconds());
        }
    }

    bool wasShown() const { return shown_; }

private:
    MainWindowServices& window_;
    int remaining_ = 0;
    int loaded_ = 0;
    double lastRepaint_ = 0;
    bool shown_ = false;
};

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Gives every expense whose type matches no entry of the list entry 1. A type
// that matches an entry once cleaned as the loader cleans type names
// ("Travel " for Travel) is recognised and kept as stored. With no types at
// all the expenses keep their types as read.
void repairExpenseTypes()
{
    if (expenseTypes.count() == 0)
        return;
    // Exact names first: a byte-equal name is a type without further search.
    std::unordered_set<std::string_view> exact;
    for (const std::string& name : expenseTypes)
        exact.insert(name);
    for (int i = 1; i <= expenses.count(); ++i) {
        Expense& expense = *expenses.at(i);
        if (exact.count(expense.expenseType) || isThisTheNameOfAnExpenseType(expense.expenseType))
            continue;
        // Recognised once cleaned: the expense keeps its bytes, so that open
        // and save change nothing the user did not change.
        const std::string cleaned = cleanExpenseTypeName(expense.expenseType);
        bool known = false;
        for (const std::string& name : expenseTypes) {
            if (textEquals(cleaned, name)) {
                known = true;
                break;
            }
        }
        if (!known)
            expense.expenseType = expenseTypes.at(1);
    }
}

// After a file could not be read, the open company stays as it was, bound
// to its file (a failed Revert). When the window is only opening, there is
// no company yet and the window must not stay bound to that file: a later
// Save would replace it with an empty company.
void keepTheOpenCompany(const MainWindowServices& window)
{
    if (!window.companyIsOpen())
        databaseFile.clear();
}

// Ends a read that failed as a refused file: the tabs show again (the
// progress display goes), and the window keeps its company, or stays
// untitled when it had none.
void refuseFile(MainWindowServices& window)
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
bool readDatabaseFile(MainWindowServices& window)
{
    // A FIFO or a device would block or never end, and a folder cannot be
    // read: only a regular file is opened.
    if (!QFileInfo(databaseFile).isFile()) {
        platform::showMessage(cannotLoad(QStringLiteral("it is not a regular file")));
        refuseFile(window);
        return false;
    }
    CompanyFile::FileBytes bytes;
    bool read = false;
    try {
        read = CompanyFile::readWholeFile(databaseFile, bytes);
    } catch (const std::bad_alloc&) {
        platform::showMessage(cannotLoad(QStringLiteral("it is too large for the memory available")));
        refuseFile(window);
        return false;
    }
    if (!read) {
        platform::showMessage(QStringLiteral("Exception at loadAllData."));
        refuseFile(window);
        return false;
    }

    LoadProgress progress(window);
    QString why;
    // readCompany catches every failure itself, the progress display's included.
    auto company = CompanyFile::readCompany(bytes.view(), &why, &progress);
    bytes = CompanyFile::FileBytes();

    if (!company) {
        platform::showMessage(cannotLoad(why));
        refuseFile(window);
        return false;
    }
    window.hideProgressBar();

    {
        platform::EventPump::Hold hold;
        expenseTypes.swapEntries(company->expenseTypes);
        orders.swapEntries(company->orders);
        products.swapEntries(company->products);
        expenses.swapEntries(company->expenses);
    }
    company.reset(); // the previous company's records go here

    window.clearExpenseTypePopup();
    for (const std::string& name : expenseTypes)
        window.addExpenseTypePopupRow(name);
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

LoadResult loadAllData()
{
    platform::AutomaticBusyCursorOff automaticOff;
    try {
        MainWindowServices& window = mainWindowOrDefault();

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
        window.clearExpenseTypePopup();
        products.clear();
        orders.clear();
        expenses.clear();

        if (!pathOfFileToOpenAtLaunch.empty() && !FileToOpenAtLaunchHasAlreadyBeenOpened) {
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
                    return LoadResult::NothingOpened;
                }
                platform::FileRequest request;
                request.nameFilters = FileTypes::companyDataFileFilters();
                databaseFile = platform::dialogs().openFile(request);
                reallyDeleteItem = false;
                if (!fileExists(databaseFile)) {
                    databaseFile.clear();
                    pathOfFileToOpenAtLaunch.clear();
                    return LoadResult::NothingOpened;
                }
                databaseFile = QFileInfo(databaseFile).absoluteFilePath();
                pathOfFileToOpenAtLaunch = toBytes(databaseFile);
            }
            FileToOpenAtLaunchHasAlreadyBeenOpened = true;
            return readDatabaseFile(window) ? LoadResult::FileRead : LoadResult::Refused;
        }

        // A new company.
        establishDefaultExpenseTypes();
        auto first = std::make_shared<Product>();
        first->productName = std::string(kFirstProductName);
        first->price = std::string("1.00");
        first->ItemNumber = std::string("1");
        products.append(std::move(first));
        window.createNewOrder();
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
