// What the company document routines tell the main window (DocumentEvents):
// the current file's title, the document-changed flag, the expense type
// popup, the delete buttons and a new company's first order; and the
// in-window progress display of a long read (LoadProgressView), placed and
// worded per section here. The locate question is asked by the
// confirmation dialog (reallydeleteitemdialog.cpp).

#include "mainwindow/mainwindow.h"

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

void MainWindow::currentFileChanged(const QString& title)
{
    setTitle(title);
    saveMenuItemShouldBeEnabled = false;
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

void MainWindow::createNewOrder()
{
    orders().createNewRecord();
}

bool MainWindow::progressBarVisible() const
{
    return !LoadingProgressBar->isHidden();
}

void MainWindow::showLoadProgress(StoreObserver::Section section, int count, int maximum)
{
    // Each section's caption, and where its count stands: so many pixels
    // from the left edge of the caption or of the bar, as they are now.
    struct Place {
        const char* caption;
        QWidget* anchor;
        int offset;
    };
    const Place place = section == StoreObserver::Section::Orders
                            ? Place{"Order Records Remaining to be Loaded:", LoadingText, 257}
                        : section == StoreObserver::Section::Products
                            ? Place{"Products Remaining to be Loaded:", LoadingProgressBar, 247}
                            : Place{"Expenses Remaining to be Loaded:", LoadingText, 224};
    showProgressBar();
    CountText->setText(QString::number(count));
    LoadingProgressBar->setMaximum(maximum);
    LoadingText->setText(QString::fromLatin1(place.caption));
    CountText->move(place.anchor->x() + place.offset, CountText->y());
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
