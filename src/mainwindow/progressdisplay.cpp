// The main window's in-window progress display: the bar, its caption and
// the count, shown over the tabs in place of the Orders, Report and Graph
// controls. The report builder shows it with a caption alone; the company
// document's reader shows it per section of a long read (LoadProgressView),
// placed and worded here.

#include "mainwindow/mainwindow.h"

#include "platform/tabpanel.h"

#include <QLabel>
#include <QProgressBar>

void MainWindow::showProgressBar()
{
    orders().hideForProgress();
    TabPanel1->show();
    report().hideForProgress();
    graph().hideForProgress();
    LoadingProgressBar->show();
    LoadingText->show();
    CountText->show();
    repaintNow();
}

void MainWindow::hideProgressBar()
{
    orders().showAfterProgress();
    report().showAfterProgress();
    graph().showAfterProgress();
    LoadingProgressBar->hide();
    LoadingText->hide();
    CountText->hide();
    TabPanel1->show();
    repaintNow();
}

void MainWindow::showProgressCaptionAlone(const QString& caption, int maximum)
{
    LoadingProgressBar->setMaximum(maximum);
    CountText->hide();
    LoadingText->setText(caption);
    LoadingText->move(LoadingProgressBar->x(), LoadingText->y());
    LoadingText->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    repaintNow();
}

void MainWindow::setProgressValueNow(int value)
{
    LoadingProgressBar->setValue(value);
    if (LoadingProgressBar->isVisible())
        LoadingProgressBar->repaint();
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
