// The main window's find and export commands: Edit > Find and Find Next,
// File > Export Company Data As XML..., File > Export Customer E-Mail
// List... and Order > E-Mail Customer, which the main window's menu handlers
// hand over. Each reports the command as not handled. The find windows
// reach the main window through the find host below; the exports are in
// exportcommands.

#include "search_export/mainwindow_search_export.h"

#include "mainwindow/mainwindow.h"

#include "platform/dialogs.h"
#include "search_export/exportcommands.h"
#include "search_export/findhost.h"
#include "search_export/findresults.h"
#include "search_export/findwindows.h"
#include "search_export/xmlexport.h"
#include "shell/app.h"
#include "store/globalmodule.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

namespace {

// The tab of each kind of hit.
MainWindowTab tabOf(search::Kind kind)
{
    switch (kind) {
    case search::Kind::Order:
        return OrdersTab;
    case search::Kind::Expense:
        return ExpensesTab;
    case search::Kind::Product:
        return ProductsTab;
    }
    return OrdersTab;
}

// The open main window as the find windows see it.
class MainWindowFindHost final : public search::FindHost {
public:
    int productPopupRowCount() const override
    {
        const MainWindow* w = MainWindow::existing();
        return w ? w->orders().productPopupRowCount() : 0;
    }
    // The product popup lists the first products in list order, so row i is
    // product i + 1: its stored bytes are what the orders name, also where
    // they are not UTF-8 and the popup can only show a stand-in.
    std::string productPopupRowText(int row) const override
    {
        if (row >= 0 && row < GlobalModule::products.count())
            return std::string(GlobalModule::products.at(row + 1)->productName());
        const MainWindow* w = MainWindow::existing();
        return w ? toBytes(w->orders().productPopupRowText(row)) : std::string();
    }
    // The expense type popup holds the expense types in their order.
    int expenseTypePopupRowCount() const override { return GlobalModule::expenseTypes.count(); }
    std::string expenseTypePopupRowText(int row) const override { return GlobalModule::expenseTypes[row + 1]; }

    void emptyFindResults() override
    {
        if (MainWindow* w = MainWindow::existing()) {
            const MainWindow::FindResults found = w->findResults();
            search::emptyFindResults(found.itemsFound, found.currentItemFound);
        }
    }
    void recordFindResults(search::Kind kind, const std::vector<std::string>& keys) override
    {
        if (MainWindow* w = MainWindow::existing()) {
            const MainWindow::FindResults found = w->findResults();
            search::recordFindResults(found.itemsFound, found.typeOfItemFound, found.currentItemFound, kind, keys);
        }
    }
    void showFirstHit(search::Kind kind, int index) override
    {
        MainWindow* w = MainWindow::existing();
        if (!w)
            return;
        w->setCurrentTab(tabOf(kind));
        RecordPage& page = kind == search::Kind::Order     ? static_cast<RecordPage&>(w->orders())
                           : kind == search::Kind::Expense ? static_cast<RecordPage&>(w->expenses())
                                                           : w->products();
        if (index - 1 < page.rowCount())
            page.setListIndex(index - 1);
    }
};

MainWindowFindHost g_findHost;

std::vector<int> selectedOrderRows(const MainWindow& w)
{
    const QList<int> rows = w.orders().selectedRows();
    return std::vector<int>(rows.begin(), rows.end());
}

class MainWindowFindExportCommands final : public FindExportCommands {
public:
    bool EditFind_Action(MainWindow& window) override;
    bool EditFindNext_Action(MainWindow& window) override;
    bool FileExportEMailList_Action(MainWindow& window) override;
    bool OrderEMailCustomer_Action(MainWindow& window) override;
    bool FileExportCompanyDataAsXML_Action(MainWindow& window) override;
    QString removeUnsupportedXMLcharacters(const QString& text) const override;
};

QString MainWindowFindExportCommands::removeUnsupportedXMLcharacters(const QString& text) const
{
    return toQString(xmlexport::removeUnsupportedXMLcharacters(toBytes(text)));
}

bool MainWindowFindExportCommands::EditFind_Action(MainWindow& mainWindow)
{
    search::setFindHost(&g_findHost);
    FindWindow* window = nullptr;
    switch (mainWindow.currentTab()) {
    case OrdersTab:
        window = FindOrderWindow::instance();
        break;
    case ProductsTab:
        window = FindProductWindow::instance();
        break;
    case ExpensesTab:
        window = FindExpenseWindow::instance();
        break;
    default:
        break;
    }
    if (window)
        window->showWithin(&mainWindow);
    return false;
}

bool MainWindowFindExportCommands::EditFindNext_Action(MainWindow& window)
{
    int examined = 0;   // the row the lookup was at, for the failure message
    try {
        const MainWindow::FindResults found = window.findResults();
        const search::NextHit next = search::advanceFindNext(found.itemsFound, found.currentItemFound);
        if (next.wrapped)
            window.requestMenuUpdate();
        if (!next.key)
            return false;
        const std::string& key = *next.key;
        std::optional<int> row;
        RecordPage* page = nullptr;
        if (GlobalModule::textEquals(found.typeOfItemFound, "order")) {
            page = &window.orders();
            row = search::rowOfOrderKey(GlobalModule::orders, key, page->rowCount(), &examined);
        } else if (GlobalModule::textEquals(found.typeOfItemFound, "product")) {
            page = &window.products();
            row = search::rowOfProductKey(GlobalModule::products, key, page->rowCount(), &examined);
        } else if (GlobalModule::textEquals(found.typeOfItemFound, "expense")) {
            page = &window.expenses();
            row = search::rowOfExpenseKey(key, page->rowCount());
        } else {
            platform::showMessage(QStringLiteral("error at mainWindow.editFindNext"));
            return false;
        }
        // A key that no row shows any more leaves the selection as it is.
        if (row)
            page->setListIndex(*row);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.EditFindNext i =") + QString::number(examined));
    }
    return false;
}

bool MainWindowFindExportCommands::FileExportEMailList_Action(MainWindow& window)
{
    exportcommands::exportEMailList(selectedOrderRows(window));
    return false;
}

bool MainWindowFindExportCommands::OrderEMailCustomer_Action(MainWindow& window)
{
    exportcommands::emailCustomers(selectedOrderRows(window));
    return false;
}

bool MainWindowFindExportCommands::FileExportCompanyDataAsXML_Action(MainWindow& window)
{
    exportcommands::exportCompanyDataAsXML(GlobalModule::databaseFile, window.title(), App::releaseStage());
    return false;
}

} // namespace

namespace search {

FindExportCommands& findExportCommands()
{
    static MainWindowFindExportCommands commands;
    return commands;
}

} // namespace search
