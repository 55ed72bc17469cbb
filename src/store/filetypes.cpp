/*
 * Keeps a registry of the three file types as pointers to the inline globals, filled by Initialize
 * and, when that has not run yet, by the first lookup. Lookups by name and by extension walk the
 * registry in registration order, so the first match wins. Company data detection tries the
 * extension's type code first and reads the file's first bytes only when the extension gives no
 * code.
 */
#include "store/filetypes.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace FileTypes {

namespace {
bool g_initialized = false;
QList<const FileType*> g_registered;

void ensureInitialized()
{
    if (!g_initialized)
        Initialize();
}
} // namespace

QString FileType::nameFilter() const
{
    if (extensions.isEmpty())
        return name + QStringLiteral(" (*)");
    // Several extensions are separated by spaces, as "(*.a *.b)".
    QStringList patterns;
    for (const QString& e : extensions)
        patterns << QStringLiteral("*.") + e;
    return name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
}

void Initialize()
{
    // Clearing first lets Initialize run again without registering a type twice; setUp also resets
    // each type to empty before filling it.
    g_registered.clear();
    auto setUp = [](FileType& type, const QString& name, const QStringList& extensions,
                    const QString& typeCode, const QString& creatorCode) {
        type = FileType{};
        type.name = name;
        type.extensions = extensions;
        type.typeCode = typeCode;
        type.creatorCode = creatorCode;
        g_registered.append(&type);
    };
    setUp(pTextTextEdit, QStringLiteral("text/TextEdit"), {}, QStringLiteral("TEXT"), QStringLiteral("ttxt"));
    setUp(pPreferencesTypeFile, QStringLiteral("PreferencesTypeFile"), {}, QStringLiteral("KVpf"),
          QStringLiteral("KVcr"));
    setUp(pKestravaCompanyDataFile, QStringLiteral("Kestrava Company Data File"), {QStringLiteral("kvd")},
          QStringLiteral("hMO("), QStringLiteral("KVcr"));
    g_initialized = true;
}

const FileType* byName(const QString& name)
{
    ensureInitialized();
    for (const FileType* type : g_registered)
        if (type->name == name)
            return type;
    return nullptr;
}

QStringList nameFilters(const QString& typeName)
{
    const FileType* type = byName(typeName);
    return type ? QStringList{type->nameFilter()} : QStringList{};
}

QStringList companyDataFileFilters()
{
    return nameFilters(QStringLiteral("Kestrava Company Data File"));
}

QString typeCodeOf(const QString& path)
{
    ensureInitialized();
    const QString suffix = QFileInfo(path).suffix();
    // A name without a suffix gets no code, even though a type with no extensions would otherwise
    // be a candidate.
    if (suffix.isEmpty())
        return {};
    for (const FileType* type : g_registered)
        for (const QString& e : type->extensions)
            if (suffix.compare(e, Qt::CaseInsensitive) == 0)
                return type->typeCode;
    return {};
}

namespace {

// Whether the file's first line is an orders count line, as the writer
// writes it: "<digits> Orders:" and its line end (or the end of the file).
bool firstLineIsOrdersCount(const QString& path)
{
    // Only a regular file is opened: a FIFO or a device could block.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // 64 bytes suffice: a run of digits filling them all leaves nothing for the label, so the
    // comparison fails.
    QByteArray head = file.read(64);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    qsizetype digits = 0;
    while (digits < head.size() && head.at(digits) >= '0' && head.at(digits) <= '9')
        ++digits;
    if (digits == 0)
        return false;
    const QByteArray label(" Orders:");
    if (head.mid(digits, label.size()) != label)
        return false;
    const qsizetype end = digits + label.size();
    // Example: "12 Orders:\r\n" has 2 digits and end 10, where a CR stands, so it passes; "12
    // Orders: x" fails on the space.
    return end == head.size() || head.at(end) == '\n' || head.at(end) == '\r';
}

} // namespace

bool isCompanyDataFile(const QString& path)
{
    const QString code = typeCodeOf(path);
    if (code == pKestravaCompanyDataFile.typeCode)
        return true;
    // typeCodeOf gives "" both for no suffix and for an unregistered one, so a .txt file whose
    // first line is "3 Orders:" also counts.
    return code.isEmpty() && firstLineIsOrdersCount(path);
}

bool setCreatorAndTypeCodes(const QString& path, const QString&, const QString&)
{
    // The codes are ignored; the result only reports whether path exists.
    return QFileInfo::exists(path);
}

} // namespace FileTypes
