#pragma once

#include <chrono>

// How the rows of a grid may be shared out over threads.
struct GridSharing {
    // The most threads, the calling one included.
    unsigned threads = 1;
    // Further threads are started only when the rows left would take longer than this on one
    // thread, as the rows done first on the calling thread tell. A thread started costs tens of
    // microseconds on an idle machine; on a busy one it may not run before the scheduler's next
    // period, milliseconds later, and the caller waits to join it. Below a few tenths of a
    // millisecond the gain is not worth that risk.
    std::chrono::nanoseconds worthSharing = std::chrono::microseconds(300);
    // Whether the machine's cores cap `threads` too. Asking for them reads a system file, so it
    // is done only once the rows turn out to be worth sharing.
    bool upToCores = false;
};
