// Nothing typed is cut short. Every window that takes the user's text is
// opened as the user opens it, on a small company, and a text of 100,000
// characters (three times Qt's line edit default of 32,767) is pasted into
// every text field on it, found by walking the window, so that a field
// added later is covered without a new row: each keeps the whole text, or,
// where it has a length limit, refuses it whole with a message. A field
// whose text the window reads as a number shows the number it read.
// The expense type editor's in-place editor is pasted into the same way,
// and the name it stores is checked down to the expenses of that type.

#include "support/guitestsupport.h"

#include "mainwindow/mainwindowtab.h"
#include "platform/scripteddialogs.h"
#include "products_expenses/expensetypeeditingwindow.h"
#include "reports/labeldialogs.h"
#include "search_export/findwindows.h"
#include "shell/preferences.h"
#include "shell/prefswindow.h"
#include "store/qtext.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTimer>

using guitest::control;

namespace {

// 100,000 characters the editors' cleaning keeps as they are.
QString pastedText()
{
    QString text;
    for (int k = 0; text.size() < 100000; ++k)
        text += QStringLiteral("Whole text %1 ").arg(k);
    return text.left(100000);
}

CompanyFile::Company smallCompany()
{
    CompanyFile::Company c;
    for (int i = 1; i <= 2; ++i) {
        auto o = std::make_shared<Order>();
        o->setOrderNumber(std::to_string(i));
        o->setCustomerLastName("Last" + std::to_string(i));
        o->setMonthOrdered("03");
        o->setDayOrdered("0" + std::to_string(i));
        o->setYearOrdered("2026");
        o->setQuantity("1");
        o->setAmountPaid("10.00");
        c.orders.append(o);
        auto p = std::make_shared<Product>();
        p->setProductName("Product " + std::to_string(i));
        p->setPrice("10.00");
        p->setDiscontinued("False");
        c.products.append(p);
        auto e = std::make_shared<Expense>();
        e->setExpenseItemPurchased("Expense " + std::to_string(i));
        e->setAmountPaid("5.00");
        e->setExpenseMonth("02");
        e->setExpenseDay("0" + std::to_string(i));
        e->setExpenseYear("2026");
        e->setExpenseType("Postage");
        c.expenses.append(e);
    }
    for (const char* t : {"Postage", "Rent"})
        c.expenseTypes.append(t);
    return c;
}

// The fields on a window that the user can type into now: shown, enabled
// and editable.
QList<QWidget*> textFields(const QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(w); line && !line->isReadOnly())
            out << w;
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(w); lines && !lines->isReadOnly())
            out << w;
    }
    return out;
}

QString textOf(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    return qobject_cast<const QPlainTextEdit*>(field)->toPlainText();
}

// Pastes text over the whole of the field's text, as the user does: click
// in, select all, Ctrl+V.
void pasteOver(QWidget* field, const QString& text)
{
    field->setFocus(Qt::MouseFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    else
        qobject_cast<QPlainTextEdit*>(field)->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();   // a refusal's message comes once the paste has ended
}

// Waits until a label dialog's open gate has opened, so that its fields'
// text changes are handled.
bool waitForOpenGate(const QWidget* dialog)
{
    const auto* timer = dialog->findChild<QTimer*>(QStringLiteral("OpenTimer"));
    return timer && QTest::qWaitFor([timer] { return !timer->isActive(); }, 2000);
}

} // namespace

class TestFieldsKeepText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyFieldTakesAPasteWhole_data();
    void everyFieldTakesAPasteWhole();
    void typeEditorKeepsAPastedName();

private:
    QWidget* openWindow(const QString& which);
    QTemporaryDir dir_;
    QTemporaryDir prefs_;
    MainWindow* main_ = nullptr;
};

void TestFieldsKeepText::initTestCase()
{
    guitest::initOnce();
    QVERIFY(dir_.isValid() && prefs_.isValid());
}

void TestFieldsKeepText::init()
{
    guitest::resetAll();
    GlobalModule::setPreferencesFolderForTesting(prefs_.path());
}

void TestFieldsKeepText::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main_ && w->isVisible() && !qobject_cast<MainWindow*>(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    guitest::resetAll();
    GlobalModule::setPreferencesFolderForTesting(QString());
    main_ = nullptr;
}

// Opens a window the way the user does, with a small company open in the
// main window; the window whose fields are pasted into.
QWidget* TestFieldsKeepText::openWindow(const QString& which)
{
    static const QHash<QString, MainWindowTab> tabs = {
        {"Orders tab", OrdersTab},     {"Expenses tab", ExpensesTab},   {"Products tab", ProductsTab},
        {"Report tab", ReportTab},     {"Graph tab", GraphTab},         {"Find Order", OrdersTab},
        {"Find Expense", ExpensesTab}, {"Find Product", ProductsTab}};
    main_ = guitest::openCompany(dir_, smallCompany(), tabs.value(which, OrdersTab));
    if (!main_)
        return nullptr;
    // A record selected on the tab in front, so that its editor takes text.
    for (const char* list : {"OrdersListBox", "ExpensesListBox", "ProductsListBox"}) {
        auto* box = control<platform::ListBox>(main_, list);
        if (box->listIndex() < 0)
            box->setListIndex(0);
    }
    QWidget* window = nullptr;
    if (which.endsWith(QLatin1String(" tab"))) {
        window = main_;
    } else if (which.startsWith(QLatin1String("Find "))) {
        platform::MenuBar::instance().dispatch(QStringLiteral("EditFind"));
        if (which == QLatin1String("Find Order"))
            window = FindOrderWindow::existing();
        else if (which == QLatin1String("Find Expense"))
            window = FindExpenseWindow::existing();
        else
            window = FindProductWindow::existing();
    } else if (which == QLatin1String("Return address labels")) {
        window = ReturnAddressWindow::instance();
    } else if (which == QLatin1String("Customer address labels")) {
        window = PrintCustomerAddressLabelsWindow::instance();
    } else if (which == QLatin1String("Preferences")) {
        window = PrefsWindow::instance();
    }
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    if (which.endsWith(QLatin1String(" labels")) && !waitForOpenGate(window))
        return nullptr;
    return window;
}

void TestFieldsKeepText::everyFieldTakesAPasteWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("fields");   // how many text fields the user can type into there
    // The main window's tabs count its DummyEditField too, which lies below
    // the window's visible area.
    QTest::newRow("Orders tab") << "Orders tab" << 22;
    QTest::newRow("Expenses tab") << "Expenses tab" << 7;
    QTest::newRow("Products tab") << "Products tab" << 8;
    QTest::newRow("Report tab") << "Report tab" << 3;
    QTest::newRow("Graph tab") << "Graph tab" << 2;
    QTest::newRow("Find Order") << "Find Order" << 20;
    QTest::newRow("Find Expense") << "Find Expense" << 6;
    QTest::newRow("Find Product") << "Find Product" << 4;
    QTest::newRow("Return address labels") << "Return address labels" << 6;
    QTest::newRow("Customer address labels") << "Customer address labels" << 1;
    QTest::newRow("Preferences") << "Preferences" << 4;
}

void TestFieldsKeepText::everyFieldTakesAPasteWhole()
{
    QFETCH(QString, window);
    QFETCH(int, fields);
    platform::ScriptedDialogs dialogs;
    QWidget* w = openWindow(window);
    QVERIFY(w);
    const QList<QWidget*> found = textFields(w);
    QCOMPARE(found.size(), fields);
    const QString pasted = pastedText();
    // Fields whose text the window reads as a number and writes back as
    // the number it read ("1" for a text that holds none).
    const QStringList readAsNumber = {"LabelNumberEditField", "NumberOfPagesOfLabelsToPrintEditField"};
    for (QWidget* field : found) {
        const QString name = field->objectName();
        // Every line field is the platform's edit field, which has no
        // hidden limit of its own.
        auto* edit = qobject_cast<platform::EditField*>(field);
        QVERIFY2(edit || qobject_cast<QPlainTextEdit*>(field), qPrintable(name + " is no platform edit field"));
        const QString before = textOf(field);
        dialogs.clear();
        pasteOver(field, pasted);
        if (edit && edit->lengthLimit() > 0) {
            QVERIFY2(textOf(field) == before, qPrintable(name + " took part of the paste"));
            QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("The text was not added: this field holds at "
                                                                    "most %1 characters.")
                                                         .arg(edit->lengthLimit())});
        } else if (readAsNumber.contains(name)) {
            QCOMPARE(textOf(field), QStringLiteral("1"));
            QCOMPARE(dialogs.messages(), QStringList());
        } else {
            QVERIFY2(textOf(field) == pasted,
                     qPrintable(QStringLiteral("%1 holds %2 characters").arg(name).arg(textOf(field).size())));
            QCOMPARE(dialogs.messages(), QStringList());
        }
    }
}

// The type editor's in-place editor takes the name whole, and "Done" stores
// it whole, with the expenses of the renamed type carried to it.
void TestFieldsKeepText::typeEditorKeepsAPastedName()
{
    platform::ScriptedDialogs dialogs;
    main_ = guitest::openCompany(dir_, smallCompany(), ExpensesTab);
    QVERIFY(main_);
    QTest::mouseClick(control<QPushButton>(main_, "PushButton3"), Qt::LeftButton);
    ExpenseTypeEditingWindow* sheet = ExpenseTypeEditingWindow::existing();
    QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet));
    ExpenseTypeListBox* rows = sheet->ListBox1;
    const QPoint first = rows->visualRect(rows->model()->index(0, 0)).center();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, first);
    QVERIFY(rows->isEditing());
    auto* editor = rows->viewport()->findChild<platform::EditField*>();
    QVERIFY2(editor, "the type editor edits in no platform edit field");
    const QString pasted = pastedText().trimmed();
    pasteOver(editor, pasted);
    QCOMPARE(editor->text().size(), pasted.size());
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!rows->isEditing());
    QTest::mouseClick(sheet->DoneButton, Qt::LeftButton);
    QCOMPARE(toQString(GlobalModule::expenseTypes.at(1)), pasted);
    for (const ExpensePtr& e : GlobalModule::expenses)
        QCOMPARE(toQString(e->expenseType()), pasted);
    QCOMPARE(dialogs.messages(), QStringList());
}

QTEST_MAIN(TestFieldsKeepText)
#include "tst_fields_keep_text.moc"
