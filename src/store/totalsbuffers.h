#pragma once
// The arrays that the totals of a large list are read into (see
// store/partedread.h): each record's amount and where it counts. The income
// totals of the Orders tab and the expense totals of the Expenses tab are
// worked out again at every keystroke, so the arrays are kept from one pass
// to the next and only grow. Each thread has its own; the two totals share
// them, one pass at a time. reset() gives their memory back (a test starts
// from none).

#include "store/largememory.h"

#include <cstddef>
#include <vector>

namespace store {

class TotalsBuffers {
public:
    // Room for count records in each array; what they held is not kept.
    void fit(std::ptrdiff_t count)
    {
        if (amounts_.size() < std::size_t(count)) {
            amounts_.resize(std::size_t(count));
            where_.resize(std::size_t(count));
        }
    }
    double* amounts() { return amounts_.data(); }
    unsigned char* where() { return where_.data(); }
    // How many records the arrays have room for.
    std::size_t size() const { return amounts_.size(); }
    void reset()
    {
        decltype(amounts_)().swap(amounts_);
        decltype(where_)().swap(where_);
    }

private:
    std::vector<double, LargeMemory::Allocator<double>> amounts_;
    std::vector<unsigned char, LargeMemory::Allocator<unsigned char>> where_;
};

// The calling thread's arrays.
inline TotalsBuffers& totalsBuffers()
{
    thread_local TotalsBuffers buffers;
    return buffers;
}

} // namespace store
