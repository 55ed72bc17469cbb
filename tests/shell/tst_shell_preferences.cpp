// The preferences file: defaults on a first start, the 26 lines a quit
// writes, exact round trips, damaged, unreadable, too large and special
// files, line ends inside values, and writes that fail.

#include "search_export/tinyfilesystem.h"
#include "store/recordingobserver.h"
#include "store/failingtarget.h"
#include "shell/preferences.h"
#include "store/globalmodule.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace GM = GlobalModule;

namespace {

// An empty array comes back both when the file cannot be opened and when it is empty. Tests that
// must tell these apart check QFile::exists or the file type separately.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// On a failed open or a short write, QVERIFY and QCOMPARE return only from this helper. The
// failure is still recorded, and the calling test function keeps running.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every preference global set to a value unlike its default.
void setUnusualValues()
{
    // Each value differs from the default that firstStartUsesDefaults expects. A load that fails
    // to reset or restore a global therefore shows up in the comparisons.
    GM::pathOfFileToOpenAtLaunch = "/home/someone/Company Files/Shop.kvd";
    GM::automaticallySaveCompanyData = "1";
    GM::numberOfLabelsPerRow = 1;
    GM::numberOfLabelsPerColumn = 12;
    // Neither 0.1f nor 1.0f/3.0f has a short exact decimal form. A round trip only gives them back
    // if the writer emits enough digits to name the same float.
    GM::horizontalPositionOfFirstLabel = 0.1f;
    GM::verticalPositionOfFirstLabel = 0.35f;
    GM::horizontalSpecingBetweenlabels = 2.625f;
    GM::verticalSpacingBetweenLabels = 1.0f / 3.0f;
    GM::unusedPreference12 = "reserved twelve";
    GM::unusedPreference13 = "reserved thirteen";
    GM::mostRecentProductNameSelected = "Blue Widget";
    // The blanks at both ends let roundTripKeepsEveryValue show that reading does not trim a
    // value.
    GM::returnAddressLine1 = "  Ana Lima  ";
    GM::returnAddressLine2 = "Rua das Flores 12";
    GM::returnAddressLine3 = "S\xC3\xA3o Paulo";
    GM::returnAddressLine4 = "Brasil";
    GM::unusedPreference1 = "r1";
    GM::unusedPreference2 = "r2";
    GM::unusedPreference3 = "r3";
    GM::unusedPreference4 = "r4";
    GM::unusedPreference5 = "r5";
    GM::unusedPreference6 = "r6";
    GM::unusedPreference7 = "r7";
    GM::unusedPreference8 = "r8";
    GM::unusedPreference9 = "r9";
    GM::unusedPreference10 = "r10";
    GM::unusedPreference11 = "r11";
}

} // namespace

// Each private slot runs between init and cleanup. So every test gets its own empty temporary
// folder as the preferences folder, and starts with the globals set by setUnusualValues.
class TestPreferences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstStartUsesDefaults();
    void quitWritesTheDefaults();
    void roundTripKeepsEveryValue();
    void distancesReadBackExactly_data();
    void distancesReadBackExactly();
    void defaultsShowAsShortText_data();
    void defaultsShowAsShortText();
    void damagedFile_data();
    void damagedFile();
    void printingGlobalsAreOneAfterEveryStart();
    void unreadableFileIsNotReplaced();
    void fileTooLargeToReadIsLeftAsItIs_data();
    void fileTooLargeToReadIsLeftAsItIs();
    void valuesTooLargeToReadBackAreNotWritten();
    void notARegularFileIsRefusedUnopened_data();
    void notARegularFileIsRefusedUnopened();
    void lineEndsInValuesCannotShiftLines();
    void failedWriteKeepsThePreviousFile();
    void writeFailingAtAByteKeepsThePreviousFile_data();
    void writeFailingAtAByteKeepsThePreviousFile();
    void fullFileSystemKeepsThePreviousFile();

private:
    // dir_ is owned by the fixture: it is created in init and deleted in cleanup. It is null
    // outside a test, so path() may only be called while a test runs.
    QTemporaryDir* dir_ = nullptr;
    QString path() const { return dir_->filePath("Kestrava Preferences"); }
};

void TestPreferences::init()
{
    // A fresh QTemporaryDir per test means no preferences file exists until a test writes one.
    // Deleting it removes the folder together with whatever the test left, such as FIFOs, links or
    // directories.
    dir_ = new QTemporaryDir;
    QVERIFY(dir_->isValid());
    // The folder is switched before the globals are set, so every load and save in the test
    // touches only this temporary folder.
    GM::setPreferencesFolderForTesting(dir_->path());
    setUnusualValues();
}

void TestPreferences::cleanup()
{
    GM::setPreferencesFolderForTesting(QString());
    // The override is cleared first, so nothing points into the folder this delete removes.
    delete dir_;
    dir_ = nullptr;
}

void TestPreferences::firstStartUsesDefaults()
{
    // dialogs gathers the messages the preferences code reports while it exists. The tests compare
    // its list with the exact error texts, or require it to stay empty.
    RecordingObserver dialogs;
    // No file exists, so each unusual global must be replaced by its default. For example,
    // numberOfLabelsPerRow goes from 1 to 2 and horizontalPositionOfFirstLabel from 0.1 to 1.0.
    GM::loadPreferences();
    QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string());
    QCOMPARE(GM::automaticallySaveCompanyData, std::string("0"));
    QCOMPARE(GM::numberOfLabelsPerRow, 2);
    QCOMPARE(GM::numberOfLabelsPerColumn, 7);
    QCOMPARE(GM::horizontalPositionOfFirstLabel, 1.0f);
    QCOMPARE(GM::verticalPositionOfFirstLabel, 1.2f);
    QCOMPARE(GM::horizontalSpecingBetweenlabels, 4.0f);
    QCOMPARE(GM::verticalSpacingBetweenLabels, 1.33f);
    QCOMPARE(GM::returnAddressLine1, std::string());
    QCOMPARE(GM::unusedPreference12, std::string());
    QCOMPARE(GM::unusedPreference11, std::string());
    QVERIFY(dialogs.messages.isEmpty());
    // Reading creates no file.
    QVERIFY(!QFile::exists(path()));
}

void TestPreferences::quitWritesTheDefaults()
{
    RecordingObserver dialogs;
    GM::loadPreferences();
    GM::savePreferences();
    QVERIFY(dialogs.messages.isEmpty());
    const QByteArray bytes = readAll(path());
    QVERIFY(bytes.endsWith('\n'));
    // The last of the 26 lines must end with a line end. Chopping that one newline before split
    // keeps split from returning a 27th, empty entry.
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.at(0), QByteArray());
    QCOMPARE(lines.at(1), QByteArray("0"));
    QCOMPARE(lines.at(2), QByteArray("2"));
    QCOMPARE(lines.at(3), QByteArray("7"));
    // Floats are written in their shortest form, so the default 1.0 appears as "1" and 4.0 as "4".
    QCOMPARE(lines.mid(4, 4), QList<QByteArray>({"1", "1.2", "4", "1.33"}));
    for (int i = 8; i < 26; ++i)
        QVERIFY2(lines.at(i).isEmpty(), qPrintable(QString::number(i + 1)));
}

void TestPreferences::roundTripKeepsEveryValue()
{
    RecordingObserver dialogs;
    // The unusual values from init are saved. setDefaultPreferences then overwrites every global,
    // so the load below must bring each value back from the file rather than find it left in
    // place.
    GM::savePreferences();
    const QByteArray written = readAll(path());
    GM::setDefaultPreferences();
    GM::loadPreferences();
    // preferenceLines gives the bytes a save would write for the current globals. Equality with
    // the file shows that load, then save, reproduces it byte for byte.
    QCOMPARE(GM::preferenceLines(), written);
    QCOMPARE(GM::returnAddressLine1, std::string("  Ana Lima  "));   // blanks kept
    QCOMPARE(GM::returnAddressLine3, std::string("S\xC3\xA3o Paulo"));
    QCOMPARE(GM::unusedPreference12, std::string("reserved twelve")); // line 9
    QCOMPARE(GM::unusedPreference11, std::string("r11"));             // line 26
    QCOMPARE(GM::numberOfLabelsPerColumn, 12);
    QCOMPARE(GM::verticalSpacingBetweenLabels, 1.0f / 3.0f);
    // Reserved lines sit where the file keeps them.
    const QList<QByteArray> lines = written.split('\n');
    QCOMPARE(lines.at(8), QByteArray("reserved twelve"));
    QCOMPARE(lines.at(9), QByteArray("reserved thirteen"));
    QCOMPARE(lines.at(10), QByteArray("Blue Widget"));
    QCOMPARE(lines.at(15), QByteArray("r1"));
    // And a second start and quit changes nothing.
    GM::savePreferences();
    QCOMPARE(readAll(path()), written);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestPreferences::distancesReadBackExactly_data()
{
    // The rows include values that a short decimal cannot name exactly: a tenth, a third, the
    // float just above 1.2, the smallest subnormal and the largest float. Infinity is included as
    // well.
    QTest::addColumn<float>("value");
    QTest::newRow("defaults 1.33") << 1.33f;
    QTest::newRow("a tenth") << 0.1f;
    QTest::newRow("a third") << 1.0f / 3.0f;
    QTest::newRow("negative") << -2.7182817f;
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("tiny") << 1.0e-7f;
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min();
    QTest::newRow("largest") << std::numeric_limits<float>::max();
    QTest::newRow("next above 1.2") << std::nextafter(1.2f, 2.0f);
    QTest::newRow("beyond float") << std::numeric_limits<float>::infinity();
}

void TestPreferences::distancesReadBackExactly()
{
    QFETCH(float, value);
    RecordingObserver dialogs;
    GM::horizontalPositionOfFirstLabel = value;
    GM::verticalPositionOfFirstLabel = -value;
    GM::horizontalSpecingBetweenlabels = value / 2;
    GM::verticalSpacingBetweenLabels = value;
    GM::savePreferences();
    GM::setDefaultPreferences();
    GM::loadPreferences();
    // The bit patterns are compared, because == would accept 0.0 where -0.0 was saved, as in the
    // zero row, where verticalPositionOfFirstLabel is -value. For the smallest subnormal, value /
    // 2 rounds to zero, so that slot checks a plain 0.
    QCOMPARE(std::bit_cast<quint32>(GM::horizontalPositionOfFirstLabel), std::bit_cast<quint32>(value));
    QCOMPARE(std::bit_cast<quint32>(GM::verticalPositionOfFirstLabel), std::bit_cast<quint32>(-value));
    QCOMPARE(std::bit_cast<quint32>(GM::horizontalSpecingBetweenlabels), std::bit_cast<quint32>(value / 2));
    QCOMPARE(std::bit_cast<quint32>(GM::verticalSpacingBetweenLabels), std::bit_cast<quint32>(value));
    QVERIFY(dialogs.messages.isEmpty());
}

void TestPreferences::defaultsShowAsShortText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    // Whole numbers drop the fraction entirely ("1", not "1.0"), which matches the default lines
    // that quitWritesTheDefaults expects.
    QTest::newRow("1.0") << 1.0f << "1";
    QTest::newRow("1.2") << 1.2f << "1.2";
    QTest::newRow("4.0") << 4.0f << "4";
    QTest::newRow("1.33") << 1.33f << "1.33";
    QTest::newRow("1.5") << 1.5f << "1.5";
}

void TestPreferences::defaultsShowAsShortText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(GM::singleToText(value)), text);
}

void TestPreferences::damagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("perColumn");
    QTest::addColumn<float>("firstDistance");
    QTest::addColumn<QString>("launchPath");
    QTest::addColumn<QString>("line26");

    // An empty file supplies no lines, so every value keeps its default and no message is
    // reported.
    QTest::newRow("empty file: every default")
        << QByteArray() << 2 << 7 << 1.0f << "" << "";
    QTest::newRow("short file: the rest keeps its defaults")
        << QByteArray("/a/b.kvd\n1\n1\n") << 1 << 7 << 1.0f << "/a/b.kvd" << "";
    QTest::newRow("last line without its line end")
        << QByteArray("/a/b.kvd\n0\n2\n9") << 2 << 9 << 1.0f << "/a/b.kvd" << "";
    QTest::newRow("number lines that are not numbers read 0")
        << QByteArray("\n0\nabc\n\n-\nx\n") << 0 << 0 << 0.0f << "" << "";
    // A leading number is taken and the rest is dropped. "2 labels" gives 2, "0.5in" gives 0.5,
    // and "11.9" on an integer line gives 11, cut at the point rather than rounded.
    QTest::newRow("a number followed by text")
        << QByteArray("\n0\n2 labels\n11.9\n0.5in\n") << 2 << 11 << 0.5f << "" << "";
    QTest::newRow("CR LF line ends")
        << QByteArray("/c.kvd\r\n1\r\n1\r\n3\r\n2.5\r\n") << 1 << 3 << 2.5f << "/c.kvd" << "";
    QTest::newRow("CR line ends")
        << QByteArray("/c.kvd\r1\r1\r3\r2.5\r") << 1 << 3 << 2.5f << "/c.kvd" << "";
    QByteArray longFile;
    for (int i = 1; i <= 40; ++i)
        longFile += (i == 3 ? QByteArray("1") : i == 4 ? QByteArray("4") : "line " + QByteArray::number(i)) + "\n";
    QTest::newRow("more than 26 lines: the rest is ignored")
        << longFile << 1 << 4 << 0.0f << "line 1" << "line 26";
    QTest::newRow("binary bytes")
        << QByteArray("\x00\xff\xfe\n\x01\n\x80\x80\n", 9) << 0 << 7 << 1.0f
        << QString::fromLatin1(QByteArray("\x00\xff\xfe", 3)) << "";
    // Numbers out of range saturate. 99999999999 becomes the largest int, its negative the
    // smallest, and 1e39, beyond the float range, becomes infinity.
    QTest::newRow("huge counts are clamped")
        << QByteArray("\n\n99999999999\n-99999999999\n1e39\n") << std::numeric_limits<int>::max()
        << std::numeric_limits<int>::min() << std::numeric_limits<float>::infinity() << "" << "";
}

void TestPreferences::damagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, perRow);
    QFETCH(int, perColumn);
    QFETCH(float, firstDistance);
    QFETCH(QString, launchPath);
    QFETCH(QString, line26);

    writeAll(path(), bytes);
    RecordingObserver dialogs;
    GM::loadPreferences();
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(GM::numberOfLabelsPerRow, perRow);
    QCOMPARE(GM::numberOfLabelsPerColumn, perColumn);
    QCOMPARE(GM::horizontalPositionOfFirstLabel, firstDistance);
    // For the binary row, a UTF-8 conversion into QString would not keep the raw bytes. That row
    // is therefore compared with an explicit 3-byte std::string.
    if (QTest::currentDataTag() == QByteArray("binary bytes"))
        QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string("\x00\xff\xfe", 3));
    else
        QCOMPARE(QString::fromStdString(GM::pathOfFileToOpenAtLaunch), launchPath);
    QCOMPARE(QString::fromStdString(GM::unusedPreference11), line26);

    // The next quit writes exactly 26 lines again.
    GM::savePreferences();
    // Whatever shape the file had, the next save writes exactly 26 line ends, so short or overlong
    // files are not carried forward.
    QCOMPARE(readAll(path()).count('\n'), 26);
}

void TestPreferences::printingGlobalsAreOneAfterEveryStart()
{
    RecordingObserver dialogs;
    // These two printing globals are not among the 26 lines. Each load sets them to 1, whatever
    // the file holds.
    GM::startPrintingFromLabelNumber = 9;
    GM::numberOfPagesOfLabelsToPrint = 4;
    writeAll(path(), "x\n9\n9\n9\n");
    GM::loadPreferences();
    QCOMPARE(GM::startPrintingFromLabelNumber, 1);
    QCOMPARE(GM::numberOfPagesOfLabelsToPrint, 1);

    // Also when the file cannot be read.
    QFile::remove(path());
    // A folder with the file's name makes the read fail, and the reset to 1 must happen on that
    // path too.
    QVERIFY(QDir(dir_->path()).mkdir("Kestrava Preferences"));
    GM::startPrintingFromLabelNumber = 9;
    GM::loadPreferences();
    QCOMPARE(GM::startPrintingFromLabelNumber, 1);
}

void TestPreferences::unreadableFileIsNotReplaced()
{
    // Something named like the file that cannot be read as one.
    QVERIFY(QDir(dir_->path()).mkdir("Kestrava Preferences"));
    // A file inside the folder makes the final check show that the save left the folder and its
    // contents in place.
    writeAll(path() + "/keep", "kept");
    RecordingObserver dialogs;
    GM::loadPreferences();
    QCOMPARE(dialogs.messages, QStringList{"Exception at GlobalModule.loadpreferences"});
    // The loader records that the file could not be read. In this test and in
    // fileTooLargeToReadIsLeftAsItIs, the next save then reports an error and leaves the path
    // untouched.
    QVERIFY(GM::preferencesFileWasUnreadable());
    // The values it did not supply keep their defaults, not zeros.
    QCOMPARE(GM::numberOfLabelsPerRow, 2);
    QCOMPARE(GM::numberOfLabelsPerColumn, 7);
    QCOMPARE(GM::verticalSpacingBetweenLabels, 1.33f);

    dialogs.messages.clear();
    GM::savePreferences();
    QCOMPARE(dialogs.messages, QStringList{"Exception at GlobalModule.savePreferences"});
    QVERIFY(QFileInfo(path()).isDir());
    QVERIFY(QFile::exists(path() + "/keep"));
}

void TestPreferences::fileTooLargeToReadIsLeftAsItIs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");      // false: too large to read
    QTest::addColumn<int>("perRow");     // the value after reading

    const qsizetype cap = GM::kMaxPreferencesBytes;
    QByteArray lines = "/a/Shop.kvd\n1\n1\n3\n";
    for (int i = 5; i <= 25; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    // The first line alone exceeds the cap, so nothing is read and perRow keeps its default of 2.
    QTest::newRow("first line longer than the cap")
        << QByteArray(cap + 1, 'x') + "\n1\n1\n3\n" << false << 2;
    QTest::newRow("last line cut by the cap")
        << lines + QByteArray(cap, 'y') + "\n" << false << 2;
    QTest::newRow("a line end just past the cap")
        << lines + QByteArray(cap - lines.size(), 'y') + "\n" << false << 2;
    // The 26 lines end within the cap: what follows them is never read.
    QTest::newRow("26 lines, then more than the cap")
        << lines + "line 26\n" + QByteArray(cap + 10, 'z') << true << 1;
    QTest::newRow("26 lines, the last ending at the cap")
        << lines + QByteArray(cap - lines.size() - 1, 'y') + "\n" + "more" << true << 1;
    // The same with CRLF line ends: a CR and its LF make one line end.
    QByteArray crlf = lines;
    // Each CR LF pair counts as one line end. In the "just past the cap" row, both of its bytes
    // lie beyond the cap.
    crlf.replace("\n", "\r\n");
    QTest::newRow("CRLF: last line cut by the cap")
        << crlf + QByteArray(cap, 'y') + "\r\n" << false << 2;
    QTest::newRow("CRLF: a line end just past the cap")
        << crlf + QByteArray(cap - crlf.size(), 'y') + "\r\n" << false << 2;
    QTest::newRow("CRLF: 26 lines, then more than the cap")
        << crlf + "line 26\r\n" + QByteArray(cap + 10, 'z') << true << 1;
}

void TestPreferences::fileTooLargeToReadIsLeftAsItIs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    QFETCH(int, perRow);
    writeAll(path(), bytes);
    // The hash of the bytes written is compared after the save to show that the file was left byte
    // for byte as it was.
    const QByteArray before = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);

    RecordingObserver dialogs;
    GM::loadPreferences();
    QCOMPARE(GM::numberOfLabelsPerRow, perRow);
    // The flag is set exactly in the rows where the file was too large to read.
    QCOMPARE(GM::preferencesFileWasUnreadable(), !read);
    if (!read) {
        // A file too large to read starts the application with the defaults.
        QCOMPARE(dialogs.messages, QStringList{"Exception at GlobalModule.loadpreferences"});
        QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string());
        QCOMPARE(GM::numberOfLabelsPerColumn, 7);
    } else {
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string("/a/Shop.kvd"));
        QCOMPARE(GM::numberOfLabelsPerColumn, 3);
    }

    dialogs.messages.clear();
    GM::savePreferences();
    if (!read) {
        // ... and is never written over with them.
        QCOMPARE(dialogs.messages, QStringList{"Exception at GlobalModule.savePreferences"});
        QCOMPARE(QCryptographicHash::hash(readAll(path()), QCryptographicHash::Sha256), before);
    } else {
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(readAll(path()).count('\n'), 26);
    }
}

// A return address line of megabytes, kept whole in its window, would make
// a file that the next start cannot read, and every value would be lost
// with it: the quit says so and keeps the earlier file. Up to the size the
// reader takes, the line is written and read back whole.
void TestPreferences::valuesTooLargeToReadBackAreNotWritten()
{
    RecordingObserver dialogs;
    GM::savePreferences();
    const QByteArray earlier = readAll(path());
    const qsizetype room = GM::kMaxPreferencesBytes - earlier.size() + qsizetype(GM::returnAddressLine2.size());
    GM::returnAddressLine2 = std::string(std::size_t(room), 'a');
    GM::savePreferences();
    QVERIFY(dialogs.messages.isEmpty());
    // A file of exactly the cap is written, because its final line end is the last allowed byte.
    QCOMPARE(readAll(path()).size(), GM::kMaxPreferencesBytes);
    // Clearing the line forces the load to restore its full length from the file.
    GM::returnAddressLine2.clear();
    GM::loadPreferences();
    QCOMPARE(GM::returnAddressLine2.size(), std::size_t(room));

    // One more byte would push the final line end past the cap. The save reports an error and
    // leaves the cap-sized file from before in place.
    GM::returnAddressLine2 += 'a';
    GM::savePreferences();
    QCOMPARE(dialogs.messages, QStringList{"Exception at GlobalModule.savePreferences"});
    QCOMPARE(readAll(path()).size(), GM::kMaxPreferencesBytes);
    dialogs.messages.clear();
    GM::loadPreferences();
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(GM::returnAddressLine2.size(), std::size_t(room));
    // The earlier file loads cleanly, and 12 from setUnusualValues shows that the other values
    // survived along with the long line.
    QCOMPARE(GM::numberOfLabelsPerColumn, 12);
}

void TestPreferences::notARegularFileIsRefusedUnopened_data()
{
    QTest::addColumn<QString>("kind");
    // A FIFO, and a symbolic link that resolves to one. Both must be refused by their file type.
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link";
}

void TestPreferences::notARegularFileIsRefusedUnopened()
{
    QFETCH(QString, kind);
    // In the link row, the FIFO is "pipe" in the same folder, and path() is the link to it.
    const QString fifo = kind == "fifo" ? path() : dir_->filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == "link")
        QVERIFY(QFile::link(fifo, path()));

    // Opening a FIFO for reading waits for a writer. Should the reader try,
    // this lets it go on (it then reads an empty file) rather than hang.
    std::atomic<bool> done = false;
    // The thread polls every 20 ms for about 3 s. If the loader is still stuck opening the FIFO
    // for reading, a non-blocking open of the write end lets that open return, and the close gives
    // it end of file. fifo is captured by value, and done by reference; that is safe because the
    // thread is joined below.
    std::thread releaser([&done, fifo] {
        for (int waited = 0; !done && waited < 3000; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (done)
            return;
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });

    RecordingObserver dialogs;
    GM::loadPreferences();
    // done is set before join, so the thread leaves at its next poll instead of waiting out the
    // full 3 s.
    done = true;
    releaser.join();
    QCOMPARE(dialogs.messages, QStringList{"Exception at GlobalModule.loadpreferences"});
    QVERIFY(GM::preferencesFileWasUnreadable());
    QCOMPARE(GM::numberOfLabelsPerRow, 2);
    QCOMPARE(GM::returnAddressLine1, std::string());

    // The quit leaves it as it is: no regular file takes its place.
    dialogs.messages.clear();
    GM::savePreferences();
    QCOMPARE(dialogs.messages, QStringList{"Exception at GlobalModule.savePreferences"});
    // lstat checks the path itself, a FIFO or a link. stat follows the link to confirm that the
    // FIFO behind it is still there.
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(path()).constData(), &st), 0);
    QVERIFY(kind == "fifo" ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TestPreferences::lineEndsInValuesCannotShiftLines()
{
    RecordingObserver dialogs;
    // An LF or CR LF inside a value would split it into extra lines and move every later value
    // down by one. The writer drops these characters instead, as the checks below show.
    GM::pathOfFileToOpenAtLaunch = "/tmp/a\nb.kvd";
    GM::automaticallySaveCompanyData = "1";
    GM::returnAddressLine1 = "first\r\nsecond";
    GM::savePreferences();
    const QByteArray bytes = readAll(path());
    QCOMPARE(bytes.count('\n'), 26);
    QVERIFY(!bytes.contains('\r'));
    GM::loadPreferences();
    QCOMPARE(GM::pathOfFileToOpenAtLaunch, std::string("/tmp/ab.kvd"));
    QCOMPARE(GM::automaticallySaveCompanyData, std::string("1"));
    QCOMPARE(GM::returnAddressLine1, std::string("firstsecond"));
    QCOMPARE(GM::returnAddressLine2, std::string("Rua das Flores 12"));
}

void TestPreferences::failedWriteKeepsThePreviousFile()
{
    RecordingObserver dialogs;
    GM::savePreferences();
    const QByteArray before = readAll(path());
    // The folder turns into something no file can be written in.
    GM::setPreferencesFolderForTesting(path() + "/not-a-folder");
    GM::numberOfLabelsPerRow = 2;
    GM::savePreferences();
    QCOMPARE(dialogs.messages, QStringList{"Exception at GlobalModule.savePreferences"});
    QCOMPARE(readAll(path()), before);
}

void TestPreferences::writeFailingAtAByteKeepsThePreviousFile_data()
{
    // failAt is the byte index at which the installed target fails, and failFlush makes the final
    // flush fail. saved is whether the new content should reach the file.
    QTest::addColumn<int>("failAt"); // -1: every byte is accepted
    QTest::addColumn<bool>("failFlush");
    QTest::addColumn<bool>("saved");
    // Data functions run before init, so the globals are set here first. size is then the length
    // of a file with init's values.
    setUnusualValues();
    const int size = int(GM::preferenceLines().size());
    QTest::newRow("first line") << 5 << false << false;
    QTest::newRow("middle") << size / 2 << false << false;
    QTest::newRow("last byte") << size - 1 << false << false;
    QTest::newRow("final flush") << -1 << true << false;
    QTest::newRow("no failure") << -1 << false << true;
}

void TestPreferences::writeFailingAtAByteKeepsThePreviousFile()
{
    QFETCH(int, failAt);
    QFETCH(bool, failFlush);
    QFETCH(bool, saved);
    RecordingObserver dialogs;
    GM::savePreferences();
    const QByteArray before = readAll(path());
    GM::returnAddressLine1 = "changed since";
    const QByteArray after = GM::preferenceLines();
    {
        FailingTarget::Install failing(failAt, failFlush);
        // The inner block ends the failing install before the file is read back.
        GM::savePreferences();
    }
    QCOMPARE(readAll(path()), saved ? after : before);
    // Only the preferences file is in the folder, so a failed write leaves no temporary or partial
    // file beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"Kestrava Preferences"});
    QCOMPARE(dialogs.messages,
             saved ? QStringList() : QStringList{"Exception at GlobalModule.savePreferences"});
}

void TestPreferences::fullFileSystemKeepsThePreviousFile()
{
    // A real file system that fills up while the preferences are written.
    const QString folder = dir_->filePath("tiny");
    QVERIFY(QDir().mkpath(folder));
    // The file system is mounted at folder only when the process may mount. Otherwise the test is
    // skipped.
    TinyFileSystem tiny(folder);
    if (!tiny.mounted())
        QSKIP("mounting a small file system needs root");
    GM::setPreferencesFolderForTesting(folder);
    // The file's path is taken from the preferences code, because the folder was changed just
    // above.
    const QString file = GM::preferencesFilePath();
    RecordingObserver dialogs;
    GM::savePreferences();
    const QByteArray before = readAll(file);
    QCOMPARE(before.count('\n'), 26);

    GM::returnAddressLine1 = std::string(200 * 1024, 'a'); // more than the disk holds
    GM::savePreferences();
    QCOMPARE(dialogs.messages, QStringList{"Exception at GlobalModule.savePreferences"});
    QCOMPARE(readAll(file), before);
    // Hidden files are listed too, so a hidden leftover from the failed write would be caught.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Kestrava Preferences"});

    // Full to the last byte: the small file no longer fits either.
    GM::returnAddressLine1 = "changed since";
    tiny.fill();
    dialogs.messages.clear();
    GM::savePreferences();
    QCOMPARE(dialogs.messages, QStringList{"Exception at GlobalModule.savePreferences"});
    QCOMPARE(readAll(file), before);

    // With room again, the quit writes the new values.
    QVERIFY(QFile::remove(folder + "/filler"));
    dialogs.messages.clear();
    GM::savePreferences();
    QVERIFY(dialogs.messages.isEmpty());
    // The file now holds exactly what preferenceLines gives for the current values, including the
    // changed address line.
    QCOMPARE(readAll(file), GM::preferenceLines());
}

// QTEST_MAIN runs every private slot. The moc include is needed because the class with Q_OBJECT is
// declared in this .cpp file.
QTEST_MAIN(TestPreferences)
#include "tst_shell_preferences.moc"
