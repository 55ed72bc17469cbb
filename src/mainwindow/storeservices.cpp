// What the company data store uses of the main window (MainWindowServices):
// the title, the document-changed flag, the product and expense type popups,
// the delete buttons, the orders list, the in-window progress display and
// the locate question.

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

int MainWindow::productPopupRowCount() const
{
    return orders().productPopupRowCount();
}

std::string MainWindow::productPopupRowText(int row) const
{
    return toBytes(orders().productPopupRowText(row));
}

void MainWindow::refreshProductOrderedPopupMenu()
{
    orders().refreshProductOrderedPopupMenu();
}

void MainWindow::clearExpenseTypePopup()
{
    expenses().clearExpenseTypePopup();
}

void MainWindow::addExpenseTypePopupRow(const std::string& name)
{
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

void MainWindow::setProgressCaption(const QString& caption)
{
    LoadingText->setText(caption);
}

void MainWindow::setProgressMaximum(int maximum)
{
    LoadingProgressBar->setMaximum(maximum);
}

void MainWindow::setProgressValue(int value)
{
    LoadingProgressBar->setValue(value);
}

void MainWindow::setProgressCount(const QString& count)
{
    CountText->setText(count);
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

int MainWindow::progressBarLeft() const
{
    return LoadingProgressBar->x();
}

int MainWindow::progressCaptionLeft() const
{
    return LoadingText->x();
}

void MainWindow::setProgressCountLeft(int left)
{
    CountText->move(left, CountText->y());
}
