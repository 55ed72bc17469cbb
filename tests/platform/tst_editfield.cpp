// The edit field's length limit: it limits what the user adds by typing or
// pasting, never text the program puts there (a longer value read from a
// file), and refuses a paste past it with a message; a field without a limit
// takes text of any length, and edits a long one as Qt's line edit does.
#include "platform/controls.h"
#include "platform/menubar.h"
#include "platform/scripteddialogs.h"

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
    void overLongTextOnlyGetsShorter_data();
    void overLongTextOnlyGetsShorter();
    void noLimitKeepsLongText_data();
    void noLimitKeepsLongText();
    void longTextEditsAsQtDoes_data();
    void longTextEditsAsQtDoes();
    void longTextMouse();
    void longTextContextMenuAndEditMenu();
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

struct Caret {
    QString text;
    int position;
    int selectionStart;
    QString selected;
    bool operator==(const Caret&) const = default;
};

Caret caretOf(const QLineEdit& e)
{
    return {e.text(), e.cursorPosition(), e.selectionStart(), e.selectedText()};
}

char* toString(const Caret& c)
{
    return QTest::toString(QStringLiteral("%1 characters, caret %2, selection from %3: \"%4\"")
                               .arg(c.text.size())
                               .arg(c.position)
                               .arg(c.selectionStart)
                               .arg(c.selected.left(40)));
}

} // namespace

// The same keys given to Qt's own line edit, which lays the text out whole,
// and to an edit field that draws the long text itself leave the same text,
// caret, selection and clipboard.
void TestEditField::longTextEditsAsQtDoes_data()
{
    QTest::addColumn<int>("start");   // the caret before the keys
    // Keys, one per entry: "Left", "Shift+Right", "Ctrl+Left", ... or text to type.
    QTest::addColumn<QStringList>("keys");
    const int middle = platform::EditField::kLaidOutWholeUpTo;
    const int end = int(longText().size());
    QTest::newRow("characters, both ways") << middle << QStringList{"Right", "Right", "Left", "Right"};
    QTest::newRow("words, both ways") << middle << QStringList{"Ctrl+Right", "Ctrl+Right", "Ctrl+Left"};
    QTest::newRow("selecting characters and words")
        << middle << QStringList{"Shift+Right", "Shift+Right", "Shift+Ctrl+Right", "Shift+Left"};
    QTest::newRow("a selection collapses") << middle << QStringList{"Shift+Ctrl+Right", "Right", "Shift+Left", "Left"};
    QTest::newRow("Delete and Backspace") << middle << QStringList{"Delete", "Delete", "Backspace", "Left", "Delete"};
    QTest::newRow("deleting words") << middle << QStringList{"Ctrl+Delete", "Ctrl+Backspace", "Ctrl+Backspace"};
    QTest::newRow("Delete at the end") << end << QStringList{"Delete", "Ctrl+Delete", "Right"};
    QTest::newRow("from the start") << 0 << QStringList{"Left", "Ctrl+Left", "Right", "Shift+End", "Home"};
    QTest::newRow("typing, then undo") << middle << QStringList{"abc", "Ctrl+Z", "Ctrl+Z"};
    QTest::newRow("typing over a selection, undo, redo")
        << middle << QStringList{"Shift+Right", "q", "Ctrl+Z", "Shift+Ctrl+Z", "Ctrl+Y"};
    QTest::newRow("cut and paste") << middle << QStringList{"Shift+Ctrl+Right", "Ctrl+X", "End", "Ctrl+V"};
    QTest::newRow("copy and paste") << middle << QStringList{"Shift+Ctrl+Left", "Ctrl+C", "Home", "Ctrl+V"};
    QTest::newRow("select all and type") << middle << QStringList{"Ctrl+A", "Ctrl+C", "short", "Ctrl+Z"};
    // Bound where the desktop's keys are X11's (xcb), nothing elsewhere.
    QTest::newRow("to the end of the line") << middle << QStringList{"Ctrl+K", "Ctrl+V", "Ctrl+Z"};
    QTest::newRow("inside the long word") << end - 10 << QStringList{"Ctrl+Left", "Ctrl+Left", "Shift+Ctrl+Right"};
}

void TestEditField::longTextEditsAsQtDoes()
{
    QFETCH(int, start);
    QFETCH(QStringList, keys);
    QLineEdit qt;
    qt.setMaxLength(std::numeric_limits<int>::max());
    platform::EditField field;
    for (QLineEdit* e : {static_cast<QLineEdit*>(&qt), static_cast<QLineEdit*>(&field)}) {
        e->resize(200, 22);
        e->setText(longText());
        e->setCursorPosition(start);
    }
    QVERIFY(field.drawsLongText());
    QCOMPARE(field.displayText(), QString());   // Qt's line edit lays none of it out
    for (const QString& key : keys) {
        for (QLineEdit* e : {static_cast<QLineEdit*>(&qt), static_cast<QLineEdit*>(&field)}) {
            QApplication::clipboard()->clear();
            e->show();
            e->activateWindow();
            e->setFocus();
            // A name of one key ("Left", "Shift+Ctrl+Z"), else text to type.
            const QKeySequence sequence(key, QKeySequence::PortableText);
            if (key.size() > 1 && sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown)
                QTest::keySequence(e, sequence);
            else
                QTest::keyClicks(e, key);
            e->setProperty("clipboard", QApplication::clipboard()->text());
            e->hide();
        }
        QCOMPARE(caretOf(field), caretOf(qt));
        QCOMPARE(field.property("clipboard").toString(), qt.property("clipboard").toString());
        QCOMPARE(field.drawsLongText(), field.text().size() > platform::EditField::kLaidOutWholeUpTo);
    }
}

// Clicks, drags and double clicks land on the characters the field shows
// there, at the start of the text and far into it.
void TestEditField::longTextMouse()
{
    platform::EditField field;
    field.resize(200, 22);
    field.setText(longText());
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    const QFontMetrics fm(field.font());
    const int textLeft = field.contentsRect().left() + 2 + field.textMargins().left();
    const int y = field.height() / 2;
    for (const int caret : {0, platform::EditField::kLaidOutWholeUpTo}) {
        // The caret at the start of a word, drawn at the left edge.
        field.setCursorPosition(caret);
        field.setCursorPosition(caret + 1);   // scrolled as Qt's line edit scrolls
        field.setCursorPosition(caret);
        QTest::qWait(1);
        field.repaint();
        const QString shown = field.text().mid(field.cursorPosition());
        if (caret > 0) {
            // Far into the text the caret keeps to the right edge: the
            // characters before it are shown.
            const int right = field.contentsRect().right() - 2;
            const QString before = field.text().left(caret).right(6);
            QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(right - fm.horizontalAdvance(before.right(3)) - 1, y));
            QCOMPARE(field.cursorPosition(), caret - 3);
            continue;
        }
        const int x = textLeft + fm.horizontalAdvance(shown.left(8));
        QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(x, y));
        QCOMPARE(field.cursorPosition(), caret + 8);
        // Dragging selects from the press to the release.
        QTest::mousePress(&field, Qt::LeftButton, {}, QPoint(textLeft + fm.horizontalAdvance(shown.left(2)), y));
        QTest::mouseMove(&field, QPoint(textLeft + fm.horizontalAdvance(shown.left(12)), y));
        QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(textLeft + fm.horizontalAdvance(shown.left(12)), y));
        QCOMPARE(field.selectedText(), shown.mid(2, 10));
        // A double click selects the word under it, without the space after it.
        QTest::mouseDClick(&field, Qt::LeftButton, {}, QPoint(textLeft + fm.horizontalAdvance(shown.left(7)), y));
        QCOMPARE(field.selectedText(), QStringLiteral("be"));
    }
}

// The field's own menu and the menu bar's Edit items copy, cut and undo on a
// long text (Qt's line edit refuses to copy a text it does not show, and its
// undo empties the field).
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

    // Delete, then Undo, brings the text back whole.
    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.text(), longText().remove(6, 3));
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), longText().remove(6, 2));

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
    undo->trigger();
    QCOMPARE(field.text(), longText().remove(6, 2));
    QVERIFY(field.drawsLongText());
}

QTEST_MAIN(TestEditField)
#include "tst_editfield.moc"
