/*
 * Checks the memory behind a scene's large values: GridPair, two square grids of points, and
 * ZeroPageBlock, which hands out parts of one block. The grid tests fill, copy and free pairs and
 * look for defaults or leftovers. The block tests first take parts of a small block by hand, then
 * build the largest drawing list in a scene and ask which values lie in the scene's block.
 */
#include "model/GridPair.h"

#include "model/DrawingList.h"
#include "model/SceneState.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <new>

namespace {

bool isDefault(const TProjPoint& p) {
    return !p.InRange && p.S.X == 0 && p.S.Y == 0 && p.S.Depth == 0;
}

// A filled point differs from the default in InRange and Depth whatever x is, so leftovers cannot
// pass for defaults. Y gets -x so that a test can tell the two coordinates apart.
void fill(GridPair<TProjPoint, GridSize>& grids, int32_t x) {
    for (int g = 0; g < 2; ++g)
        for (auto& row : grids[g])
            for (TProjPoint& p : row)
                p = TProjPoint{true, TScreenPoint{x, -x, 0.5L}};
}

int countDefault(const GridPair<TProjPoint, GridSize>& grids) {
    int count = 0;
    for (int g = 0; g < 2; ++g)
        for (const auto& row : grids[g])
            for (const TProjPoint& p : row)
                count += isDefault(p);
    return count;
}

// Memory given back by one scene and taken by the next still starts at the defaults.
TEST(GridPair, EveryPointStartsAtItsDefaultAlsoOnReusedMemory) {
    for (int round = 0; round < 3; ++round) {
        auto grids = std::make_unique<GridPair<TProjPoint, GridSize>>();
        EXPECT_EQ(countDefault(*grids), 2 * GridSize * GridSize) << "round " << round;
        // Filled last, so the pair is freed with 7, then 8, in its points, and the next round may
        // get that same memory back.
        fill(*grids, 7 + round);
    }
}

TEST(GridPair, CopiesAreIndependent) {
    GridPair<TProjPoint, GridSize> a;
    fill(a, 3);
    GridPair<TProjPoint, GridSize> b(a);
    // The last point of the second grid here and the first point of the first grid below stand for
    // the whole copied range.
    EXPECT_EQ(b[1][GridSize - 1][GridSize - 1].S.X, 3);
    fill(a, 4);
    EXPECT_EQ(b[0][0][0].S.X, 3);
    // Assignment goes over a pair already holding 3. Y becomes -4 from the fill with 4, and must
    // stay so when the source's point changes to 9.
    b = a;
    EXPECT_EQ(b[1][5][6].S.Y, -4);
    a[1][5][6].S.Y = 9;
    EXPECT_EQ(b[1][5][6].S.Y, -4);
}

TEST(GridPair, ANewSceneHasDefaultSamples) {
    auto s = std::make_unique<SceneState>();
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < GridSize; ++i)
            for (int j = 0; j < GridSize; ++j) {
                const TSample& sample = s->Samples[g][i][j];
                // An assertion ends the test at the first bad sample instead of reporting
                // thousands.
                ASSERT_TRUE(!sample.Defined && sample.P.x == 0 && sample.P.y == 0 &&
                            sample.P.z == 0)
                    << g << " " << i << " " << j;
            }
}

TEST(ZeroPageBlock, HandsOutAlignedPartsInTurnUntilFull) {
    ZeroPageBlock block(1000);
    const auto* first = static_cast<unsigned char*>(block.Take(100));
    // Parts start at multiples of 64: the first ends at 100, so this one starts at 128 and ends at
    // 628, and the next would start at 640.
    const auto* second = static_cast<unsigned char*>(block.Take(500));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::uintptr_t(first) % 64, 0U);
    EXPECT_EQ(second - first, 128);
    // 640 + 400 = 1040 exceeds 1000. The refusal must use up nothing, because the next request
    // takes exactly the 360 bytes left.
    EXPECT_EQ(block.Take(400), nullptr) << "128 + 500 + 400 is beyond the block";
    EXPECT_NE(block.Take(1000 - 640), nullptr) << "the rest still fits";
    EXPECT_EQ(block.Take(1), nullptr);
    // Take reports a full block with null, TakeSizedFor with an exception.
    EXPECT_THROW((void)block.TakeSizedFor(1), std::bad_alloc);
    // Offset 999 is the last byte of the 1000 asked for.
    EXPECT_TRUE(block.Holds(first + 999));
    EXPECT_FALSE(block.Holds(first + 1000));
    EXPECT_FALSE(block.Holds(&block));
}

// The grids, the largest drawing list, its sort's room and the paint's room share the scene's one
// block; a list swapped out of the scene, as the window does at exit, leaves the block to the
// scene.
TEST(ZeroPageBlock, ASceneKeepsItsLargeValuesInItsBlock) {
    auto s = std::make_unique<SceneState>();
    // With the definition set shown, each of the 99 * 99 cells counts twice, once for the surface
    // and once for the set, giving 19602 entries. The points are set by hand and all in range, so
    // no cell drops out.
    s->Options.rr.GrdDns = MaxGridDensity;
    s->Options.rr.ShwDefSet = true;
    for (int i = 0; i <= MaxGridDensity; ++i)
        for (int j = 0; j <= MaxGridDensity; ++j) {
            s->Points[0][i][j] = TProjPoint{true, TScreenPoint{i, j, Extended(i + j)}};
            s->DefSetPoints[0][i][j] = TProjPoint{true, TScreenPoint{i, -j, Extended(i - j)}};
        }
    BuildOrdPoints(*s);
    ASSERT_EQ(s->OrdLast + 1, 2 * MaxGridDensity * MaxGridDensity);
    for (const void* value :
         {static_cast<const void*>(&s->Samples[1][99][99]),
          static_cast<const void*>(&s->Points[1][99][99]),
          static_cast<const void*>(&s->DefSetPoints[1][99][99]),
          static_cast<const void*>(s->OrdPoints.data()),
          static_cast<const void*>(s->OrdSortKeys.data()), static_cast<const void*>(s->PaintRoom)})
        EXPECT_TRUE(s->LargeValues.Holds(value));
    // A copy, made or assigned, takes nothing from the scene's block, so it may outlive it.
    TOrdPoints copy(s->OrdPoints);
    EXPECT_EQ(copy.get_allocator().Block, nullptr);
    // Assignment must keep the copy's own allocator, not take over the one of the scene's list.
    copy = s->OrdPoints;
    EXPECT_EQ(copy.get_allocator().Block, nullptr);
    EXPECT_FALSE(s->LargeValues.Holds(copy.data()));
    { TOrdPoints().swap(s->OrdPoints); }
    EXPECT_TRUE(s->OrdPoints.empty());
    // The list has given up its storage, and must still reach its full length again.
    BuildOrdPoints(*s);
    EXPECT_EQ(s->OrdLast + 1, 2 * MaxGridDensity * MaxGridDensity);
}

} // namespace
