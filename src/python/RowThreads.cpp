/*
 * Fills row-indexed output in parallel. Rows are cut into blocks of kRowsPerBlock, and helper
 * threads plus the calling thread take blocks from one atomic counter until none remain. The first
 * exception thrown by fill is kept and stops further blocks from starting. It is rethrown on the
 * caller's thread after every helper has joined.
 */
#include "python/RowThreads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace nuk::python {

namespace {

// Small enough to even out rows of unequal cost (an error answers at once),
// large enough that the counter is not contended.
constexpr std::size_t kRowsPerBlock = 256;

std::size_t BlocksOf(std::size_t rows) {
    return (rows + kRowsPerBlock - 1) / kRowsPerBlock;
}

}  // namespace

// Gives never more threads than blocks and never fewer than one. For example, 600 rows make 3
// blocks, so at most 3 threads; 0 rows give 1.
unsigned ThreadsFor(std::size_t rows, std::optional<unsigned> asked) {
    const unsigned wanted = asked.value_or(std::max(1U, std::thread::hardware_concurrency()));
    return static_cast<unsigned>(
        std::clamp<std::size_t>(BlocksOf(rows), 1, std::max<std::size_t>(wanted, 1)));
}

void FillRows(std::size_t rows, unsigned threads,
              const std::function<void(std::size_t row)>& fill) {
    const std::size_t blocks = BlocksOf(rows);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        // next++ hands each block to exactly one thread. fill runs concurrently for different
        // rows, so it must not share unguarded state between rows.
        for (std::size_t block = next++; block < blocks && !failed; block = next++) {
            const std::size_t begin = block * kRowsPerBlock;
            const std::size_t end = std::min(rows, begin + kRowsPerBlock);
            try {
                for (std::size_t row = begin; row < end; ++row) {
                    fill(row);
                }
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) {
                    failure = std::current_exception();
                }
                failed = true;
            }
        }
    };
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; i < threads; ++i) {
        helpers.emplace_back(work);
    }
    work();
    // Destroying the jthreads joins them. That has to happen before failure is read, since helpers
    // may still be writing it.
    helpers.clear();  // joins
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace nuk::python
