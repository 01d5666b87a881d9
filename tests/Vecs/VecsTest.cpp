#include "Vecs/Vecs.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr Extended Pi = 3.14159265358979323846264338327950288L;

TMatrix sample() {
    return Matrix(1.5L, -2, 3, 0.25L, 5, -6, 7, 8.125L, 9);
}

void expectSame(const TMatrix& a, const TMatrix& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(a.m[i][j], b.m[i][j]) << "element " << i + 1 << j + 1;
}

void expectNear(const TMatrix& a, const TMatrix& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(static_cast<double>(a.m[i][j]), static_cast<double>(b.m[i][j]), 1e-15)
                << "element " << i + 1 << j + 1;
}

TEST(Matrix, ElementsAreStoredRowByRow) {
    const TMatrix m = Matrix(11, 12, 13, 21, 22, 23, 31, 32, 33);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(m.m[i][j], (i + 1) * 10 + (j + 1));
}

TEST(MatMul, IdentityOnEitherSideGivesTheOperandExactly) {
    expectSame(MatMul(sample(), IdentityMatrix), sample());
    expectSame(MatMul(IdentityMatrix, sample()), sample());
}

TEST(MatMul, ResultStoredOverAnOperandMatchesASeparateResult) {
    const TMatrix other = Matrix(2, 0, 1, -1, 3, 0, 0.5L, 1, 4);
    const TMatrix expected = MatMul(sample(), other);
    TMatrix overFirst = sample();
    overFirst = MatMul(overFirst, other);
    expectSame(overFirst, expected);
    TMatrix overSecond = other;
    overSecond = MatMul(sample(), overSecond);
    expectSame(overSecond, expected);
    TMatrix square = sample();
    square = MatMul(square, square);
    expectSame(square, MatMul(sample(), sample()));
}

// Each element is summed left to right; with cancelling terms of 1E20 another order gives a
// different extended result, so these rows catch a reordered sum.
TEST(MatMul, SumsEachElementLeftToRight) {
    struct Row {
        const char* name;
        Extended b1, b2, b3;
        Extended expected;
    };
    const Row rows[] = {
        {"cancel first two, then add", 1e20L, -1e20L, 1, 1},
        {"add to the first, then cancel", 1, 1e20L, -1e20L, 0},
        {"cancel around the middle", 1e20L, 1, -1e20L, 0},
    };
    for (const Row& r : rows) {
        const TMatrix a = Matrix(1, 1, 1, 0, 0, 0, 0, 0, 0);
        const TMatrix b = Matrix(r.b1, 0, 0, r.b2, 0, 0, r.b3, 0, 0);
        EXPECT_EQ(MatMul(a, b).m[0][0], r.expected) << r.name;
    }
}

TEST(RotMatrix, ZeroAnglesGiveTheIdentity) {
    expectSame(RotMatrix(0, 0, 0), IdentityMatrix);
}

TEST(RotMatrix, QuarterTurnAboutZ) {
    expectNear(RotMatrix(0, 0, Pi / 2), Matrix(0, 1, 0, -1, 0, 0, 0, 0, 1));
}

TEST(RotMatrix, SingleAxisSigns) {
    const Extended a = 0.3L;
    expectNear(RotMatrix(a, 0, 0),
               Matrix(1, 0, 0, 0, std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a)));
    expectNear(RotMatrix(0, a, 0),
               Matrix(std::cos(a), 0, std::sin(a), 0, 1, 0, -std::sin(a), 0, std::cos(a)));
    expectNear(RotMatrix(0, 0, a),
               Matrix(std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a), 0, 0, 0, 1));
}

TEST(RotMatrix, ProductIsTakenAsRxRyRz) {
    const Extended a1 = 0.2L, a2 = -0.7L, a3 = 1.1L;
    const TMatrix expected =
        MatMul(MatMul(RotMatrix(a1, 0, 0), RotMatrix(0, a2, 0)), RotMatrix(0, 0, a3));
    expectNear(RotMatrix(a1, a2, a3), expected);
}

TEST(RotMatrix, ViewMatrixOfTiltAndTurnWrittenOut) {
    const Extended A = -35 * Pi / 180, T = 120 * Pi / 180;
    const TMatrix view = MatMul(RotMatrix(A, 0, 0), RotMatrix(0, 0, T));
    const TMatrix expected =
        Matrix(std::cos(T), std::sin(T), 0,                                        //
               -std::cos(A) * std::sin(T), std::cos(A) * std::cos(T), std::sin(A), //
               std::sin(A) * std::sin(T), -std::sin(A) * std::cos(T), std::cos(A));
    expectNear(view, expected);
}

TEST(VecEqual, ComparesExactly) {
    EXPECT_TRUE(VecEqual(Vector(0, 0, 0), Vector(-0.0L, 0, 0)));
    EXPECT_TRUE(VecEqual(Vector(0, 0, 0), ZeroVector));
    EXPECT_TRUE(VecEqual(Vector(1.5L, -2, 3), Vector(1.5L, -2, 3)));
    const Extended one = 1;
    const Extended nextUp = std::nextafter(one, 2.0L);
    EXPECT_FALSE(VecEqual(Vector(one, 2, 3), Vector(nextUp, 2, 3)));
    EXPECT_FALSE(VecEqual(Vector(2, one, 3), Vector(2, nextUp, 3)));
    EXPECT_FALSE(VecEqual(Vector(2, 3, one), Vector(2, 3, nextUp)));
}

} // namespace
