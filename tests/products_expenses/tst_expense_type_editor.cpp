// The expense type editor sheet with real widgets (offscreen): opening,
// "+", "-", renaming in place with the keyboard, dragging rows, "Done" with
// and without expenses, and File > Quit taken while the sheet is shown.

#include "products_expenses/expensetypeeditingwindow.h"
#include "products_expenses/expensetyperowmodel.h"

#include "platform/menubar.h"
#include "platform/scripteddialogs.h"
#include "shell/menu.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// The Expenses tab as "Done" sees it.
struct FakeHost final : ExpenseTypeEditingWindow::Host {
    // Done reads the Expenses tab's selection and scroll position through these, then passes them
    // back; done() expects "select 2" and "scroll 1".
    int listIndex = 2;
    int scroll = 1;
    // Every host callback appends one entry, so a test can compare both the order and the count of
    // the calls Done makes.
    QStringList calls;
    int expensesListIndex() const override { return listIndex; }
    int expensesScrollPosition() const override { return scroll; }
    void refillExpenseTypePopup() override
    {
        // The popup entry records the type names in GlobalModule at the moment of the call, so it
        // shows the type list as Done left it.
        QStringList names;
        for (const std::string& n : GlobalModule::expenseTypes)
            names << toQString(n);
        calls << QStringLiteral("popup ") + names.join(QLatin1Char('|'));
    }
    void refillExpensesList() override { calls << QStringLiteral("refresh"); }
    void selectExpenseRow(int row) override { calls << QStringLiteral("select %1").arg(row); }
    void setExpensesScrollPosition(int p) override { calls << QStringLiteral("scroll %1").arg(p); }
    void markDocumentChanged() override { calls << QStringLiteral("changed"); }
};

// Replaces the stored type list, converting each name with toBytes.
void setTypes(const QStringList& names)
{
    GlobalModule::expenseTypes.clear();
    for (const QString& n : names)
        GlobalModule::expenseTypes.append(toBytes(n));
}

// Replaces every expense with a new one for each given type; all other fields keep their defaults.
void setExpenseTypes(const QStringList& types)
{
    GlobalModule::expenses.clear();
    for (const QString& t : types) {
        auto e = std::make_shared<Expense>();
        e->setExpenseType(toBytes(t));
        GlobalModule::expenses.append(e);
    }
}

QStringList storedTypes()
{
    QStringList out;
    for (const std::string& n : GlobalModule::expenseTypes)
        out << toQString(n);
    return out;
}

QStringList typesOfExpenses()
{
    QStringList out;
    for (const ExpensePtr& e : GlobalModule::expenses)
        out << toQString(e->expenseType());
    return out;
}

// The names as the sheet's list shows them, which can differ from the stored types until Done.
QStringList rows(const ExpenseTypeEditingWindow* w)
{
    QStringList out;
    for (int r = 0; r < w->ListBox1->rowCount(); ++r)
        out << w->ListBox1->rowText(r);
    return out;
}

QPoint rowCentre(ExpenseTypeListBox* list, int row)
{
    return list->visualRect(list->model()->index(row, 0)).center();
}

QLineEdit* openEditor(ExpenseTypeListBox* list)
{
    // The in-place editor is looked up as a QLineEdit child of the viewport only while the list
    // reports an edit. The result is nullptr otherwise, so tests can also assert that no editor is
    // open.
    return list->isEditing() ? list->viewport()->findChild<QLineEdit*>() : nullptr;
}

// Types into the open in-place editor and presses Return; the list ends the
// edit once the event loop has run.
void typeAndReturn(ExpenseTypeListBox* list, const QString& typed)
{
    QLineEdit* editor = openEditor(list);
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!list->isEditing());
}

// Double-clicks a row, types a name over the old one and presses Return.
void renameRow(ExpenseTypeEditingWindow* w, int row, const QString& typed)
{
    // A single click selects the row first; the double-click on it then begins the edit.
    QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {}, rowCentre(w->ListBox1, row));
    QTest::mouseDClick(w->ListBox1->viewport(), Qt::LeftButton, {}, rowCentre(w->ListBox1, row));
    // The Done button stays disabled for as long as an in-place edit is open.
    QVERIFY(!w->DoneButton->isEnabled());
    typeAndReturn(w->ListBox1, typed);
}

// Ends the sheet's life as closing it does (deleted later).
void flushDeletes()
{
    // Delivers the pending deferred deletes queued by deleteLater, so
    // ExpenseTypeEditingWindow::existing() returns null afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestExpenseTypeEditor : public QObject {
    Q_OBJECT
private:
    // A plain window that the sheet is shown within, shared by every test.
    QWidget* main_ = nullptr;
    // Reassigned in init, so each test starts with empty calls and the default index and scroll.
    FakeHost host_;
    ExpenseTypeEditingWindow* show();

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void opensWithTheTypes_data();
    void opensWithTheTypes();
    void minusRemovesAndSelects_data();
    void minusRemovesAndSelects();
    void renameInPlaceCarriesExpenses();
    void longNamesStayWhole_data();
    void longNamesStayWhole();
    void minusWhileANameIsEdited_data();
    void minusWhileANameIsEdited();
    void endedEditWithoutAName_data();
    void endedEditWithoutAName();
    void doubleClickOnEmptyPartBeginsNoEdit();
    void plusAddsAndEdits();
    void aNewRowsNameCarriesIntoNoExpense_data();
    void aNewRowsNameCarriesIntoNoExpense();
    void dragReordersTypes();
    void done_data();
    void done();
    void doneKeepsANameStillBeingTyped();
    void doneWithoutTypesButWithExpenses();
    void quitIsTakenWhileShown();
    void onlyDoneCloses();
};

ExpenseTypeEditingWindow* TestExpenseTypeEditor::show()
{
    // Returns nullptr if the sheet is never exposed, so each test's QVERIFY(w) stops there.
    ExpenseTypeEditingWindow* w = ExpenseTypeEditingWindow::showModalWithin(main_, &host_);
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void TestExpenseTypeEditor::initTestCase()
{
    // Called once before any test; quitIsTakenWhileShown relies on Menu::FileQuit() afterwards.
    Menu::Menu();
    main_ = new QWidget;
    main_->resize(800, 600);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void TestExpenseTypeEditor::init()
{
    host_ = FakeHost();
    // Each test starts from three types and four expenses: two Rent, one Travel and one
    // Advertising.
    setTypes({"Advertising", "Rent", "Travel"});
    setExpenseTypes({"Rent", "Travel", "Rent", "Advertising"});
}

void TestExpenseTypeEditor::cleanup()
{
    // Deleting a sheet left open means the next test's show() does not find an old one. The
    // globals are cleared so no state leaks between tests.
    if (ExpenseTypeEditingWindow* w = ExpenseTypeEditingWindow::existing())
        delete w;
    platform::MenuBar::instance().setFrontWindowOverride(nullptr);
    GlobalModule::expenses.clear();
    GlobalModule::expenseTypes.clear();
}

void TestExpenseTypeEditor::cleanupTestCase()
{
    delete main_;
}

void TestExpenseTypeEditor::opensWithTheTypes_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("minusEnabled");
    QTest::addColumn<int>("selected");
    QTest::newRow("three types") << QStringList{"Advertising", "Rent", "Travel"} << true << 0;
    QTest::newRow("one type") << QStringList{"Rent"} << false << 0;
    // With no rows nothing is selected; "-" is enabled only when more than one row is shown.
    QTest::newRow("no types") << QStringList{} << false << -1;
}

void TestExpenseTypeEditor::opensWithTheTypes()
{
    QFETCH(QStringList, types);
    QFETCH(bool, minusEnabled);
    QFETCH(int, selected);
    setTypes(types);
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Expense Types"));
    QCOMPARE(w->size(), QSize(280, 470));
    QVERIFY(w->isModal());
    QCOMPARE(rows(w), types);
    QCOMPARE(w->ListBox1->listIndex(), selected);
    QCOMPARE(w->MinusButton->isEnabled(), minusEnabled);
    QVERIFY(w->DoneButton->isEnabled());
    // types.value(0) gives an empty string for an empty list, matching an empty
    // lastExpenseNameSelected.
    QCOMPARE(toQString(w->lastExpenseNameSelected), types.value(0));
    // "+" always enables "-".
    w->PlusButton->click();
    QVERIFY(w->MinusButton->isEnabled());
}

void TestExpenseTypeEditor::minusRemovesAndSelects_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("minusEnabled");
    // After a removal, the row above the removed one is selected; removing row 0 selects the new
    // row 0.
    QTest::newRow("a middle row: the row above") << QStringList{"A", "B", "C"} << 1 << QStringList{"A", "C"} << 0 << true;
    QTest::newRow("the last row") << QStringList{"A", "B", "C"} << 2 << QStringList{"A", "B"} << 1 << true;
    QTest::newRow("row 0: the new row 0") << QStringList{"A", "B", "C"} << 0 << QStringList{"B", "C"} << 0 << true;
    QTest::newRow("down to one row") << QStringList{"A", "B"} << 1 << QStringList{"A"} << 0 << false;
    // With one row, "-" is already disabled, so the click removes nothing.
    QTest::newRow("a single row stays") << QStringList{"A"} << 0 << QStringList{"A"} << 0 << false;
}

void TestExpenseTypeEditor::minusRemovesAndSelects()
{
    QFETCH(QStringList, types);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    QFETCH(int, selected);
    QFETCH(bool, minusEnabled);
    setTypes(types);
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {}, rowCentre(w->ListBox1, row));
    QCOMPARE(w->ListBox1->listIndex(), row);
    QTest::mouseClick(w->MinusButton, Qt::LeftButton);
    QCOMPARE(rows(w), after);
    QCOMPARE(w->ListBox1->listIndex(), selected);
    QCOMPARE(w->MinusButton->isEnabled(), minusEnabled);
    QCOMPARE(toQString(w->lastExpenseNameSelected), after.at(selected));
    // Nothing reaches the types or the expenses before "Done".
    QCOMPARE(storedTypes(), types);
    QCOMPARE(typesOfExpenses(), (QStringList{"Rent", "Travel", "Rent", "Advertising"}));
}

void TestExpenseTypeEditor::renameInPlaceCarriesExpenses()
{
    // Expense 2 differs from the "Rent" row in letter case and by a trailing blank. It is still
    // carried along: {"Rent","Travel","rent ","Advertising"} becomes
    // {"Lease","Travel","Lease","Advertising"}.
    setExpenseTypes({"Rent", "Travel", "rent ", "Advertising"});
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    // The leading and trailing blanks typed around "Lease" are trimmed from the row's name.
    renameRow(w, 1, QStringLiteral("  Lease "));
    QCOMPARE(rows(w), (QStringList{"Advertising", "Lease", "Travel"}));
    QCOMPARE(typesOfExpenses(), (QStringList{"Lease", "Travel", "Lease", "Advertising"}));
    QCOMPARE(toQString(w->lastExpenseNameSelected), QStringLiteral("Lease"));
    QVERIFY(w->DoneButton->isEnabled());
    // A second rename of the same row carries the same expenses along.
    renameRow(w, 1, QStringLiteral("Office Lease"));
    QCOMPARE(typesOfExpenses(), (QStringList{"Office Lease", "Travel", "Office Lease", "Advertising"}));
    // The type list itself waits for "Done".
    QCOMPARE(storedTypes(), (QStringList{"Advertising", "Rent", "Travel"}));
}

// A name far longer than Qt's default limit of 32,767 characters for a line
// edit, pasted in the row's editor or stored and opened there, stays whole:
// in the row, in the expenses it is carried to, and in the list at "Done".
void TestExpenseTypeEditor::longNamesStayWhole_data()
{
    QTest::addColumn<QString>("stored");   // the name of row 1 when the sheet opens
    QTest::addColumn<QString>("pasted");   // pasted over the whole name, when not empty
    QTest::addColumn<QString>("typed");    // then typed at the end
    QTest::addColumn<QString>("expected");
    QString name;
    // Repeats "Office supplies <k> " until the text reaches 100,000 characters, then cuts it there
    // and trims it.
    for (int k = 0; name.size() < 100000; ++k)
        name += QStringLiteral("Office supplies %1 ").arg(k);
    name = name.left(100000).trimmed();
    QTest::newRow("pasted") << "Rent" << name << "" << name;
    QTest::newRow("pasted, then typed") << "Rent" << name << "s" << name + "s";
    QTest::newRow("stored, opened and left") << name << "" << "" << name;
    QTest::newRow("stored, one letter added") << name << "" << "s" << name + "s";
}

void TestExpenseTypeEditor::longNamesStayWhole()
{
    QFETCH(QString, stored);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    setTypes({"Advertising", stored, "Travel"});
    setExpenseTypes({stored, "Travel", stored});
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {}, rowCentre(w->ListBox1, 1));
    QTest::mouseDClick(w->ListBox1->viewport(), Qt::LeftButton, {}, rowCentre(w->ListBox1, 1));
    QLineEdit* editor = openEditor(w->ListBox1);
    QVERIFY(editor);
    QCOMPARE(editor->text(), stored);
    if (!pasted.isEmpty()) {
        editor->selectAll();
        QApplication::clipboard()->setText(pasted);
        // Ctrl+V with all text selected replaces the whole old name with the clipboard's text.
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, typed);
    // Checked before Return, so the editor itself, and not only what the edit stores, is shown to
    // hold the whole name.
    QCOMPARE(editor->text().size(), expected.size());
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!w->ListBox1->isEditing());
    QCOMPARE(w->ListBox1->rowText(1), expected);
    QCOMPARE(typesOfExpenses(), (QStringList{expected, "Travel", expected}));
    QTest::mouseClick(w->DoneButton, Qt::LeftButton);
    QCOMPARE(storedTypes(), (QStringList{"Advertising", expected, "Travel"}));
}

// "-" pressed while a name is being typed ends that edit on its own row
// first (the rename reaches that row's expenses), then removes the row; no
// other row is renamed, and "Done" gives the removed type's expenses the
// first type.
void TestExpenseTypeEditor::minusWhileANameIsEdited_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("rowsAfter");
    QTest::addColumn<QStringList>("typesAfterMinus");
    QTest::addColumn<QStringList>("typesAfterDone");
    // For example, with the middle row: "Supplies" is renamed to "Trips", so expense 0 becomes
    // "Trips". The row is then removed, and Done gives that expense the first type, "Advertising".
    QTest::newRow("the middle row") << 1 << QStringList{"Advertising", "Travel"}
                                    << QStringList{"Trips", "Travel", "Advertising"}
                                    << QStringList{"Advertising", "Travel", "Advertising"};
    // Here "Advertising" is removed, so at Done the first type is "Supplies", and that is what the
    // orphaned "Trips" expense receives.
    QTest::newRow("the first row") << 0 << QStringList{"Supplies", "Travel"}
                                   << QStringList{"Supplies", "Travel", "Trips"}
                                   << QStringList{"Supplies", "Travel", "Supplies"};
    QTest::newRow("the last row") << 2 << QStringList{"Advertising", "Supplies"}
                                  << QStringList{"Supplies", "Trips", "Advertising"}
                                  << QStringList{"Supplies", "Advertising", "Advertising"};
}

void TestExpenseTypeEditor::minusWhileANameIsEdited()
{
    QFETCH(int, row);
    QFETCH(QStringList, rowsAfter);
    QFETCH(QStringList, typesAfterMinus);
    QFETCH(QStringList, typesAfterDone);
    setTypes({"Advertising", "Supplies", "Travel"});
    setExpenseTypes({"Supplies", "Travel", "Advertising"});
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {}, rowCentre(w->ListBox1, row));
    QTest::mouseDClick(w->ListBox1->viewport(), Qt::LeftButton, {}, rowCentre(w->ListBox1, row));
    QLineEdit* editor = openEditor(w->ListBox1);
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Trips"));
    QTest::mouseClick(w->MinusButton, Qt::LeftButton);
    // Lets the list finish ending the edit, which happens once the event loop runs.
    QCoreApplication::processEvents();
    QVERIFY(!w->ListBox1->isEditing());
    QCOMPARE(rows(w), rowsAfter);
    QCOMPARE(typesOfExpenses(), typesAfterMinus);
    QVERIFY(w->DoneButton->isEnabled());
    QTest::mouseClick(w->DoneButton, Qt::LeftButton);
    QCOMPARE(storedTypes(), rowsAfter);
    QCOMPARE(typesOfExpenses(), typesAfterDone);
}

void TestExpenseTypeEditor::endedEditWithoutAName_data()
{
    QTest::addColumn<bool>("viaPlus");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // A rename to an empty or blank name keeps the old name. A new row left empty becomes
    // "Untitled Expense", and " Fuel" is trimmed to "Fuel".
    QTest::newRow("renamed to nothing") << false << "" << "Rent";
    QTest::newRow("renamed to blanks") << false << "   " << "Rent";
    QTest::newRow("a new row left empty") << true << "" << "Untitled Expense";
    QTest::newRow("a new row named") << true << " Fuel" << "Fuel";
}

void TestExpenseTypeEditor::endedEditWithoutAName()
{
    QFETCH(bool, viaPlus);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    int row = 1;
    if (viaPlus) {
        QTest::mouseClick(w->PlusButton, Qt::LeftButton);
        // "+" appends after the three stored types, so the new row is row 3.
        row = 3;
        QCOMPARE(w->ListBox1->listIndex(), row);
        typeAndReturn(w->ListBox1, typed);
    } else {
        renameRow(w, row, typed);
    }
    QCOMPARE(w->ListBox1->rowText(row), name);
    // The expenses of the edited row keep or follow its name.
    QCOMPARE(typesOfExpenses(), (QStringList{"Rent", "Travel", "Rent", "Advertising"}));
}

void TestExpenseTypeEditor::doubleClickOnEmptyPartBeginsNoEdit()
{
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    // Five pixels above the viewport's bottom lies below the last of the three rows.
    const QPoint below(20, w->ListBox1->viewport()->height() - 5);
    QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {}, below);
    // A click on no row clears the selection, which disables "-".
    QCOMPARE(w->ListBox1->listIndex(), -1);
    QVERIFY(!w->MinusButton->isEnabled());
    QTest::mouseDClick(w->ListBox1->viewport(), Qt::LeftButton, {}, below);
    QVERIFY(!openEditor(w->ListBox1));
    // The double-click on no row leaves Done disabled and prevCellText empty, without opening an
    // editor.
    QCOMPARE(w->prevCellText, std::string());
    QVERIFY(!w->DoneButton->isEnabled());
    // The next edit that ends brings "Done" back.
    renameRow(w, 2, QStringLiteral("Trips"));
    QVERIFY(w->DoneButton->isEnabled());
}

void TestExpenseTypeEditor::plusAddsAndEdits()
{
    setTypes({"Rent"});
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    QVERIFY(!w->MinusButton->isEnabled());
    QSignalSpy changes(w->ListBox1, &ExpenseTypeListBox::change);
    QTest::mouseClick(w->PlusButton, Qt::LeftButton);
    // "+" emits the list's change signal once. It appends an empty row, selects it, opens its
    // editor and enables both "-" and Done.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(rows(w), (QStringList{"Rent", ""}));
    QCOMPARE(w->ListBox1->listIndex(), 1);
    QCOMPARE(w->lastExpenseNameSelected, std::string());
    // The placeholder the row takes if its edit ends with nothing typed; lastExpenseNameSelected
    // stays empty for the new row.
    QCOMPARE(w->prevCellText, std::string("Untitled Expense"));
    QVERIFY(openEditor(w->ListBox1));
    QVERIFY(w->MinusButton->isEnabled());
    QVERIFY(w->DoneButton->isEnabled());
    // Adding a second row while the first new one is edited ends that edit.
    QTest::mouseClick(w->PlusButton, Qt::LeftButton);
    // The second "+" ends the first new row's edit with nothing typed, so that row takes the
    // placeholder.
    QCOMPARE(rows(w), (QStringList{"Rent", "Untitled Expense", ""}));
}

// A row added with "+" has no expenses filed under it: naming it renames
// no expense, not even those stored with a blank type while the list holds
// an empty name, however its edit ends. Renaming the empty type itself
// carries its expenses along.
void TestExpenseTypeEditor::aNewRowsNameCarriesIntoNoExpense_data()
{
    QTest::addColumn<bool>("plus");        // a new row; else the empty type (row 1) renamed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("endWith");  // "Return", "Done" or "-"
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("expenses");
    // The expenses stored as "" and "  " both count as the empty type. Only renaming row 1 itself
    // moves them, to {"General","Travel","General","Advertising"}.
    const QStringList kept{"", "Travel", "  ", "Advertising"};
    QTest::newRow("a new row named") << true << "Fuel" << "Return"
                                     << QStringList{"Advertising", "", "Travel", "Fuel"} << kept;
    QTest::newRow("a new row left empty") << true << "" << "Return"
                                          << QStringList{"Advertising", "", "Travel", "Untitled Expense"} << kept;
    QTest::newRow("a new row still being named at Done") << true << "Fuel" << "Done"
                                                         << QStringList{"Advertising", "", "Travel", "Fuel"} << kept;
    QTest::newRow("a new row named, then removed") << true << "Fuel" << "-"
                                                   << QStringList{"Advertising", "", "Travel"} << kept;
    QTest::newRow("the empty type renamed") << false << "General" << "Return"
                                            << QStringList{"Advertising", "General", "Travel"}
                                            << QStringList{"General", "Travel", "General", "Advertising"};
}

void TestExpenseTypeEditor::aNewRowsNameCarriesIntoNoExpense()
{
    QFETCH(bool, plus);
    QFETCH(QString, typed);
    QFETCH(QString, endWith);
    QFETCH(QStringList, types);
    QFETCH(QStringList, expenses);
    setTypes({"Advertising", "", "Travel"});
    setExpenseTypes({"", "Travel", "  ", "Advertising"});
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    if (plus) {
        QTest::mouseClick(w->PlusButton, Qt::LeftButton);
    } else {
        QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {}, rowCentre(w->ListBox1, 1));
        QTest::mouseDClick(w->ListBox1->viewport(), Qt::LeftButton, {}, rowCentre(w->ListBox1, 1));
    }
    // "Return" ends the edit at once. Otherwise the text is left typed into the open editor, and
    // the edit is ended by "-" or by Done.
    if (endWith == "Return") {
        typeAndReturn(w->ListBox1, typed);
    } else {
        QLineEdit* editor = openEditor(w->ListBox1);
        QVERIFY(editor);
        QTest::keyClicks(editor, typed);
        // The new row is the selected one, so "-" removes it before Done.
        if (endWith == "-")
            QTest::mouseClick(w->MinusButton, Qt::LeftButton);
    }
    QTest::mouseClick(w->DoneButton, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(storedTypes(), types);
    QCOMPARE(typesOfExpenses(), expenses);
}

void TestExpenseTypeEditor::dragReordersTypes()
{
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    QCOMPARE(w->ListBox1->dragDropMode(), QAbstractItemView::InternalMove);
    QVERIFY(w->ListBox1->dragEnabled());
    ExpenseTypeListBox* list = w->ListBox1;
    const QRect first = list->visualRect(list->model()->index(0, 0));
    // Where a drop lands: above a row's middle before it, below after it,
    // under the last row at the end.
    QCOMPARE(list->dropRowAt(first.topLeft() + QPoint(2, 1)), 0);
    QCOMPARE(list->dropRowAt(first.bottomLeft() + QPoint(2, -1)), 1);
    QCOMPARE(list->dropRowAt(QPoint(5, list->viewport()->height() - 2)), 3);
    // The last row dropped above the first moves there and stays selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    QSignalSpy changes(list, &ExpenseTypeListBox::change);
    // A drop reorders the rows without emitting change.
    QVERIFY(list->dropSelectedRowAt(first.topLeft() + QPoint(2, 1)));
    QCOMPARE(rows(w), (QStringList{"Travel", "Advertising", "Rent"}));
    QCOMPARE(list->listIndex(), 0);
    QCOMPARE(changes.count(), 0);
    // Remove "Rent", then "Done": its expenses get the new first type.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    QTest::mouseClick(w->MinusButton, Qt::LeftButton);
    QTest::mouseClick(w->DoneButton, Qt::LeftButton);
    QCOMPARE(storedTypes(), (QStringList{"Travel", "Advertising"}));
    // Rent is now row 2. Once it is removed, Done gives both Rent expenses the new first type:
    // {"Rent","Travel","Rent","Advertising"} becomes {"Travel","Travel","Travel","Advertising"}.
    QCOMPARE(typesOfExpenses(), (QStringList{"Travel", "Travel", "Travel", "Advertising"}));
}

void TestExpenseTypeEditor::done_data()
{
    QTest::addColumn<QStringList>("expenseTypes");
    QTest::addColumn<QStringList>("renames");   // "row:new name", in order
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("types");     // the type list after "Done"
    QTest::addColumn<QStringList>("typesAfter");

    const QStringList unchanged{"Advertising", "Rent", "Travel"};
    const QStringList leased{"Advertising", "Lease", "Travel"};
    // With no edit, no expense is touched: "rent " keeps its own spelling and case, and no
    // "changed" call is made.
    QTest::newRow("no edit, expenses") << QStringList{"Rent", "rent "} << QStringList{} << false << unchanged
                                       << QStringList{"Rent", "rent "};
    QTest::newRow("no edit, no expenses") << QStringList{} << QStringList{} << false << unchanged << QStringList{};
    QTest::newRow("renamed, expenses") << QStringList{"Rent", "rent "} << QStringList{"1:Lease"} << true << leased
                                       << QStringList{"Lease", "Lease"};
    QTest::newRow("renamed, no expenses") << QStringList{} << QStringList{"1:Lease"} << true << leased
                                          << QStringList{};
    // A type name is kept byte for byte: a new letter case is a change.
    QTest::newRow("letter case only, no expenses") << QStringList{} << QStringList{"2:travel"} << true
                                                   << QStringList{"Advertising", "Rent", "travel"} << QStringList{};
    // The type list ends as it began, but the expense now stores the type's
    // own spelling.
    QTest::newRow("renamed and back, an expense in another case")
        << QStringList{"advertising"} << QStringList{"0:Ads", "0:Advertising"} << true << unchanged
        << QStringList{"Advertising"};
}

void TestExpenseTypeEditor::done()
{
    QFETCH(QStringList, expenseTypes);
    QFETCH(QStringList, renames);
    QFETCH(bool, changed);
    QFETCH(QStringList, types);
    QFETCH(QStringList, typesAfter);
    setExpenseTypes(expenseTypes);
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    for (const QString& rename : renames)
        renameRow(w, rename.section(QLatin1Char(':'), 0, 0).toInt(), rename.section(QLatin1Char(':'), 1));
    QTest::mouseClick(w->DoneButton, Qt::LeftButton);
    QCOMPARE(storedTypes(), types);
    QCOMPARE(typesOfExpenses(), typesAfter);
    // Done calls the host in this order: the popup refill with the final types, the list refresh,
    // the saved selection, the saved scroll, and "changed" last, only when something changed.
    QStringList calls{QStringLiteral("popup ") + types.join(QLatin1Char('|')), "refresh", "select 2", "scroll 1"};
    if (changed)
        calls << "changed";
    QCOMPARE(host_.calls, calls);
    QVERIFY(!w->isVisible());
    flushDeletes();
    QVERIFY(!ExpenseTypeEditingWindow::existing());
    // The next showing starts afresh from the type list.
    ExpenseTypeEditingWindow* again = show();
    QVERIFY(again);
    QCOMPARE(rows(again), storedTypes());
    // A sheet shown anew starts with an empty prevCellText.
    QCOMPARE(again->prevCellText, std::string());
}

void TestExpenseTypeEditor::doneKeepsANameStillBeingTyped()
{
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    QTest::mouseClick(w->PlusButton, Qt::LeftButton);
    QTest::keyClicks(openEditor(w->ListBox1), QStringLiteral("Fuel"));
    QTest::mouseClick(w->DoneButton, Qt::LeftButton);
    // Done takes the name still open in the editor as if Return had ended the edit.
    QCOMPARE(storedTypes(), (QStringList{"Advertising", "Rent", "Travel", "Fuel"}));

    // A new row with nothing typed becomes "Untitled Expense".
    flushDeletes();
    w = show();
    QVERIFY(w);
    QTest::mouseClick(w->PlusButton, Qt::LeftButton);
    QTest::mouseClick(w->DoneButton, Qt::LeftButton);
    QCOMPARE(storedTypes(), (QStringList{"Advertising", "Rent", "Travel", "Fuel", "Untitled Expense"}));
}

void TestExpenseTypeEditor::doneWithoutTypesButWithExpenses()
{
    platform::ScriptedDialogs dialogs;
    setTypes({});
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    QTest::mouseClick(w->DoneButton, Qt::LeftButton);
    // With no types but four expenses, Done shows this message, stays open and leaves every
    // expense as it was.
    QCOMPARE(dialogs.messages(), QStringList{"Exception at ExpenseTypeEditingWindow.DoneButton.Action."});
    QVERIFY(w->isVisible());
    QCOMPARE(typesOfExpenses(), (QStringList{"Rent", "Travel", "Rent", "Advertising"}));
    // With a type added, "Done" completes and hands it out.
    QTest::mouseClick(w->PlusButton, Qt::LeftButton);
    typeAndReturn(w->ListBox1, QStringLiteral("General"));
    QTest::mouseClick(w->DoneButton, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(storedTypes(), QStringList{"General"});
    // None of the four expenses matches a remaining type, so each one is given the only type,
    // "General".
    QCOMPARE(typesOfExpenses(), (QStringList{"General", "General", "General", "General"}));
    QVERIFY(host_.calls.contains("changed"));
}

void TestExpenseTypeEditor::quitIsTakenWhileShown()
{
    // The spy counts each quitRequested signal the menu bar emits.
    QSignalSpy quit(&platform::MenuBar::instance(), &platform::MenuBar::quitRequested);
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    platform::MenuBar::instance().updateEnabling();
    // File > Quit stays enabled while the sheet is shown, yet triggering it emits nothing until
    // the sheet is gone.
    QVERIFY(Menu::FileQuit()->isEnabled());
    Menu::FileQuit()->trigger();
    QCOMPARE(quit.count(), 0);
    QVERIFY(w->isVisible());
    // Once "Done" has closed the sheet, Quit quits.
    QTest::mouseClick(w->DoneButton, Qt::LeftButton);
    flushDeletes();
    Menu::FileQuit()->trigger();
    QCOMPARE(quit.count(), 1);
}

void TestExpenseTypeEditor::onlyDoneCloses()
{
    ExpenseTypeEditingWindow* w = show();
    QVERIFY(w);
    QTest::keyClick(w->ListBox1, Qt::Key_Escape);
    QVERIFY(w->isVisible());
    // close() returns false: only Done ends the sheet, and Escape does not either.
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    // Qt::NoFocus is 0, so each of the three buttons refuses the keyboard focus.
    QVERIFY(!w->PlusButton->focusPolicy() && !w->MinusButton->focusPolicy() && !w->DoneButton->focusPolicy());
}

// A full QApplication is needed for the widgets and the clipboard.
QTEST_MAIN(TestExpenseTypeEditor)
#include "tst_expense_type_editor.moc"
