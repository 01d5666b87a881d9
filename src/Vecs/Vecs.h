#pragma once

#include <limits>

// The 80-bit extended type, a 64-bit significand with rounding to nearest: long double on x86-64,
// the same type as the engine's Extended. Named here so that Vecs stands on the standard library
// alone; where both headers meet, the compiler holds the two names to the one type.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "ORVEX needs long double to be the 80-bit extended type (64-bit significand)");

// A point or direction of the model: x, y, z in extended precision.
struct TVector {
    Extended x = 0;
    Extended y = 0;
    Extended z = 0;
};

// component 0 x, 1 y or 2 z.
[[nodiscard]] inline Extended& component(TVector& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
[[nodiscard]] inline Extended component(const TVector& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// A 3x3 matrix stored row by row: m[0][0] is m11, m[2][2] is m33.
struct TMatrix {
    Extended m[3][3] = {};
};

TVector Vector(Extended x, Extended y, Extended z);
TMatrix Matrix(Extended m11, Extended m12, Extended m13, Extended m21, Extended m22, Extended m23,
               Extended m31, Extended m32, Extended m33);

// The product A*B, each element summed as ((a1*b1) + (a2*b2)) + (a3*b3). Both operands are read
// before anything is written, so the result may be stored over either of them.
[[nodiscard]] TMatrix MatMul(const TMatrix& a, const TMatrix& b);

// Rx(a1) * Ry(a2) * Rz(a3), angles in radians.
[[nodiscard]] TMatrix RotMatrix(Extended a1, Extended a2, Extended a3);

// Exact component-wise equality (so 0 equals -0), no tolerance.
[[nodiscard]] bool VecEqual(const TVector& a, const TVector& b);

extern const TMatrix IdentityMatrix;
extern const TVector ZeroVector;
