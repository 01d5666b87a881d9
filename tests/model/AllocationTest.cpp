// Counts heap allocations of this test program, to show that projecting and building the drawing
// list allocate nothing once the list has its memory.
#include "model/DrawingList.h"
#include "model/Projection.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <new>

namespace {
std::atomic<long> allocationCount{0};
}

// All kept out of line: inlined into a caller, g++ sees free() meet a pointer from operator new,
// or operator delete meet one from malloc() on the path where a constructor throws, and warns of
// a mismatch that is not there.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// The largest grids, all in range at varied depths, with both axis crosses in the list.
std::unique_ptr<SceneState> largestScene() {
    auto s = std::make_unique<SceneState>();
    s->Options.rr.GrdDns = MaxGridDensity;
    s->Options.wf.GrdDns = MaxGridDensity;
    s->Scale = Vector(100, 100, 100);
    s->Center = Vector(0.1L, 0, 0);
    s->Options.rr.ShwDefSet = true;
    s->Options.BasAllVis = false;
    s->Options.rr.BaseSize = MaxBaseSize;
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i <= MaxGridDensity; ++i)
            for (int j = 0; j <= MaxGridDensity; ++j)
                s->Samples[g][i][j] =
                    TSample{true, Vector(i / 50.0L - 1, j / 50.0L - 1, ((i * j) % 7) / 10.0L)};
    return s;
}

TEST(Repaint, ProjectingAndListingAllocateNothing) {
    auto s = largestScene();
    ProjectAll(*s);
    BuildOrdPoints(*s);
    ASSERT_EQ((s->OrdLast + 1), 2 * 99 * 99 + 2 * 3 * 9);

    const long before = allocationCount.load();
    for (int repaint = 0; repaint < 3; ++repaint) {
        s->Tilt = -30 * repaint;
        rebuildViewMatrix(*s);
        ProjectAll(*s);
        BuildOrdPoints(*s);
    }
    EXPECT_EQ(allocationCount.load() - before, 0);
}

TEST(Repaint, ASmallFirstListLeavesRoomForTheLargest) {
    auto s = largestScene();
    s->Options.rr.GrdDns = 10;
    ProjectAll(*s);
    BuildOrdPoints(*s);
    s->Options.rr.GrdDns = MaxGridDensity;
    ProjectAll(*s);
    const long before = allocationCount.load();
    BuildOrdPoints(*s);
    EXPECT_EQ(allocationCount.load() - before, 0);
}

} // namespace
