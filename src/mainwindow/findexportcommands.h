#pragma once
// FindExportCommands: the find and export commands of the main window's
// menus, Edit > Find and Find Next, File > Export Company Data As XML...,
// File > Export Customer E-Mail List... and Order > E-Mail Customer, which
// the search and export area does. The main window's menu handlers of the same names hand each
// command over, with the window it acts on, and report what it returns. The
// application wires them in once at start-up (MainWindow::setFindExportCommands),
// as it wires the pages.

#include <QString>

class MainWindow;

class FindExportCommands {
public:
    virtual ~FindExportCommands() = default;
    virtual bool EditFind_Action(MainWindow& window) = 0;
    virtual bool EditFindNext_Action(MainWindow& window) = 0;
    virtual bool FileExportEMailList_Action(MainWindow& window) = 0;
    virtual bool OrderEMailCustomer_Action(MainWindow& window) = 0;
    virtual bool FileExportCompanyDataAsXML_Action(MainWindow& window) = 0;
    // The XML export's cleaning of a text.
    virtual QString removeUnsupportedXMLcharacters(const QString& text) const = 0;
};
