/*
 * Keeps the first 4,096 UTF-16 units, or 4,095 when the last kept unit would be a high surrogate
 * without its pair.
 */
#include "platform/showntext.h"

namespace platform {

QString shownText(QString text)
{
    constexpr qsizetype kShown = 4096;
    if (text.size() > kShown)
        text.truncate(text.at(kShown - 1).isHighSurrogate() ? kShown - 1 : kShown);
    return text;
}

} // namespace platform
