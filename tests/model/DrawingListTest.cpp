#include "model/DrawingList.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// A render grid of density 10 with nothing in range; tests switch on the corners they need.
std::unique_ptr<SceneState> emptyGrid() {
    auto s = std::make_unique<SceneState>();
    s->Options.rr.GrdDns = 10;
    s->Options.rr.ShwDefSet = false;
    s->Options.BasAllVis = true;
    return s;
}

void setCorner(TProjPoint& p, Extended depth) {
    p.InRange = true;
    p.S.Depth = depth;
}

// Puts cell (i, j) in range with all four corners at the given depth.
void setCell(TProjPoint (&grid)[GridSize][GridSize], int i, int j, Extended depth) {
    setCorner(grid[i][j], depth);
    setCorner(grid[i + 1][j], depth);
    setCorner(grid[i][j + 1], depth);
    setCorner(grid[i + 1][j + 1], depth);
}

void setWholeGrid(TProjPoint (&grid)[GridSize][GridSize], int n, bool inRange) {
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            grid[i][j].InRange = inRange;
}

int countKind(const SceneState& s, OrdKind kind) {
    int count = 0;
    for (const TOrdPoint& e : s.OrdPoints)
        count += e.Kind == kind;
    return count;
}

std::string cellsInOrder(const SceneState& s) {
    std::string order;
    for (const TOrdPoint& e : s.OrdPoints)
        order += "(" + std::to_string(e.I) + "," + std::to_string(e.J) + ")";
    return order;
}

TEST(BuildOrdPoints, CountsEntriesOfEachKind) {
    struct Row {
        const char* name;
        bool showDefSet;
        bool basesOnTop;
        TVector center;
        int surface, defSet, centerAxis, originAxis;
    };
    const Row rows[] = {
        {"surface only", false, true, {0, 0, 0}, 100, 0, 0, 0},
        {"surface and definition set", true, true, {0, 0, 0}, 100, 100, 0, 0},
        {"axes from the center only", false, false, {0, 0, 0}, 100, 0, 15, 0},
        {"both axis crosses", false, false, {0.5L, 0, 0}, 100, 0, 15, 15},
    };
    for (const Row& r : rows) {
        auto s = emptyGrid();
        setWholeGrid(s->Points[0], 10, true);
        setWholeGrid(s->DefSetPoints[0], 10, true);
        s->Options.rr.ShwDefSet = r.showDefSet;
        s->Options.BasAllVis = r.basesOnTop;
        s->Options.rr.BaseSize = 5;
        s->Center = r.center;
        BuildOrdPoints(*s);
        EXPECT_EQ(countKind(*s, OrdKind::okSurface), r.surface) << r.name;
        EXPECT_EQ(countKind(*s, OrdKind::okDefSet), r.defSet) << r.name;
        EXPECT_EQ(countKind(*s, OrdKind::okCenterAxis), r.centerAxis) << r.name;
        EXPECT_EQ(countKind(*s, OrdKind::okOriginAxis), r.originAxis) << r.name;
        const int total = r.surface + r.defSet + r.centerAxis + r.originAxis;
        EXPECT_EQ((s->OrdLast + 1), total) << r.name;
        EXPECT_EQ(s->OrdLast, total - 1) << r.name;
        EXPECT_EQ(static_cast<int>(s->OrdPoints.size()), total) << r.name;
    }
}

TEST(BuildOrdPoints, CellNeedsAllFourCornersInRange) {
    auto s = emptyGrid();
    setCell(s->Points[0], 4, 4, 1);
    s->Points[0][5][5].InRange = false;
    setCell(s->Points[0], 7, 2, 1);
    BuildOrdPoints(*s);
    ASSERT_EQ((s->OrdLast + 1), 1);
    EXPECT_EQ(s->OrdPoints[0].I, 7);
    EXPECT_EQ(s->OrdPoints[0].J, 2);
}

TEST(BuildOrdPoints, EverythingUndefinedGivesAnEmptyList) {
    auto s = emptyGrid();
    s->Options.rr.ShwDefSet = true;
    s->Options.BasAllVis = true;
    setCell(s->Points[0], 0, 0, 1);
    BuildOrdPoints(*s);
    ASSERT_EQ((s->OrdLast + 1), 1);
    setWholeGrid(s->Points[0], 10, false);
    BuildOrdPoints(*s);
    EXPECT_EQ(s->OrdLast, -1);
    EXPECT_EQ((s->OrdLast + 1), 0);
    EXPECT_TRUE(s->OrdPoints.empty());
}

TEST(BuildOrdPoints, OneEntryIsKeptAsAppended) {
    auto s = emptyGrid();
    setCell(s->DefSetPoints[0], 3, 6, 42);
    s->Options.rr.ShwDefSet = true;
    BuildOrdPoints(*s);
    ASSERT_EQ(s->OrdLast, 0);
    EXPECT_EQ((s->OrdLast + 1), 1);
    EXPECT_EQ(s->OrdPoints[0].Kind, OrdKind::okDefSet);
    EXPECT_EQ(s->OrdPoints[0].I, 3);
    EXPECT_EQ(s->OrdPoints[0].J, 6);
    EXPECT_EQ(s->OrdPoints[0].Depth, 42);
    EXPECT_EQ(s->OrdPoints[0].Rank, 0);
}

TEST(BuildOrdPoints, KeysCellsByTheMeanCornerDepthAndAxesByTheirFarTick) {
    auto s = emptyGrid();
    setCorner(s->Points[0][2][3], 1);
    setCorner(s->Points[0][3][3], 2);
    setCorner(s->Points[0][2][4], 3);
    setCorner(s->Points[0][3][4], 10);
    s->Options.BasAllVis = false;
    s->Options.rr.BaseSize = 1;
    s->AxisTicks[0][1].Depth = 100; // the start of the segment does not count
    s->AxisTicks[1][1].Depth = -6;
    BuildOrdPoints(*s);
    ASSERT_EQ((s->OrdLast + 1), 4);
    bool sawCell = false, sawYAxis = false;
    for (const TOrdPoint& e : s->OrdPoints) {
        if (e.Kind == OrdKind::okSurface) {
            EXPECT_EQ(e.Depth, 4);
            sawCell = true;
        }
        if (e.Kind == OrdKind::okCenterAxis && e.J == 1) {
            EXPECT_EQ(e.I, 1);
            EXPECT_EQ(e.Depth, -6);
            sawYAxis = true;
        }
    }
    EXPECT_TRUE(sawCell);
    EXPECT_TRUE(sawYAxis);
}

// Depths 0 .. 4 give the factor 250 / 5 = 50; ties of the scaled depth go to the even rank. The
// least depth is the second entry and the largest the last of an odd count.
TEST(BuildOrdPoints, RanksDepthsFrom0To250RoundingHalvesToEven) {
    struct Row {
        int i, j;
        Extended depth;
        uint8_t rank;
    };
    const Row rows[] = {
        {0, 0, 0.25L, 12}, {0, 3, 0, 0}, {0, 6, 0.75L, 38}, {3, 0, 1.25L, 62}, {3, 3, 4, 200},
    };
    auto s = emptyGrid();
    for (const Row& r : rows)
        setCell(s->Points[0], r.i, r.j, r.depth);
    BuildOrdPoints(*s);
    ASSERT_EQ((s->OrdLast + 1), 5);
    for (const TOrdPoint& e : s->OrdPoints) {
        for (const Row& r : rows) {
            if (e.I == r.i && e.J == r.j) {
                EXPECT_EQ(e.Rank, r.rank) << "depth " << static_cast<double>(r.depth);
            }
        }
    }
}

// A depth that is not finite ranks 0, and where it leaves no finite scale so does every other;
// none wraps.
TEST(BuildOrdPoints, DepthsThatAreNotFiniteRankAtTheLowEnd) {
    constexpr Extended inf = std::numeric_limits<Extended>::infinity();
    constexpr Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const struct {
        Extended depths[3];
        uint8_t ranks[3];
    } cases[] = {
        {{1, inf, 3}, {0, 0, 0}},
        {{-inf, 1, 2}, {0, 0, 0}},
        {{nan, 1, 2}, {0, 0, 0}},
        {{1, nan, 2}, {0, 0, 125}},
    };
    for (const auto& c : cases) {
        auto s = emptyGrid();
        for (int k = 0; k < 3; ++k)
            setCell(s->Points[0], 3 * k, 0, c.depths[k]);
        BuildOrdPoints(*s);
        ASSERT_EQ(s->OrdLast + 1, 3);
        for (const TOrdPoint& e : s->OrdPoints)
            EXPECT_EQ(e.Rank, c.ranks[e.I / 3])
                << "cell " << e.I / 3 << " of " << double(c.depths[0]) << ", "
                << double(c.depths[1]);
    }
}

TEST(BuildOrdPoints, ASpreadOfOnePixelGivesRanks0And125) {
    auto s = emptyGrid();
    setCell(s->Points[0], 0, 0, 7);
    setCell(s->Points[0], 5, 5, 8);
    BuildOrdPoints(*s);
    ASSERT_EQ((s->OrdLast + 1), 2);
    EXPECT_EQ(s->OrdPoints[0].Rank, 0);
    EXPECT_EQ(s->OrdPoints[1].Rank, 125);
}

TEST(BuildOrdPoints, LargeSpreadReachesRank250) {
    auto s = emptyGrid();
    setCell(s->Points[0], 0, 0, -100);
    setCell(s->Points[0], 5, 5, 399);
    BuildOrdPoints(*s);
    ASSERT_EQ((s->OrdLast + 1), 2);
    EXPECT_EQ(s->OrdPoints[1].Rank, 250);
}

// Three cells at one depth all rank 0; the first partition exchanges the outer two, so the
// list ends reversed from the append order (i outer, j inner).
TEST(BuildOrdPoints, EqualDepthsEndInTheOrderTheSortLeaves) {
    auto s = emptyGrid();
    setCell(s->Points[0], 0, 5, 3);
    setCell(s->Points[0], 3, 2, 3);
    setCell(s->Points[0], 0, 0, 3);
    BuildOrdPoints(*s);
    EXPECT_EQ(cellsInOrder(*s), "(3,2)(0,5)(0,0)");
}

TEST(SortOrdPoints, EqualRanksFollowTheProcedure) {
    // Ranks 3 1 3 2 1 3 labelled A..F. Worked by hand: the first partition (pivot 3) swaps A
    // with F and C with E, giving F B E D | C A; the left part (pivot 1) gives E B | F D, then
    // D F; the right part swaps to A C.
    const uint8_t ranks[] = {3, 1, 3, 2, 1, 3};
    TOrdPoints list;
    for (int k = 0; k < 6; ++k) {
        TOrdPoint e;
        e.I = 'A' + k;
        e.Rank = ranks[k];
        list.push_back(e);
    }
    SortOrdPoints(list, 0, 5);
    std::string order;
    for (const TOrdPoint& e : list)
        order += static_cast<char>(e.I);
    EXPECT_EQ(order, "EBDFAC");
}

TEST(SortOrdPoints, SortsOnlyTheGivenRangeAndMovesWholeEntries) {
    TOrdPoints list;
    const uint8_t ranks[] = {9, 5, 1, 3, 0};
    for (int k = 0; k < 5; ++k) {
        TOrdPoint e;
        e.Kind = static_cast<OrdKind>(k % 4);
        e.I = k;
        e.J = 10 * k;
        e.Depth = ranks[k] + 0.5L;
        e.Rank = ranks[k];
        list.push_back(e);
    }
    SortOrdPoints(list, 1, 3);
    const int expectedI[] = {0, 2, 3, 1, 4};
    for (int k = 0; k < 5; ++k) {
        const TOrdPoint& e = list[k];
        EXPECT_EQ(e.I, expectedI[k]) << "position " << k;
        EXPECT_EQ(e.J, 10 * e.I) << "position " << k;
        EXPECT_EQ(static_cast<int>(e.Kind), e.I % 4) << "position " << k;
        EXPECT_EQ(e.Depth, e.Rank + 0.5L) << "position " << k;
    }
}

// The procedure as it reads, on the entries themselves.
void plainQuicksort(std::vector<TOrdPoint>& list, int32_t L, int32_t R) {
    int32_t i = L;
    int32_t j = R;
    const uint8_t p = list[size_t((L + R) / 2)].Rank;
    do {
        while (list[size_t(i)].Rank < p)
            ++i;
        while (list[size_t(j)].Rank > p)
            --j;
        if (i <= j) {
            std::swap(list[size_t(i)], list[size_t(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (L < j)
        plainQuicksort(list, L, j);
    if (i < R)
        plainQuicksort(list, i, R);
}

// Lists of every length up to a few hundred and one of a whole frame, with ranks drawn from few
// values or many, in long runs or none, up to the largest byte: the same order as the procedure
// as it reads, equal ranks included.
TEST(SortOrdPoints, LeavesEveryListAsThePlainProcedureDoes) {
    std::mt19937 random(20261218);
    const struct {
        const char* name;
        int lowest, highest;
        int run;
    } kinds[] = {{"two ranks", 0, 1, 1},           {"four ranks in runs", 3, 6, 40},
                 {"all ranks", 0, 250, 1},         {"all ranks in runs", 0, 250, 12},
                 {"ranks up to 255", 200, 255, 3}, {"one rank", 7, 7, 1}};
    for (const auto& kind : kinds) {
        for (int length : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 33, 100, 257, 19656}) {
            std::uniform_int_distribution<int> rank(kind.lowest, kind.highest);
            TOrdPoints list;
            std::vector<TOrdPoint> expected;
            int current = rank(random);
            for (int k = 0; k < length; ++k) {
                if (k % kind.run == 0)
                    current = rank(random);
                TOrdPoint e;
                e.I = k;
                e.Rank = uint8_t(current);
                list.push_back(e);
                expected.push_back(e);
            }
            SortOrdPoints(list, 0, length - 1);
            plainQuicksort(expected, 0, length - 1);
            int32_t firstUnlike = -1;
            for (int k = 0; k < length && firstUnlike < 0; ++k)
                if (list[size_t(k)].I != expected[size_t(k)].I)
                    firstUnlike = k;
            EXPECT_EQ(firstUnlike, -1) << kind.name << ", " << length << " entries";
        }
    }
}

} // namespace
