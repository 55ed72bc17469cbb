// The edit field's length limit: it limits what the user adds by typing,
// pasting, dropping or an input method, never text the program puts there (a
// longer value read from a file), and refuses a paste or drop past it with a
// message; a field without a limit takes text of any length, and edits a long
// one as Qt's line edit does. A read-only field takes no edit from anywhere;
// the field's focus signals follow where the focus really is.
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/menubar.h"
#include "platform/scripteddialogs.h"
#include "support/editscript.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QContextMenuEvent>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

class TestEditField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typing_data();
    void typing();
    void dropsAndInputMethodsAtTheLimit_data();
    void dropsAndInputMethodsAtTheLimit();
    void readOnlyTakesNoEdit_data();
    void readOnlyTakesNoEdit();
    void middleClickWithoutAnXSelection();
    void overLongTextOnlyGetsShorter_data();
    void overLongTextOnlyGetsShorter();
    void noLimitKeepsLongText_data();
    void noLimitKeepsLongText();
    void longTextContextMenuAndEditMenu();
    void sameTextTellsNobody_data();
    void sameTextTellsNobody();
    void laysOutAFewThousandCharacters_data();
    void laysOutAFewThousandCharacters();
    void focusKnownAfterAnotherWindowCloses_data();
    void focusKnownAfterAnotherWindowCloses();
};

namespace {
void focusAtEnd(platform::EditField& field)
{
    field.show();
    field.setFocus();
    field.end(false);
}

void paste(platform::EditField& field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}
} // namespace

void TestEditField::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("told");   // a message says that the text was not added
    QTest::newRow("within the limit") << "" << "12" << "" << "12" << false;
    QTest::newRow("stops at the limit") << "" << "12345" << "" << "12" << false;
    QTest::newRow("full field takes nothing more") << "12" << "3" << "" << "12" << false;
    QTest::newRow("paste that fits") << "" << "" << "34" << "34" << false;
    QTest::newRow("paste past the limit") << "1" << "" << "234" << "1" << true;
    QTest::newRow("paste of one character at the limit") << "12" << "" << "3" << "12" << true;
    QTest::newRow("100,000 characters pasted") << "" << "" << QString(100000, QLatin1Char('7')) << "" << true;
}

void TestEditField::typing()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QFETCH(bool, told);
    platform::ScriptedDialogs dialogs;
    platform::EditField field;
    field.setLengthLimit(2);
    field.setText(start);
    focusAtEnd(field);
    QTest::keyClicks(&field, typed);
    if (!pasted.isEmpty())
        paste(field, pasted);
    QCOMPARE(field.text(), expected);
    // The message comes once the paste has ended.
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.messages(),
             told ? QStringList{"The text was not added: this field holds at most 2 characters."} : QStringList{});
}

// A drop is refused whole past the limit, with the same message as a
// paste, and leaves the text and its history as they were; an input
// method's text is refused as a key typed at the limit is, without a word.
void TestEditField::dropsAndInputMethodsAtTheLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");   // as in support/editscript.h
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("told");
    QTest::newRow("a drop that fits") << "1" << "drop:150:23" << "123" << false;
    QTest::newRow("a drop that fills the field") << "" << "drop:5:123" << "123" << false;
    QTest::newRow("a drop past the limit") << "12" << "drop:150:345" << "12" << true;
    QTest::newRow("one character dropped on a full field") << "123" << "drop:150:4" << "123" << true;
    QTest::newRow("a drop on a field holding more than the limit") << "12345" << "drop:1:x" << "12345" << true;
    QTest::newRow("an input method's text that fits") << "1" << "commit:23" << "123" << false;
    QTest::newRow("an input method's text past the limit") << "12" << "commit:34" << "12" << false;
    QTest::newRow("an input method's text in place of as many") << "123" << "imreplace:-2:2:ab" << "1ab" << false;
    QTest::newRow("an input method taking a character from a field over the limit")
        << "12345" << "imreplace:-1:1:" << "1234" << false;
    // The program's text is kept whole.
    QTest::newRow("the program's insertion past the limit") << "12" << "insert:345" << "12345" << false;
}

void TestEditField::dropsAndInputMethodsAtTheLimit()
{
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QString, expected);
    QFETCH(bool, told);
    platform::ScriptedDialogs dialogs;
    platform::EditField field;
    field.setLengthLimit(3);
    field.resize(200, 24);
    field.setText(start);
    focusAtEnd(field);
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    const bool couldUndo = field.isUndoAvailable();
    editscript::run(&field, step);
    QCOMPARE(field.text(), expected);
    QCOMPARE(field.isUndoAvailable(), expected != start || couldUndo);
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.messages(),
             told ? QStringList{"The text was not added: this field holds at most 3 characters."} : QStringList{});
    if (expected != start) {
        QTest::keySequence(&field, QKeySequence::Undo);
        QCOMPARE(field.text(), start);
    }
}

// A read-only field with a history and a selection: no key, menu, drop,
// middle click or input method changes its text or its history; made
// editable again, its Undo takes back what was typed before. (Qt's own
// read-only line edit takes an input method's text when sent one; an input
// method asks first and Qt's says it takes input methods. The field does not
// copy that.)
void TestEditField::readOnlyTakesNoEdit_data()
{
    QTest::addColumn<QString>("step");   // as in support/editscript.h
    for (const char* step : {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+X", "paste:P", "Del", "Backspace", "type:q",
                             "Ctrl+Del", "Ctrl+Backspace", "Ctrl+K", "drop:20:D", "mclick:20:M", "commit:C",
                             "imreplace:-1:1:R", "preedit:P", "Right", "Ctrl+A"})
        QTest::newRow(step) << QString::fromLatin1(step);
}

void TestEditField::readOnlyTakesNoEdit()
{
    QFETCH(QString, step);
    platform::EditField field;
    field.resize(200, 24);
    field.setText(QStringLiteral("hello world"));
    focusAtEnd(field);
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setCursorPosition(5);
    QTest::keyClicks(&field, QStringLiteral("ab"));
    QTest::keyClick(&field, Qt::Key_Left);
    QTest::keyClicks(&field, QStringLiteral("c"));
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), QStringLiteral("helloab world"));
    field.setSelection(0, 5);
    field.setReadOnly(true);
    QApplication::clipboard()->setText(QStringLiteral("clip"));

    editscript::run(&field, step);
    QCOMPARE(field.text(), QStringLiteral("helloab world"));
    // As in Qt's line edit, a read-only field offers neither Undo nor Redo;
    // its history stays for when it can be edited again.
    QVERIFY(!field.isUndoAvailable());
    QVERIFY(!field.isRedoAvailable());

    field.setReadOnly(false);
    QVERIFY(field.isUndoAvailable());
    QVERIFY(field.isRedoAvailable());
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), QStringLiteral("hello world"));
}

// Where the desktop has no X selection (Windows, and Qt without a desktop),
// a middle click pastes nothing and takes nothing away: not the selection,
// and not from what Undo would take back.
void TestEditField::middleClickWithoutAnXSelection()
{
    if (QApplication::clipboard()->supportsSelection())
        QSKIP("this desktop has an X selection (the like-Qt scripts hold its middle click to Qt's)");
    platform::EditField field;
    field.resize(200, 24);
    field.setText(QStringLiteral("hello world"));
    focusAtEnd(field);
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QTest::keyClicks(&field, QStringLiteral("!"));
    field.setSelection(0, 5);
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    for (const int x : {20, 150}) {
        QTest::mouseClick(&field, Qt::MiddleButton, {}, QPoint(x, 12));
        QCOMPARE(field.text(), QStringLiteral("hello world!"));
        QVERIFY(field.isUndoAvailable());
        QVERIFY(!field.isRedoAvailable());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clip"));
    }
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), QStringLiteral("hello world"));
}

// A stored year "20261" in a four-character field: whatever the user does,
// the text never grows; deleting and retyping within the old length works.
void TestEditField::overLongTextOnlyGetsShorter_data()
{
    QTest::addColumn<QString>("start");
    // "<" is Backspace, "^" selects all, "~" selects the last character
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typing at the end") << "20261" << "789" << "" << "20261";
    QTest::newRow("pasting at the end") << "20261" << "" << "789" << "20261";
    QTest::newRow("replacing the last character") << "20261" << "~7" << "" << "20261";
    QTest::newRow("shortened to the limit, full") << "20261" << "<7" << "" << "2026";
    QTest::newRow("shortened below the limit") << "20261" << "<<78" << "" << "2027";
    QTest::newRow("select all and type past the limit") << "20261" << "^20278" << "" << "2027";
    QTest::newRow("far over the limit") << "123456789" << "<0" << "" << "12345678";
}

void TestEditField::overLongTextOnlyGetsShorter()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    platform::EditField field;
    field.setLengthLimit(4);
    field.setText(QStringLiteral("1"));
    focusAtEnd(field);
    QTest::keyClicks(&field, QStringLiteral("2"));
    // The program replaces the user's text with a stored value over the limit.
    field.setText(start);
    QCOMPARE(field.text(), start);
    field.end(false);
    for (const QChar c : keys) {
        if (c == QLatin1Char('<'))
            QTest::keyClick(&field, Qt::Key_Backspace);
        else if (c == QLatin1Char('^'))
            field.selectAll();
        else if (c == QLatin1Char('~'))
            field.selectRange(int(field.text().size()) - 1, 1);
        else
            QTest::keyClicks(&field, QString(c));
    }
    if (!pasted.isEmpty())
        paste(field, pasted);
    QCOMPARE(field.text(), expected);
}

// Text far beyond Qt's default maximum of 32,767 characters is shown whole,
// and an edit stores the whole text with the change.
void TestEditField::noLimitKeepsLongText_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("just over the Qt default") << 32768;
    QTest::newRow("a 40,000-character note") << 40000;
    QTest::newRow("a million characters") << 1000000;
}

void TestEditField::noLimitKeepsLongText()
{
    QFETCH(int, length);
    const QString note(length, QLatin1Char('n'));
    platform::EditField field;
    QString stored;
    connect(&field, &QLineEdit::textChanged, &field, [&stored](const QString& t) { stored = t; });
    field.setText(note);
    QCOMPARE(field.text().size(), qsizetype(length));
    focusAtEnd(field);
    QTest::keyClicks(&field, QStringLiteral("x"));
    QCOMPARE(stored.size(), qsizetype(length) + 1);
    QVERIFY(stored.startsWith(note));
    QVERIFY(stored.endsWith(QLatin1Char('x')));

    // Lifting a limit again leaves no limit behind.
    field.setLengthLimit(4);
    field.setLengthLimit(0);
    field.setText(note);
    field.end(false);
    QTest::keyClicks(&field, QStringLiteral("y"));
    QCOMPARE(field.text().size(), qsizetype(length) + 1);
}

namespace {

// A text long enough to be drawn by the field itself: words of several
// lengths, one with characters beyond ASCII, and one far longer than a
// field shows.
QString longText()
{
    QString text;
    const QStringList words = {QStringLiteral("alpha"), QStringLiteral("be"), QStringLiteral("Müller,"),
                               QStringLiteral("delta"), QStringLiteral("x")};
    for (int k = 0; text.size() < platform::EditField::kLaidOutWholeUpTo + 5000; ++k)
        text += words.at(k % words.size()) + QLatin1Char(' ');
    return text + QString(3000, QLatin1Char('w')) + QStringLiteral(" end");
}

} // namespace

// The field's own menu and the menu bar's Edit items copy, cut and undo on a
// long text, which Qt's line edit itself would refuse to copy, and empty on
// Undo, while it does not show it.
void TestEditField::longTextContextMenuAndEditMenu()
{
    platform::EditField field;
    field.setText(longText());
    field.show();
    field.activateWindow();
    field.setFocus();
    field.setSelection(6, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &event);
    QPointer<QMenu> menu = field.findChild<QMenu*>();
    QVERIFY(menu);
    const auto item = [&menu](const char* caption) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr(caption))
                return a;
        return nullptr;
    };
    QAction* copy = item("&Copy");
    QAction* cut = item("Cu&t");
    QVERIFY(copy && cut && copy->isEnabled() && cut->isEnabled());
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("be"));
    cut->trigger();
    QCOMPARE(field.text(), longText().remove(6, 2));
    menu->close();

    // Delete, then Undo: as in Qt's line edit, the cut and the Delete
    // after it are one step, and the text comes back whole.
    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.text(), longText().remove(6, 3));
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), longText());
    field.setSelection(6, 2);
    field.cut();

    // The menu bar's Edit > Copy copies; its Undo takes back what was typed.
    field.setCursorPosition(6);
    QTest::keyClicks(&field, QStringLiteral("xy"));
    platform::MenuBar& bar = platform::MenuBar::instance();
    QMenu* edit = bar.addMenu(QStringLiteral("EditMenu"), QStringLiteral("Edit"));
    QAction* undo = bar.addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("Undo"), QString(), false);
    QAction* copyItem = bar.addItem(edit, QStringLiteral("EditCopy"), QStringLiteral("Copy"), QString(), false);
    bar.setTextEditingItem(QStringLiteral("EditUndo"), platform::TextCommand::Undo);
    bar.setTextEditingItem(QStringLiteral("EditCopy"), platform::TextCommand::Copy);
    field.activateWindow();
    field.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&field));
    field.setSelection(0, 5);
    bar.updateEnabling();
    QVERIFY(copyItem->isEnabled());
    copyItem->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("alpha"));
    field.end(false);
    QTest::keyClicks(&field, QStringLiteral("z"));
    bar.updateEnabling();
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(field.text(), longText().replace(6, 2, QStringLiteral("xy")));
    // Then "xy" goes, with the cut it was typed right after (one step in
    // Qt's line edit too).
    undo->trigger();
    QCOMPARE(field.text(), longText());
    QVERIFY(field.drawsLongText());
}

// The program setting the text a field already holds changes nothing and
// tells nobody, as with Qt's line edit, whoever draws the text (a page's
// change handler would take it for an edit).
void TestEditField::sameTextTellsNobody_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("drawn by Qt") << 10;
    QTest::newRow("drawn by the field") << platform::EditField::kLaidOutWholeUpTo + 100;
}

void TestEditField::sameTextTellsNobody()
{
    QFETCH(int, length);
    const QString text(length, QLatin1Char('s'));
    platform::EditField field;
    field.setText(text);
    int told = 0;
    connect(&field, &QLineEdit::textChanged, &field, [&told] { ++told; });
    field.setText(QString(text.constData(), text.size()));
    QCOMPARE(told, 0);
    QCOMPARE(field.text(), text);
    field.setText(text + QLatin1Char('t'));
    QCOMPARE(told, 1);
}

// A field that draws a long text itself lays out only a few thousand
// characters around the caret, whatever an edit brings in or takes out: a
// paste of megabytes, its Undo and Redo, moves to either end (once the part
// laid out took in a whole pasted block, and drawing cost what it held).
void TestEditField::laysOutAFewThousandCharacters_data()
{
    QTest::addColumn<int>("caret");   // where the paste goes
    QTest::addColumn<QStringList>("keys");
    const QStringList keys = {"Ctrl+V", "Z", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Home", "End", "Shift+Ctrl+Left", "Del", "Ctrl+Z"};
    QTest::newRow("at the end") << 20000 << keys;
    QTest::newRow("at the start") << 0 << keys;
    QTest::newRow("in the middle") << 10000 << keys;
}

void TestEditField::laysOutAFewThousandCharacters()
{
    QFETCH(int, caret);
    QFETCH(QStringList, keys);
    platform::EditField field;
    field.resize(200, 24);
    field.setText(QString(QStringLiteral("lorem ipsum dolor ")).repeated(1112).left(20000));
    focusAtEnd(field);
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setCursorPosition(caret);
    QApplication::clipboard()->setText(QString(QStringLiteral("pasted block ")).repeated(160000));
    for (const QString& key : keys) {
        QTest::keySequence(&field, QKeySequence(key));
        field.repaint();
        QVERIFY2(field.drawsLongText(), qPrintable(key));
        QVERIFY2(field.charactersLaidOut() > 0, qPrintable(key));
        QVERIFY2(field.charactersLaidOut() <= 6 * 1024,
                 qPrintable(QStringLiteral("after %1: %2 characters laid out of %3")
                                .arg(key).arg(field.charactersLaidOut()).arg(field.text().size())));
    }
}

// A control that let the focus go to another window for a while (Edit >
// Find, then Cancel) hears that it lost the focus when, back in its window,
// the focus is elsewhere; and hears that it got it when clicked again. It
// used to keep counting itself focused, so that Select All went to it and a
// click back into it went unheard.
//
// A control that keeps its window's focus while the other window is open
// hears of no loss and no new gain, and still has the focus after.
void TestEditField::focusKnownAfterAnotherWindowCloses_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("focusMoves");   // the first window's focus moves to the other field meanwhile
    QTest::newRow("an edit field") << false << true;
    QTest::newRow("a list box") << true << true;
    QTest::newRow("an edit field that keeps the focus") << false << false;
    QTest::newRow("a list box that keeps the focus") << true << false;
}

void TestEditField::focusKnownAfterAnotherWindowCloses()
{
    QFETCH(bool, list);
    QFETCH(bool, focusMoves);
    QWidget window;
    window.resize(300, 200);
    QWidget* control = list ? static_cast<QWidget*>(new platform::ListBox(&window))
                            : static_cast<QWidget*>(new platform::EditField(&window));
    control->setGeometry(10, 10, 200, 80);
    auto* other = new platform::EditField(&window);
    other->setGeometry(10, 120, 200, 24);
    int got = 0;
    int lost = 0;
    if (auto* box = qobject_cast<platform::ListBox*>(control)) {
        connect(box, &platform::ListBox::gotFocus, &window, [&got] { ++got; });
        connect(box, &platform::ListBox::lostFocus, &window, [&lost] { ++lost; });
    } else {
        auto* field = static_cast<platform::EditField*>(control);
        connect(field, &platform::EditField::gotFocus, &window, [&got] { ++got; });
        connect(field, &platform::EditField::lostFocus, &window, [&lost] { ++lost; });
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    control->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(got, 1);

    // Another window comes and goes; meanwhile the focus of the first one
    // moves to the other field.
    QWidget find;
    find.resize(100, 100);
    find.show();
    find.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&find));
    QCOMPARE(lost, 0);   // only away for a while
    if (!focusMoves) {
        find.close();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(control->hasFocus());
        // Another round of events: a late loss or gain would come now.
        QTest::qWait(50);
        QCOMPARE(lost, 0);
        QCOMPARE(got, 1);
        QCOMPARE(QApplication::focusWidget(), control);
        return;
    }
    other->setFocus(Qt::OtherFocusReason);
    find.close();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(lost, 1);
    QVERIFY(!control->hasFocus());

    // Back into it: heard again.
    control->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(got, 2);
    QCOMPARE(lost, 1);
}

QTEST_MAIN(TestEditField)
#include "tst_editfield.moc"
