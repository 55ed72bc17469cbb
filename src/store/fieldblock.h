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
// The loader lays blocks out in large buffers of its own (placeAt), which
// outlive the records; a block made by a change is the record's own and
// freed with it.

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
        const std::size_t start = i == 0 ? 0 : entry(w, i - 1);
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

private:
    static constexpr unsigned char kOwned = 0x80;
    static constexpr unsigned char kWidthMask = 0x07;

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
        if (total > std::size_t(UINT32_MAX))
            throw std::length_error("record too large");
        return total;
    }

    static int widthFor(std::size_t total) { return total <= 0xFF ? 1 : total <= 0xFFFF ? 2 : 4; }

    int width() const { return block_[0] & kWidthMask; }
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
            char* p = table + std::size_t(k) * std::size_t(w);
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
