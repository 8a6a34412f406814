#pragma once

#include <cstddef>

// Counts the bytes the program holds on the heap through operator new, as malloc reports each
// block's usable size; linked into a benchmark program, it replaces the global operator new.
namespace kobalog::bench {

// Starts a new peak at the bytes held now.
void resetHeapPeak();
// The most bytes held since the last reset, less those held at the reset.
std::size_t heapPeakSinceReset();

// Runs `body` and returns the most heap bytes it held at once beyond what was held before it.
template <typename Body>
std::size_t peakHeapBytes(Body&& body) {
    resetHeapPeak();
    body();
    return heapPeakSinceReset();
}

}  // namespace kobalog::bench
