#pragma once
// What every benchmark shares: the generated company written to a file by a
// child process, the floor every time is compared with, and the way the
// ratios are printed.
//
// The floor is the time to read the company data file into memory (a plain
// QFile read into a buffer) and find every line end with memchr,
// measured in the same run as the operations it is compared with.
//
// Each operation is reported twice:
//   RESULT <name>_vs_read       its best time of the runs (warm),
//   RESULT <name>_cold_vs_read  its first run in the process (cold),
// both divided by the best floor. The file is generated in a child process,
// so that the first run starts with nothing of the file in the process's
// memory: the memory it takes is mapped fresh, as when a user opens a file.
// Benchmarks time their first (cold) run before they measure the floor.

#include "generatedcompany.h"

#include <QByteArray>
#include <QString>

#include <QtGlobal>

namespace BenchFloor {

struct GeneratedFile {
    qint64 bytes = 0;
    qint64 lines = 0;
};

// Generates the company in a child process and writes it to path. Prints why
// and returns false when that fails.
bool writeGeneratedFile(const GeneratedCompany::Shape& shape, const QString& path, GeneratedFile& out);

// Best and first of the runs of one operation, in milliseconds.
struct Timing {
    double best = 1e300;
    double first = -1;
    void add(double ms);
};

// One floor run: the file read into data (resized to the file's size) and
// its line ends found. Returns the milliseconds it took, or a negative number
// when the file cannot be read or its number of lines differs from
// expectedLines.
double readAndFindLineEnds(const QString& path, qint64 expectedLines, QByteArray& data);

// The floor over runs (at least five: it is short, and a busy machine shows
// most there), all reading into one buffer: the best run is the floor, with
// no cost of mapping fresh memory in it at any size of file (the first run,
// printed beside it, has that cost). Exits the process when the file cannot
// be read.
Timing measureFloor(const QString& path, qint64 expectedLines, int runs);

// "read and find line ends: <best> ms (<first>)  the floor".
void printFloor(const Timing& floor);
// RESULT <name>_vs_read and RESULT <name>_cold_vs_read.
void printRatios(const char* name, const Timing& operation, const Timing& floor);

// The process's peak resident memory so far, in bytes.
double peakRssBytes();

} // namespace BenchFloor
