#pragma once
// A record's field block, for the store alone: the company file's reader lays
// it out, its writer gives back the lines as read, and a walk over a list asks
// for it ahead (store/recordwalk.h). Everything else reads and sets the
// fields by name.

#include "store/records.h"

namespace store {

struct RecordStorage {
    template <typename Record>
    static auto& of(Record& record)
    {
        return record.storage;
    }
    template <typename Record>
    static const auto& of(const Record& record)
    {
        return record.storage;
    }
};

} // namespace store
