// How the main window comes up: Qt's show event runs the open event once,
// which places the progress display and starts the open timer; 150 ms later
// the open sequence reads the company and fills the lists.

#include "mainwindow/mainwindow.h"
#include "mainwindow/guard.h"

#include "platform/clock.h"
#include "shell/companydocument.h"
#include "store/globalmodule.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <cmath>

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!opened_) {
        opened_ = true;
        guarded(this, "Event_Open", [this] { Event_Open(); });
    }
}

void MainWindow::Event_Open()
{
    GlobalModule::mainWindowIsOpen = true;
    const QSize size = contentSize();
    const double barLeft = size.width() / 2.0 - LoadingProgressBar->width() / 2.0;
    const double barTop = size.height() / 2.0 - LoadingProgressBar->height() / 2.0;
    LoadingProgressBar->move(int(std::floor(barLeft)), int(std::floor(barTop)));
    LoadingText->move(LoadingProgressBar->x() + 25,
                      LoadingProgressBar->y() + LoadingProgressBar->height() + 10);
    CountText->move(LoadingText->x() + 257, LoadingText->y());
    OpenTimer->start();
}

void MainWindow::OpenTimer_Action()
{
    const QDate today = platform::Clock::now().date();
    // The loader makes the file it read (or none) the window's current
    // file. A file that could not be opened leaves the window untitled,
    // with the new company that File > New makes. A launch file that was
    // not located leaves the window untitled with no company: it gets the
    // default expense types here, which a new company has already.
    const GlobalModule::LoadResult loaded = GlobalModule::loadAllData(fileToOpen_, openPurpose_, *this, *this);
    if (loaded == GlobalModule::LoadResult::Refused)
        GlobalModule::setUpNewCompany(*this);
    else if (loaded == GlobalModule::LoadResult::NothingOpened)
        GlobalModule::establishDefaultExpenseTypes(*this);

    // Each refill shows its own message when it fails.
    const auto refillLists = [this] {
        orders().refreshProductOrderedPopupMenu();
        orders().refreshList();
        products().refreshList();
        expenses().refreshList();
    };
    refillLists();

    // A list that could not show every record (memory ran out while it was
    // filled) leaves the window as a file that could not be read does: not
    // bound to the file, untitled, with a new company in place of the
    // file's, so that no later Save can write over the file a company that
    // the lists do not show.
    const bool listsShowEveryRecord = orders().rowCount() == GlobalModule::orders.count()
                                      && products().rowCount() == GlobalModule::products.count()
                                      && expenses().rowCount() == GlobalModule::expenses.count();
    if (!listsShowEveryRecord && !GlobalModule::databaseFile.isEmpty()) {
        const QString fileName = QFileInfo(GlobalModule::databaseFile).fileName();
        GlobalModule::setCurrentFile({}, {}, *this);
        // Not left to setUpNewCompany: the lists drop the file's rows before its first order gets a row.
        GlobalModule::orders.clear();
        GlobalModule::products.clear();
        GlobalModule::expenses.clear();
        refillLists();
        GlobalModule::setUpNewCompany(*this);
        refillLists();
        platform::showMessage(QStringLiteral("The company data file \"%1\" could not be opened: not all of its "
                                             "records could be shown, most likely because the memory ran out.")
                                  .arg(fileName),
                              QStringLiteral("The file was not changed. A new untitled company is shown instead."));
    }

    orders().setListIndex(orders().rowCount() - 1);
    products().setListIndex(products().rowCount() - 1);
    expenses().setListIndex(expenses().rowCount() - 1);

    const QString year = QString::number(today.year());
    report().setYears(year);
    graph().setYear(year);

    // A company that has just been opened or set up is unchanged, even when
    // setting it up made its first order through enableSaveMenuItem.
    saveMenuItemShouldBeEnabled = false;
    MainWindowHasFinishedOpening = true;
    requestMenuUpdate();
}
