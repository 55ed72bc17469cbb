#include "hugefieldedits.h"

#include "mainwindow/mainwindow.h"
#include "platform/editfield.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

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

namespace HugeFieldEdits {

namespace {

constexpr const char* kNames[StepCount] = {"keystroke", "delete",       "backspace", "word_right", "word_left",
                                           "double_click", "shift_end", "paste",     "undo",       "redo",
                                           "after_paste_keystroke"};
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
                                            "keystroke after pasting the notes"};

constexpr int kPastedCharacters = 1024;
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
    Session(MainWindow* w, const QString& notes);
    ~Session() { field_->removeEventFilter(&painted_); }
    bool run(Timings& timings);

private:
    // The text with the caret at caret and nothing selected, drawn: the text
    // put back by the program when a step changed it (which also empties
    // the field's undo history), untimed.
    void ready(int caret);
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
    QString notes_;
    QString pasted_;
    int n_ = 0;
    int mid_ = -1;
    PaintCounter painted_;
};

Session::Session(MainWindow* w, const QString& notes) : w_(w), notes_(notes), n_(int(notes.size()))
{
    field_ = w->findChild<platform::EditField*>(QStringLiteral("NotesEditField"));
    if (!field_)
        qFatal("no control NotesEditField");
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
}

void Session::ready(int caret)
{
    if (field_->text() != notes_) {
        // A copy of its own, as the field gets from the order: the field's
        // next edit does not copy it first.
        field_->setText(QString(notes_.constData(), notes_.size()));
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

    ready(mid_);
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

bool runOnce(MainWindow* w, const QString& notes, Timings& timings)
{
    Session session(w, notes);
    return session.run(timings);
}

} // namespace HugeFieldEdits
