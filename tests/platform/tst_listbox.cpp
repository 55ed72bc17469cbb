// The list box's clicks when taking the focus changes the rows first: a
// field whose leaving moves a record and refills the list, as an edited date
// re-places its record. The click acts on the record its row showed when the
// button went down.
#include "platform/editfield.h"
#include "platform/editfielddelegate.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "platform/showntext.h"

#include <QHBoxLayout>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A window with a field and a list of named records (row r shows record r).
// Leaving the field runs leave(), which changes the records and refills the
// rows as a page's refill does: first row selected, then the moved record.
class Window : public QWidget {
public:
    explicit Window(int count)
    {
        auto* layout = new QHBoxLayout(this);
        field = new platform::EditField(this);
        list = new platform::ListBox(this);
        layout->addWidget(field);
        layout->addWidget(list);
        for (int i = 0; i < count; ++i)
            records.push_back(std::make_shared<const QString>(QStringLiteral("R%1").arg(i)));
        list->setCellSource([this](int row, int) { return *records.at(std::size_t(row)); });
        list->setRowKeySource([this](int row) -> platform::ListBox::RowKey { return records.at(std::size_t(row)).get(); });
        refill(-1);
        QObject::connect(field, &platform::EditField::lostFocus, this, [this] {
            if (leave)
                leave();
        });
        resize(400, 300);
    }

    // Empties the list and adds a row per record; selects row 0, then row
    // select when it is one.
    void refill(int select)
    {
        list->deleteAllRows();
        list->addSourcedRows(int(records.size()));
        list->setListIndex(0);
        if (select >= 0)
            list->setListIndex(select);
    }

    // Moves record from to the end and refills with it selected.
    void moveToEnd(int from)
    {
        const auto moving = records.at(std::size_t(from));
        records.erase(records.begin() + from);
        records.push_back(moving);
        refill(int(records.size()) - 1);
    }

    QString selectedNames() const
    {
        QStringList out;
        for (int row : list->selectedRows())
            out << list->cell(row, 0);
        return out.join(QLatin1Char(' '));
    }

    QPoint rowCentre(int row) const { return list->visualRect(list->model()->index(row, 0)).center(); }

    platform::EditField* field = nullptr;
    platform::ListBox* list = nullptr;
    // The records; a record's key is its address.
    std::vector<std::shared_ptr<const QString>> records;
    std::function<void()> leave;
};

// Notes the text of every list cell and popup label it draws.
class DrawnTexts : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            cell && element == CE_ItemViewItem)
            texts << cell->text;
        else if (const auto* popup = qstyleoption_cast<const QStyleOptionComboBox*>(option);
                 popup && element == CE_ComboBoxLabel)
            texts << popup->currentText;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QStringList texts;
};

} // namespace

class TestListBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickWhileLeavingAFieldMovesRows_data();
    void clickWhileLeavingAFieldMovesRows();
    void doubleClickWhileLeavingAFieldMovesRows_data();
    void doubleClickWhileLeavingAFieldMovesRows();
    void recordGoneBeforeThePressActs_data();
    void recordGoneBeforeThePressActs();
    void keysReadAsTheRowsStand();
    void selectRowsInOneChange();
    void longTextsShownByTheirStart_data();
    void longTextsShownByTheirStart();
};

void TestListBox::clickWhileLeavingAFieldMovesRows_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("top");        // the first visible row before the click
    QTest::addColumn<int>("moving");     // the record that leaving the field moves to the end; -1: none
    QTest::addColumn<int>("clicked");    // the row clicked, as the list showed it
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("jitter");     // pixels the mouse moves down between press and release
    QTest::addColumn<QString>("selected");

    const int none = int(Qt::NoModifier);
    QTest::newRow("record above moves away") << 4 << 0 << 0 << 2 << none << 0 << "R2";
    QTest::newRow("no move") << 4 << 0 << -1 << 2 << none << 0 << "R2";
    QTest::newRow("the moving record itself") << 4 << 0 << 1 << 1 << none << 0 << "R1";
    QTest::newRow("the mouse shakes while pressed") << 4 << 0 << 0 << 2 << none << 3 << "R2";
    QTest::newRow("Control adds the clicked record") << 4 << 0 << 0 << 2 << int(Qt::ControlModifier) << 0 << "R2 R0";
    QTest::newRow("Shift reaches from the selected record") << 5 << 0 << 0 << 1 << int(Qt::ShiftModifier) << 0
                                                            << "R1 R2 R3 R4 R0";
    QTest::newRow("long list scrolled to its middle") << 300 << 140 << 145 << 150 << none << 0 << "R150";
    QTest::newRow("long list, record below moves") << 300 << 140 << 155 << 150 << none << 0 << "R150";
}

void TestListBox::clickWhileLeavingAFieldMovesRows()
{
    QFETCH(int, records);
    QFETCH(int, top);
    QFETCH(int, moving);
    QFETCH(int, clicked);
    QFETCH(int, modifiers);
    QFETCH(int, jitter);
    Window w(records);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (moving >= 0) {
        w.list->setListIndex(moving);
        w.leave = [&] { w.moveToEnd(moving); };
    }
    w.list->verticalScrollBar()->setValue(top);
    QCOMPARE(w.list->rowAt(0), top);
    w.field->setFocus(Qt::MouseFocusReason);
    QVERIFY(!w.list->hasFocus());

    const QPoint at = w.rowCentre(clicked);
    const QString pressed = w.list->cell(clicked, 0);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QTest::mousePress(w.list->viewport(), Qt::LeftButton, mods, at);
    QVERIFY(w.list->hasFocus());
    if (jitter != 0)
        QTest::mouseMove(w.list->viewport(), at + QPoint(0, jitter));
    QTest::mouseRelease(w.list->viewport(), Qt::LeftButton, mods, at + QPoint(0, jitter));

    QTEST(w.selectedNames(), "selected");
    // Where the list could scroll, the record stays under the mouse.
    if (records > 50)
        QCOMPARE(w.list->cell(w.list->rowAt(at.y()), 0), pressed);
}

void TestListBox::doubleClickWhileLeavingAFieldMovesRows_data()
{
    QTest::addColumn<int>("moving");     // the record that leaving the field moves to the end
    QTest::addColumn<int>("clicked");    // the row double-clicked, as the list showed it
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("between");   // what happens between the clicks
    QTest::addColumn<QString>("selected");
    // What the list reports, as Qt's view reports it for the record's row
    // (a refill between the clicks makes the second one a press).
    QTest::addColumn<QString>("reported");

    // Four records, none of them scrolled away: the list cannot scroll the
    // clicked record back under the mouse.
    const int none = int(Qt::NoModifier);
    QTest::newRow("record above moves away") << 0 << 2 << none << "" << "R2"
                                             << "pressed R2, clicked R2, double-clicked R2";
    QTest::newRow("the moving record itself") << 1 << 1 << none << "" << "R1"
                                              << "pressed R1, clicked R1, double-clicked R1";
    QTest::newRow("Control adds the clicked record once") << 0 << 2 << int(Qt::ControlModifier) << "" << "R2 R0"
                                                          << "pressed R2, clicked R2, double-clicked R2";
    // The first record moves to the end, the clicked one stays selected.
    QTest::newRow("rows move again before the second press") << 0 << 1 << none << "rows move" << "R1"
                                                             << "pressed R1, clicked R1, pressed R1, clicked R1";
    // The clicked record goes, the refill selects the first row: the second
    // click acts on nothing.
    QTest::newRow("the record goes before the second press") << 0 << 1 << none << "record goes" << "R2"
                                                             << "pressed R1, clicked R1";
    // The second click takes the focus back, and leaving the field moves
    // the first record (above the clicked one) to the end again.
    QTest::newRow("the field takes the focus between the clicks") << 0 << 2 << none << "field" << "R2"
                                                                  << "pressed R2, clicked R2, pressed R2, clicked R2";
}

void TestListBox::doubleClickWhileLeavingAFieldMovesRows()
{
    // A real double-click (press, release, double-click, release) acts on
    // the record that its first press acted on, also where another record
    // now stands under the mouse.
    QFETCH(int, moving);
    QFETCH(int, clicked);
    QFETCH(int, modifiers);
    QFETCH(QString, between);
    Window w(4);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.list->setListIndex(moving);
    w.leave = [&] { w.moveToEnd(moving); };
    w.field->setFocus(Qt::MouseFocusReason);
    QStringList reported;
    const auto report = [&](const char* what) {
        return [&, what](const QModelIndex& index) {
            reported << QLatin1String(what) + QLatin1Char(' ') + w.list->cell(index.row(), 0);
        };
    };
    QObject::connect(w.list, &QAbstractItemView::pressed, &w, report("pressed"));
    QObject::connect(w.list, &QAbstractItemView::clicked, &w, report("clicked"));
    QObject::connect(w.list, &QAbstractItemView::doubleClicked, &w, report("double-clicked"));

    const QPoint at = w.rowCentre(clicked);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QTest::mousePress(w.list->viewport(), Qt::LeftButton, mods, at);
    QTest::mouseRelease(w.list->viewport(), Qt::LeftButton, mods, at);
    if (between == QLatin1String("rows move")) {
        const QString kept = w.selectedNames();
        w.moveToEnd(0);
        for (int row = 0; row < w.list->rowCount(); ++row)
            if (w.list->cell(row, 0) == kept)
                w.list->setListIndex(row);
    } else if (between == QLatin1String("record goes")) {
        std::erase_if(w.records, [&](const auto& r) { return *r == w.selectedNames(); });
        w.refill(-1);
    } else if (between == QLatin1String("field")) {
        w.leave = [&] { w.moveToEnd(0); };
        w.field->setFocus(Qt::MouseFocusReason);
    }
    QTest::mouseDClick(w.list->viewport(), Qt::LeftButton, mods, at);
    QTest::mouseRelease(w.list->viewport(), Qt::LeftButton, mods, at);

    QVERIFY(w.list->hasFocus());
    QTEST(w.selectedNames(), "selected");
    QTEST(reported.join(QLatin1String(", ")), "reported");
    // The next click acts on the row under the mouse as usual.
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.rowCentre(0));
    QCOMPARE(w.selectedNames(), w.list->cell(0, 0));
}

void TestListBox::recordGoneBeforeThePressActs_data()
{
    QTest::addColumn<int>("earlier");      // a row clicked before the field takes the focus; -1: none
    QTest::addColumn<int>("dragTo");       // the row the mouse moves to with the button down (4: below the rows)
    QTest::addColumn<bool>("doubleClick"); // the press is the first of a double-click

    QTest::newRow("the mouse moves below the rows") << -1 << 4 << false;
    QTest::newRow("a stale drag-select") << 0 << 1 << false;
    QTest::newRow("a double-click on the gone record") << -1 << 2 << true;
}

void TestListBox::recordGoneBeforeThePressActs()
{
    // Leaving the field removes the record under the mouse: the click
    // selects nothing in its place, and its moves, its release and a
    // double-click that follows neither.
    QFETCH(int, earlier);
    QFETCH(int, dragTo);
    QFETCH(bool, doubleClick);
    Window w(5);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (earlier >= 0)
        QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.rowCentre(earlier));
    w.list->setListIndex(3);
    w.leave = [&] {
        w.records.erase(w.records.begin() + 2);
        w.refill(3);   // R4, now in row 3
    };
    w.field->setFocus(Qt::MouseFocusReason);
    QSignalSpy doubled(w.list, &QAbstractItemView::doubleClicked);
    QSignalSpy clicks(w.list, &QAbstractItemView::clicked);
    const QPoint at = w.rowCentre(2);
    const QPoint to = w.rowCentre(0) + QPoint(0, dragTo * w.list->rowHeight(0));
    QTest::mousePress(w.list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(w.list->viewport(), to);
    QTest::mouseRelease(w.list->viewport(), Qt::LeftButton, {}, to);
    if (doubleClick) {
        QTest::mouseDClick(w.list->viewport(), Qt::LeftButton, {}, to);
        QTest::mouseRelease(w.list->viewport(), Qt::LeftButton, {}, to);
    }
    QVERIFY(w.list->hasFocus());
    QCOMPARE(w.selectedNames(), QStringLiteral("R4"));
    QCOMPARE(doubled.size(), 0);
    QCOMPARE(clicks.size(), 0);
    // The next click acts as usual.
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.rowCentre(0));
    QCOMPARE(w.selectedNames(), QStringLiteral("R0"));
}

void TestListBox::keysReadAsTheRowsStand()
{
    Window w(4);
    QCOMPARE(w.list->rowKey(1), static_cast<platform::ListBox::RowKey>(w.records.at(1).get()));
    QVERIFY(!w.list->rowKey(-1));
    QVERIFY(!w.list->rowKey(4));
    QCOMPARE(w.list->rowShowing(w.records.at(3).get(), 0), 3);
    QCOMPARE(w.list->rowShowing(w.records.at(0).get(), 3), 0);
    QCOMPARE(w.list->rowShowing(nullptr, 0), -1);
    // A source that fails reads as no key.
    w.list->setRowKeySource([](int) -> platform::ListBox::RowKey { throw std::out_of_range("no record"); });
    QVERIFY(!w.list->rowKey(1));
    QCOMPARE(w.list->rowShowing(w.records.at(1).get(), 1), -1);
}

void TestListBox::selectRowsInOneChange()
{
    Window w(8);
    w.list->setListIndex(5);
    QSignalSpy changes(w.list, &platform::ListBox::change);
    w.list->selectRows({6, 1, 2, 99, -1, 3});
    QCOMPARE(changes.size(), 1);
    QCOMPARE(w.list->selectedRows(), (QList<int>{1, 2, 3, 6}));
    QCOMPARE(w.list->listIndex(), 1);
    QCOMPARE(w.list->currentIndex().row(), 1);
    // Nothing to select: no change, the selection stays.
    w.list->selectRows({42});
    QCOMPARE(changes.size(), 1);
    QCOMPARE(w.list->selCount(), 4);
}

// A list cell, a popup and a cell of an item view with the edit-field
// delegate draw the start of a long text only (Qt lays out the whole text it
// is given at every paint), while the text itself stays whole.
void TestListBox::longTextsShownByTheirStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shown");   // how many characters are drawn
    const QString pair = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("short") << QStringLiteral("Postage") << 7;
    QTest::newRow("exactly 4,096") << QString(4096, QLatin1Char('a')) << 4096;
    QTest::newRow("100,000") << QString(100000, QLatin1Char('a')) << 4096;
    QTest::newRow("a surrogate pair across the cut") << QString(4095, QLatin1Char('a')) + pair + QStringLiteral("tail")
                                                     << 4095;
    QTest::newRow("a surrogate pair before the cut") << QString(4094, QLatin1Char('a')) + pair + QStringLiteral("tail")
                                                     << 4096;
}

void TestListBox::longTextsShownByTheirStart()
{
    QFETCH(QString, text);
    QFETCH(int, shown);
    const QString expected = text.left(shown);
    QCOMPARE(platform::shownText(text), expected);

    DrawnTexts style;
    platform::ListBox list;
    list.setStyle(&style);
    list.setColumnCount(1);
    list.addRow(text);
    list.resize(300, 100);
    list.grab();
    QCOMPARE(list.cell(0, 0), text);
    QCOMPARE(style.texts, QStringList{expected});

    style.texts.clear();
    platform::PopupMenu popup;
    popup.setStyle(&style);
    popup.addRow(text);
    popup.setListIndex(0);
    popup.resize(300, 30);
    popup.grab();
    QCOMPARE(popup.text(), text);
    QCOMPARE(style.texts, QStringList{expected});

    style.texts.clear();
    QStringListModel rows(QStringList{text});
    QTableView view;
    view.setStyle(&style);
    view.setModel(&rows);
    view.setItemDelegate(new platform::EditFieldDelegate(&view));
    view.resize(300, 100);
    view.grab();
    QCOMPARE(style.texts, QStringList{expected});
}

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
