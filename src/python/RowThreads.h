#pragma once
// The rows of a long call (a batch, a whole table) shared among threads.
// Each row is computed on its own from the engine, which is immutable and
// locks what it loads on demand, and written to its own cells, so the
// threads share nothing but a counter of blocks taken.

#include <cstddef>
#include <functional>
#include <optional>

namespace nuk::python {

// Threads for `rows` rows: those asked for, else one per core; never more
// than there are blocks of rows to give them.
unsigned ThreadsFor(std::size_t rows, std::optional<unsigned> asked);

// Calls fill(row) once for each row of [0, rows), taken in blocks by
// `threads` threads (the caller's among them). The first exception a row
// throws is rethrown here once every thread has stopped; the blocks not yet
// begun are then left undone.
void FillRows(std::size_t rows, unsigned threads, const std::function<void(std::size_t row)>& fill);

}  // namespace nuk::python
