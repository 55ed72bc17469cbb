#pragma once
// The text fields of one record, held in one allocation: a header byte, a
// table of where each field ends and then the fields' bytes one after the
// other. The table's entries take one byte when the record's bytes fit in
// 255, two when they fit in 65,535 and four otherwise, so a record's memory
// grows with the bytes it holds, not with its number of fields. A record
// whose fields are all empty holds no allocation at all.
//
// A field is read as a std::string_view into the block: it stays valid until
// the next change of any field of the same record. A change builds the block
// anew (a few hundred bytes), the new value copied before the old block goes,
// so a value may be set from a field of the same record.
//
// The loader lays blocks out in large buffers of its own (placeAt,
// placeLinesAt), which outlive the records; a block made by a change is the
// record's own and freed with it. A block the loader makes from a record's
// lines as they stand in the file (placeLinesAt) keeps the one-byte line end
// after each field: the record is then copied in one piece, and a field
// starts one byte after the end of the field before it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

template <int N>
class FieldBlock {
public:
    static constexpr int kFields = N;

    FieldBlock() = default;
    FieldBlock(const FieldBlock& other) { copyFrom(other); }
    FieldBlock& operator=(const FieldBlock& other)
    {
        if (this != &other) {
            FieldBlock copy(other);
            swap(copy);
        }
        return *this;
    }
    FieldBlock(FieldBlock&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    FieldBlock& operator=(FieldBlock&& other) noexcept
    {
        if (this != &other) {
            release();
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    ~FieldBlock() { release(); }

    void swap(FieldBlock& other) noexcept { std::swap(block_, other.block_); }

    // Where the block lies (none when every field is empty), for a prefetch.
    const void* address() const { return block_; }

    // Field i (0 .. N-1); throws std::out_of_range for any other index.
    std::string_view get(int i) const
    {
        check(i);
        if (!block_)
            return std::string_view("", 0); // never a null pointer, even when empty
        const int w = width();
        const std::size_t start = i == 0 ? 0 : entry(w, i - 1) + gap();
        const std::size_t end = entry(w, i);
        return std::string_view(bytes(w) + start, end - start);
    }

    // Sets field i (0 .. N-1) to value, which may be a view of this record's
    // own fields.
    void set(int i, std::string_view value)
    {
        check(i);
        std::string_view values[N];
        for (int k = 0; k < N; ++k)
            values[k] = k == i ? value : get(k);
        const std::size_t size = bytesFor(values);
        char* memory = size ? new char[size] : nullptr;
        if (memory)
            layOut(memory, values, kOwned);
        release();
        block_ = memory;
    }

    // A block laid out by placeLinesAt holds its fields as the file's lines,
    // each but the last followed by its LF: then true, with those lines in
    // one view (for writing them back in one piece).
    bool linesAsRead(std::string_view& lines) const
    {
        if (!block_ || !(block_[0] & kSpaced))
            return false;
        const int w = width();
        lines = std::string_view(bytes(w), entry(w, N - 1));
        return true;
    }

    // What a block of these values takes (0 when they are all empty).
    static std::size_t bytesFor(const std::string_view (&values)[N])
    {
        const std::size_t total = totalOf(values);
        return total ? 1 + std::size_t(N) * std::size_t(widthFor(total)) + total : 0;
    }

    // Lays the values out at memory (bytesFor(values) bytes, none when that is
    // 0), which the caller keeps for as long as this block refers to it; the
    // block's previous content goes.
    void placeAt(char* memory, const std::string_view (&values)[N])
    {
        release();
        if (totalOf(values) == 0) {
            block_ = nullptr;
            return;
        }
        layOut(memory, values, 0);
        block_ = memory;
    }

    // What a block of a record's lines takes: lineBytes bytes from the start
    // of its first line to the end of its last, without that last line end,
    // every line ending in one byte (0 when every line is empty).
    static std::size_t bytesForLines(std::size_t lineBytes)
    {
        if (lineBytes <= std::size_t(N - 1))
            return 0;
        return 1 + std::size_t(N) * std::size_t(widthFor(checkedTotal(lineBytes))) + lineBytes;
    }

    // Lays out a record's lines at memory (bytesForLines(lineBytes) bytes,
    // none when that is 0), which the caller keeps for as long as this block
    // refers to it. lines holds the N lines, each but the last followed by
    // an LF, and no other LF or CR; ends[k] is where line k ends, counted
    // from lines (so ends[N - 1] == lineBytes). The block's previous content
    // goes.
    void placeLinesAt(char* memory, const char* lines, std::size_t lineBytes, const std::size_t (&ends)[N])
    {
        release();
        if (lineBytes <= std::size_t(N - 1))
            return;
        const int w = widthFor(checkedTotal(lineBytes));
        memory[0] = char(kSpaced | w);
        char* table = memory + 1;
        for (int k = 0; k < N; ++k)
            writeEntry(table + std::size_t(k) * std::size_t(w), w, ends[k]);
        std::memcpy(table + std::size_t(N) * std::size_t(w), lines, lineBytes);
        block_ = memory;
    }

private:
    static constexpr unsigned char kOwned = 0x80;
    // Each field but the last is followed by one byte that is not part of it.
    static constexpr unsigned char kSpaced = 0x40;
    static constexpr unsigned char kWidthMask = 0x07;

    static std::size_t checkedTotal(std::size_t total)
    {
        if (total > std::size_t(UINT32_MAX))
            throw std::length_error("record too large");
        return total;
    }

    static void writeEntry(char* p, int w, std::size_t end)
    {
        if (w == 1) {
            *p = char(static_cast<unsigned char>(end));
        } else if (w == 2) {
            const auto e = std::uint16_t(end);
            std::memcpy(p, &e, sizeof e);
        } else {
            const auto e = std::uint32_t(end);
            std::memcpy(p, &e, sizeof e);
        }
    }

    static void check(int i)
    {
        if (i < 0 || i >= N)
            throw std::out_of_range("record field index out of range");
    }

    static std::size_t totalOf(const std::string_view (&values)[N])
    {
        std::size_t total = 0;
        for (const std::string_view& v : values)
            total += v.size();
        return checkedTotal(total);
    }

    static int widthFor(std::size_t total) { return total <= 0xFF ? 1 : total <= 0xFFFF ? 2 : 4; }

    int width() const { return block_[0] & kWidthMask; }
    std::size_t gap() const { return (block_[0] & kSpaced) ? 1 : 0; }
    const char* bytes(int w) const { return block_ + 1 + std::size_t(N) * std::size_t(w); }

    std::size_t entry(int w, int k) const
    {
        const char* p = block_ + 1 + std::size_t(k) * std::size_t(w);
        if (w == 1)
            return static_cast<unsigned char>(*p);
        if (w == 2) {
            std::uint16_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        std::uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    static void layOut(char* memory, const std::string_view (&values)[N], unsigned char flags)
    {
        const std::size_t total = totalOf(values);
        const int w = widthFor(total);
        memory[0] = char(flags | w);
        char* table = memory + 1;
        char* out = table + std::size_t(N) * std::size_t(w);
        std::size_t end = 0;
        for (int k = 0; k < N; ++k) {
            const std::string_view v = values[k];
            if (!v.empty())
                std::memcpy(out + end, v.data(), v.size());
            end += v.size();
            writeEntry(table + std::size_t(k) * std::size_t(w), w, end);
        }
    }

    void copyFrom(const FieldBlock& other)
    {
        if (!other.block_)
            return;
        std::string_view values[N];
        for (int k = 0; k < N; ++k)
            values[k] = other.get(k);
        char* memory = new char[bytesFor(values)];
        layOut(memory, values, kOwned);
        block_ = memory;
    }

    void release()
    {
        if (block_ && (block_[0] & kOwned))
            delete[] block_;
        block_ = nullptr;
    }

    char* block_ = nullptr;
};
