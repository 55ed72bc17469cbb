#pragma once
// Where characters and words begin and end in an edit field's text, as the
// field's arrow keys, Delete, Ctrl+Delete, Ctrl+Backspace and double-click
// see them. Every answer is the one Qt's text layout gives when it lays out
// the whole text as the line edit shows it (every control character but the
// tab, and the line and paragraph separators, shown as a space); the test
// compares them position by position.
//
// Character moves go from one cursor position of that layout to the next:
// a whole cluster at a time (a letter with its marks, a surrogate pair, an
// emoji sequence joined by zero-width joiners, a pair of regional
// indicators). Between two plain ASCII characters there is a cursor
// position whatever surrounds them, so a move across a plain ASCII
// character with another (or the text's end) beyond it needs no layout.
// Elsewhere a window of the text is laid out, cut only between two
// letters that nothing outside the window can join or re-script (see
// textboundaries.cpp), so a move costs what the stretch between such
// letters around it costs, not what the whole text does.
//
// Word moves need no layout. Each character of the shown text is white
// space (QChar::isSpace), a separator (the ASCII punctuation other than the
// underscore) or a word character (everything else: letters, digits, the
// underscore, marks, emoji, any script). A move forward skips the run of
// characters of the class at the position (none if it is white space), then
// the white space after it; a move back skips the white space before the
// position, then the run of the class before that. Clusters play no part:
// a mark after a space or a separator is a word character of its own, and
// only the inside of a surrogate pair is never a stop. So a move over a
// word of millions of letters costs one scan of them.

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

// The characters a double-click at pos selects: from the word move back
// from just after pos to the word move forward from pos, less the white
// space (as stored, QChar::isSpace) that ends it.
std::pair<qsizetype, qsizetype> wordAt(const QString& text, qsizetype pos);

// pos, or the position before it where pos falls between the two halves
// of a surrogate pair: a cut or a removal never splits a character.
qsizetype offSurrogatePair(const QString& text, qsizetype pos);

// Whether the text reads right to left (its first strong letter does):
// then the Right arrow goes back in the text and the Left arrow forward.
bool readsRightToLeft(const QString& text);

} // namespace platform::textboundaries
