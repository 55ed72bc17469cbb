#pragma once
// How the company file loader makes the records it reads: in blocks, with
// their field bytes in large buffers mapped ahead of their filling.

#include "store/largememory.h"
#include "store/prefault.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace CompanyFile {

// Records read from a file are made in blocks: one allocation for thousands
// of records instead of one each, in memory from LargeMemory, and their
// fields' bytes laid out in large buffers that belong to the same block.
// Every record still has its own shared pointer, sharing the block's count:
// records stay shared objects compared by identity, and a block's memory goes
// back when the last of its records is no longer referred to. (A field that
// is changed later moves into an allocation of its record's own.)
//
// The next buffer of field bytes is made while the current one fills, and
// its pages mapped ahead (LargeMemory::Prefault).
//
// Used by the company file loader only.
template <typename Record>
class RecordBlocks {
public:
    RecordBlocks() = default;
    RecordBlocks(const RecordBlocks&) = delete;
    RecordBlocks& operator=(const RecordBlocks&) = delete;
    ~RecordBlocks()
    {
        prefault_.stop(); // before any memory it maps may go
        if (spare_.memory)
            LargeMemory::release(spare_.memory, spare_.mapped);
    }

    std::shared_ptr<Record> make(int stillToMake)
    {
        if (!block_ || block_->made == capacity_)
            newBlock(stillToMake);
        Record* record = new (block_->records + block_->made) Record();
        ++block_->made;
        return std::shared_ptr<Record>(block_, record);
    }

    // Memory for n bytes of the last record's fields, kept as long as its
    // block. expected is about how many bytes the section's records still
    // need, this record's included, so that a buffer is not made much larger
    // than what fills it.
    char* bytes(std::size_t n, std::size_t expected)
    {
        if (n > left_) {
            Chunk chunk{};
            if (spare_.memory && spare_.size >= n) {
                chunk = std::exchange(spare_, Chunk{});
            } else {
                const std::size_t size = std::max(n, std::min(expected, kBytesChunk));
                chunk.memory = LargeMemory::allocate(size, chunk.mapped);
                if (!chunk.memory)
                    throw std::bad_alloc();
                chunk.size = size;
                // Filled from its start on now: the thread maps the rest
                // ahead of the filling.
                if (chunk.mapped)
                    prefault_.add(chunk.memory, chunk.mapped);
            }
            try {
                block_->chunks.push_back(chunk);
            } catch (...) {
                prefault_.stop(); // it may be mapping what was the spare
                LargeMemory::release(chunk.memory, chunk.mapped);
                throw;
            }
            next_ = static_cast<char*>(chunk.memory);
            left_ = chunk.size;
            // The next buffer, when this one will not hold what is expected.
            if (!spare_.memory && expected > chunk.size) {
                const std::size_t size = std::min(expected - chunk.size, kBytesChunk);
                spare_.memory = LargeMemory::allocate(size, spare_.mapped);
                spare_.size = spare_.memory ? size : 0;
                if (spare_.mapped)
                    prefault_.add(spare_.memory, spare_.mapped);
            }
        }
        char* out = next_;
        next_ += n;
        left_ -= n;
        return out;
    }

private:
    static constexpr std::size_t kBlockBytes = std::size_t(8) << 20;
    static constexpr std::size_t kBytesChunk = std::size_t(8) << 20;

    struct Chunk {
        void* memory = nullptr;
        std::size_t mapped = 0;
        std::size_t size = 0;
    };

    struct Block {
        void* memory = nullptr;
        std::size_t mapped = 0;
        Record* records = nullptr;
        int made = 0;
        std::vector<Chunk> chunks;
        Block() = default;
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block()
        {
            for (int k = 0; k < made; ++k)
                records[k].~Record();
            if (memory)
                LargeMemory::release(memory, mapped);
            for (const Chunk& c : chunks)
                LargeMemory::release(c.memory, c.mapped);
        }
    };

    void newBlock(int stillToMake)
    {
        const int perBlock = int(kBlockBytes / sizeof(Record));
        capacity_ = std::clamp(stillToMake, 1, perBlock);
        auto block = std::make_shared<Block>();
        block->memory = LargeMemory::allocate(std::size_t(capacity_) * sizeof(Record), block->mapped);
        if (!block->memory)
            throw std::bad_alloc();
        block->records = static_cast<Record*>(block->memory);
        if (block->mapped)
            prefault_.add(block->memory, block->mapped);
        block_ = std::move(block);
        // A block's records keep their bytes in its own buffers (the spare
        // one is not yet any block's).
        next_ = nullptr;
        left_ = 0;
    }

    std::shared_ptr<Block> block_;
    int capacity_ = 0;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    Chunk spare_;
    LargeMemory::Prefault prefault_;
};

} // namespace CompanyFile
