#pragma once
// Where characters and words begin and end in an edit field's text, as the
// field's arrow keys, Backspace, Delete and double-click see them.
//
// The line edit lays out the text with every control character but the tab
// shown as a space (so is a line or paragraph separator), and its moves go
// from one cursor position of that layout to the next: a character is a
// whole cluster (a letter with its combining marks, a surrogate pair), a
// word move skips to the next start or end of a word as the Unicode word
// rules give them. These functions ask Qt's text layout for the same
// positions, laid out over a window of the text around the position (grown
// until the answer lies well inside it), so that a move costs what the
// characters around it cost, not what the whole text does.

#include <QString>

#include <utility>

namespace platform::textboundaries {

// The text as the line edit lays it out (control characters as spaces).
QString shown(QStringView text);

// The next and previous cursor positions in the text's logical order.
qsizetype nextCharacter(const QString& text, qsizetype pos);
qsizetype previousCharacter(const QString& text, qsizetype pos);
qsizetype nextWord(const QString& text, qsizetype pos);
qsizetype previousWord(const QString& text, qsizetype pos);

// The characters a double-click at pos selects: from the start of the word
// at pos to its end, less the white space that follows it.
std::pair<qsizetype, qsizetype> wordAt(const QString& text, qsizetype pos);

// pos, or the position before it where pos falls between the two halves
// of a surrogate pair: a cut or a removal never splits a character.
qsizetype offSurrogatePair(const QString& text, qsizetype pos);

// Whether the text reads right to left (its first strong letter does):
// then the Right arrow goes back in the text and the Left arrow forward.
bool readsRightToLeft(const QString& text);

} // namespace platform::textboundaries
