#pragma once
// The one pair of helpers between record bytes and widget text. Records keep
// the file's bytes; widgets show QString.

#include <QString>
#include <string>
#include <string_view>

inline QString toQString(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The text as UTF-8, as QString::toUtf8() gives it (a surrogate without its
// other half becomes '?'), written straight into a string of the exact size:
// a field of megabytes is stored at every keystroke, and a quick count and
// one pass over it, with no buffer between, is what that costs.
std::string toBytes(const QString& text);
