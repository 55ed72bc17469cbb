// Stand-ins for the find and export commands of MainWindow: each reports the
// command as not handled and does nothing else. The search and export area
// replaces this file with the real thing.

#include "mainwindow/mainwindow.h"

QString MainWindow::removeUnsupportedXMLcharacters(const QString& text)
{
    return text;
}

bool MainWindow::EditFind_Action()
{
    return false;
}

bool MainWindow::EditFindNext_Action()
{
    return false;
}

bool MainWindow::FileExportEMailList_Action()
{
    return false;
}

bool MainWindow::OrderEMailCustomer_Action()
{
    return false;
}

bool MainWindow::FileExportCompanyDataAsXML_Action()
{
    return false;
}
