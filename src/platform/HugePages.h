#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>

// Buffers for a picture about to be written, on huge pages where the system gives them
// (transparent huge pages, when it leaves them to the program). A picture of 1200 x 800 spans
// about a thousand small pages, each a fault on its first write, and on a virtual machine a
// fault costs far more than writing the page; a huge page is one fault. A huge page can only
// stand where the buffer covers a whole aligned one, so the buffers are aligned to them.

struct FreeHugePages {
    void operator()(uint8_t* data) const;
};
using HugePageBytes = std::unique_ptr<uint8_t[], FreeHugePages>;

// At least size bytes, not zeroed; empty when the memory cannot be had.
[[nodiscard]] HugePageBytes allocateHugePages(std::size_t size);

// An RGB32 image of that size whose pixels are on huge pages, not yet written; a plain one when
// that memory cannot be had. Null for a side of 0, as QImage's own.
[[nodiscard]] QImage hugePageImage(int32_t width, int32_t height);
