/*
 * Writes the generated company to disk from a forked child, then times the floor every benchmark
 * is compared with: the file read into one buffer and scanned for line ends with memchr. Timing
 * keeps the first and the best milliseconds of an operation's runs, and printRatios divides both
 * by the floor's best. peakRssBytes reads the process's peak resident memory from getrusage.
 */
#include "benchfloor.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace BenchFloor {

bool writeGeneratedFile(const GeneratedCompany::Shape& shape, const QString& path, GeneratedFile& out)
{
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        return false;
    }
    // Flushing stdio before fork keeps output still buffered in this process from being written a
    // second time by the child.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return false;
    }
    if (child == 0) {
        // The child holds the whole file in memory while it generates it;
        // the benchmark process never does.
        close(fds[0]);
        const QByteArray bytes = GeneratedCompany::generateFile(shape);
        GeneratedFile made;
        made.bytes = bytes.size();
        made.lines = std::count(bytes.begin(), bytes.end(), '\n');
        QFile f(path);
        // Written through to the disk before the parent times anything, so
        // that the kernel's writing back of this file is not in its timings.
        const bool written = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush()
                             && fsync(f.handle()) == 0;
        f.close();
        // The child reports the GeneratedFile as the raw bytes of the struct over the pipe, and
        // only after the file is on disk.
        const bool told = written && write(fds[1], &made, sizeof made) == ssize_t(sizeof made);
        // _exit skips atexit handlers and does not flush the stdio buffers the child copied from
        // the parent.
        _exit(told ? 0 : 1);
    }
    // The parent closes its write end so that read returns end of file, and so got is false, when
    // the child exits without writing.
    close(fds[1]);
    GeneratedFile made;
    const bool got = read(fds[0], &made, sizeof made) == ssize_t(sizeof made);
    close(fds[0]);
    int status = 0;
    // Reaps the child, so that its exit status can be checked.
    waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cannot write the generated company to %s\n", qPrintable(path));
        return false;
    }
    out = made;
    return true;
}

void Timing::add(double ms)
{
    // best starts at 1e300 and first at -1, so the first run sets both; runs of 12, 9 and 10 ms
    // give first 12 and best 9.
    best = std::min(best, ms);
    if (first < 0)
        first = ms;
}

double readAndFindLineEnds(const QString& path, qint64 expectedLines, QByteArray& data)
{
    QElapsedTimer t;
    t.start();
    qint64 lines = 0;
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        // With the buffer reused at the same size, resize does not allocate again after the first
        // run.
        data.resize(f.size());
        if (f.read(data.data(), data.size()) != data.size())
            return -1;
        const char* p = data.constData();
        const char* end = p + data.size();
        while (p < end) {
            const void* nl = std::memchr(p, '\n', std::size_t(end - p));
            // A last line without a trailing newline is not counted, so the count then differs
            // from expectedLines.
            if (!nl)
                break;
            ++lines;
            p = static_cast<const char*>(nl) + 1;
        }
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    return lines == expectedLines ? ms : -1;
}

Timing measureFloor(const QString& path, qint64 expectedLines, int runs)
{
    Timing floor;
    // One buffer for every run: the best run then measures reading and
    // finding line ends, not mapping fresh memory, whatever the file's size.
    QByteArray data;
    // At least five runs are always made: with runs 3 there are five, with runs 8 there are eight.
    for (int run = 0; run < std::max(5, runs); ++run) {
        const double ms = readAndFindLineEnds(path, expectedLines, data);
        if (ms < 0) {
            std::fprintf(stderr, "the floor cannot read %s, or its lines differ\n", qPrintable(path));
            std::exit(1);
        }
        floor.add(ms);
    }
    return floor;
}

void printFloor(const Timing& floor)
{
    std::printf("read and find line ends: %9.2f ms  (%.2f)  the floor: QFile read into a buffer, memchr\n",
                floor.best, floor.first);
}

void printRatios(const char* name, const Timing& operation, const Timing& floor)
{
    std::printf("RESULT %s_vs_read %.3f\n", name, operation.best / floor.best);
    std::printf("RESULT %s_cold_vs_read %.3f\n", name, operation.first / floor.best);
}

double peakRssBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0; // kilobytes on Linux
}

} // namespace BenchFloor
