// The open sequence (no file, a file, a launch file declined, a file that
// cannot be read, a list that cannot be filled, totals that cannot be worked
// out), the progress display, tab changes and the close event.

#include "mwtestsupport.h"

#include "platform/canvas.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/listrowmodel.h"
#include "platform/popupmenu.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>
#include <utility>

#if defined(__linux__)
#include <sys/stat.h>
#endif

// Calls back each time the watched widget is painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void()> painted) : painted_(std::move(painted)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_();
        return false;
    }

private:
    std::function<void()> painted_;
};

class TestMainWindowOpenSequence : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { mwtest::initOnce(); }
    void init() { mwtest::resetAll(); }
    void cleanup() { mwtest::resetAll(); }

    void newCompany();
    void untitledNumbersCount();
    void companyFile();
    void titleShowsTheFileNameAsItIs();
    void launchFileDeclined();
    void unreadableFileLeavesWindowUntitled_data();
    void unreadableFileLeavesWindowUntitled();
    void listThatCannotBeFilledLeavesWindowUntitled_data();
    void listThatCannotBeFilledLeavesWindowUntitled();
    void emptyListsEndWithoutSelection();
    void progressDisplay();
    void loadProgressPerSection_data();
    void loadProgressPerSection();
    void largeFileShowsProgressThenNormalView();
    void hideWithoutShowOnlyShowsPanel();
    void totalsThatCannotBeWorkedOut_data();
    void totalsThatCannotBeWorkedOut();
    void tabChanges();
    void closeEventEmptiesLists();

private:
    QTemporaryDir dir_;
};

void TestMainWindowOpenSequence::newCompany()
{
    platform::ScriptedDialogs dialogs;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Untitled 1"));
    QCOMPARE(GlobalModule::expenseTypes.count(), 23);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ExpenseTypePopupMenu")->rowCount(), 23);
    QCOMPARE(GlobalModule::products.count(), 1);
    QCOMPARE(GlobalModule::products[1]->productName(), std::string("Untitled Product"));
    QCOMPARE(GlobalModule::orders.count(), 1);
    QCOMPARE(guitest::ordersList(w)->listIndex(), 0);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->listIndex(), 0);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ExpensesListBox")->rowCount(), 0);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ExpensesListBox")->listIndex(), -1);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->rowCount(), 1);
    // The year fields show the year of the clock, in four digits.
    QCOMPARE(guitest::control<platform::EditField>(w, "ReportStartingYearEditField")->text(), QStringLiteral("2026"));
    QCOMPARE(guitest::control<platform::EditField>(w, "ReportEndingYearEditField")->text(), QStringLiteral("2026"));
    QCOMPARE(guitest::control<platform::EditField>(w, "GraphYearEditField")->text(), QStringLiteral("2026"));
    QVERIFY(w->companyIsOpen());
    // Setting the company up made an order, but the company is unchanged:
    // closing it asks nothing.
    QVERIFY(!w->documentChanged());
    QVERIFY(!mwtest::itemEnabled("FileSave"));
    QVERIFY(w->closeWindow());
    QCOMPARE(dialogs.records().size(), 0);
}

void TestMainWindowOpenSequence::untitledNumbersCount()
{
    platform::ScriptedDialogs dialogs;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QVERIFY(w->closeWindow());
    w = mwtest::openWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Untitled 2"));
    // A save dialog shown meanwhile raises the same counter.
    dialogs.chooseFile(QString());
    w->setDocumentChanged(true);
    QVERIFY(!w->FileSave_Action());
    QVERIFY(w->documentChanged());
    w->setDocumentChanged(false);
    QVERIFY(w->closeWindow());
    w = mwtest::openWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Untitled 4"));
}

void TestMainWindowOpenSequence::companyFile()
{
    platform::ScriptedDialogs dialogs;
    const QString path = mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("Acme & <i>Co.kvd")),
                                                  mwtest::company(3, 2, 4));
    QVERIFY(!path.isEmpty());
    GlobalModule::databaseFile = path;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Acme & <i>Co.kvd"));
    QCOMPARE(GlobalModule::databaseFile, path);
    QVERIFY(!guitest::tabPanel(w)->isHidden());   // the loader's hideProgressBar showed it
    QVERIFY(guitest::ordersList(w)->isVisible());
    QVERIFY(guitest::control<QProgressBar>(w, "LoadingProgressBar")->isHidden());
    // Each list ends on its last row.
    QCOMPARE(guitest::ordersList(w)->listIndex(), 2);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->listIndex(), 1);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ExpensesListBox")->listIndex(), 3);
    QCOMPARE(GlobalModule::expenseTypes.count(), 3);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ExpenseTypePopupMenu")->rowCount(), 3);
    QCOMPARE(GlobalModule::numberOfMainWindowsCreatedSoFar, 0);
    QVERIFY(!w->documentChanged());
    QCOMPARE(dialogs.records().size(), 0);
}

void TestMainWindowOpenSequence::titleShowsTheFileNameAsItIs()
{
    // "[*]" is Qt's modified-marker placeholder; a file may be named with it.
    platform::ScriptedDialogs dialogs;
    const QString path = mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("Sales[*].kvd")),
                                                  mwtest::company(1, 1, 1));
    QVERIFY(!path.isEmpty());
    GlobalModule::databaseFile = path;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QCOMPARE(w->windowHandle()->title(), QStringLiteral("Sales[*].kvd"));
    QCOMPARE(w->title(), QStringLiteral("Sales[*].kvd"));   // what Save As suggests
}

void TestMainWindowOpenSequence::launchFileDeclined()
{
    platform::ScriptedDialogs dialogs;
    GlobalModule::numberOfMainWindowsCreatedSoFar = 4;
    GlobalModule::pathOfFileToOpenAtLaunch = dir_.filePath(QStringLiteral("gone.kvd")).toStdString();
    dialogs.answer(QStringLiteral("Cancel"));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QCOMPARE(dialogs.questions().size(), 1);
    const platform::Question& q = dialogs.records().first().question;
    QCOMPARE(q.message, QStringLiteral("The company data file was not found. It may have been moved or "
                                       "deleted. Would you like to locate it?"));
    QVERIFY(!q.boldMessage);
    QVERIFY(q.explanation.isEmpty());
    QCOMPARE(q.icon, platform::Question::Icon::Stop);
    QCOMPARE(q.parent, nullptr);   // modal on its own, not a sheet
    QCOMPARE(w->windowTitle(), QStringLiteral("Untitled 5"));
    QVERIFY(GlobalModule::databaseFile.isEmpty());
    QCOMPARE(GlobalModule::expenseTypes.count(), 23);
    QCOMPARE(GlobalModule::products.count(), 0);
    QCOMPARE(GlobalModule::orders.count(), 0);
    QCOMPARE(guitest::ordersList(w)->listIndex(), -1);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->listIndex(), -1);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ExpensesListBox")->listIndex(), -1);
    QVERIFY(!GlobalModule::reallyDeleteItem);
    QVERIFY(!GlobalModule::askingUserToSearchForDatabase);
    QVERIFY(GlobalModule::pathOfFileToOpenAtLaunch.empty());
}

void TestMainWindowOpenSequence::unreadableFileLeavesWindowUntitled_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("cut short") << "cut short";
    QTest::newRow("text after the last expense type") << "text after";
    QTest::newRow("a folder") << "folder";
#if defined(__linux__)
    QTest::newRow("a FIFO") << "fifo";
#endif
}

void TestMainWindowOpenSequence::unreadableFileLeavesWindowUntitled()
{
    QFETCH(QString, kind);
    platform::ScriptedDialogs dialogs;
    QByteArray bytes = CompanyFile::writeCompany(mwtest::company(5, 1, 1));
    const QString path = dir_.filePath(kind + QStringLiteral(".kvd"));
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "fifo") {
#if defined(__linux__)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else {
        if (kind == "cut short")
            bytes.truncate(bytes.size() / 2);
        else
            bytes += "\nleft over\n";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
    }
    GlobalModule::databaseFile = path;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QCOMPARE(dialogs.messages().size(), 1);
    // Never bound to the file it could not read: a later save cannot
    // overwrite it with a part of its records.
    QVERIFY(GlobalModule::databaseFile.isEmpty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Untitled 1"));
    QVERIFY(!mwtest::itemEnabled("FileShowCompanyDataInFinder"));
    // The tabs show, the progress display does not.
    QVERIFY(guitest::tabPanel(w)->isVisible());
    QVERIFY(!guitest::control<QProgressBar>(w, "LoadingProgressBar")->isVisible());
    QVERIFY(guitest::ordersList(w)->isVisible());
    mwtest::verifyNewCompany(w);
}

void TestMainWindowOpenSequence::listThatCannotBeFilledLeavesWindowUntitled_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("message");
    QTest::newRow("orders") << "OrdersListBox" << "Exception at refreshordersListBox.";
    QTest::newRow("products") << "ProductsListBox" << "Exception at refreshProductsListBox.";
    QTest::newRow("expenses") << "ExpensesListBox" << "Exception at refreshExpensesListBox.";
}

void TestMainWindowOpenSequence::listThatCannotBeFilledLeavesWindowUntitled()
{
    // The file is read, but memory runs out while one list is filled: the
    // window ends as for a file it could not read, not bound to the file,
    // so that no later Save can write a company the lists do not show.
    QFETCH(QString, list);
    QFETCH(QString, message);
    platform::ScriptedDialogs dialogs;
    const QString path = mwtest::writeCompanyFile(dir_.filePath(list + QStringLiteral(".kvd")), mwtest::company(5, 2, 4));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    GlobalModule::databaseFile = path;
    // Memory runs out for the file's records (2 and more), not for the one
    // row of a new company.
    platform::ListRowModel::setReserveForTesting([list](const platform::ListRowModel& model, std::size_t rows) {
        if (rows > 1 && model.parent() && model.parent()->objectName() == list)
            throw std::bad_alloc();
    });
    MainWindow* w = mwtest::openWindow();
    platform::ListRowModel::setReserveForTesting(nullptr);
    QVERIFY(w);
    // The refill's own message, then what became of the file.
    QCOMPARE(dialogs.messages(),
             (QStringList{message, QStringLiteral("The company data file \"%1\" could not be opened: not all of its "
                                                  "records could be shown, most likely because the memory ran out.")
                                       .arg(QFileInfo(path).fileName())}));
    QCOMPARE(dialogs.details().last(), QStringLiteral("The file was not changed. A new untitled company is shown instead."));
    QVERIFY(GlobalModule::databaseFile.isEmpty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Untitled 1"));
    QVERIFY(!mwtest::itemEnabled("FileShowCompanyDataInFinder"));
    // As after a file that could not be read: a new company, every list in
    // step with its records.
    mwtest::verifyNewCompany(w);
    for (const char* name : {"OrdersListBox", "ProductsListBox", "ExpensesListBox"}) {
        auto* box = guitest::control<platform::ListBox>(w, name);
        QCOMPARE(box->model()->rowCount(), box->rowCount());
    }
    QVERIFY(guitest::tabPanel(w)->isVisible());
    QVERIFY(!guitest::control<QProgressBar>(w, "LoadingProgressBar")->isVisible());
    QVERIFY(w->companyIsOpen());
    // Nothing changed: the window closes without a question, and the file
    // is as it was.
    QVERIFY(w->closeWindow());
    QVERIFY(dialogs.questions().isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void TestMainWindowOpenSequence::emptyListsEndWithoutSelection()
{
    platform::ScriptedDialogs dialogs;
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("empty.kvd")), mwtest::company(0, 0, 0));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QCOMPARE(guitest::ordersList(w)->listIndex(), -1);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->listIndex(), -1);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ExpensesListBox")->listIndex(), -1);
    QVERIFY(!guitest::control<QPushButton>(w, "DeleteOrderButton")->isEnabled());
}

void TestMainWindowOpenSequence::progressDisplay()
{
    platform::ScriptedDialogs dialogs;
    MainWindow* w = MainWindow::instance();
    guitest::control<QLabel>(w, "TotalIncomeText")->hide();   // left as it is by both methods
    guitest::control<QRadioButton>(w, "LineGraphRadioButton")->hide();
    w->showProgressBar();
    QVERIFY(!guitest::tabPanel(w)->isHidden());
    QVERIFY(guitest::ordersList(w)->isHidden());
    QVERIFY(guitest::control<platform::EditField>(w, "ShippingNumberEditField")->isHidden());
    QVERIFY(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->isHidden());
    QVERIFY(guitest::control<QPlainTextEdit>(w, "ReportText")->isHidden());
    QVERIFY(guitest::control<platform::Canvas>(w, "GraphCanvas")->isHidden());
    QVERIFY(!guitest::control<QRadioButton>(w, "BarGraphRadioButton")->isHidden());
    QVERIFY(!guitest::control<platform::ListBox>(w, "ExpensesListBox")->isHidden());
    QVERIFY(!guitest::control<platform::ListBox>(w, "ProductsListBox")->isHidden());
    QVERIFY(guitest::control<QProgressBar>(w, "LoadingProgressBar")->isVisible());
    QVERIFY(guitest::control<QLabel>(w, "LoadingText")->isVisible());
    QVERIFY(guitest::control<QLabel>(w, "CountText")->isVisible());
    QVERIFY(w->progressBarVisible());
    w->hideProgressBar();
    QVERIFY(!guitest::ordersList(w)->isHidden());
    QVERIFY(!guitest::control<platform::EditField>(w, "ShippingNumberEditField")->isHidden());
    QVERIFY(!guitest::control<QPlainTextEdit>(w, "ReportText")->isHidden());
    QVERIFY(!guitest::control<platform::Canvas>(w, "GraphCanvas")->isHidden());
    QVERIFY(guitest::control<QProgressBar>(w, "LoadingProgressBar")->isHidden());
    QVERIFY(guitest::control<QLabel>(w, "LoadingText")->isHidden());
    QVERIFY(guitest::control<QLabel>(w, "CountText")->isHidden());
    QVERIFY(guitest::control<QLabel>(w, "TotalIncomeText")->isHidden());
    QVERIFY(guitest::control<QRadioButton>(w, "LineGraphRadioButton")->isHidden());
    QVERIFY(!guitest::tabPanel(w)->isHidden());
}

// The display a long read shows for each section: its caption, the records
// to read (placed so many pixels from the caption's or the bar's left edge;
// the caption stands 25 pixels right of the bar) and the bar's maximum.
void TestMainWindowOpenSequence::loadProgressPerSection_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("countFromBar");   // the count's left edge, from the bar's
    QTest::newRow("orders") << int(StoreObserver::Section::Orders) << "Order Records Remaining to be Loaded:"
                            << 25 + 257;
    QTest::newRow("products") << int(StoreObserver::Section::Products) << "Products Remaining to be Loaded:" << 247;
    QTest::newRow("expenses") << int(StoreObserver::Section::Expenses) << "Expenses Remaining to be Loaded:"
                              << 25 + 224;
}

void TestMainWindowOpenSequence::loadProgressPerSection()
{
    QFETCH(int, section);
    QFETCH(QString, caption);
    QFETCH(int, countFromBar);
    platform::ScriptedDialogs dialogs;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    auto* bar = guitest::control<QProgressBar>(w, "LoadingProgressBar");
    auto* count = guitest::control<QLabel>(w, "CountText");
    w->showLoadProgress(StoreObserver::Section(section), 12345, 123);
    QVERIFY(w->progressBarVisible());
    QVERIFY(guitest::ordersList(w)->isHidden());
    QCOMPARE(guitest::control<QLabel>(w, "LoadingText")->text(), caption);
    QCOMPARE(count->text(), QStringLiteral("12345"));
    QCOMPARE(count->x(), bar->x() + countFromBar);
    QCOMPARE(bar->maximum(), 123);
    w->hideProgressBar();
}

void TestMainWindowOpenSequence::largeFileShowsProgressThenNormalView()
{
    platform::ScriptedDialogs dialogs;
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("large.kvd")), mwtest::company(10001, 2, 3));
    MainWindow* w = MainWindow::instance();
    QVERIFY(w->isVisible());
    // What the caption shows each time it is painted while the file is read
    // (however quickly it is read, the progress display is painted when it
    // is shown).
    bool progressShown = false;
    QStringList captions;
    QLabel* caption = guitest::control<QLabel>(w, "LoadingText");
    PaintWatch watch([&] {
        progressShown = progressShown || w->progressBarVisible();
        if (!captions.contains(caption->text()))
            captions << caption->text();
    });
    caption->installEventFilter(&watch);
    QVERIFY(QTest::qWaitFor([w] { return w->companyIsOpen(); }, 60000));
    caption->removeEventFilter(&watch);
    QVERIFY(progressShown);
    QVERIFY(captions.contains(QStringLiteral("Order Records Remaining to be Loaded:")));
    // The read completed: the normal view, with the panel shown.
    QVERIFY(guitest::control<QProgressBar>(w, "LoadingProgressBar")->isHidden());
    QVERIFY(guitest::control<QLabel>(w, "CountText")->isHidden());
    QVERIFY(!guitest::tabPanel(w)->isHidden());
    QVERIFY(!guitest::ordersList(w)->isHidden());
    QCOMPARE(guitest::ordersList(w)->rowCount(), 10001);
    QCOMPARE(guitest::ordersList(w)->listIndex(), 10000);
    QCOMPARE(w->windowTitle(), QStringLiteral("large.kvd"));
    QCOMPARE(dialogs.records().size(), 0);
}

void TestMainWindowOpenSequence::hideWithoutShowOnlyShowsPanel()
{
    MainWindow* w = MainWindow::instance();
    QVERIFY(guitest::tabPanel(w)->isHidden());
    w->hideProgressBar();
    QVERIFY(!guitest::tabPanel(w)->isHidden());
    QVERIFY(guitest::ordersList(w)->isVisible());
    QVERIFY(guitest::control<QProgressBar>(w, "LoadingProgressBar")->isHidden());
    QCOMPARE(guitest::tabPanel(w)->value(), 0);
}

void TestMainWindowOpenSequence::totalsThatCannotBeWorkedOut_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QString>("amount");   // the editor's amount field
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstLine");   // of the totals once they can be worked out again
    QTest::newRow("income totals") << "OrdersListBox" << "TotalIncomeText" << "AmountPaidEditField" << 0
                                   << "Exception at MainWindow.updateTotalordersText" << "Total Income: $";
    QTest::newRow("expense totals") << "ExpensesListBox" << "TotalExpensesText" << "ExpenseAmtPaidEditField" << 1
                                    << "Exception at MainWindow.updateTotalExpensesText" << "Total Expenses: $";
}

void TestMainWindowOpenSequence::totalsThatCannotBeWorkedOut()
{
    // The file is read and its list filled, but then a record the totals
    // read is gone from under them (as when memory runs out for their
    // pass): every pass of the totals fails. The user is told once, and the
    // totals say that they could not be worked out; the company is open.
    QFETCH(QString, list);
    QFETCH(QString, totals);
    QFETCH(QString, amount);
    QFETCH(int, tab);
    QFETCH(QString, message);
    QFETCH(QString, firstLine);
    const bool orders = list == QStringLiteral("OrdersListBox");
    OrderPtr keptOrder;
    ExpensePtr keptExpense;
    // Takes the third record out of its list (its row stays), or puts it back.
    auto takeOut = [&] {
        if (orders)
            keptOrder = std::exchange(GlobalModule::orders.at(3), nullptr);
        else
            keptExpense = std::exchange(GlobalModule::expenses.at(3), nullptr);
    };
    auto putBack = [&] {
        if (orders)
            GlobalModule::orders.at(3) = keptOrder;
        else
            GlobalModule::expenses.at(3) = keptExpense;
    };
    platform::ScriptedDialogs dialogs;
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir_.filePath(list + QStringLiteral(".kvd")), mwtest::company(5, 2, 5));
    bool takenOut = false;
    // The rows are made once every record is checked: the record goes then.
    platform::ListRowModel::setReserveForTesting([&](const platform::ListRowModel& model, std::size_t) {
        if (!takenOut && model.parent() && model.parent()->objectName() == list) {
            takeOut();
            takenOut = true;
        }
    });
    MainWindow* w = mwtest::openWindow();
    platform::ListRowModel::setReserveForTesting(nullptr);
    QVERIFY(w);
    QVERIFY(takenOut);
    const QString failed = QStringLiteral("The totals could not be worked out.");
    auto* label = guitest::control<QLabel>(w, qPrintable(totals));
    QCOMPARE(dialogs.messages(), QStringList{message});
    QCOMPARE(dialogs.details(), QStringList{failed});
    QCOMPARE(label->text(), failed);
    QCOMPARE(w->windowTitle(), list + QStringLiteral(".kvd"));
    QCOMPARE(guitest::control<platform::ListBox>(w, qPrintable(list))->rowCount(), 5);

    // Each keystroke in the amount field works the totals out again, and
    // fails again: the totals already say so, and no further box comes.
    guitest::tabPanel(w)->setValue(tab);
    auto* field = guitest::control<platform::EditField>(w, qPrintable(amount));
    QVERIFY(field->isEnabled());
    field->setFocus(Qt::MouseFocusReason);
    field->setCursorPosition(int(field->text().size()));
    QTest::keyClicks(field, QStringLiteral("1"));
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(label->text(), failed);

    // With the record back, the next keystroke shows the totals again ...
    putBack();
    QTest::keyClicks(field, QStringLiteral("2"));
    QVERIFY(label->text().startsWith(firstLine));
    QCOMPARE(dialogs.messages().size(), 1);
    // ... and the next failure is told again, once.
    takeOut();
    QTest::keyClicks(field, QStringLiteral("3"));
    QTest::keyClicks(field, QStringLiteral("4"));
    putBack();
    QCOMPARE(dialogs.messages(), (QStringList{message, message}));
    QCOMPARE(label->text(), failed);
}

void TestMainWindowOpenSequence::tabChanges()
{
    platform::ScriptedDialogs dialogs;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    guitest::tabPanel(w)->show();
    QVERIFY(mwtest::itemEnabled("OrderNewOrder"));
    guitest::tabPanel(w)->setValue(3);
    QVERIFY(w->liveResize());
    // Leaving the Orders tab turns the Order menu off.
    QVERIFY(!platform::MenuBar::instance().item(QStringLiteral("OrderNewOrder"))->isEnabled());
    QVERIFY(guitest::page<ReportPage>(w)->finalizedLines().count() > 0);   // the report was built for the tab
    guitest::tabPanel(w)->setValue(4);
    QVERIFY(!w->liveResize());
    guitest::tabPanel(w)->setValue(1);
    QVERIFY(w->liveResize());
    QVERIFY(platform::MenuBar::instance().item(QStringLiteral("ExpenseNewExpense"))->isEnabled());
}

void TestMainWindowOpenSequence::closeEventEmptiesLists()
{
    platform::ScriptedDialogs dialogs;
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("c.kvd")), mwtest::company(3, 2, 2));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QPointer<platform::ListBox> orders(guitest::ordersList(w));
    QVERIFY(w->closeWindow());
    QVERIFY(!orders.isNull());
    QCOMPARE(orders->rowCount(), 0);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->rowCount(), 0);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ExpensesListBox")->rowCount(), 0);
    QCOMPARE(GlobalModule::orders.count(), 0);
    QCOMPARE(GlobalModule::products.count(), 0);
    QCOMPARE(GlobalModule::expenses.count(), 0);
    QCOMPARE(GlobalModule::expenseTypes.count(), 3);   // kept
    QVERIFY(GlobalModule::databaseFile.isEmpty());
    QVERIFY(!GlobalModule::mainWindowIsOpen);
    QCOMPARE(dialogs.records().size(), 0);
}

QTEST_MAIN(TestMainWindowOpenSequence)
#include "tst_mainwindow_opensequence.moc"
