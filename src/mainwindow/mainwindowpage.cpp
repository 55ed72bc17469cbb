// What the main window's pages share: the table walk, locks, groups and
// the guarded binding of their events. The record pages' own base is in
// recordpage.cpp.

#include "mainwindow/mainwindowpage.h"
#include "mainwindow/mainwindow.h"

MainWindowPage::MainWindowPage(MainWindow& window, QWidget* content) : QWidget(content), window_(window)
{
    setGeometry(content->rect());
    anchors_.setReferenceSize(content->size());
}

MainWindowPage::~MainWindowPage() = default;

void MainWindowPage::CreateControls()
{
    controltable::createControls(layoutTable(), this, *this, anchors_);
    controltable::setFocusOrder(layoutTable(), this);
}

void MainWindowPage::hideForProgress()
{
    for (QWidget* c : controlsWith(HiddenWhileLoading))
        c->hide();
}

void MainWindowPage::showAfterProgress()
{
    for (QWidget* c : controlsWith(HiddenWhileLoading))
        c->show();
}

bool MainWindowPage::isFront() const
{
    return window_.isFront(*this);
}

void MainWindowPage::followContentSize(const QSize& size)
{
    anchors_.apply(size);
}

QList<QWidget*> MainWindowPage::controlsWith(unsigned flags) const
{
    return controltable::controlsWith(layoutTable(), this, flags);
}

void MainWindowPage::requestMenuUpdate()
{
    window_.requestMenuUpdate();
}
