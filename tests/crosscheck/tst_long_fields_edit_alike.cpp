// A record editor's field edits a long text as it edits a short one. The
// same script of keys and mouse actions runs in the order editor's notes
// field of a real main window twice: once drawn by Qt's line edit, once by
// the field itself. Both leave the field, the order's stored notes and the
// saved file the same, and a Delete next to a character the page cleans
// away takes one character, not the rest of the text.

#include "support/editscript.h"
#include "support/guitestsupport.h"

#include "mainwindow/mainwindowtab.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

#include <limits>

using guitest::control;

namespace {

CompanyFile::Company companyWithNotes(const std::string& notes)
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
        o->setNotes(i == 2 ? notes : std::string("short"));
        c.orders.append(o);
    }
    auto p = std::make_shared<Product>();
    p->setProductName("Product 1");
    p->setPrice("10.00");
    p->setDiscontinued("False");
    c.products.append(p);
    c.expenseTypes.append("Postage");
    return c;
}

struct Outcome {
    editscript::State field;
    std::string stored;   // the order's notes
    QByteArray saved;     // the company file after File > Save
};

// "20,000 characters: note words, with a quote" and the like.
QString noteText(int length, const QString& insert, int at)
{
    QString text;
    for (int k = 0; text.size() < length; ++k)
        text += QStringLiteral("note %1, ").arg(k);
    text.truncate(length);
    text.insert(at, insert);
    return text;
}

} // namespace

class TestLongFieldsEditAlike : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void notesFieldEditsAlike_data();
    void notesFieldEditsAlike();

private:
    Outcome run(const QString& notes, const QStringList& steps, int drawnHereAbove);
    QTemporaryDir dir_;
};

void TestLongFieldsEditAlike::initTestCase()
{
    guitest::initOnce();
    QVERIFY(dir_.isValid());
}

void TestLongFieldsEditAlike::init()
{
    guitest::resetAll();
}

void TestLongFieldsEditAlike::cleanup()
{
    guitest::resetAll();
}

Outcome TestLongFieldsEditAlike::run(const QString& notes, const QStringList& steps, int drawnHereAbove)
{
    Outcome out;
    guitest::resetAll();
    MainWindow* w = guitest::openCompany(dir_, companyWithNotes(toBytes(notes)), OrdersTab);
    if (!w) {
        QTest::qFail("the company did not open", __FILE__, __LINE__);
        return out;
    }
    // The order with the long notes is the last one, selected at the open.
    auto* field = control<platform::EditField>(w, "NotesEditField");
    field->setDrawnHereAbove(drawnHereAbove);
    if (field->text() != notes) {
        QTest::qFail("the notes are not shown whole", __FILE__, __LINE__);
        return out;
    }
    field->setFocus();
    field->repaint();
    QApplication::clipboard()->setText(QStringLiteral("«clipboard»"));
    for (const QString& step : steps)
        editscript::run(field, step);
    out.stored = GlobalModule::orders.at(2)->notes();
    out.field = editscript::stateOf(field, toQString(out.stored));
    platform::MenuBar::instance().item(QStringLiteral("FileSave"))->trigger();
    QFile saved(GlobalModule::databaseFile);
    if (saved.open(QIODevice::ReadOnly))
        out.saved = saved.readAll();
    return out;
}

void TestLongFieldsEditAlike::notesFieldEditsAlike_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");   // the stored notes, where the row says
    const QString quoted = noteText(20000, QStringLiteral("\""), 0);
    QTest::newRow("Delete at the start of 20,000 characters with a quote")
        << quoted << QStringList{"Home", "Del"} << GlobalModule::removeGarbageCharacters(quoted.mid(1));
    const QString tabbed = noteText(20000, QStringLiteral("\t"), 10000);
    // The first Delete takes the character before the tab; the tab is
    // cleaned away and the caret put at the end, where the second takes
    // nothing.
    QTest::newRow("Delete before a tab in the middle")
        << tabbed << QStringList{"Home", "caret:9999", "Del", "Del"}
        << GlobalModule::removeGarbageCharacters(tabbed.left(9999) + tabbed.mid(10000));
    QTest::newRow("select all, type, undo, redo")
        << noteText(20000, QString(), 0) << QStringList{"Ctrl+A", "type:q", "Ctrl+Z", "Ctrl+Shift+Z"} << "q";
    QTest::newRow("words, Backspace and Undo")
        << noteText(30000, QString(), 0)
        << QStringList{"caret:15000", "Ctrl+Right", "Shift+Ctrl+Right", "Backspace", "Ctrl+Backspace", "type:xy", "Ctrl+Z", "Ctrl+Z"}
        << QString();
    // (Far into a longer text the field draws only the characters around
    // the caret, a fraction of a pixel from where Qt's line edit would put
    // them: a click on the very edge of a character may take its neighbour.)
    QTest::newRow("the mouse")
        << noteText(1500, QString(), 0) << QStringList{"caret:900", "click:120", "dclick:60", "type:w", "drag:20:140", "Ctrl+X", "End", "Ctrl+V"}
        << QString();
    QTest::newRow("a paste that makes a short note long, then undone")
        << QStringLiteral("short note") << QStringList{"End", "paste:" + noteText(17000, QString(), 0), "Ctrl+Z", "type:!"}
        << QStringLiteral("short note!");
}

void TestLongFieldsEditAlike::notesFieldEditsAlike()
{
    QFETCH(QString, notes);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    const Outcome byQt = run(notes, steps, std::numeric_limits<int>::max());
    if (QTest::currentTestFailed())
        return;
    const Outcome byField = run(notes, steps, -1);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(byField.field, byQt.field);
    QVERIFY(byField.stored == byQt.stored);
    QVERIFY(!byQt.saved.isEmpty());
    QVERIFY(byField.saved == byQt.saved);
    // What is stored is what the field shows, and the file holds it.
    QCOMPARE(toQString(byQt.stored), byQt.field.text);
    QVERIFY(byQt.saved.contains(QByteArrayView(byQt.stored.data(), qsizetype(byQt.stored.size()))));
    if (!expected.isEmpty())
        QCOMPARE(toQString(byQt.stored), expected);
}

QTEST_MAIN(TestLongFieldsEditAlike)
#include "tst_long_fields_edit_alike.moc"
