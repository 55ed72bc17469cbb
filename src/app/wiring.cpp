/*
 * Connects the main window and the application object to each other from outside both. The main
 * window gets a factory for its five pages and its find and export commands. The application gets
 * a DocumentWindows backed by MainWindow's static open and existing calls, plus the page-setup and
 * label-printing commands. Everything is handed over as pointers, so the targets must outlive the
 * program's use of them.
 */
#include "app/wiring.h"

#include "mainwindow/mainwindow.h"
#include "orders/orderspage.h"
#include "products_expenses/expensespage.h"
#include "products_expenses/productspage.h"
#include "reports/pagesetup.h"
#include "reports/reportpages.h"
#include "search_export/mainwindow_search_export.h"
#include "shell/app.h"

namespace kestrava {

namespace {

// Every page is built with the same window and the same content widget as parent, so each one
// covers the whole content area.
MainWindowPages makePages(MainWindow& window, QWidget* content)
{
    MainWindowPages pages;
    pages.orders = new OrdersPage(window, content);
    pages.expenses = new ExpensesPage(window, content);
    pages.products = new ProductsPage(window, content);
    pages.report = new ReportPage(window, content);
    pages.graph = new GraphPage(window, content);
    return pages;
}

// Each query and close goes to whatever window MainWindow::existing() returns. With no window
// open, closing does nothing, documentFile is an empty string and hasSelectedOrder is false.
class MainWindowAsDocument final : public DocumentWindows {
public:
    void showDocumentWindow(const QString& path) override { MainWindow::open(path); }
    void showNewDocumentWindow() override { MainWindow::open({})->showTabPanel(); }
    void showUntitledDocumentWindow() override { MainWindow::openUntitled()->showTabPanel(); }
    void closeDocumentWindow() override
    {
        if (MainWindow* w = MainWindow::existing())
            w->closeWindow();
    }
    QString documentFile() const override
    {
        const MainWindow* w = MainWindow::existing();
        return w ? w->documentFile() : QString();
    }
    bool hasSelectedOrder() const override
    {
        const MainWindow* w = MainWindow::existing();
        // A list index of -1 means no order is selected, so only an index of 0 or more counts.
        return w && w->orders().listIndex() > -1;
    }
};

} // namespace

void wireApplication()
{
    // Function-local static so that the pointer given to App stays valid for the whole run; a
    // second call registers the same object again.
    static MainWindowAsDocument documents;
    MainWindow::setPageFactory(&makePages);
    MainWindow::setFindExportCommands(&search::findExportCommands());
    App::setDocumentWindows(&documents);
    App::setPrintCommands({.pageSetup = &GlobalModule::completePageSetupAction,
                           .printCustomerAddressLabels = &GlobalModule::printAddresses});
}

} // namespace kestrava
