// What the company document routines tell the main window (DocumentEvents):
// the current file's title, the document-changed flag, the expense type
// popup, the Delete buttons and a new company's first order. The locate
// question is in locatemissingfile.cpp, the progress display of a long read
// (LoadProgressView) in progressdisplay.cpp.

#include "mainwindow/mainwindow.h"

#include "store/qtext.h"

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
