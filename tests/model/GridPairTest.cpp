#include "model/GridPair.h"

#include "model/SceneState.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

bool isDefault(const TProjPoint& p) {
    return !p.InRange && p.S.X == 0 && p.S.Y == 0 && p.S.Depth == 0;
}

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
        fill(*grids, 7 + round);
    }
}

TEST(GridPair, CopiesAreIndependent) {
    GridPair<TProjPoint, GridSize> a;
    fill(a, 3);
    GridPair<TProjPoint, GridSize> b(a);
    EXPECT_EQ(b[1][GridSize - 1][GridSize - 1].S.X, 3);
    fill(a, 4);
    EXPECT_EQ(b[0][0][0].S.X, 3);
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
                ASSERT_TRUE(!sample.Defined && sample.P.x == 0 && sample.P.y == 0 &&
                            sample.P.z == 0)
                    << g << " " << i << " " << j;
            }
}

} // namespace
