#include "platform/fieldtext.h"

#include <algorithm>

namespace platform {

void FieldText::changed(qsizetype from, qsizetype removed, qsizetype inserted)
{
    const qsizetype delta = inserted - removed;
    if (change_.from < 0) {
        change_ = {from, from + removed, delta};
        return;
    }
    // Joined with the span already changed: what this change reaches past
    // the earlier one's new text stood there before the earlier change too.
    const qsizetype earlierNewEnd = change_.oldEnd + change_.delta;
    const qsizetype end = from + removed;
    const qsizetype endBefore = end >= earlierNewEnd ? end - change_.delta : change_.oldEnd;
    change_.from = std::min(change_.from, from);
    change_.oldEnd = std::max(change_.oldEnd, endBefore);
    change_.delta += delta;
}

FieldText::Change FieldText::takeChange()
{
    const Change c = change_;
    change_ = {};
    return c;
}

void FieldText::setText(const QString& text)
{
    changed(0, text_.size(), text.size());
    text_ = text;
    caret_ = {text_.size(), text_.size()};
    records_.clear();
    done_ = 0;
    movePending_ = false;
}

void FieldText::setCaret(Caret caret, bool isMove)
{
    const qsizetype end = text_.size();
    caret.pos = std::clamp<qsizetype>(caret.pos, 0, end);
    caret.anchor = std::clamp<qsizetype>(caret.anchor, 0, end);
    if (isMove && caret.pos != caret_.pos)
        movePending_ = true;
    caret_ = caret;
}

FieldText::Caret FieldText::firstCharacterDone(const Record& r)
{
    switch (r.kind) {
    case Kind::Typing: {
        const qsizetype p = r.at + std::min<qsizetype>(1, r.inserted.size());
        return {p, p};
    }
    case Kind::Backspacing: {
        const qsizetype p = r.at + std::max<qsizetype>(0, r.removed.size() - 1);
        return {p, p};
    }
    case Kind::Deleting:
        return {r.at, r.at};
    case Kind::RemovingSelection:
        break;
    }
    return r.before;
}

FieldText::Caret FieldText::caretAfter(const Record& r) const
{
    const qsizetype p = std::min(r.at + r.inserted.size(), text_.size());
    return {p, p};
}

// Whether a replacement simply lengthens the last record: more typing right
// after what was typed, Backspace right before what Backspace took, Delete
// right where Delete took. Such a record stays one run of characters.
bool FieldText::extends(const Record& last, Kind kind, qsizetype from, qsizetype to)
{
    if (kind != last.kind)
        return false;
    switch (kind) {
    case Kind::Typing:
        return from == last.at + last.inserted.size();
    case Kind::Backspacing:
        return to == last.at;
    case Kind::Deleting:
        return from == last.at;
    case Kind::RemovingSelection:
        break;
    }
    return false;
}

void FieldText::replace(qsizetype from, qsizetype to, const QString& with, Kind kind)
{
    from = std::clamp<qsizetype>(from, 0, text_.size());
    to = std::clamp<qsizetype>(to, from, text_.size());
    if (from == to && with.isEmpty())
        return;
    // Rule 6: what could have been made again goes; a move kept with it stays.
    std::optional<Caret> keptMove;
    if (done_ < records_.size()) {
        keptMove = records_[done_].afterMove;
        records_.erase(records_.begin() + std::ptrdiff_t(done_), records_.end());
    }
    const bool moved = movePending_ || keptMove.has_value();
    movePending_ = false;
    Record* last = records_.empty() ? nullptr : &records_.back();

    if (!moved && last && extends(*last, kind, from, to)) {
        switch (kind) {
        case Kind::Typing:
            last->inserted += with;
            break;
        case Kind::Backspacing:
            last->removed.prepend(QStringView(text_).mid(from, to - from));
            last->at = from;
            break;
        case Kind::Deleting:
            last->removed += QStringView(text_).mid(from, to - from);
            break;
        case Kind::RemovingSelection:
            break;
        }
    } else {
        Record r;
        r.kind = kind;
        r.at = from;
        r.removed = text_.mid(from, to - from);
        r.inserted = with;
        r.before = caret_;
        // Rules 1 to 3.
        r.startsStep = moved || !last || kind == Kind::RemovingSelection
                       || !(last->kind == Kind::RemovingSelection || last->kind == kind);
        if (moved)
            r.afterMove = keptMove ? *keptMove : firstCharacterDone(r);
        r.moveKept = keptMove.has_value();
        records_.push_back(std::move(r));
    }
    changed(from, to - from, with.size());
    putInText(from, to - from, with);
    done_ = records_.size();
    const qsizetype p = from + with.size();
    caret_ = {p, p};
}

void FieldText::putInText(qsizetype at, qsizetype length, const QString& with)
{
    // A text that outgrows its memory is first given room for this edit and
    // an eighth more, where it lies: the memory of a long text grows in
    // place, so its characters are neither copied nor written to fresh
    // memory, as a replacement that makes room itself would (a keystroke in
    // a text of megabytes costs what moving the characters after it costs).
    const qsizetype size = text_.size() - length + with.size();
    if (size > text_.capacity())
        text_.reserve(size + size / 8);
    text_.replace(at, length, with);
}

void FieldText::undo()
{
    if (done_ == 0)
        return;
    std::size_t first = done_ - 1;
    while (first > 0 && !records_[first].startsStep)
        --first;
    for (std::size_t i = done_; i-- > first;) {
        const Record& r = records_[i];
        changed(r.at, r.inserted.size(), r.removed.size());
        putInText(r.at, r.inserted.size(), r.removed);
    }
    done_ = first;
    setCaret(records_[first].before, false);
}

void FieldText::redo()
{
    if (done_ >= records_.size())
        return;
    std::size_t end = done_ + 1;
    while (end < records_.size() && !records_[end].startsStep)
        ++end;
    for (std::size_t i = done_; i < end; ++i) {
        const Record& r = records_[i];
        changed(r.at, r.removed.size(), r.inserted.size());
        putInText(r.at, r.removed.size(), r.inserted);
    }
    done_ = end;
    Caret shown = caretAfter(records_[end - 1]);
    bool pastEnd = false;
    if (end < records_.size()) {
        const Record& next = records_[end];
        if (next.kind == Kind::RemovingSelection && !next.moveKept) {
            shown = next.before;
        } else if (next.afterMove) {
            shown = *next.afterMove;
            pastEnd = shown.pos > text_.size() || shown.anchor > text_.size();
        }
    }
    setCaret(shown, false);
    // A caret that would stand past the end is put at the end, as a move
    // there would put it.
    if (pastEnd)
        movePending_ = true;
}

} // namespace platform
