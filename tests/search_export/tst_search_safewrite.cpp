// Writing an export file as a whole: a failure of any kind, a full disk
// included, leaves the file that was at the path exactly as it was.

#include "search_export/safewrite.h"
#include "search_export/xmlexport.h"
#include "tinyfilesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


namespace {

const QByteArray kPrevious("the previous export\n");

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

class TestSafeWrite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesAndReplaces();
    void failureKeepsThePreviousFile_data();
    void failureKeepsThePreviousFile();
    void fullDiskKeepsThePreviousFile_data();
    void fullDiskKeepsThePreviousFile();
};

void TestSafeWrite::writesAndReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    QVERIFY(writeBytes(path, kPrevious));
    QString error;
    QVERIFY(exportfile::writeWholeFile(path, [](QIODevice& d) { return d.write("new", 3) == 3; }, &error));
    QCOMPARE(readBytes(path), QByteArray("new"));
    // The empty content gives an empty file.
    QVERIFY(exportfile::writeWholeFile(path, [](QIODevice&) { return true; }));
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.xml")});
}

void TestSafeWrite::failureKeepsThePreviousFile_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("the writer reports a failed write") << 0;
    QTest::newRow("the writer throws") << 1;
    QTest::newRow("the folder does not exist") << 2;
}

void TestSafeWrite::failureKeepsThePreviousFile()
{
    QFETCH(int, how);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("out.xml"));
    QVERIFY(writeBytes(path, kPrevious));
    if (how == 2)
        path = dir.filePath(QStringLiteral("missing/out.xml"));
    QString error;
    const bool ok = exportfile::writeWholeFile(
        path,
        [how](QIODevice& d) {
            d.write("half of the new content");
            if (how == 1)
                throw std::runtime_error("disk on fire");
            return how != 0;
        },
        &error);
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("out.xml"))), kPrevious);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.xml")});
}

void TestSafeWrite::fullDiskKeepsThePreviousFile_data()
{
    QTest::addColumn<int>("contentBytes");
    QTest::addColumn<int>("fillerBytes");   // taken before the export
    // Far more than fits: a write fails on the way.
    QTest::newRow("a write fails") << 300000 << 0;
    // Fits in the file's write buffer, so every write succeeds; only the
    // final flush finds the disk full.
    QTest::newRow("only the final flush fails") << 12000 << 56 * 1024;
}

void TestSafeWrite::fullDiskKeepsThePreviousFile()
{
    QFETCH(int, contentBytes);
    QFETCH(int, fillerBytes);
    QTemporaryDir dir;
    TinyFileSystem fs(dir.path());
    if (!fs.mounted())
        QSKIP("needs root to mount a 64 KB tmpfs to fill");
    const QString path = dir.filePath(QStringLiteral("Company.xml"));
    QVERIFY(writeBytes(path, kPrevious));
    if (fillerBytes > 0)
        fs.fill(fillerBytes);   // all but a few KB
    // An export of generated records, line after line.
    OneBasedList<std::string> types;
    std::string line(100, 'x');
    for (int n = 0; n < contentBytes / 140; ++n)
        types.append(line);
    QString error;
    const bool ok = exportfile::writeWholeFile(
        path,
        [&types](QIODevice& d) { return xmlexport::writeCompanyXml(d, "Company", {}, {}, {}, types); }, &error);
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(path), kPrevious);
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.removeAll(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{QStringLiteral("Company.xml")});
}

QTEST_GUILESS_MAIN(TestSafeWrite)
#include "tst_search_safewrite.moc"
