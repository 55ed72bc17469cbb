#pragma once
// The tab pages as the main window and the other pages know them: what they
// ask of the Orders, Expenses, Report and Graph tabs (the Products tab is a
// plain RecordPage), and the five pages as the factory that the
// application wires in makes them (MainWindow::setPageFactory). The main
// window hands each command to the page that does it through these; a page
// reaches another page only through the main window.

#include "mainwindow/mainwindowpage.h"
#include "mainwindow/recordpage.h"

#include <QString>
#include <QWidget>

class MainWindow;

// What the main window and the other pages ask of the Orders tab.
class OrdersPageInterface : public RecordPage {
    Q_OBJECT
public:
    using RecordPage::RecordPage;
    virtual void refreshProductOrderedPopupMenu() = 0;
    virtual int productPopupRowCount() const = 0;
    virtual QString productPopupRowText(int row) const = 0;
    // The text of the editor's e-mail address field (E-Mail Customer follows it).
    virtual QString emailAddressText() const = 0;
};

// What the main window and the other pages ask of the Expenses tab.
class ExpensesPageInterface : public RecordPage {
    Q_OBJECT
public:
    using RecordPage::RecordPage;
    virtual void clearExpenseTypePopup() = 0;
    virtual void addExpenseTypePopupRow(const QString& name) = 0;
    // True while the list's change handler copies an expense into the editor.
    virtual bool expenseIsLoading() const = 0;
};

// What the main window asks of the Report tab, and the printing commands of
// the reports area that its menu handlers hand over.
class ReportPageInterface : public MainWindowPage {
    Q_OBJECT
public:
    using MainWindowPage::MainWindowPage;
    virtual void refreshExpenseReport() = 0;
    // Sets the starting and then the ending year field.
    virtual void setYears(const QString& year) = 0;
    virtual void pageSetup() = 0;
    virtual void printCustomerAddressLabels() = 0;
    virtual void printReturnAddresses() = 0;
    virtual void printReport() = 0;
};

// What the main window asks of the Graph tab.
class GraphPageInterface : public MainWindowPage {
    Q_OBJECT
public:
    using MainWindowPage::MainWindowPage;
    virtual void refreshGraph() = 0;
    virtual void setYear(const QString& year) = 0;
};

// The five pages, made by the factory the application wires in; each is a
// child of content, the main window's content area.
struct MainWindowPages {
    OrdersPageInterface* orders = nullptr;
    ExpensesPageInterface* expenses = nullptr;
    RecordPage* products = nullptr;
    ReportPageInterface* report = nullptr;
    GraphPageInterface* graph = nullptr;
};
using MainWindowPageFactory = MainWindowPages (*)(MainWindow& window, QWidget* content);
