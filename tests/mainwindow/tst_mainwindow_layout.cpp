// The main window's frame and controls: places, locks, pages, starting
// states, the focus sink, and a fresh instance after each close.

#include "mwtestsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>

class TestMainWindowLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { mwtest::initOnce(); }
    void init() { mwtest::resetAll(); }
    void cleanup() { mwtest::resetAll(); }

    void controlsAreNamedMembers();
    void placesAtCreation_data();
    void placesAtCreation();
    void locksOnResize_data();
    void locksOnResize();
    void frameLimits();
    void startingStates();
    void pagesShowOnlyTheirControls();
    void focusSinkDisablesSelectAll();
    void freshInstanceAfterClose();
    void closingFromInsideAHandlerIsSafe();
};

void TestMainWindowLayout::controlsAreNamedMembers()
{
    MainWindow* w = MainWindow::instance();
    // Every named control of the window, the timer included, once.
    QSet<QString> names;
    const auto widgets = w->findChildren<QWidget*>();
    for (QWidget* c : widgets) {
        const QString name = c->objectName();
        // Qt's own parts and the panel's pages and tab bar are not controls.
        if (name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("TabPanelPage"))
            || name == QLatin1String("TabPanelTabs") || c->parentWidget() == w->TabPanel1->tabBar())
            continue;
        if (!name.isEmpty() && w->control(name) == c)
            names.insert(name);
    }
    names.insert(w->OpenTimer->objectName());
    QCOMPARE(names.size(), 107);
    QCOMPARE(w->control(QStringLiteral("OrdersListBox")), static_cast<QWidget*>(w->OrdersListBox));
    QCOMPARE(w->control(QStringLiteral("TabPanel1")), static_cast<QWidget*>(w->TabPanel1));
    QCOMPARE(w->control(QStringLiteral("S22")), static_cast<QWidget*>(w->S22));
    QCOMPARE(w->control(QStringLiteral("GraphYearUpDownArrows")), static_cast<QWidget*>(w->GraphYearUpDownArrows));
    QCOMPARE(w->OpenTimer->objectName(), QStringLiteral("OpenTimer"));
    QVERIFY(w->OpenTimer->isSingleShot());
    QCOMPARE(w->OpenTimer->interval(), 150);
}

void TestMainWindowLayout::placesAtCreation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("page");   // -1: on the window
    QTest::newRow("tab panel") << "TabPanel1" << QRect(18, 2, 764, 646) << -1;
    QTest::newRow("orders list") << "OrdersListBox" << QRect(39, 54, 343, 540) << 0;
    QTest::newRow("zip") << "ZipEditField" << QRect(684, 227, 73, 22) << 0;
    QTest::newRow("year shipped") << "YearShippedEditField" << QRect(574, 402, 42, 22) << 0;
    QTest::newRow("product popup") << "ProductOrderedPopupMenu" << QRect(534, 321, 223, 21) << 0;
    QTest::newRow("income totals") << "TotalIncomeText" << QRect(409, 551, 348, 60) << 0;
    QTest::newRow("amt paid label") << "S22" << QRect(611, 402, 80, 20) << 0;
    QTest::newRow("expense type popup") << "ExpenseTypePopupMenu" << QRect(511, 54, 243, 21) << 1;
    QTest::newRow("edit types button") << "PushButton3" << QRect(587, 84, 170, 20) << 1;
    QTest::newRow("expense totals") << "TotalExpensesText" << QRect(409, 481, 348, 136) << 1;
    QTest::newRow("discontinued") << "DiscontinuedCheckBox" << QRect(409, 269, 110, 20) << 2;
    QTest::newRow("delete product") << "DeleteProductButton" << QRect(39, 610, 135, 20) << 2;
    QTest::newRow("report text") << "ReportText" << QRect(39, 83, 719, 540) << 3;
    QTest::newRow("report start arrows") << "ReportStartingYearUpDownArrows" << QRect(298, 53, 13, 23) << 3;
    QTest::newRow("graph canvas") << "GraphCanvas" << QRect(39, 83, 719, 540) << 4;
    QTest::newRow("line graph") << "LineGraphRadioButton" << QRect(670, 54, 103, 20) << 4;
}

void TestMainWindowLayout::placesAtCreation()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, page);
    MainWindow* w = MainWindow::instance();
    QWidget* c = w->control(name);
    QVERIFY(c);
    // Positions are measured from the content area's top left, also on pages.
    QCOMPARE(QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size()), rect);
    QCOMPARE(w->TabPanel1->pageOf(c), page);
}

void TestMainWindowLayout::locksOnResize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QRect>("rect");
    const QSize wide(1024, 666);      // the maximum width: 219 more
    const QSize tall(805, 766);       // 100 more
    QTest::newRow("panel wide") << "TabPanel1" << wide << QRect(18, 2, 983, 646);
    QTest::newRow("panel tall") << "TabPanel1" << tall << QRect(18, 2, 764, 746);
    QTest::newRow("orders list wide") << "OrdersListBox" << wide << QRect(39, 54, 562, 540);
    QTest::newRow("orders list tall") << "OrdersListBox" << tall << QRect(39, 54, 343, 640);
    QTest::newRow("right-locked field wide") << "OrderNumberEditField" << wide << QRect(684, 54, 100, 22);
    QTest::newRow("right-locked field tall") << "OrderNumberEditField" << tall << QRect(465, 54, 100, 22);
    QTest::newRow("bottom button wide") << "NewOrderButton" << wide << QRect(189, 610, 135, 20);
    QTest::newRow("bottom button tall") << "DeleteExpenseButton" << tall << QRect(39, 710, 135, 20);
    QTest::newRow("totals wide") << "TotalExpensesText" << wide << QRect(628, 481, 348, 136);
    QTest::newRow("totals tall") << "TotalIncomeText" << tall << QRect(409, 651, 348, 60);
    QTest::newRow("report text wide") << "ReportText" << wide << QRect(39, 83, 938, 540);
    QTest::newRow("graph canvas tall") << "GraphCanvas" << tall << QRect(39, 83, 719, 640);
    QTest::newRow("unlocked year field") << "ReportEndingYearEditField" << wide << QRect(376, 53, 42, 22);
    QTest::newRow("unlocked radio") << "BarGraphRadioButton" << wide << QRect(670, 30, 96, 20);
    QTest::newRow("loading text follows right edge") << "LoadingText" << wide << QRect(252 + 219, 352, 350, 20);
    QTest::newRow("count text stays") << "CountText" << wide << QRect(509, 352, 96, 20);
    QTest::newRow("focus sink stays out of sight") << "DummyEditField" << wide << QRect(-500, 669, 80, 33);
}

void TestMainWindowLayout::locksOnResize()
{
    QFETCH(QString, name);
    QFETCH(QSize, content);
    QFETCH(QRect, rect);
    MainWindow* w = MainWindow::instance();
    w->resizeContent(content);
    QTRY_COMPARE(w->contentSize(), content);
    QWidget* c = w->control(name);
    QCOMPARE(QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size()), rect);
    // Back to the size at creation: every control at its first place again.
    w->resizeContent(QSize(805, 666));
    QTRY_COMPARE(w->contentSize(), QSize(805, 666));
    QCOMPARE(w->OrdersListBox->geometry(), QRect(39, 54, 343, 540));
    QCOMPARE(w->OrderNumberEditField->geometry(), QRect(465, 54, 100, 22));
}

void TestMainWindowLayout::frameLimits()
{
    MainWindow* w = MainWindow::instance();
    QCOMPARE(w->contentSize(), QSize(805, 666));
    QVERIFY(w->windowTitle().isEmpty());   // until the open sequence runs
    w->resizeContent(QSize(1300, 900));
    QTRY_COMPARE(w->contentSize(), QSize(1024, 900));
    w->resizeContent(QSize(500, 300));
    QTRY_COMPARE(w->contentSize(), QSize(805, 666));
    w->resizeContent(QSize(805, 40000));
    QTRY_COMPARE(w->contentSize(), QSize(805, 32000));
}

void TestMainWindowLayout::startingStates()
{
    MainWindow* w = MainWindow::instance();
    // Before the open sequence: nothing of the company, the panel hidden.
    QVERIFY(w->TabPanel1->isHidden());
    QCOMPARE(w->TabPanel1->value(), 0);
    QVERIFY(w->LoadingProgressBar->isHidden());
    QVERIFY(w->LoadingText->isHidden());
    QVERIFY(w->CountText->isHidden());
    QVERIFY(!w->DeleteOrderButton->isEnabled());
    QVERIFY(!w->DeleteExpenseButton->isEnabled());
    QVERIFY(w->DeleteProductButton->isEnabled());
    QVERIFY(w->BarGraphRadioButton->isChecked());
    QVERIFY(!w->LineGraphRadioButton->isChecked());
    QVERIFY(!w->DiscontinuedCheckBox->isChecked());
    QCOMPARE(w->ProductOrderedPopupMenu->rowCount(), 0);
    QCOMPARE(w->ExpenseTypePopupMenu->rowCount(), 0);
    QCOMPARE(w->OrdersListBox->rowCount(), 0);
    QCOMPARE(w->ReportText->toPlainText(), QStringLiteral("Report:"));
    QVERIFY(w->ReportText->isReadOnly());
    QVERIFY(w->ReportText->font().fixedPitch() || w->ReportText->font().styleHint() == QFont::TypeWriter);
    QCOMPARE(w->LoadingText->text(), QStringLiteral("Order Records Remaining to be Loaded:"));
    QCOMPARE(w->CountText->text(), QStringLiteral("0"));
    QCOMPARE(w->LoadingProgressBar->maximum(), 100);
    QCOMPARE(w->LoadingProgressBar->value(), 0);
    QCOMPARE(w->MonthOrderedEditField->lengthLimit(), 2);
    QCOMPARE(w->YearOrderedEditField->lengthLimit(), 4);
    QCOMPARE(w->QuantityEditField->lengthLimit(), 5);
    QVERIFY(w->MonthOrderedEditField->alignment() & Qt::AlignRight);
    QVERIFY(w->AmountPaidEditField->alignment() & Qt::AlignLeft);
    QCOMPARE(w->OrdersListBox->columnCount(), 3);
    QCOMPARE(w->OrdersListBox->columnWidths(), QStringLiteral("62,*,65"));
    QCOMPARE(w->ExpensesListBox->columnWidths(), QStringLiteral("*,75"));
    QCOMPARE(w->OrdersListBox->toolTip(), QStringLiteral("Select an order to view its details"));
    // Static texts never take rich text: a file or record name shows as typed.
    for (QLabel* label : w->findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    // The open event centred the progress controls (805 x 666, bar 350 x 18).
    QCOMPARE(w->LoadingProgressBar->pos(), QPoint(227, 324));
    QCOMPARE(w->LoadingText->pos(), QPoint(252, 352));
    QCOMPARE(w->CountText->pos(), QPoint(509, 352));
    QCOMPARE(w->DummyEditField->pos(), QPoint(-500, 669));
    QVERIFY(GlobalModule::mainWindowIsOpen);
}

void TestMainWindowLayout::pagesShowOnlyTheirControls()
{
    MainWindow* w = MainWindow::instance();
    // Hidden panel: no page control shows, whatever its own visibility.
    QVERIFY(!w->OrdersListBox->isVisible());
    QVERIFY(!w->TabPanel1->controlShowing(w->OrdersListBox));
    w->TabPanel1->show();
    QVERIFY(w->OrdersListBox->isVisible());
    QVERIFY(w->TotalIncomeText->isVisible());
    QVERIFY(!w->ExpensesListBox->isVisible());
    QVERIFY(!w->GraphCanvas->isVisible());
    w->TabPanel1->setValue(4);
    QVERIFY(w->GraphCanvas->isVisible());
    QVERIFY(w->BarGraphRadioButton->isVisible());
    QVERIFY(!w->OrdersListBox->isVisible());
    QVERIFY(!w->ReportText->isVisible());
    // A control hidden by code stays hidden when its tab comes to the front,
    // and shows once its own visibility is set again.
    w->OrdersListBox->hide();
    w->TabPanel1->setValue(0);
    QVERIFY(!w->OrdersListBox->isVisible());
    QVERIFY(w->NewOrderButton->isVisible());
    w->OrdersListBox->show();
    QVERIFY(w->OrdersListBox->isVisible());
    // Hiding the panel hides its pages again, and the tab bar with them.
    w->TabPanel1->hide();
    QVERIFY(!w->NewOrderButton->isVisible());
    QVERIFY(!w->TabPanel1->tabBar()->isVisible());
}

void TestMainWindowLayout::focusSinkDisablesSelectAll()
{
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->DummyEditField->setText(QStringLiteral("typed"));
    w->DummyEditField->setFocus(Qt::TabFocusReason);
    QVERIFY(w->dummyEditFieldHasFocus);
    QCOMPARE(w->DummyEditField->text(), QStringLiteral("o"));
    QVERIFY(!mwtest::itemEnabled("EditSelectAll"));
    w->ReportStartingYearEditField->setFocus(Qt::TabFocusReason);
    QVERIFY(!w->dummyEditFieldHasFocus);
    QVERIFY(mwtest::itemEnabled("EditSelectAll"));
    // Whatever was typed, gaining the focus again shows "o".
    w->DummyEditField->setText(QStringLiteral("xyz"));
    w->DummyEditField->setFocus(Qt::TabFocusReason);
    QCOMPARE(w->DummyEditField->text(), QStringLiteral("o"));
}

void TestMainWindowLayout::freshInstanceAfterClose()
{
    MainWindow* first = mwtest::openWindow();
    QVERIFY(first);
    QCOMPARE(MainWindow::instance(), first);   // a second access builds nothing
    first->TabPanel1->show();
    first->TabPanel1->setValue(2);
    first->itemsFound.append("7");
    first->itemsFound.append("9");
    first->typeOfItemFound = "order";
    first->currentItemFound = 1;
    first->finalizedLines.append(QStringLiteral("line"));
    first->attemptingToRevert = true;
    first->editFieldWithFocus = first->NotesEditField;
    first->LineGraphRadioButton->setChecked(true);
    QPointer<MainWindow> old(first);
    QVERIFY(first->closeWindow());
    QCOMPARE(MainWindow::existing(), nullptr);
    QVERIFY(!GlobalModule::mainWindowIsOpen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());

    MainWindow* w = MainWindow::instance();
    QVERIFY(w != nullptr);
    QVERIFY(!w->saveMenuItemShouldBeEnabled && !w->attemptingToRevert && !w->orderIsLoading);
    QVERIFY(!w->productIsLoading && !w->expenseIsLoading && !w->MainWindowHasFinishedOpening);
    QVERIFY(!w->ordersListBoxHasFocus && !w->productsListBoxHasFocus && !w->expensesListBoxHasFocus);
    QVERIFY(!w->dummyEditFieldHasFocus);
    QCOMPARE(w->itemsFound.count(), 0);
    QCOMPARE(w->finalizedLines.count(), 0);
    QVERIFY(w->typeOfItemFound.empty());
    QCOMPARE(w->currentItemFound, 0);
    QVERIFY(w->wantToSave.isEmpty());
    QCOMPARE(w->editFieldWithFocus, nullptr);
    QVERIFY(w->TabPanel1->isHidden());
    QCOMPARE(w->TabPanel1->value(), 0);
    QVERIFY(w->BarGraphRadioButton->isChecked());
    QVERIFY(w->windowTitle().isEmpty());
}

void TestMainWindowLayout::closingFromInsideAHandlerIsSafe()
{
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QPointer<MainWindow> guard(w);
    // File > Close runs inside the window's own menu handler; the window must
    // still exist when the handler returns and go away afterwards.
    QVERIFY(!platform::MenuBar::instance().dispatch(QStringLiteral("FileClose")));
    QVERIFY(!guard.isNull());
    QCOMPARE(MainWindow::existing(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindow_layout.moc"
