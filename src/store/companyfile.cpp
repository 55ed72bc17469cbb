#include "store/companyfile.h"

#include "store/expensetypes.h"
#include "store/largememory.h"
#include "store/recordblocks.h"
#include "store/recordstorage.h"
#include "store/linescan.h"
#include "store/textfunctions.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace CompanyFile {

namespace {

// A buffer of LargeMemory, freed with its owner.
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(std::size_t size)
    {
        data_ = static_cast<char*>(LargeMemory::allocate(size, mapped_));
        size_ = size;
        if (!data_)
            throw std::bad_alloc();
    }
    Buffer(Buffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          mapped_(std::exchange(other.mapped_, 0))
    {
    }
    Buffer& operator=(Buffer&& other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(mapped_, other.mapped_);
        return *this;
    }
    ~Buffer()
    {
        if (data_)
            LargeMemory::release(data_, mapped_);
    }
    char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;
};

// Splits the file into lines without copying them. The first line (the
// orders count line) shows how the file ends its lines:
// - LF or CRLF: every line ends at LF, and a CR right before the LF is part
//   of the line end. A CR anywhere else stays in the line: an expense type
//   name may hold one (names are not cleaned as they are typed), and it must
//   not split the name into two lines; the loader removes it from the name.
// - a lone CR (older files): a line ends at CR, LF or CRLF.
// The last line may lack its line end.
//
// The bytes are either all in memory, or read from a device a piece at a
// time into one buffer that is used again and again: the file is then never
// held whole, which saves its size in memory and the cost of mapping that
// much fresh memory. A line handed out stays valid until the next one is
// asked for; the lines since mark() stay together in the buffer, at the same
// distances from markData(), so that a record's lines can be read one after
// the other and then used together.
class LineReader {
public:
    explicit LineReader(QByteArrayView bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size())
    {
        start();
    }

    LineReader(QIODevice& device, qint64 size) : device_(&device), deviceLeft_(std::max<qint64>(0, size))
    {
        buffer_ = Buffer(kPiece);
        p_ = end_ = mark_ = buffer_.data();
        start();
    }

    // The next line, or false when the file has no more.
    bool next(std::string_view& line)
    {
        const char* q = LineScan::findLineEnd(p_, end_, crEndsLines_);
        while (q == end_ && !deviceDone_) {
            const std::ptrdiff_t scanned = q - p_;
            readMore();
            q = LineScan::findLineEnd(p_ + scanned, end_, crEndsLines_);
        }
        // A CR at the end of the buffer may be the first half of a CRLF.
        if (crEndsLines_ && q != end_ && *q == '\r' && q + 1 == end_ && !deviceDone_) {
            const std::ptrdiff_t at = q - p_;
            readMore();
            q = p_ + at;
        }
        if (p_ == end_)
            return false;
        ++lineNumber_;
        line = std::string_view(p_, std::size_t(q - p_));
        if (q == end_)
            p_ = end_;
        else if (*q == '\r' && q + 1 != end_ && q[1] == '\n')
            p_ = q + 2;
        else
            p_ = q + 1;
        if (!crEndsLines_ && !line.empty() && line.back() == '\r')
            line.remove_suffix(1); // CRLF
        return true;
    }

    // The next N lines in one step, where they all lie in the buffer already,
    // each ends in a lone LF and holds no CR (a file with LF line ends, far
    // from the end of a piece): lines then points at the first, ends[k] is
    // where line k ends counted from there, and the lines stay valid until
    // the next line is asked for. Otherwise false, and nothing is read: the
    // lines are then read one at a time with next().
    template <std::size_t N>
    bool nextLines(const char*& lines, std::size_t (&ends)[N])
    {
        if (crEndsLines_ || !LineScan::findLfLineEnds(p_, end_, ends))
            return false;
        lines = p_;
        p_ += ends[N - 1] + 1;
        lineNumber_ += int(N);
        return true;
    }

    // Keeps the lines from here on together (see above), until unmark().
    void mark() { mark_ = p_; }
    void unmark() { mark_ = nullptr; }
    const char* markData() const { return mark_; }

    // At most how many lines remain: every line but the last needs its end.
    long long linesRemainingAtMost() const { return (long long)(end_ - p_) + deviceLeft_; }
    int lineNumber() const { return lineNumber_; }

private:
    static constexpr std::size_t kPiece = std::size_t(1) << 20;

    void start()
    {
        mark_ = p_;
        // A leading UTF-8 byte-order mark (added by some editors) is not
        // part of the first count line.
        while (end_ - p_ < 3 && !deviceDone_ && device_)
            readMore();
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0)
            p_ += 3;
        mark_ = nullptr;
        const char* q = LineScan::findLineEnd(p_, end_, true);
        while (q == end_ && !deviceDone_ && device_) {
            const std::ptrdiff_t scanned = q - p_;
            readMore();
            q = LineScan::findLineEnd(p_ + scanned, end_, true);
        }
        if (q + 1 == end_ && *q == '\r' && !deviceDone_ && device_) {
            const std::ptrdiff_t at = q - p_;
            readMore();
            q = p_ + at;
        }
        crEndsLines_ = q != end_ && *q == '\r' && (q + 1 == end_ || q[1] != '\n');
        if (!device_)
            deviceDone_ = true;
    }

    // Reads the next piece of the device behind what is still needed (from
    // the mark, or the current line when that comes first), moving that to
    // the front of the buffer, which grows when it is full of it.
    void readMore()
    {
        if (!device_ || deviceDone_) {
            deviceDone_ = true;
            return;
        }
        char* base = buffer_.data();
        const char* keep = mark_ ? std::min(mark_, p_) : p_;
        const std::size_t kept = std::size_t(end_ - keep);
        if (kept + kPiece / 2 > buffer_.size()) {
            Buffer grown(std::max(buffer_.size() * 2, kept + kPiece));
            std::memcpy(grown.data(), keep, kept);
            rebase(grown.data(), keep);
            buffer_ = std::move(grown);
        } else if (keep != base) {
            std::memmove(base, keep, kept);
            rebase(base, keep);
        }
        char* out = buffer_.data() + kept;
        const qint64 room = qint64(buffer_.size() - kept);
        const qint64 n = device_->read(out, room);
        if (n < 0)
            throw std::runtime_error("read failed");
        if (n == 0) {
            deviceDone_ = true;
            deviceLeft_ = 0;
            return;
        }
        end_ = out + n;
        deviceLeft_ = std::max<qint64>(0, deviceLeft_ - n);
    }

    void rebase(char* to, const char* from)
    {
        const char* fromEnd = end_;
        p_ = to + (p_ - from);
        if (mark_)
            mark_ = to + (mark_ - from);
        end_ = to + (fromEnd - from);
    }

    QIODevice* device_ = nullptr;
    qint64 deviceLeft_ = 0;
    bool deviceDone_ = false;
    Buffer buffer_;
    const char* p_ = nullptr;
    const char* end_ = nullptr;
    const char* mark_ = nullptr;
    bool crEndsLines_ = false;
    int lineNumber_ = 0;
};

struct ReadFailure {
    QString reason;
};

[[noreturn]] void fail(const QString& reason) { throw ReadFailure{reason}; }

// Reads a section's count line. The count is the number the line begins with
// (0 for a line that does not begin with one), its fraction dropped.
int readCount(LineReader& lines, int linesPerRecord, const char* what)
{
    std::string_view line;
    if (!lines.next(line))
        fail(QStringLiteral("the file ends before its %1 count line").arg(QLatin1String(what)));
    const double value = std::trunc(GlobalModule::textToNumber(line));
    if (value < 0)
        fail(QStringLiteral("line %1 gives a negative number of %2")
                 .arg(lines.lineNumber())
                 .arg(QLatin1String(what)));
    // Each record needs linesPerRecord lines, and every line but the last
    // takes at least one byte: a larger count cannot be in the file.
    const double fits = double(lines.linesRemainingAtMost()) / double(linesPerRecord);
    if (value > 2147483647.0 || value > fits)
        fail(QStringLiteral("line %1 asks for %2 %3, more than the rest of the file holds")
                 .arg(lines.lineNumber())
                 .arg(QString::number(value, 'f', 0))
                 .arg(QLatin1String(what)));
    return int(value);
}

// The date key of an order or expense just read.
template <typename Record>
void finishRecord(Record& record, double secondsOfDay)
{
    if constexpr (std::is_same_v<Record, Order>)
        record.updateOrderDateInSeconds(secondsOfDay);
    else if constexpr (std::is_same_v<Record, Expense>)
        record.updateExpenseDateInSeconds(secondsOfDay);
}

template <typename Record>
void readRecords(LineReader& lines, OneBasedList<std::shared_ptr<Record>>& list, const char* what,
                 StoreObserver* observer, StoreObserver::Section section, double secondsOfDay)
{
    constexpr int N = Record::kFieldCount;
    const int count = readCount(lines, N, what);
    // The count has been checked against the size of the file above.
    list.reserve(count);
    if (observer)
        observer->progress(section, 0, count);
    std::string_view values[N];
    std::size_t at[N];
    RecordBlocks<Record> blocks;
    std::size_t ends[N];
    // About how many bytes record i (of size bytes) and the records after it
    // need: the average of the records read so far (at first, twice this
    // record's) with a quarter to spare, and never more than the rest of
    // the file can hold (a table of up to four bytes a line for each record).
    std::size_t placed = 0;
    const auto expectedBytes = [&](int i, std::size_t size) {
        const std::size_t left = std::size_t(count - i + 1);
        const std::size_t bound = std::size_t(lines.linesRemainingAtMost()) + left * (1 + 4 * N) + size;
        const std::size_t perRecord = i <= 64 ? 2 * size + 1 : placed / std::size_t(i - 1) + 1;
        const std::size_t guess = left * perRecord;
        return std::min(bound, guess + guess / 4 + size);
    };
    for (int i = 1; i <= count; ++i) {
        auto record = blocks.make(count - i + 1);
        // The quick way, for most records of a file with LF line ends: the
        // record's lines copied in one piece with their line ends.
        const char* recordLines = nullptr;
        std::size_t size = 0;
        if (lines.nextLines(recordLines, ends)) {
            const std::size_t lineBytes = ends[N - 1];
            size = FieldBlock<N>::bytesForLines(lineBytes);
            store::RecordStorage::of(*record).placeLinesAt(
                size ? blocks.bytes(size, expectedBytes(i, size)) : nullptr, recordLines, lineBytes, ends);
        } else {
            // The record's lines, as places from its first line: reading a
            // line may move the lines before it.
            lines.mark();
            for (int k = 0; k < N; ++k) {
                if (!lines.next(values[k]))
                    fail(QStringLiteral("the file ends in the middle of its %1 (record %2 of %3)")
                             .arg(QLatin1String(what))
                             .arg(i)
                             .arg(count));
                at[k] = std::size_t(values[k].data() - lines.markData());
            }
            const char* first = lines.markData();
            for (int k = 0; k < N; ++k)
                values[k] = std::string_view(first + at[k], values[k].size());
            lines.unmark();
            // The field block, straight from the file's bytes.
            size = FieldBlock<N>::bytesFor(values);
            store::RecordStorage::of(*record).placeAt(size ? blocks.bytes(size, expectedBytes(i, size)) : nullptr,
                                                      values);
        }
        placed += size;
        finishRecord(*record, secondsOfDay);
        list.append(std::move(record));
        if (observer)
            observer->progress(section, i, count);
    }
}

} // namespace

QString tooLargeForMemory()
{
    return QStringLiteral("it is too large for the memory available");
}

namespace {

std::optional<Company> readCompanyFrom(LineReader& lines, QString* error, StoreObserver* observer,
                                       double secondsOfDay)
{
    try {
        if (secondsOfDay < 0)
            secondsOfDay = currentSecondsOfDay();
        Company company;
        readRecords(lines, company.orders, "orders", observer, StoreObserver::Section::Orders, secondsOfDay);
        readRecords(lines, company.products, "products", observer, StoreObserver::Section::Products,
                    secondsOfDay);
        readRecords(lines, company.expenses, "expenses", observer, StoreObserver::Section::Expenses,
                    secondsOfDay);
        const int typeCount = readCount(lines, 1, "expense types");
        company.expenseTypes.reserve(typeCount);
        std::string_view line;
        for (int i = 1; i <= typeCount; ++i) {
            if (!lines.next(line))
                fail(QStringLiteral("the file ends in the middle of its expense types (type %1 of %2)")
                         .arg(i)
                         .arg(typeCount));
            company.expenseTypes.append(GlobalModule::cleanExpenseTypeName(line));
        }
        // Nothing but empty lines may follow the last expense type: anything
        // else means the counts do not describe the file (a count too small
        // for its records), and reading on would lose the rest at the next save.
        while (lines.next(line)) {
            if (!line.empty())
                fail(QStringLiteral("it holds more than its counts describe (line %1 follows the last "
                                    "expense type)")
                         .arg(lines.lineNumber()));
        }
        return company;
    } catch (const ReadFailure& f) {
        if (error)
            *error = f.reason;
    } catch (const std::bad_alloc&) {
        if (error)
            *error = tooLargeForMemory();
    } catch (...) {
        if (error)
            *error = QStringLiteral("it could not be read");
    }
    return std::nullopt;
}

} // namespace

std::optional<Company> readCompany(QByteArrayView bytes, QString* error, StoreObserver* observer,
                                   double secondsOfDay)
{
    try {
        LineReader lines(bytes);
        return readCompanyFrom(lines, error, observer, secondsOfDay);
    } catch (...) {
        if (error)
            *error = QStringLiteral("it could not be read");
    }
    return std::nullopt;
}

std::optional<Company> readCompany(QIODevice& device, QString* error, StoreObserver* observer,
                                   double secondsOfDay)
{
    try {
        LineReader lines(device, device.isSequential() ? 0 : device.size() - device.pos());
        return readCompanyFrom(lines, error, observer, secondsOfDay);
    } catch (const std::bad_alloc&) {
        if (error)
            *error = tooLargeForMemory();
    } catch (...) {
        if (error)
            *error = QStringLiteral("it could not be read");
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

// Collects lines in a chunk and hands each full chunk to the device. The
// chunk starts small and grows to 1 MB, so that writing a small company
// costs little and a large one is written in few calls.
class LineWriter {
public:
    explicit LineWriter(QIODevice& out) : out_(out), chunk_(new char[kFirstChunk]), capacity_(kFirstChunk) {}

    // The value and a line end, leaving out any CR or LF inside the value.
    void line(std::string_view value)
    {
        put(value, [this](const char* in, std::size_t n) { copyFiltered(in, n); });
    }

    // Lines that already hold no CR and end in LF, all but the last: copied
    // as they are, and a line end after the last.
    void lines(std::string_view text)
    {
        put(text, [this](const char* in, std::size_t n) {
            std::memcpy(chunk_.get() + used_, in, n);
            used_ += n;
        });
    }

    void countLine(int count, const char* label)
    {
        const std::string text = std::to_string(count) + label;
        line(text);
    }

    void flush()
    {
        if (used_ == 0)
            return;
        if (out_.write(chunk_.get(), qint64(used_)) != qint64(used_))
            throw std::runtime_error("write failed");
        used_ = 0;
    }

private:
    // text, copied into the chunk by copy(in, n), then a line end.
    template <typename Copy>
    void put(std::string_view text, Copy copy)
    {
        const char* in = text.data();
        std::size_t left = text.size();
        while (left + 1 > capacity_ - used_) {
            if (capacity_ < kLastChunk) {
                grow();
                continue;
            }
            // Text longer than what the chunk has left: copy what fits.
            const std::size_t part = std::min(left, capacity_ - used_);
            copy(in, part);
            in += part;
            left -= part;
            flush();
        }
        copy(in, left);
        chunk_[used_++] = '\n';
    }

    void grow()
    {
        const std::size_t bigger = std::min(capacity_ * 4, kLastChunk);
        std::unique_ptr<char[]> chunk(new char[bigger]);
        std::memcpy(chunk.get(), chunk_.get(), used_);
        chunk_ = std::move(chunk);
        capacity_ = bigger;
    }

    // Copies n bytes, leaving out CR and LF. Values almost never hold one, so
    // test first (a loop the compiler can run many bytes at a time) and copy
    // in one go; filter byte by byte only when there is something to leave out.
    void copyFiltered(const char* in, std::size_t n)
    {
        char* out = chunk_.get() + used_;
        unsigned char lineEnds = 0;
        for (std::size_t k = 0; k < n; ++k)
            lineEnds |= static_cast<unsigned char>((in[k] == '\n') | (in[k] == '\r'));
        if (!lineEnds) {
            std::memcpy(out, in, n);
            used_ += n;
            return;
        }
        for (std::size_t k = 0; k < n; ++k) {
            const char c = in[k];
            *out = c;
            out += (c != '\n') & (c != '\r');
        }
        used_ = std::size_t(out - chunk_.get());
    }

    static constexpr std::size_t kFirstChunk = 4096;
    static constexpr std::size_t kLastChunk = 1 << 20;
    QIODevice& out_;
    std::unique_ptr<char[]> chunk_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

template <typename Record>
void writeRecord(LineWriter& w, const std::shared_ptr<Record>& record)
{
    if (!record)
        throw std::runtime_error("missing record");
    std::string_view asRead;
    if (store::RecordStorage::of(*record).linesAsRead(asRead)) {
        w.lines(asRead);
        return;
    }
    for (int k = 0; k < Record::kFieldCount; ++k)
        w.line(record->field(k));
}

} // namespace

void writeCompany(QIODevice& out, const OneBasedList<OrderPtr>& orders, const OneBasedList<ProductPtr>& products,
                  const OneBasedList<ExpensePtr>& expenses, const OneBasedList<std::string>& expenseTypes,
                  WriteSteps* steps)
{
    WriteSteps local;
    WriteSteps& s = steps ? *steps : local;
    s.n = 5;
    s.i = 0;
    LineWriter w(out);

    w.countLine(orders.count(), " Orders:");
    for (s.i = 1; s.i <= orders.count(); ++s.i) {
        writeRecord(w, orders.at(s.i));
        s.n = 8;
    }
    s.n = 9;
    w.countLine(products.count(), " Products:");
    for (s.i = 1; s.i <= products.count(); ++s.i)
        writeRecord(w, products.at(s.i));
    w.countLine(expenses.count(), " Expenses:");
    for (s.i = 1; s.i <= expenses.count(); ++s.i)
        writeRecord(w, expenses.at(s.i));
    w.countLine(expenseTypes.count(), " Expense Types:");
    for (s.i = 1; s.i <= expenseTypes.count(); ++s.i)
        w.line(expenseTypes.at(s.i));
    s.n = 11;
    w.flush();
}

QByteArray writeCompany(const Company& company)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeCompany(buffer, company.orders, company.products, company.expenses, company.expenseTypes);
    buffer.close();
    return bytes;
}

} // namespace CompanyFile
