// The platform controls the main window is built from: the list box's change
// events (programmatic selection once, refills silent, clicks once), its
// cells, bold flags, column widths and heading clicks, rows that find no
// room in memory; the popup menu's
// silent refills; the edit field's focus events; the anchor locks.

#include "platform/anchors.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/listrowmodel.h"
#include "platform/popupmenu.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QTest>

namespace {

struct Counter {
    int changes = 0;
};

// Memory runs out whenever a list makes room for rows, while it lives.
struct NoRoomForRows {
    NoRoomForRows()
    {
        platform::ListRowModel::setReserveForTesting(
            [](const platform::ListRowModel&, std::size_t) { throw std::bad_alloc(); });
    }
    ~NoRoomForRows() { platform::ListRowModel::setReserveForTesting(nullptr); }
};

} // namespace

class TestMainWindowControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void programmaticSelectionRaisesChangeOnce_data();
    void programmaticSelectionRaisesChangeOnce();
    void refillIsSilent();
    void rowsThatFindNoRoom_data();
    void rowsThatFindNoRoom();
    void userClickRaisesChangeOnce();
    void selectAllRowsOnALargeList();
    void cellsAndBoldFlags();
    void columnWidths();
    void headingClick_data();
    void headingClick();
    void popupRefillIsSilent();
    void editFieldFocusEvents();
    void anchorsFollowCodeMoves();
};

void TestMainWindowControls::programmaticSelectionRaisesChangeOnce_data()
{
    QTest::addColumn<int>("before");      // list index before, -1 none
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("after");
    QTest::newRow("none to row") << -1 << 2 << 1 << 2;
    QTest::newRow("row to other row") << 0 << 3 << 1 << 3;
    QTest::newRow("row to none") << 1 << -1 << 1 << -1;
    QTest::newRow("same row again: no change") << 2 << 2 << 0 << 2;
    QTest::newRow("past the end: none") << 1 << 10 << 1 << -1;
}

void TestMainWindowControls::programmaticSelectionRaisesChangeOnce()
{
    QFETCH(int, before);
    QFETCH(int, target);
    QFETCH(int, changes);
    QFETCH(int, after);
    platform::ListBox list;
    list.setColumnCount(2);
    for (int i = 0; i < 5; ++i)
        list.addRow({QString::number(i), QStringLiteral("row %1").arg(i)});
    list.setListIndex(before);
    // The handler sees the new selection when it runs.
    int count = 0;
    int seen = -2;
    connect(&list, &platform::ListBox::change, this, [&] {
        ++count;
        seen = list.listIndex();
    });
    list.setListIndex(target);
    QCOMPARE(count, changes);
    QCOMPARE(list.listIndex(), after);
    if (changes)
        QCOMPARE(seen, after);
}

void TestMainWindowControls::refillIsSilent()
{
    platform::ListBox list;
    list.setColumnCount(3);
    for (int i = 0; i < 4; ++i)
        list.addRow({QString::number(i), QString(), QString()});
    list.setListIndex(3);
    list.setSelected(1, true);
    QCOMPARE(list.selCount(), 2);
    int count = 0;
    connect(&list, &platform::ListBox::change, this, [&count] { ++count; });
    list.removeRow(3);            // a selected row goes away
    list.insertRow(0, {QStringLiteral("new")});
    list.deleteAllRows();
    std::vector<platform::ListRowModel::Row> rows;
    for (int i = 0; i < 1000; ++i)
        rows.push_back({{QString::number(i), QStringLiteral("x"), QString()}, 0});
    list.addRows(std::move(rows));
    list.addRow(QStringLiteral("last"));
    QCOMPARE(count, 0);
    QCOMPARE(list.rowCount(), 1001);
    QCOMPARE(list.listIndex(), -1);
    // Adding to the selection by code raises one change per call.
    list.setSelected(5, true);
    list.setSelected(7, true);
    QCOMPARE(count, 2);
    QCOMPARE(list.selectedRows(), (QList<int>{5, 7}));
    QCOMPARE(list.listIndex(), 5);
}

void TestMainWindowControls::rowsThatFindNoRoom_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("rows from the cell source") << "sourced";
    QTest::newRow("rows with texts") << "rows";
    QTest::newRow("one row") << "row";
    QTest::newRow("an inserted row") << "insert";
}

void TestMainWindowControls::rowsThatFindNoRoom()
{
    // Memory runs out as rows are added: the addition throws before the
    // views hear of it, and the list stays whole and keeps working.
    QFETCH(QString, kind);
    platform::ListBox list;
    list.setColumnCount(2);
    list.setCellSource([](int row, int column) { return QStringLiteral("source %1 %2").arg(row).arg(column); });
    for (int i = 0; i < 3; ++i)
        list.addRow({QString::number(i), QStringLiteral("row %1").arg(i)});
    list.setListIndex(1);
    int count = 0;
    connect(&list, &platform::ListBox::change, this, [&count] { ++count; });
    // Insertions the views were told of: begun and ended.
    int begun = 0;
    int ended = 0;
    connect(list.model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [&begun] { ++begun; });
    connect(list.model(), &QAbstractItemModel::rowsInserted, this, [&ended] { ++ended; });
    const auto add = [&] {
        if (kind == "sourced") {
            list.addSourcedRows(100000);
        } else if (kind == "rows") {
            std::vector<platform::ListRowModel::Row> rows(100000);
            list.addRows(std::move(rows));
        } else if (kind == "row") {
            list.addRow(QStringLiteral("new"));
        } else {
            list.insertRow(0, {QStringLiteral("new")});
        }
    };
    {
        NoRoomForRows noRoom;
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, add());
    }
    // The views heard of no insertion; the rows, the view's rows and the
    // selection are as they were.
    QCOMPARE(begun, 0);
    QCOMPARE(ended, 0);
    QCOMPARE(list.rowCount(), 3);
    QCOMPARE(list.model()->rowCount(), 3);
    QCOMPARE(list.verticalHeader()->count(), 3);
    QCOMPARE(list.cell(2, 1), QStringLiteral("row 2"));
    QCOMPARE(list.listIndex(), 1);
    QCOMPARE(count, 0);
    // The list still raises its change event, and takes rows once there is room.
    list.setListIndex(2);
    QCOMPARE(count, 1);
    add();
    QCOMPARE(count, 1);
    QCOMPARE(begun, 1);
    QCOMPARE(ended, 1);
    QVERIFY(list.rowCount() > 3);
    QCOMPARE(list.verticalHeader()->count(), list.rowCount());
}

void TestMainWindowControls::userClickRaisesChangeOnce()
{
    platform::ListBox list;
    list.setColumnCount(2);
    list.resize(300, 200);
    for (int i = 0; i < 5; ++i)
        list.addRow({QString::number(i), QStringLiteral("row")});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    int count = 0;
    connect(&list, &platform::ListBox::change, this, [&count] { ++count; });
    const QRect r = list.visualRect(list.rowModel()->index(1, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(count, 1);
    QCOMPARE(list.listIndex(), 1);
    // A click on the row already selected changes nothing.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(count, 1);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(count, 2);
    QCOMPARE(list.listIndex(), 2);
}

void TestMainWindowControls::selectAllRowsOnALargeList()
{
    platform::ListBox list;
    list.setColumnCount(2);
    std::vector<platform::ListRowModel::Row> rows;
    for (int i = 0; i < 100000; ++i)
        rows.push_back({{QString::number(i), QStringLiteral("name")}, 0});
    list.addRows(std::move(rows));
    list.setListIndex(70000);
    int count = 0;
    connect(&list, &platform::ListBox::change, this, [&count] { ++count; });
    QElapsedTimer timer;
    timer.start();
    list.selectAllRows();
    // Counting the selection after every change must not walk every row.
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(list.selCount(), 100000);
    QCOMPARE(list.listIndex(), 0);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(count, 1);
    list.selectAllRows();   // nothing new: no change
    QCOMPARE(count, 1);
}

void TestMainWindowControls::cellsAndBoldFlags()
{
    platform::ListBox list;
    list.setColumnCount(2);
    list.addRow({QStringLiteral("a"), QStringLiteral("<b>not rich</b>")});
    list.addRow({QStringLiteral("b")});
    QCOMPARE(list.cell(0, 1), QStringLiteral("<b>not rich</b>"));
    QCOMPARE(list.cell(1, 1), QString());
    QCOMPARE(list.cell(5, 0), QString());   // outside: empty, no failure
    list.setCell(1, 1, QStringLiteral("z"));
    QCOMPARE(list.cell(1, 1), QStringLiteral("z"));
    QVERIFY(!list.cellBold(0, 0));
    list.setRowBold(0, true);
    QVERIFY(list.cellBold(0, 0) && list.cellBold(0, 1));
    QVERIFY(list.rowModel()->data(list.rowModel()->index(0, 1), Qt::FontRole).value<QFont>().bold());
    list.setCellBold(0, 1, false);
    QVERIFY(list.cellBold(0, 0) && !list.cellBold(0, 1));
    QVERIFY(!list.cellBold(1, 0));

    // A cell keeps a long text whole; the view is given only its start to
    // lay out, far more than a column shows before it elides.
    const QString name = QString(100000, QLatin1Char('n'));
    list.setCell(1, 1, name);
    QCOMPARE(list.cell(1, 1), name);
    const QString shown = list.rowModel()->data(list.rowModel()->index(1, 1), Qt::DisplayRole).toString();
    QCOMPARE(shown, name.left(4096));
}

void TestMainWindowControls::columnWidths()
{
    platform::ListBox list;
    list.setColumnCount(3);
    list.setColumnWidths(QStringLiteral("62,*,65"));
    list.resize(343, 540);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QHeaderView* h = list.horizontalHeader();
    QCOMPARE(h->sectionSize(0), 62);
    QCOMPARE(h->sectionSize(2), 65);
    QCOMPARE(h->sectionSize(0) + h->sectionSize(1) + h->sectionSize(2), list.viewport()->width());
    QCOMPARE(h->sectionResizeMode(0), QHeaderView::Fixed);   // not resizable by the user
}

void TestMainWindowControls::headingClick_data()
{
    QTest::addColumn<bool>("handlerSaysNoSort");
    QTest::addColumn<QString>("firstAfter");
    QTest::newRow("handler keeps the order") << true << "b";
    QTest::newRow("platform sorts") << false << "a";
}

void TestMainWindowControls::headingClick()
{
    QFETCH(bool, handlerSaysNoSort);
    QFETCH(QString, firstAfter);
    platform::ListBox list;
    list.setColumnCount(1);
    list.addRow(QStringLiteral("b"));
    list.addRow(QStringLiteral("C"));
    list.addRow(QStringLiteral("a"));
    int asked = -1;
    list.setSortColumnHandler([&](int column) {
        asked = column;
        return handlerSaysNoSort;
    });
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QHeaderView* h = list.horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(0) + 5, h->height() / 2));
    QCOMPARE(asked, 0);
    QCOMPARE(list.cell(0, 0), firstAfter);
}

void TestMainWindowControls::popupRefillIsSilent()
{
    platform::PopupMenu popup;
    int count = 0;
    connect(&popup, &platform::PopupMenu::change, this, [&count] { ++count; });
    popup.addRow(QStringLiteral("Rent"));
    popup.addRow(QStringLiteral("Postage"));
    QCOMPARE(popup.rowCount(), 2);
    QCOMPARE(popup.listIndex(), -1);   // adding rows selects none
    QCOMPARE(popup.text(), QString());
    QCOMPARE(count, 0);
    popup.setListIndex(1);
    QCOMPARE(count, 1);
    QCOMPARE(popup.text(), QStringLiteral("Postage"));
    popup.removeAllRows();
    QCOMPARE(popup.rowCount(), 0);
    QCOMPARE(count, 1);
    popup.removeAllRows();   // on an empty popup: no failure
    popup.addRow(QStringLiteral("Only"));
    QCOMPARE(popup.listIndex(), -1);
    QCOMPARE(count, 1);
}

void TestMainWindowControls::editFieldFocusEvents()
{
    QWidget window;
    auto* a = new platform::EditField(&window);
    auto* b = new platform::EditField(&window);
    b->move(0, 40);
    QStringList events;
    connect(a, &platform::EditField::gotFocus, this, [&] { events << QStringLiteral("a+"); });
    connect(a, &platform::EditField::lostFocus, this, [&] { events << QStringLiteral("a-"); });
    connect(b, &platform::EditField::gotFocus, this, [&] { events << QStringLiteral("b+"); });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    a->setFocus(Qt::MouseFocusReason);
    b->setFocus(Qt::TabFocusReason);
    // A menu taking the keyboard for a moment is no change of focus.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(b, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(b, &in);
    QCOMPARE(events, (QStringList{"a+", "a-", "b+"}));
    a->setText(QStringLiteral("hello"));
    a->selectRange(0, 5);
    QCOMPARE(a->selStart(), 0);
    QCOMPARE(a->selLength(), 5);
}

void TestMainWindowControls::anchorsFollowCodeMoves()
{
    QWidget window;
    auto* right = new QWidget(&window);
    right->setGeometry(100, 10, 50, 20);
    auto* grow = new QWidget(&window);
    grow->setGeometry(10, 10, 80, 80);
    auto* still = new QWidget(&window);
    still->setGeometry(5, 5, 5, 5);
    platform::Anchors anchors;
    anchors.setReferenceSize(QSize(200, 100));
    anchors.add(right, platform::Lock::Right);
    anchors.add(grow, platform::Lock::Left | platform::Lock::Top | platform::Lock::Right | platform::Lock::Bottom);
    anchors.add(still, platform::Lock::None);
    anchors.apply(QSize(250, 130));
    QCOMPARE(right->geometry(), QRect(150, 10, 50, 20));
    QCOMPARE(grow->geometry(), QRect(10, 10, 130, 110));
    QCOMPARE(still->geometry(), QRect(5, 5, 5, 5));
    // Moved by code, it keeps its new place and follows the edge from there.
    right->move(60, 40);
    anchors.apply(QSize(260, 130));
    QCOMPARE(right->geometry(), QRect(70, 40, 50, 20));
    QCOMPARE(anchors.locksOf(right), platform::Locks(platform::Lock::Right));
}

QTEST_MAIN(TestMainWindowControls)
#include "tst_mainwindow_controls.moc"
