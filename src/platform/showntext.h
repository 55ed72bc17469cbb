#pragma once
// What a list cell or a popup shows of a text.

#include <QString>

namespace platform {

// The whole of a text up to 4,096 characters, the start of a longer one. A
// cell or a popup shows far fewer characters and elides the rest at its
// width; Qt lays out the whole text it is given, at every paint, before it
// elides it.
QString shownText(QString text);

} // namespace platform
