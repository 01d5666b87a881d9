#include "platform/FarClip.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

const ClipRect Box{-10, -10, 110, 60};

struct SegmentRow {
    const char* Name;
    ClipPoint A;
    ClipPoint B;
    bool Visible;
    ClipPoint ExpectedA;
    ClipPoint ExpectedB;
};

TEST(ClipSegment, Table) {
    const long double lo = INT32_MIN;
    const long double hi = INT32_MAX;
    const SegmentRow rows[] = {
        {"inside stays as it is", {0, 0}, {50, 20}, true, {0, 0}, {50, 20}},
        {"one end out", {50, 20}, {250, 20}, true, {50, 20}, {110, 20}},
        {"across from edge to edge", {-1000, 0}, {1000, 0}, true, {-10, 0}, {110, 0}},
        {"full range horizontal", {lo, 5}, {hi, 5}, true, {-10, 5}, {110, 5}},
        {"full range vertical", {7, hi}, {7, lo}, true, {7, 60}, {7, -10}},
        {"full range diagonal", {lo, lo}, {hi, hi}, true, {-10, -10}, {60, 60}},
        {"wholly above", {0, -20}, {100, -30}, false, {}, {}},
        {"passes by a corner", {100, 80}, {130, 50}, false, {}, {}},
        {"a point inside", {3, 4}, {3, 4}, true, {3, 4}, {3, 4}},
        {"a point outside", {300, 4}, {300, 4}, false, {}, {}},
    };
    for (const SegmentRow& row : rows) {
        const auto clipped = clipSegment(row.A, row.B, Box);
        ASSERT_EQ(clipped.has_value(), row.Visible) << row.Name;
        if (!clipped)
            continue;
        EXPECT_NEAR(double(clipped->first.X), double(row.ExpectedA.X), 1e-6) << row.Name;
        EXPECT_NEAR(double(clipped->first.Y), double(row.ExpectedA.Y), 1e-6) << row.Name;
        EXPECT_NEAR(double(clipped->second.X), double(row.ExpectedB.X), 1e-6) << row.Name;
        EXPECT_NEAR(double(clipped->second.Y), double(row.ExpectedB.Y), 1e-6) << row.Name;
    }
}

TEST(ClipPolygon, PolygonInsideIsUnchanged) {
    const std::vector<ClipPoint> triangle{{0, 0}, {50, 0}, {20, 30}};
    const std::vector<ClipPoint> out = clipPolygon(triangle, Box);
    ASSERT_EQ(out.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out[i].X, triangle[i].X);
        EXPECT_EQ(out[i].Y, triangle[i].Y);
    }
}

TEST(ClipPolygon, PolygonOutsideVanishes) {
    EXPECT_TRUE(clipPolygon({{200, 0}, {300, 0}, {250, 40}}, Box).empty());
}

TEST(ClipPolygon, HugePolygonAroundTheBoxBecomesTheBox) {
    const long double lo = INT32_MIN;
    const long double hi = INT32_MAX;
    const std::vector<ClipPoint> out = clipPolygon({{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}}, Box);
    ASSERT_FALSE(out.empty());
    for (const ClipPoint& p : out) {
        EXPECT_TRUE(p.X == Box.Left || p.X == Box.Right) << double(p.X);
        EXPECT_TRUE(p.Y == Box.Top || p.Y == Box.Bottom) << double(p.Y);
    }
}

} // namespace
