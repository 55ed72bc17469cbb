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
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleHints>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

class TestEditField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterKeysEndEditing_data();
    void enterKeysEndEditing();
    void noLimitBelowOne_data();
    void noLimitBelowOne();
    void inputMethodRemovingTheSelectionIsTold_data();
    void inputMethodRemovingTheSelectionIsTold();
    void inputMethodWithNothingKeepsTheSelection_data();
    void inputMethodWithNothingKeepsTheSelection();
    void dropRefusedOnceMadeReadOnly();
    void inputMethodSelectionLikeQt_data();
    void inputMethodSelectionLikeQt();
    void longTextCaretBlinksOnlyWhileFocused();
    void longTextCaretSteadyWhereTheDesktopDoesNotBlink();
    void readOnlyLongTextShowsNoCaret();
    void longTextCaretDrawnWhereItIs_data();
    void longTextCaretDrawnWhereItIs();
    void longTextTellsInputMethodsWhereTheCaretIs_data();
    void longTextTellsInputMethodsWhereTheCaretIs();
    void longTextAfterAShortOneShownAfresh_data();
    void longTextAfterAShortOneShownAfresh();
    void drawingChangingHandsKeepsTheText();
    void longTextAtQtsHeight_data();
    void longTextAtQtsHeight();
    void longTextAlignedLikeQt_data();
    void longTextAlignedLikeQt();
    void menuTakingTheKeyboardIsNotLeaving();
    void typingAfterRedoingToTheEnd();
    void caretStopsLikeQtBeforeDigits();
    void backspaceLikeQtOverBrokenText_data();
    void backspaceLikeQtOverBrokenText();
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

// A field in window, at the top, that draws its short text itself.
platform::EditField* selfDrawnFieldIn(QWidget& window)
{
    auto* field = new platform::EditField(&window);
    field->setGeometry(10, 8, 200, 24);
    field->setDrawnHereAbove(5);
    field->setText(QStringLiteral("hello world"));
    return field;
}

// The smallest rectangle holding every pixel that differs between a and b
// (of one size); an invalid one when none does.
QRect differingPixels(const QImage& a, const QImage& b)
{
    QRect found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}

// Counts the paints a widget gets.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

// Return and the keypad's Enter both end the editing as in Qt's line edit:
// returnPressed and editingFinished, the text unchanged, and the key goes on
// to the window (a dialog's default button).
void TestEditField::enterKeysEndEditing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestEditField::enterKeysEndEditing()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    platform::EditField field;
    field.setText(QStringLiteral("hello"));
    focusAtEnd(field);
    int returns = 0;
    int finished = 0;
    connect(&field, &QLineEdit::returnPressed, &field, [&returns] { ++returns; });
    connect(&field, &QLineEdit::editingFinished, &field, [&finished] { ++finished; });
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\r"));
    QApplication::sendEvent(&field, &press);
    QCOMPARE(returns, 1);
    QCOMPARE(finished, 1);
    QVERIFY(!press.isAccepted());
    QCOMPARE(field.text(), QStringLiteral("hello"));
}

// A length limit of 0 or less is no limit: typing and pasting go on past
// any length, and the field says it has none.
void TestEditField::noLimitBelowOne_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
}

void TestEditField::noLimitBelowOne()
{
    QFETCH(int, limit);
    platform::ScriptedDialogs dialogs;
    platform::EditField field;
    field.setLengthLimit(limit);
    QCOMPARE(field.lengthLimit(), 0);
    field.setText(QStringLiteral("12345"));
    focusAtEnd(field);
    QTest::keyClicks(&field, QStringLiteral("67"));
    paste(field, QStringLiteral("89"));
    QCOMPARE(field.text(), QStringLiteral("123456789"));
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.messages(), QStringList{});
}

// An input method that names characters to replace while text is selected
// takes the selection away first, as Qt's line edit does; listeners hear of
// the change once, as an edit, also when nothing else goes (the characters
// named lie past the end once the selection is gone) and nothing is
// committed.
void TestEditField::inputMethodRemovingTheSelectionIsTold_data()
{
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("replacementStart");   // from the caret, once the selection is gone
    QTest::addColumn<int>("replacementLength");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the last character selected, the next one named") << 2 << 1 << 0 << 1 << "ab";
    QTest::newRow("everything selected, two characters named") << 0 << 3 << 0 << 2 << "";
    QTest::newRow("one character selected, the next one named too") << 1 << 1 << 0 << 1 << "a";
}

void TestEditField::inputMethodRemovingTheSelectionIsTold()
{
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(int, replacementStart);
    QFETCH(int, replacementLength);
    QFETCH(QString, expected);
    platform::EditField field;
    field.setText(QStringLiteral("abc"));
    focusAtEnd(field);
    field.setSelection(selectionStart, selectionLength);
    QStringList edited;
    QStringList changed;
    connect(&field, &QLineEdit::textEdited, &field, [&edited](const QString& t) { edited << t; });
    connect(&field, &QLineEdit::textChanged, &field, [&changed](const QString& t) { changed << t; });
    QInputMethodEvent event(QString(), {});
    event.setCommitString(QString(), replacementStart, replacementLength);
    QApplication::sendEvent(&field, &event);
    QCOMPARE(field.text(), expected);
    QCOMPARE(edited, QStringList{expected});
    QCOMPARE(changed, QStringList{expected});
}

// An input method's event that composes, commits and replaces nothing (one
// that ends a composition without a word, or only moves the caret it
// shows) leaves the selected text where it is, as in Qt's line edit, and
// tells nobody.
void TestEditField::inputMethodWithNothingKeepsTheSelection_data()
{
    QTest::addColumn<bool>("withCaret");   // the event carries the caret it shows
    QTest::newRow("an empty event") << false;
    QTest::newRow("only the caret it shows") << true;
}

void TestEditField::inputMethodWithNothingKeepsTheSelection()
{
    QFETCH(bool, withCaret);
    platform::EditField field;
    field.setText(QStringLiteral("hello world"));
    focusAtEnd(field);
    field.setSelection(0, 5);
    int told = 0;
    connect(&field, &QLineEdit::textChanged, &field, [&told] { ++told; });
    QList<QInputMethodEvent::Attribute> attributes;
    if (withCaret)
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 0, 1);
    QInputMethodEvent event(QString(), attributes);
    QApplication::sendEvent(&field, &event);
    QCOMPARE(field.text(), QStringLiteral("hello world"));
    QCOMPARE(field.selectedText(), QStringLiteral("hello"));
    QCOMPARE(told, 0);
    QVERIFY(!field.isUndoAvailable());
}

// An input method may move the caret or select in the text itself (the
// Selection attribute: from its start, its length on), after what it
// commits; the field does so as Qt's line edit, in a text Qt draws and in
// one the field draws itself, and what is typed next goes there.
void TestEditField::inputMethodSelectionLikeQt_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("drawnHere");
    for (const bool drawnHere : {false, true}) {
        const char* how = drawnHere ? ", drawn by the field" : "";
        QTest::addRow("the first word selected%s", how) << QString() << 0 << 5 << drawnHere;
        QTest::addRow("selected backwards%s", how) << QString() << 5 << -5 << drawnHere;
        QTest::addRow("the caret moved%s", how) << QString() << 6 << 0 << drawnHere;
        QTest::addRow("after a commit%s", how) << QStringLiteral("XY") << 2 << 3 << drawnHere;
        QTest::addRow("reaching past the end%s", how) << QString() << 8 << 20 << drawnHere;
    }
}

void TestEditField::inputMethodSelectionLikeQt()
{
    QFETCH(QString, commit);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, drawnHere);
    platform::EditField field;
    if (drawnHere)
        field.setDrawnHereAbove(5);
    QLineEdit qt;
    const auto state = [](const QLineEdit& e) {
        return QStringLiteral("\"%1\" caret %2 selected \"%3\" from %4")
            .arg(e.text())
            .arg(e.cursorPosition())
            .arg(e.selectedText())
            .arg(e.hasSelectedText() ? e.selectionStart() : -1);
    };
    for (QLineEdit* e : {static_cast<QLineEdit*>(&field), &qt}) {
        if (e == &field)
            field.setText(QStringLiteral("hello world"));
        else
            e->setText(QStringLiteral("hello world"));
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        QInputMethodEvent event(QString(), {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, start, length)});
        if (!commit.isEmpty())
            event.setCommitString(commit);
        QApplication::sendEvent(e, &event);
    }
    QCOMPARE(field.drawsLongText(), drawnHere);
    QCOMPARE(state(field), state(qt));
    QTest::keyClick(&field, 'z');
    QTest::keyClick(&qt, 'z');
    QCOMPARE(state(field), state(qt));
    QTest::keySequence(&field, QKeySequence::Undo);
    QTest::keySequence(&qt, QKeySequence::Undo);
    QCOMPARE(state(field), state(qt));
}

// A drop that comes right after the program made the field read-only, with
// no move of the drag in between (the user let go without moving), is
// refused as in Qt's read-only line edit: the text stays as it was.
void TestEditField::dropRefusedOnceMadeReadOnly()
{
    platform::EditField field;
    field.resize(200, 24);
    field.setText(QStringLiteral("hello"));
    focusAtEnd(field);
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QMimeData mime;
    mime.setText(QStringLiteral("D"));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    const QPoint at(20, 12);
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &move);
    QVERIFY(move.isAccepted());
    field.setReadOnly(true);
    QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(field.text(), QStringLiteral("hello"));
    field.setReadOnly(false);
    QVERIFY(!field.isUndoAvailable());
}

// A field that draws its text itself blinks its caret, as Qt's line edit
// does, from the moment the focus comes to it (here without a key or a click
// that would start the blink again); the blink stops once the focus leaves:
// the field is not drawn again and again without a caret to show.
void TestEditField::longTextCaretBlinksOnlyWhileFocused()
{
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (flash <= 0)
        QSKIP("this desktop does not blink the caret");
    QWidget window;
    window.resize(220, 70);
    platform::EditField* field = selfDrawnFieldIn(window);
    auto* other = new platform::EditField(&window);
    other->setGeometry(10, 40, 200, 24);
    QVERIFY(field->drawsLongText());
    PaintCounter counter;
    field->installEventFilter(&counter);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    field->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(field->hasFocus());
    const QImage shown = field->grab().toImage();
    // (A busy machine delivers the blink's timer late: no time is asserted
    // but a generous bound.)
    QTRY_VERIFY_WITH_TIMEOUT(field->grab().toImage() != shown, 4 * flash);

    other->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(!field->hasFocus());
    QTest::qWait(50);
    counter.paints = 0;
    QTest::qWait(3 * flash / 2);
    QCOMPARE(counter.paints, 0);
}

// Where the desktop's caret does not blink (a flash time of 0), a focused
// field that draws its text itself is not drawn over and over.
void TestEditField::longTextCaretSteadyWhereTheDesktopDoesNotBlink()
{
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flash = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
    const auto restore = qScopeGuard([hints, flash] { hints->setCursorFlashTime(flash); });
    QWidget window;
    window.resize(220, 40);
    platform::EditField* field = selfDrawnFieldIn(window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(field->drawsLongText());
    PaintCounter counter;
    QTest::qWait(50);
    field->installEventFilter(&counter);
    QTest::qWait(300);
    QVERIFY2(counter.paints <= 2, qPrintable(QStringLiteral("drawn %1 times").arg(counter.paints)));
}

// A read-only field that draws its text itself shows no caret, focused or
// not, as Qt's read-only line edit: nothing blinks.
void TestEditField::readOnlyLongTextShowsNoCaret()
{
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (flash <= 0)
        QSKIP("this desktop does not blink the caret");
    QWidget window;
    window.resize(220, 40);
    platform::EditField* field = selfDrawnFieldIn(window);
    field->setReadOnly(true);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(field->drawsLongText());
    const QImage first = field->grab().toImage();
    for (int waited = 0; waited < 3 * flash / 2; waited += 100) {
        QTest::qWait(100);
        QCOMPARE(field->grab().toImage(), first);
    }
}

// A field that draws its text itself draws its caret where it says the
// caret is (what it tells input methods, held to Qt's line edit below): the
// pixels that change as the caret blinks stand there.
void TestEditField::longTextCaretDrawnWhereItIs_data()
{
    QTest::addColumn<int>("caret");
    QTest::newRow("at the start") << 0;
    QTest::newRow("in the middle") << 6;
    QTest::newRow("at the end") << 11;
}

void TestEditField::longTextCaretDrawnWhereItIs()
{
    QFETCH(int, caret);
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (flash <= 0)
        QSKIP("this desktop does not blink the caret");
    platform::EditField field;
    field.resize(200, 24);
    field.setDrawnHereAbove(5);
    field.setText(QStringLiteral("hello world"));
    field.show();
    field.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&field));
    field.setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(field.hasFocus());
    QVERIFY(field.drawsLongText());
    field.setCursorPosition(caret);
    const QImage first = field.grab().toImage();
    QImage second;
    QTRY_VERIFY_WITH_TIMEOUT((second = field.grab().toImage()) != first, 4 * flash);
    const QRect blinking = differingPixels(first, second);
    const int left = blinking.left();
    const int right = blinking.right();
    const int said = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    QVERIFY2(left >= said - 2 && right <= said + 2,
             qPrintable(QStringLiteral("the caret blinks from x %1 to %2, it is said to be at %3")
                            .arg(left)
                            .arg(right)
                            .arg(said)));
}

// A field that draws its text itself tells an input method (which puts its
// window of candidates there) where its caret and the selection's other end
// are, as Qt's line edit does for the same text.
void TestEditField::longTextTellsInputMethodsWhereTheCaretIs_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selected");   // that many characters after the caret
    QTest::newRow("the caret at the end") << 11 << 0;
    QTest::newRow("the caret in the middle") << 6 << 0;
    QTest::newRow("the caret at the start of a selection") << 6 << 5;
}

void TestEditField::longTextTellsInputMethodsWhereTheCaretIs()
{
    QFETCH(int, caret);
    QFETCH(int, selected);
    const QString text = QStringLiteral("hello world");
    platform::EditField field;
    field.setDrawnHereAbove(5);
    QLineEdit qt;
    QRect rects[2];
    QRect anchors[2];
    int k = 0;
    for (QLineEdit* e : {static_cast<QLineEdit*>(&field), &qt}) {
        e->resize(200, 24);
        e->setText(text);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        e->setCursorPosition(caret);
        if (selected > 0)
            e->setSelection(caret + selected, -selected);
        e->repaint();
        anchors[k] = e->inputMethodQuery(Qt::ImAnchorRectangle).toRect();
        rects[k++] = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    }
    QVERIFY(field.drawsLongText());
    QVERIFY2(qAbs(rects[0].center().x() - rects[1].center().x()) <= 3,
             qPrintable(QStringLiteral("the field's rectangle is at x %1, Qt's at %2")
                            .arg(rects[0].center().x())
                            .arg(rects[1].center().x())));
    // And where the selection's other end is.
    QVERIFY2(qAbs(anchors[0].center().x() - anchors[1].center().x()) <= 3,
             qPrintable(QStringLiteral("the field's anchor is at x %1, Qt's at %2")
                            .arg(anchors[0].center().x())
                            .arg(anchors[1].center().x())));
}

// A long text the program sets after a short one (say, going from note to
// note) is shown as in a field that never held another: nothing of how the
// earlier long text was shown is kept.
void TestEditField::longTextAfterAShortOneShownAfresh_data()
{
    const QString a = QString(QStringLiteral("alpha beta gamma ")).repeated(1200);
    const QString b = QString(QStringLiteral("delta epsilon zeta ")).repeated(1100);
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("firstCaret");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("secondCaret");   // -1: where setText leaves it
    QTest::newRow("another text, the caret where setText leaves it") << a << 100 << b << -1;
    QTest::newRow("another text, the caret near the start") << a << 100 << b << 100;
    QTest::newRow("the same text again, the caret in the middle") << a << 10000 << a << 10000;
}

void TestEditField::longTextAfterAShortOneShownAfresh()
{
    QFETCH(QString, first);
    QFETCH(int, firstCaret);
    QFETCH(QString, second);
    QFETCH(int, secondCaret);
    platform::EditField used;
    platform::EditField fresh;
    for (platform::EditField* f : {&used, &fresh}) {
        f->resize(200, 24);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    used.setText(first);
    used.setCursorPosition(firstCaret);
    used.repaint();
    used.setText(QStringLiteral("short"));
    used.repaint();
    used.setText(second);
    fresh.setText(second);
    for (platform::EditField* f : {&used, &fresh}) {
        if (secondCaret >= 0)
            f->setCursorPosition(secondCaret);
        f->repaint();
    }
    QVERIFY(used.drawsLongText());
    QCOMPARE(used.grab().toImage(), fresh.grab().toImage());
}

// When the drawing of a text changes hands (setDrawnHereAbove) the line edit
// still holds the whole text, for whoever asks it, and shows it again once
// it draws it (laying it out whole); nobody is told of a change.
void TestEditField::drawingChangingHandsKeepsTheText()
{
    const QString text = QStringLiteral("hello world");
    platform::EditField field;
    platform::EditField fresh;
    for (platform::EditField* f : {&field, &fresh}) {
        f->resize(200, 24);
        f->setText(text);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    int told = 0;
    connect(&field, &QLineEdit::textChanged, &field, [&told] { ++told; });
    QLineEdit& lineEdit = field;
    field.setDrawnHereAbove(5);
    QVERIFY(field.drawsLongText());
    QCOMPARE(lineEdit.text(), text);
    field.setDrawnHereAbove(platform::EditField::kLaidOutWholeUpTo);
    QVERIFY(!field.drawsLongText());
    QCOMPARE(lineEdit.text(), text);
    QCOMPARE(field.charactersLaidOut(), text.size());   // Qt's line edit lays out the whole text
    field.setCursorPosition(int(text.size()));
    fresh.setCursorPosition(int(text.size()));
    QCOMPARE(field.grab().toImage(), fresh.grab().toImage());
    QCOMPARE(told, 0);
}

// A field that draws its text itself puts it at the height Qt's line edit
// does, whichever way the field aligns it vertically.
void TestEditField::longTextAtQtsHeight_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::newRow("top") << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("centre") << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("bottom") << Qt::Alignment(Qt::AlignLeft | Qt::AlignBottom);
}

void TestEditField::longTextAtQtsHeight()
{
    QFETCH(Qt::Alignment, alignment);
    platform::EditField field;
    field.setDrawnHereAbove(5);
    QLineEdit qt;
    // The rows where a text's pixels differ from the empty field's.
    const auto inkRows = [alignment](QLineEdit& e, const QString& text) {
        e.resize(200, 40);
        e.setAlignment(alignment);
        e.setText(QString());
        e.show();
        const QImage empty = e.grab().toImage();
        e.setText(text);
        const QRect ink = differingPixels(empty, e.grab().toImage());
        return ink.isValid() ? QPair<int, int>(ink.top(), ink.bottom()) : QPair<int, int>(-1, -1);
    };
    const QString text = QStringLiteral("hello world");
    const QPair<int, int> qtRows = inkRows(qt, text);
    const QPair<int, int> fieldRows = inkRows(field, text);
    QVERIFY(field.drawsLongText());
    QVERIFY(qtRows.first >= 0);
    QCOMPARE(fieldRows, qtRows);
}

// A field that draws its text itself puts it where Qt's line edit does
// across the field, to the left, centred or to the right, spaces at its end
// taking room as Qt's do, and within the field's text margins.
void TestEditField::longTextAlignedLikeQt_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMargins>("margins");   // the field's text margins
    const QString spaced = QStringLiteral("hello world     ");
    QTest::newRow("left") << Qt::Alignment(Qt::AlignLeft) << spaced << QMargins();
    QTest::newRow("centred") << Qt::Alignment(Qt::AlignHCenter) << spaced << QMargins();
    QTest::newRow("right") << Qt::Alignment(Qt::AlignRight) << spaced << QMargins();
    QTest::newRow("left, within text margins") << Qt::Alignment(Qt::AlignLeft) << spaced << QMargins(30, 0, 10, 0);
    QTest::newRow("right, within text margins") << Qt::Alignment(Qt::AlignRight) << spaced << QMargins(10, 0, 30, 0);
}

void TestEditField::longTextAlignedLikeQt()
{
    QFETCH(Qt::Alignment, alignment);
    QFETCH(QString, text);
    QFETCH(QMargins, margins);
    platform::EditField field;
    field.setDrawnHereAbove(5);
    QLineEdit qt;
    // The columns where a text's pixels differ from the empty field's.
    const auto inkColumns = [alignment, margins](QLineEdit& e, const QString& text) {
        e.resize(200, 24);
        e.setTextMargins(margins);
        e.setAlignment(alignment | Qt::AlignVCenter);
        e.setText(QString());
        e.show();
        const QImage empty = e.grab().toImage();
        e.setText(text);
        e.setCursorPosition(0);
        const QRect ink = differingPixels(empty, e.grab().toImage());
        return ink.isValid() ? QPair<int, int>(ink.left(), ink.right()) : QPair<int, int>(-1, -1);
    };
    const QPair<int, int> qtColumns = inkColumns(qt, text);
    const QPair<int, int> fieldColumns = inkColumns(field, text);
    QVERIFY(field.drawsLongText());
    QVERIFY(qtColumns.first >= 0);
    QVERIFY2(qAbs(fieldColumns.first - qtColumns.first) <= 1 && qAbs(fieldColumns.second - qtColumns.second) <= 1,
             qPrintable(QStringLiteral("the field's text from x %1 to %2, Qt's from %3 to %4")
                            .arg(fieldColumns.first).arg(fieldColumns.second).arg(qtColumns.first).arg(qtColumns.second)));
}

// A popup menu taking the keyboard for a while is not leaving the field: it
// hears of no loss while the menu is open, and of no new gain after.
void TestEditField::menuTakingTheKeyboardIsNotLeaving()
{
    QWidget window;
    window.resize(220, 40);
    auto* field = new platform::EditField(&window);
    field->setGeometry(10, 8, 200, 24);
    int got = 0;
    int lost = 0;
    connect(field, &platform::EditField::gotFocus, &window, [&got] { ++got; });
    connect(field, &platform::EditField::lostFocus, &window, [&lost] { ++lost; });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(got, 1);

    // (The field is told that the menu took the keyboard.)
    struct FocusWatch : QObject {
        QList<Qt::FocusReason> out;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::FocusOut)
                out << static_cast<QFocusEvent*>(e)->reason();
            return false;
        }
    } watch;
    field->installEventFilter(&watch);
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    menu.popup(field->mapToGlobal(QPoint(5, 5)));
    QTRY_COMPARE(watch.out, QList<Qt::FocusReason>{Qt::PopupFocusReason});
    QCOMPARE(lost, 0);
    menu.close();
    QTRY_VERIFY(field->hasFocus());
    QTest::qWait(20);
    QCOMPARE(lost, 0);
    QCOMPARE(got, 1);
}

// Redo that brings back every step, the caret shown at the text's end on
// the way (before the move between the steps): what is typed after it joins
// the last step, as in Qt's line edit, and Undo takes both away together.
void TestEditField::typingAfterRedoingToTheEnd()
{
    const QStringList steps = {"type:ab", "Left", "type:c", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Shift+Z", "type:x",
                               "Ctrl+Z"};
    platform::EditField field;
    QLineEdit qt;
    for (QLineEdit* e : {static_cast<QLineEdit*>(&field), &qt}) {
        e->resize(200, 24);
        e == &qt ? qt.setText(QStringLiteral("hello")) : field.setText(QStringLiteral("hello"));
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        e->setFocus();
        e->end(false);
    }
    for (const QString& step : steps) {
        editscript::run(&field, step);
        editscript::run(&qt, step);
        QVERIFY2(field.text() == qt.text() && field.cursorPosition() == qt.cursorPosition(),
                 qPrintable(QStringLiteral("after %1: \"%2\", caret %3; Qt's line edit \"%4\", caret %5")
                                .arg(step, field.text())
                                .arg(field.cursorPosition())
                                .arg(qt.text())
                                .arg(qt.cursorPosition())));
    }
}

// A character that joins the one after it (an Arabic number sign before a
// digit) leaves no caret stop between them: stepping back from the end
// stops where Qt's line edit stops, whatever plain characters follow.
void TestEditField::caretStopsLikeQtBeforeDigits()
{
    const QString text = QStringLiteral("x\u06001y\u06052z");
    platform::EditField field;
    field.setText(text);
    QLineEdit qt;
    qt.setText(text);
    QList<int> fieldStops;
    QList<int> qtStops;
    for (int k = 0; k < text.size(); ++k) {
        field.cursorBackward(false, 1);
        qt.cursorBackward(false, 1);
        fieldStops << field.cursorPosition();
        qtStops << qt.cursorPosition();
    }
    QCOMPARE(fieldStops, qtStops);
}

// Backspace over a text holding half a surrogate pair (read from a broken
// file) takes what Qt's line edit takes.
void TestEditField::backspaceLikeQtOverBrokenText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a lone low half after a letter") << QStringLiteral("ab\xdc00");
    QTest::newRow("a lone high half before a letter") << QStringLiteral("a\xd800") + QLatin1Char('b');
    QTest::newRow("a whole pair after a lone low half") << QStringLiteral("a\xdc00\xd83d\xde00");
}

void TestEditField::backspaceLikeQtOverBrokenText()
{
    QFETCH(QString, text);
    platform::EditField field;
    QLineEdit qt;
    for (QLineEdit* e : {static_cast<QLineEdit*>(&field), &qt}) {
        e == &qt ? qt.setText(text) : field.setText(text);
        e->show();
        e->setFocus();
        e->end(false);
    }
    for (int k = 0; k < text.size(); ++k) {
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClick(&qt, Qt::Key_Backspace);
        QCOMPARE(field.text(), qt.text());
    }
}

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
