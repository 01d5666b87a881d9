#pragma once

#include <cstddef>

// Memory of zero bytes for large plain values, from pages that cost nothing until first written.
// On Linux the block is mapped on its own, aligned to and rounded up to whole huge pages, and
// advised to use them: on a virtual machine each first write of a small page costs tens of
// microseconds, and a grid of the largest density spans hundreds of them. Elsewhere it is calloc.

// Nullptr when the memory cannot be had.
[[nodiscard]] void* allocateZeroPages(std::size_t bytes);
// Gives back a block of allocateZeroPages, of the same size; nullptr is ignored.
void freeZeroPages(void* memory, std::size_t bytes);
