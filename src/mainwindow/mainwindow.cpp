// The main window: the single instance, its construction, the binding of
// the window's own control events, and what the window answers about
// itself (its size, its controls by name, the tab in front, its file).
// Opening is in opensequence.cpp, closing in closing.cpp, the events of an
// open window in windowevents.cpp.

#include "mainwindow/mainwindow.h"
#include "mainwindow/guard.h"

#include "platform/anchors.h"
#include "platform/editfield.h"
#include "platform/menubar.h"
#include "platform/tabpanel.h"
#include "store/globalmodule.h"

#include <QTimer>

#include <stdexcept>

QPointer<MainWindow> MainWindow::s_instance;
MainWindowPageFactory MainWindow::s_pageFactory = nullptr;
FindExportCommands* MainWindow::s_findExportCommands = nullptr;

// ---- The single instance ----

void MainWindow::setPageFactory(MainWindowPageFactory factory)
{
    s_pageFactory = factory;
}

void MainWindow::setFindExportCommands(FindExportCommands* commands)
{
    s_findExportCommands = commands;
}

FindExportCommands& MainWindow::findExportCommands()
{
    return *s_findExportCommands;
}

MainWindow* MainWindow::open(const QString& path)
{
    return openFor(path, GlobalModule::LoadPurpose::Open);
}

MainWindow* MainWindow::openUntitled()
{
    return openFor({}, GlobalModule::LoadPurpose::OpenUntitled);
}

MainWindow* MainWindow::openFor(const QString& path, GlobalModule::LoadPurpose purpose)
{
    if (s_instance && !s_instance->closed_)
        return s_instance;
    auto* window = new MainWindow(path, purpose);
    s_instance = window;
    window->show();
    return window;
}

MainWindow* MainWindow::instance()
{
    return open(GlobalModule::databaseFile);
}

MainWindow* MainWindow::existing()
{
    return (s_instance && !s_instance->closed_) ? s_instance.data() : nullptr;
}

MainWindow::MainWindow(const QString& fileToOpen, GlobalModule::LoadPurpose openPurpose)
    : fileToOpen_(fileToOpen), openPurpose_(openPurpose)
{
    if (!s_pageFactory)
        throw std::logic_error("MainWindow: no page factory was set (MainWindow::setPageFactory)");
    if (!s_findExportCommands)
        throw std::logic_error("MainWindow: no find and export commands were set (MainWindow::setFindExportCommands)");
    // The instance is known before any of its handlers can run, so that code
    // reached from them finds this window and never builds a second one.
    s_instance = this;
    setAttribute(Qt::WA_DeleteOnClose, false);
    anchors_ = new platform::Anchors;
    itemsFound.clear();
    Layout();
    CreateControls();
    bindEvents();
    AddMenuHandlers(this);
    // The controls' own open events run once every control exists.
    pages_.orders->openControls();
    pages_.products->openControls();
    pages_.expenses->openControls();
    DummyEditField_Open();
}

MainWindow::~MainWindow()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete anchors_;
}

void MainWindow::bindEvents()
{
    // Each event is bound to the handler named after the control and the
    // event; the guard keeps failures from crossing the event loop. The
    // pages bind their own controls, in the order of the tabs.
    for (MainWindowPage* page : pageList())
        page->bindEvents();
    const auto bind = [this](auto* sender, auto signal, const char* name, void (MainWindow::*handler)()) {
        connect(sender, signal, this, [this, name, handler] { guarded(this, name, [&] { (this->*handler)(); }); });
    };
    bind(TabPanel1, &platform::TabPanel::change, "TabPanel1_Change", &MainWindow::TabPanel1_Change);
    bind(DummyEditField, &platform::EditField::lostFocus, "DummyEditField_LostFocus",
         &MainWindow::DummyEditField_LostFocus);
    bind(DummyEditField, &platform::EditField::gotFocus, "DummyEditField_GotFocus",
         &MainWindow::DummyEditField_GotFocus);
    bind(OpenTimer, &QTimer::timeout, "OpenTimer_Action", &MainWindow::OpenTimer_Action);
}

// ---- Size, controls by name, menus ----

QSize MainWindow::contentSize() const
{
    return content_->size();
}

void MainWindow::resizeContent(const QSize& size)
{
    const int extra = height() - content_->height();
    resize(size.width(), size.height() + std::max(0, extra));
}

QWidget* MainWindow::control(const QString& name) const
{
    if (name == QLatin1String("OpenTimer"))
        return nullptr;
    if (QWidget* w = content_->findChild<QWidget*>(name))
        return w;
    return nullptr;
}

void MainWindow::requestMenuUpdate()
{
    platform::MenuBar::instance().updateEnabling();
}

MainWindowTab MainWindow::currentTab() const
{
    return MainWindowTab(TabPanel1->value());
}

bool MainWindow::isFront(const MainWindowPage& page) const
{
    return TabPanel1->page(TabPanel1->value()) == &page;
}

void MainWindow::setCurrentTab(int tab)
{
    TabPanel1->setValue(tab);
}

void MainWindow::showTabPanel()
{
    TabPanel1->setVisible(true);
}

QString MainWindow::documentFile() const
{
    return MainWindowHasFinishedOpening ? GlobalModule::databaseFile : fileToOpen_;
}
