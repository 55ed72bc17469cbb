#include "hugefieldedits.h"

#include "mainwindow/mainwindow.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"
#include "store/qtext.h"
#include "store/records.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeySequence>
#include <QStringView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace HugeFieldEdits {

namespace {

constexpr const char* kNames[StepCount] = {"keystroke", "delete",       "backspace", "word_right", "word_left",
                                           "double_click", "shift_end", "paste",     "undo",       "redo",
                                           "after_paste_keystroke", "leave", "giant_word_right", "giant_word_left",
                                           "giant_word_select", "giant_word_double_click"};
constexpr const char* kLabels[StepCount] = {"keystroke in the middle",
                                            "Delete in the middle",
                                            "Backspace in the middle",
                                            "Ctrl+Right from the middle",
                                            "Ctrl+Shift+Left from the middle",
                                            "double-click on a word",
                                            "Shift+End from the middle",
                                            "paste of 1,024 characters",
                                            "Undo of the paste",
                                            "Redo of the paste",
                                            "keystroke after pasting the notes",
                                            "click on an order with a short note",
                                            "Ctrl+Right in a giant word",
                                            "Ctrl+Left in a giant word",
                                            "Ctrl+Shift+Right in a giant word",
                                            "double-click on a giant word"};

constexpr int kPastedCharacters = 1024;
// What the giant word stands between; the word starts after kGiantBefore.
constexpr QStringView kGiantBefore = u"ab cd ";
constexpr QStringView kGiantAfter = u" ef gh";
// A note at most this long counts as short.
constexpr std::size_t kShortNote = 200;
// The field shows far fewer characters than this on either side of its caret.
constexpr int kShownAround = 4096;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool inWord(QStringView text, int pos)
{
    return pos >= 0 && pos < text.size() && text.at(pos).isLetterOrNumber();
}

// The first and one past the last position of the run of letters and digits
// around pos.
int wordStart(QStringView text, int pos)
{
    while (inWord(text, pos - 1))
        --pos;
    return pos;
}

int wordEnd(QStringView text, int pos)
{
    while (inWord(text, pos))
        ++pos;
    return pos;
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

class Session {
public:
    Session(MainWindow* w, const QString& notes, int giantLetters);
    ~Session() { field_->removeEventFilter(&painted_); }
    bool run(Timings& timings);

private:
    // The text with the caret at caret and nothing selected, drawn: the text
    // put back by the program when a step changed it (which also empties
    // the field's undo history), untimed.
    void ready(int caret) { ready(notes_, caret); }
    void ready(const QString& text, int caret);
    // The click from the huge order to one with a short note, and back.
    bool leave(Timings& timings);
    // The word moves and the double-click on the text with the giant word.
    bool giantWord(Timings& timings);
    // Delivers what the events so far posted, the field's repaints among them.
    static void settle() { QCoreApplication::sendPostedEvents(); }
    // Times the step's events until what they posted is delivered, and adds
    // the time to the step's figures. False when the field was not repainted.
    bool timed(Step step, const std::function<void()>& events, Timings& timings);
    // Prints what went wrong in the step, with the field's state, when ok is false.
    bool expect(Step step, bool ok, const char* what) const;
    // Whether the field holds exactly a, then b, then c.
    bool textIs(QStringView a, QStringView b = {}, QStringView c = {}) const;
    // Whether the field's text is stored in the order as typed.
    bool stored() const;
    bool caretAt(int pos) const { return field_->cursorPosition() == pos; }
    bool selected(int from, int to) const
    {
        return field_->hasSelectedText() && field_->selectionStart() == from && field_->selectionEnd() == to;
    }
    QStringView head(int length) const { return QStringView(notes_).left(length); }
    QStringView tail(int from) const { return QStringView(notes_).mid(from); }

    MainWindow* w_;
    platform::EditField* field_;
    platform::ListBox* list_;
    QString notes_;
    std::string notesBytes_;
    // kGiantBefore, the giant word, kGiantAfter.
    QString giant_;
    int giantStart_ = 0;
    int giantEnd_ = 0;
    QString pasted_;
    int n_ = 0;
    int mid_ = -1;
    PaintCounter painted_;
};

Session::Session(MainWindow* w, const QString& notes, int giantLetters)
    : w_(w), notes_(notes), notesBytes_(toBytes(notes)), n_(int(notes.size()))
{
    field_ = w->findChild<platform::EditField*>(QStringLiteral("NotesEditField"));
    list_ = w->findChild<platform::ListBox*>(QStringLiteral("OrdersListBox"));
    if (!field_ || !list_)
        qFatal("no control NotesEditField or OrdersListBox");
    field_->installEventFilter(&painted_);
    // The middle, moved on to the inside of a word of plain letters that
    // stands between single spaces, with a word after it: the one character
    // that Delete or Backspace takes is a whole letter, and a word move from
    // there has one place to go.
    const QStringView text(notes_);
    for (int start = wordEnd(text, n_ / 2); start < n_ && mid_ < 0;) {
        while (start < n_ && !inWord(text, start))
            ++start;
        const int end = wordEnd(text, start);
        const int pos = start + std::max(1, (end - start) / 2);
        if (end - start >= 2 && isAsciiLetter(text.at(pos - 1)) && isAsciiLetter(text.at(pos))
            && start > 0 && text.at(start - 1) == u' ' && end < n_ && text.at(end) == u' ' && inWord(text, end + 1))
            mid_ = pos;
        start = end;
    }
    for (int k = 0; pasted_.size() < kPastedCharacters; ++k)
        pasted_ += QStringLiteral("pasted line %1 of words, ").arg(k);
    pasted_.truncate(kPastedCharacters);
    // The giant word: the letters of the alphabet over and over.
    giantLetters = std::max(2, giantLetters);
    giant_.reserve(kGiantBefore.size() + giantLetters + kGiantAfter.size());
    giant_ += kGiantBefore;
    for (int k = 0; k < giantLetters; ++k)
        giant_ += QChar(u'a' + k % 26);
    giant_ += kGiantAfter;
    giantStart_ = int(kGiantBefore.size());
    giantEnd_ = giantStart_ + giantLetters;
}

void Session::ready(const QString& text, int caret)
{
    if (field_->text() != text) {
        // A copy of its own, as the field gets from the order: the field's
        // next edit does not copy it first. The page stores it in the order.
        field_->setText(QString(text.constData(), text.size()));
    }
    field_->deselect();
    field_->setCursorPosition(caret);
    settle();
}

bool Session::timed(Step step, const std::function<void()>& events, Timings& timings)
{
    painted_.paints = 0;
    QElapsedTimer t;
    t.start();
    events();
    settle();
    timings[step].add(double(t.nsecsElapsed()) / 1e6);
    return expect(step, painted_.paints > 0, "the field was not drawn again");
}

bool Session::expect(Step step, bool ok, const char* what) const
{
    if (ok)
        return true;
    std::fprintf(stderr,
                 "huge field, %s: %s (the field holds %lld characters, %d before; caret at %d, selection %d to %d, "
                 "middle %d)\n",
                 kLabels[step], what, static_cast<long long>(field_->text().size()), n_, field_->cursorPosition(),
                 field_->selectionStart(), field_->selectionEnd(), mid_);
    return false;
}

bool Session::textIs(QStringView a, QStringView b, QStringView c) const
{
    const QString now = field_->text();
    const QStringView v(now);
    return v.size() == a.size() + b.size() + c.size() && v.left(a.size()) == a && v.mid(a.size(), b.size()) == b
           && v.mid(a.size() + b.size()) == c;
}

bool Session::stored() const
{
    const int last = GlobalModule::orders.count();
    return last > 0 && GlobalModule::orders.at(last)->notes() == toBytes(field_->text()) && w_->documentChanged();
}

bool Session::run(Timings& t)
{
    if (mid_ < 0 || !textIs(notes_)) {
        std::fprintf(stderr, "huge field: the notes field does not show the notes whole, or they have no word\n");
        return false;
    }
    QGuiApplication::clipboard()->setText(pasted_);
    w_->activateWindow();
    (void)QTest::qWaitForWindowActive(w_);
    field_->setFocus(Qt::MouseFocusReason);
    if (!field_->hasFocus()) {
        std::fprintf(stderr, "huge field: the notes field does not take the keyboard focus\n");
        return false;
    }

    ready(mid_);
    if (!leave(t))
        return false;

    ready(mid_);
    if (!timed(Keystroke, [&] { QTest::keyClick(field_, 'x'); }, t)
        || !expect(Keystroke, textIs(head(mid_), u"x", tail(mid_)), "the letter is not in the middle of the text")
        || !expect(Keystroke, caretAt(mid_ + 1), "the caret is not after the letter")
        || !expect(Keystroke, stored(), "the order does not hold the new text"))
        return false;

    ready(mid_);
    if (!timed(Delete, [&] { QTest::keyClick(field_, Qt::Key_Delete); }, t)
        || !expect(Delete, textIs(head(mid_), tail(mid_ + 1)), "the letter after the caret is not taken alone")
        || !expect(Delete, caretAt(mid_), "the caret moved")
        || !expect(Delete, stored(), "the order does not hold the new text"))
        return false;

    ready(mid_);
    if (!timed(Backspace, [&] { QTest::keyClick(field_, Qt::Key_Backspace); }, t)
        || !expect(Backspace, textIs(head(mid_ - 1), tail(mid_)), "the letter before the caret is not taken alone")
        || !expect(Backspace, caretAt(mid_ - 1), "the caret is not where the letter was")
        || !expect(Backspace, stored(), "the order does not hold the new text"))
        return false;

    ready(mid_);
    if (!timed(WordRight, [&] { QTest::keyClick(field_, Qt::Key_Right, Qt::ControlModifier); }, t)
        || !expect(WordRight, textIs(notes_), "the text changed"))
        return false;
    if (!expect(WordRight, !field_->hasSelectedText() && caretAt(wordEnd(notes_, mid_) + 1),
                "the caret is not at the start of the next word"))
        return false;

    ready(mid_);
    const int start = wordStart(notes_, mid_);
    if (!timed(WordLeft, [&] { QTest::keyClick(field_, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier); }, t)
        || !expect(WordLeft, textIs(notes_), "the text changed")
        || !expect(WordLeft, selected(start, mid_) && caretAt(start),
                   "the selection is not from the caret back to the start of its word"))
        return false;

    // The word under the double-click: single clicks (untimed) from the
    // middle of the field to the right, until one puts the caret inside a
    // word, which the double-click then selects; the caret was in the middle
    // of the text, so the field shows the middle of the text.
    ready(mid_);
    const QRect inside = field_->contentsRect();
    QPoint at;
    int clicked = -1;
    for (QPoint p = inside.center(); p.x() < inside.right(); p.rx() += 2) {
        QTest::mouseClick(field_, Qt::LeftButton, {}, p);
        settle();
        const int pos = field_->cursorPosition();
        if (inWord(notes_, pos - 1) && inWord(notes_, pos) && std::abs(pos - mid_) < kShownAround) {
            at = p;
            clicked = pos;
            break;
        }
    }
    if (!expect(DoubleClick, clicked >= 0, "no click in the middle of the field lands inside a word"))
        return false;
    if (!timed(DoubleClick,
               [&] {
                   // As the desktop delivers a double-click: the second press
                   // comes as the double-click.
                   QTest::mousePress(field_, Qt::LeftButton, {}, at);
                   QTest::mouseRelease(field_, Qt::LeftButton, {}, at);
                   QTest::mouseDClick(field_, Qt::LeftButton, {}, at);
                   QTest::mouseRelease(field_, Qt::LeftButton, {}, at);
               },
               t)
        || !expect(DoubleClick, textIs(notes_), "the text changed")
        || !expect(DoubleClick, selected(wordStart(notes_, clicked), wordEnd(notes_, clicked)),
                   "the selection is not the word under the pointer"))
        return false;

    ready(mid_);
    if (!timed(ShiftEnd, [&] { QTest::keyClick(field_, Qt::Key_End, Qt::ShiftModifier); }, t)
        || !expect(ShiftEnd, textIs(notes_), "the text changed")
        || !expect(ShiftEnd, selected(mid_, n_) && caretAt(n_), "the selection is not from the caret to the end"))
        return false;

    ready(mid_);
    if (!timed(Paste, [&] { QTest::keySequence(field_, QKeySequence(QKeySequence::Paste)); }, t)
        || !expect(Paste, textIs(head(mid_), pasted_, tail(mid_)), "the pasted text is not in the middle")
        || !expect(Paste, caretAt(mid_ + kPastedCharacters), "the caret is not after the pasted text")
        || !expect(Paste, stored(), "the order does not hold the new text"))
        return false;

    // Undo and Redo on the paste just made.
    if (!timed(Undo, [&] { QTest::keySequence(field_, QKeySequence(QKeySequence::Undo)); }, t)
        || !expect(Undo, textIs(notes_), "the paste was not taken back")
        || !expect(Undo, stored(), "the order does not hold the text as it was"))
        return false;
    if (!timed(Redo, [&] { QTest::keySequence(field_, QKeySequence(QKeySequence::Redo)); }, t)
        || !expect(Redo, textIs(head(mid_), pasted_, tail(mid_)), "the paste was not put back")
        || !expect(Redo, stored(), "the order does not hold the pasted text"))
        return false;

    // A letter typed at the end after the whole notes were pasted there
    // (untimed): the field draws the caret and the letter however much came
    // in just before.
    ready(n_);
    QGuiApplication::clipboard()->setText(notes_);
    QTest::keySequence(field_, QKeySequence(QKeySequence::Paste));
    settle();
    if (!expect(AfterPaste, textIs(notes_, notes_), "the notes were not pasted at the end"))
        return false;
    if (!timed(AfterPaste, [&] { QTest::keyClick(field_, 'Z'); }, t)
        || !expect(AfterPaste, textIs(notes_, notes_, u"Z"), "the letter is not after the pasted notes")
        || !expect(AfterPaste, caretAt(2 * n_ + 1), "the caret is not after the letter")
        || !expect(AfterPaste, stored(), "the order does not hold the new text"))
        return false;
    QGuiApplication::clipboard()->setText(pasted_);

    if (!giantWord(t))
        return false;

    ready(mid_);
    return true;
}

bool Session::leave(Timings& t)
{
    // The order to go to: the nearest before the huge one with a short note
    // that is not empty (the one just before it when none has one), its row
    // scrolled into view.
    const int last = GlobalModule::orders.count();
    const Order* huge = GlobalModule::orders.at(last).get();
    int target = last - 1;
    for (int k = last - 1; k >= 1; --k) {
        const std::string_view note = GlobalModule::orders.at(k)->notes();
        if (!note.empty() && note.size() <= kShortNote) {
            target = k;
            break;
        }
    }
    const Order* other = GlobalModule::orders.at(target).get();
    const QString otherNotes = toQString(other->notes());
    const int hugeRow = list_->listIndex();
    const int row = list_->rowShowing(other, target - 1);
    if (!expect(Leave, hugeRow >= 0 && list_->rowKey(hugeRow) == huge && row >= 0 && otherNotes.size() < n_,
                "the list does not show the huge order selected and one with a short note"))
        return false;
    const QModelIndex index = list_->model()->index(row, 0);
    list_->scrollTo(index);
    settle();
    const QPoint at = list_->visualRect(index).center();
    if (!expect(Leave, list_->viewport()->rect().contains(at), "the short order's row is not in view")
        || !expect(Leave, field_->hasFocus(), "the notes field does not have the keyboard focus"))
        return false;

    if (!timed(Leave, [&] { QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, at); }, t)
        || !expect(Leave, list_->listIndex() == row && list_->selCount() == 1, "the short order is not selected")
        || !expect(Leave, textIs(otherNotes), "the notes field does not show the short order's notes")
        || !expect(Leave, GlobalModule::orders.at(last).get() == huge && huge->notes() == notesBytes_,
                   "the huge order's notes are not stored as they were")
        || !expect(Leave, other->notes() == toBytes(otherNotes), "the short order's notes changed"))
        return false;

    // Back to the huge order (untimed), the notes field focused again.
    list_->setListIndex(hugeRow);
    settle();
    field_->setFocus(Qt::MouseFocusReason);
    settle();
    return expect(Leave, textIs(notes_) && field_->hasFocus(),
                  "back on the huge order, the notes field does not show its notes, focused");
}

bool Session::giantWord(Timings& t)
{
    // The caret in the middle of the giant word, which is all the field
    // shows around it.
    const int inside = giantStart_ + (giantEnd_ - giantStart_) / 2;
    auto unchanged = [&](Step step) {
        return expect(step, textIs(giant_), "the text changed")
               && expect(step, stored(), "the order does not hold the text with the giant word");
    };

    // As Qt's line edit: a word move to the right ends after the spaces that
    // follow the word, one to the left at the word's start.
    ready(giant_, inside);
    if (!timed(GiantWordRight, [&] { QTest::keyClick(field_, Qt::Key_Right, Qt::ControlModifier); }, t)
        || !unchanged(GiantWordRight)
        || !expect(GiantWordRight, !field_->hasSelectedText() && caretAt(giantEnd_ + 1),
                   "the caret is not at the start of the word after the giant one"))
        return false;

    ready(giant_, inside);
    if (!timed(GiantWordLeft, [&] { QTest::keyClick(field_, Qt::Key_Left, Qt::ControlModifier); }, t)
        || !unchanged(GiantWordLeft)
        || !expect(GiantWordLeft, !field_->hasSelectedText() && caretAt(giantStart_),
                   "the caret is not at the start of the giant word"))
        return false;

    ready(giant_, inside);
    if (!timed(GiantWordSelect,
               [&] { QTest::keyClick(field_, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier); }, t)
        || !unchanged(GiantWordSelect)
        || !expect(GiantWordSelect, selected(inside, giantEnd_ + 1) && caretAt(giantEnd_ + 1),
                   "the selection is not from the caret to the start of the word after the giant one"))
        return false;

    // A click (untimed) left of the middle of the field puts the caret
    // inside the word; the double-click there selects the word and leaves
    // the caret at its end. Left of the middle, because the double-click of
    // the earlier step landed at or right of it: a click near that one, soon
    // after it, would be a triple-click, which selects everything.
    ready(giant_, inside);
    const QRect box = field_->contentsRect();
    const QPoint at(box.center().x() - box.width() / 4, box.center().y());
    QTest::mouseClick(field_, Qt::LeftButton, {}, at);
    settle();
    const int clicked = field_->cursorPosition();
    if (!expect(GiantWordDoubleClick, clicked > giantStart_ && clicked < giantEnd_,
                "a click in the middle of the field does not land inside the giant word"))
        return false;
    if (!timed(GiantWordDoubleClick,
               [&] {
                   QTest::mousePress(field_, Qt::LeftButton, {}, at);
                   QTest::mouseRelease(field_, Qt::LeftButton, {}, at);
                   QTest::mouseDClick(field_, Qt::LeftButton, {}, at);
                   QTest::mouseRelease(field_, Qt::LeftButton, {}, at);
               },
               t)
        || !unchanged(GiantWordDoubleClick)
        || !expect(GiantWordDoubleClick, selected(giantStart_, giantEnd_) && caretAt(giantEnd_),
                   "the selection is not the giant word, the caret at its end"))
        return false;
    return true;
}

} // namespace

const char* stepName(int step)
{
    return kNames[step];
}

const char* stepLabel(int step)
{
    return kLabels[step];
}

bool runOnce(MainWindow* w, const QString& notes, int giantLetters, Timings& timings)
{
    Session session(w, notes, giantLetters);
    return session.run(timings);
}

} // namespace HugeFieldEdits
