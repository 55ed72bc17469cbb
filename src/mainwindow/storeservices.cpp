// What the company document routines use of the main window
// (CompanyWindow): the title, the document-changed flag, the expense type
// popup, the delete buttons, the orders list, a new company's first order
// and the in-window progress display. The locate question is asked by the
// confirmation dialog (reallydeleteitemdialog.cpp).

#include "mainwindow/mainwindow.h"

#include "platform/controls.h"
#include "store/qtext.h"

#include <QLabel>
#include <QProgressBar>

// Qt reads "[*]" in a window title as the place of its modified marker and
// shows it as nothing; "[*][*]" shows "[*]". A file named "Sales[*].kvd"
// must show, and be suggested by Save As, as it is.
QString MainWindow::title() const
{
    QString shown = windowTitle();
    return shown.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
}

void MainWindow::setTitle(const QString& title)
{
    QString escaped = title;
    setWindowTitle(escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void MainWindow::setDocumentChanged(bool changed)
{
    saveMenuItemShouldBeEnabled = changed;
}

void MainWindow::setExpenseTypePopup(const OneBasedList<std::string>& names)
{
    expenses().clearExpenseTypePopup();
    for (const std::string& name : names)
        expenses().addExpenseTypePopupRow(toQString(name));
}

void MainWindow::setDeleteButtonsEnabled(bool ordersOn, bool expensesOn, bool productsOn)
{
    orders().setDeleteButtonEnabled(ordersOn);
    expenses().setDeleteButtonEnabled(expensesOn);
    products().setDeleteButtonEnabled(productsOn);
}

int MainWindow::ordersListIndex() const
{
    return orders().listIndex();
}

void MainWindow::createNewOrder()
{
    orders().createNewRecord();
}

bool MainWindow::progressBarVisible() const
{
    return !LoadingProgressBar->isHidden();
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

void MainWindow::setProgress(int value, int remaining)
{
    LoadingProgressBar->setValue(value);
    CountText->setText(QString::number(remaining));
    if (CountText->isVisible())
        CountText->repaint();
}

void MainWindow::repaintNow()
{
    if (isVisible())
        repaint();
}

void MainWindow::hideProgressControls()
{
    LoadingProgressBar->hide();
    LoadingText->hide();
    CountText->hide();
}
