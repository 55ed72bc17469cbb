// How the main window comes up and goes away: the open event, the open
// sequence run by the 150 ms timer, the in-window progress display, tab
// changes, resizing, the close event, and the off-screen focus sink.

#include "mainwindow/mainwindow.h"

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/listbox.h"
#include "shell/companydocument.h"
#include "store/expensetypes.h"
#include "store/globalmodule.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

namespace {

// The controls that the progress view hides and shows again.
QList<QWidget*> ordersTabGroup(MainWindow& w)
{
    return {w.OrdersListBox, w.DeleteOrderButton, w.NewOrderButton, w.s1, w.OrderNumberEditField, w.s19,
            w.s3, w.CustomerFirstNameEditField, w.CustomerLastNameEditField,
            w.CustomerAddressLine1EditField, w.CustomerAddressLine2EditField, w.s4, w.s5, w.s6,
            w.CityEditField, w.StateEditField, w.ZipEditField, w.s7, w.s8, w.CountryEditField,
            w.emailAddressEditField, w.s2, w.ProductOrderedPopupMenu, w.s10, w.S11, w.S12, w.S9, w.S13,
            w.S15, w.MonthOrderedEditField, w.DayOrderedEditField, w.YearOrderedEditField,
            w.MonthShippedEditField, w.DayShippedEditField, w.YearShippedEditField, w.S18, w.S20, w.S22,
            w.QuantityEditField, w.AmountPaidEditField, w.S17, w.S21, w.CustomerCommentEditField,
            w.NotesEditField, w.S14, w.S16, w.ShippingNumberEditField};
}

QList<QWidget*> reportAndGraphGroup(MainWindow& w)
{
    return {w.ReportIncomeAndExpensesText, w.ReportStartingYearEditField, w.ReportStartingYearUpDownArrows,
            w.ThroughText, w.ReportEndingYearEditField, w.ReportEndingYearUpDownArrows, w.ReportText,
            w.GraphIncomeAndExpensesText, w.GraphYearEditField, w.GraphYearUpDownArrows, w.GraphCanvas};
}

} // namespace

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
    GlobalModule::loadAllData();

    if (!GlobalModule::databaseFile.isEmpty()) {
        setTitle(QFileInfo(GlobalModule::databaseFile).fileName());
    } else {
        ++GlobalModule::numberOfMainWindowsCreatedSoFar;
        setTitle(QStringLiteral("Untitled ") + QString::number(GlobalModule::numberOfMainWindowsCreatedSoFar));
        GlobalModule::establishDefaultExpenseTypes();
    }

    refreshProductOrderedPopupMenu();
    refreshOrdersListBox();
    refreshProductsListBox();
    refreshExpensesListBox();

    OrdersListBox->setListIndex(OrdersListBox->rowCount() - 1);
    ProductsListBox->setListIndex(ProductsListBox->rowCount() - 1);
    ExpensesListBox->setListIndex(ExpensesListBox->rowCount() - 1);

    const QString year = QString::number(today.year());
    ReportStartingYearEditField->setText(year);
    ReportEndingYearEditField->setText(year);
    GraphYearEditField->setText(year);

    // A company that has just been opened or set up is unchanged, even when
    // setting it up made its first order through enableSaveMenuItem.
    saveMenuItemShouldBeEnabled = false;
    MainWindowHasFinishedOpening = true;
    requestMenuUpdate();
}

void MainWindow::showProgressBar()
{
    for (QWidget* c : ordersTabGroup(*this))
        c->hide();
    TabPanel1->show();
    for (QWidget* c : reportAndGraphGroup(*this))
        c->hide();
    LoadingProgressBar->show();
    LoadingText->show();
    CountText->show();
    repaintNow();
}

void MainWindow::hideProgressBar()
{
    for (QWidget* c : ordersTabGroup(*this))
        c->show();
    for (QWidget* c : reportAndGraphGroup(*this))
        c->show();
    LoadingProgressBar->hide();
    LoadingText->hide();
    CountText->hide();
    TabPanel1->show();
    repaintNow();
}

void MainWindow::hideProgressControls()
{
    LoadingProgressBar->hide();
    LoadingText->hide();
    CountText->hide();
}

void MainWindow::showProgress(const QString& caption, int count, int maximum, CountAnchor anchor, int offset)
{
    showProgressBar();
    CountText->setText(QString::number(count));
    LoadingProgressBar->setMaximum(maximum);
    LoadingText->setText(caption);
    const int left = anchor == CountAnchor::Bar ? LoadingProgressBar->x() : LoadingText->x();
    CountText->move(left + offset, CountText->y());
    repaintNow();
}

void MainWindow::TabPanel1_Change()
{
    requestMenuUpdate();
    const int tab = TabPanel1->value();
    if (tab == 3)
        refreshExpenseReport();
    if (tab == 4) {
        refreshGraph();
        liveResize_ = false;
    } else {
        liveResize_ = true;
    }
}

void MainWindow::Event_Resized()
{
    platform::AutomaticBusyCursorOff cursorOff;
    if (TabPanel1->value() == 4)
        refreshGraph();
}

void MainWindow::Event_Close()
{
    platform::AutomaticBusyCursorOff cursorOff;
    ProductsListBox->deleteAllRows();
    OrdersListBox->deleteAllRows();
    ExpensesListBox->deleteAllRows();
    GlobalModule::resetToStartValues(GlobalModule::StateScope::OpenCompany);
}

// ---- The off-screen focus sink ----

void MainWindow::DummyEditField_Open()
{
    DummyEditField->move(-500, DummyEditField->y());
}

void MainWindow::DummyEditField_GotFocus()
{
    DummyEditField->setText(QStringLiteral("o"));
    dummyEditFieldHasFocus = true;
    requestMenuUpdate();
}

void MainWindow::DummyEditField_LostFocus()
{
    dummyEditFieldHasFocus = false;
    requestMenuUpdate();
}
