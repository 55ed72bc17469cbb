/*
 * Reads and writes the preferences file as 26 lines, one per global, driven by a single table that
 * gives each line its global and its kind (text, integer or single). readPreferenceLines and
 * preferenceLines both walk that table in the same order, so adding or moving a row changes the
 * file format in both directions at once. loadPreferences starts from the defaults and marks the
 * file unreadable when it exists but is not a regular file, cannot be opened or read, or is cut
 * off by the size limit. savePreferences refuses to write while that mark is set, so load must run
 * before save. Distances are written as the shortest text that reads back to the same
 * single-precision value.
 */
#include "shell/preferences.h"

#include "platform/cursor.h"
#include "store/filetypes.h"
#include "store/globalmodule.h"
#include "store/storeobserver.h"
#include "store/textfunctions.h"
#include "store/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace GlobalModule {

namespace {

const QString kFileName = QStringLiteral("Kestrava Preferences");

// When not empty, this folder replaces the standard configuration folder.
QString g_folderForTesting;
// Set by loadPreferences and checked by savePreferences: the state the two routines share.
bool g_unreadable = false;

enum class Kind { Text, Integer, Single };

// Exactly one pointer is set, the one that matches kind. The other two stay null.
struct Line {
    Kind kind;
    std::string* text = nullptr;
    int* integer = nullptr;
    float* single = nullptr;
};

// The 26 lines in file order.
const std::vector<Line>& lines()
{
    // Built once, on the first call. The rows point straight at the globals, and the row count
    // must equal kPreferenceLineCount, since holdsEveryLine counts up to that number.
    static const std::vector<Line> table = {
        {Kind::Text, &pathOfFileToOpenAtLaunch},
        {Kind::Text, &automaticallySaveCompanyData},
        {Kind::Integer, nullptr, &numberOfLabelsPerRow},
        {Kind::Integer, nullptr, &numberOfLabelsPerColumn},
        {Kind::Single, nullptr, nullptr, &horizontalPositionOfFirstLabel},
        {Kind::Single, nullptr, nullptr, &verticalPositionOfFirstLabel},
        {Kind::Single, nullptr, nullptr, &horizontalSpecingBetweenlabels},
        {Kind::Single, nullptr, nullptr, &verticalSpacingBetweenLabels},
        {Kind::Text, &unusedPreference12},
        {Kind::Text, &unusedPreference13},
        {Kind::Text, &mostRecentProductNameSelected},
        {Kind::Text, &returnAddressLine1},
        {Kind::Text, &returnAddressLine2},
        {Kind::Text, &returnAddressLine3},
        {Kind::Text, &returnAddressLine4},
        {Kind::Text, &unusedPreference1},
        {Kind::Text, &unusedPreference2},
        {Kind::Text, &unusedPreference3},
        {Kind::Text, &unusedPreference4},
        {Kind::Text, &unusedPreference5},
        {Kind::Text, &unusedPreference6},
        {Kind::Text, &unusedPreference7},
        {Kind::Text, &unusedPreference8},
        {Kind::Text, &unusedPreference9},
        {Kind::Text, &unusedPreference10},
        {Kind::Text, &unusedPreference11},
    };
    return table;
}

// For example, "a\r\nb" becomes "ab". Keeping any line end would split a value into two lines and
// shift every line after it.
std::string withoutLineEnds(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '\n' && c != '\r')
            out.push_back(c);
    return out;
}

// True when the 26 lines all end within bytes (a CR LF pair is one line end).
bool holdsEveryLine(const QByteArray& bytes)
{
    // For example, "a\r\nb\rc\n" counts 3 line ends: the CR before an LF is skipped, and a lone CR
    // and an LF each count once. The loop stops as soon as 26 are found.
    int ends = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size && ends < kPreferenceLineCount; ++i) {
        const char c = bytes.at(i);
        if (c == '\n' || (c == '\r' && !(i + 1 < size && bytes.at(i + 1) == '\n')))
            ++ends;
    }
    return ends == kPreferenceLineCount;
}

QString preferencesFolder()
{
    if (!g_folderForTesting.isEmpty())
        return g_folderForTesting;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace

// Text lines are cleared through the table, skipping the autosave flag so that it keeps the "0"
// just set.
void setDefaultPreferences()
{
    pathOfFileToOpenAtLaunch.clear();
    automaticallySaveCompanyData = "0";
    numberOfLabelsPerRow = 2;
    numberOfLabelsPerColumn = 7;
    horizontalPositionOfFirstLabel = 1.0f;
    verticalPositionOfFirstLabel = 1.2f;
    horizontalSpecingBetweenlabels = 4.0f;
    verticalSpacingBetweenLabels = 1.33f;
    for (const Line& line : lines())
        if (line.text && line.text != &automaticallySaveCompanyData)
            line.text->clear();
}

// NaN becomes 0. Anything beyond float's largest value becomes an infinity of the same sign; for
// example, 1e39 becomes +infinity. Anything else is converted by plain float conversion.
float toSingle(double value)
{
    constexpr double maxSingle = double(std::numeric_limits<float>::max());
    if (std::isnan(value))
        return 0.0f;
    if (value > maxSingle)
        return std::numeric_limits<float>::infinity();
    if (value < -maxSingle)
        return -std::numeric_limits<float>::infinity();
    return float(value);
}

std::string singleToText(float value)
{
    if (std::isinf(value))
        return value > 0 ? "1e39" : "-1e39";   // beyond float: reads back as infinity
    if (std::isnan(value))
        return "0";
    char buf[64];
    auto sameWhenRead = [value](const std::string& text) {
        return toSingle(textToNumber(std::string_view(text))) == value;
    };
    const auto shortest = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, shortest.ptr);
    if (sameWhenRead(text))
        return text;
    // The reader goes through double; add digits until it lands on the value.
    for (int precision = 9; precision <= 17; ++precision) {
        const auto r = std::to_chars(buf, buf + sizeof buf, double(value),
                                     std::chars_format::general, precision);
        text.assign(buf, r.ptr);
        if (sameWhenRead(text))
            return text;
    }
    // If no precision from 9 to 17 reads back exactly, the 17-digit text is returned.
    return text;
}

// A line ends at the first CR or LF, and a CR LF pair is consumed as a single end. A last line
// with no line end is still read. A final LF adds no empty line, but an empty line in the middle
// sets its value to "". Empty bytes return 0.
int readPreferenceLines(const QByteArray& bytes)
{
    const std::vector<Line>& table = lines();
    qsizetype pos = 0;
    int index = 0;
    const qsizetype size = bytes.size();
    while (index < int(table.size()) && pos < size) {
        qsizetype end = pos;
        while (end < size && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        const std::string value(bytes.constData() + pos, std::size_t(end - pos));
        if (end < size && bytes.at(end) == '\r' && end + 1 < size && bytes.at(end + 1) == '\n')
            pos = end + 2;
        else
            pos = end + 1;

        const Line& line = table[std::size_t(index)];
        switch (line.kind) {
        case Kind::Text: *line.text = value; break;
        case Kind::Integer: *line.integer = textToWholeNumber(value); break;
        case Kind::Single: *line.single = toSingle(textToNumber(std::string_view(value))); break;
        }
        ++index;
    }
    return index;
}

// Integers are written with std::to_string, distances with singleToText, and every line ends in
// LF.
QByteArray preferenceLines()
{
    QByteArray out;
    for (const Line& line : lines()) {
        std::string value;
        switch (line.kind) {
        case Kind::Text: value = withoutLineEnds(*line.text); break;
        case Kind::Integer: value = std::to_string(*line.integer); break;
        case Kind::Single: value = singleToText(*line.single); break;
        }
        out.append(value.data(), qsizetype(value.size()));
        out.append('\n');
    }
    return out;
}

// An empty result means no folder is known. Both routines treat that as a failure.
QString preferencesFilePath()
{
    const QString folder = preferencesFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(kFileName);
}

void setPreferencesFolderForTesting(const QString& folder)
{
    // Another folder is another file: what was known of the last one goes.
    g_folderForTesting = folder;
    g_unreadable = false;
}

bool preferencesFileWasUnreadable() { return g_unreadable; }

// The printing globals are set before anything can fail, so they are 1 on every path. The defaults
// come before reading, so lines the file lacks, and every failure, leave the defaults in place.
// The mark is cleared so that only this load's outcome counts.
void loadPreferences()
{
    startPrintingFromLabelNumber = 1;
    numberOfPagesOfLabelsToPrint = 1;
    platform::AutomaticBusyCursorOff cursorOff;
    setDefaultPreferences();
    g_unreadable = false;
    try {
        const QString path = preferencesFilePath();
        if (path.isEmpty())
            throw std::runtime_error("no preferences folder");
        QFile file(path);
        // A missing file is not marked unreadable, so the quit may still write it.
        if (!file.exists())
            return; // first start: the defaults; the first quit writes the file
        // A FIFO or a device would block or never end, and a folder cannot
        // be read: only a regular file is opened.
        if (!QFileInfo(path).isFile()) {
            g_unreadable = true;
            throw std::runtime_error("the preferences file is not a regular file");
        }
        if (!file.open(QIODevice::ReadOnly)) {
            g_unreadable = true;
            throw std::runtime_error("cannot open the preferences file");
        }
        const QByteArray bytes = file.read(kMaxPreferencesBytes);
        if (file.error() != QFileDevice::NoError) {
            g_unreadable = true;
            throw std::runtime_error("cannot read the preferences file");
        }
        // Lines cut off by the limit would be read wrong, and the quit would
        // then write over values never seen.
        if (file.size() > bytes.size() && !holdsEveryLine(bytes)) {
            g_unreadable = true;
            throw std::runtime_error("the preferences file is too large to read");
        }
        readPreferenceLines(bytes);
    } catch (...) {
        // Every failure shows this one message. A missing folder does not set the mark, so the
        // save tries again and fails the same way.
        tellUser(QStringLiteral("Exception at GlobalModule.loadpreferences"));
    }
}

// Steps in order: check the mark, find the path, create the folder, build the bytes, check their
// size, write, then set the codes.
void savePreferences()
{
    platform::AutomaticBusyCursorOff cursorOff;
    try {
        // A file that could not be read at start is left as it is: its
        // values were never seen, so writing would replace them.
        if (g_unreadable)
            throw std::runtime_error("the preferences file could not be read at start");
        const QString path = preferencesFilePath();
        if (path.isEmpty())
            throw std::runtime_error("no preferences folder");
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray bytes = preferenceLines();
        // A file larger than the next start reads would lose every value in
        // it, the earlier ones included: the earlier file stays instead.
        if (bytes.size() > kMaxPreferencesBytes)
            throw std::runtime_error("the preferences would be too large to read back");
        // The writer reports failure unless all the bytes were written. Its error text becomes the
        // exception, which then ends in the message below.
        const WholeFile::Result written = WholeFile::write(
            path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
        if (!written)
            throw std::runtime_error(written.error.toStdString());
        // The codes are set only after the write succeeded.
        FileTypes::setCreatorAndTypeCodes(path, QStringLiteral("KVcr"), QStringLiteral("KVpf"));
    } catch (...) {
        tellUser(QStringLiteral("Exception at GlobalModule.savePreferences"));
    }
}

} // namespace GlobalModule

