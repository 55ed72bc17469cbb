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

inline std::string toBytes(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), std::size_t(utf8.size()));
}
