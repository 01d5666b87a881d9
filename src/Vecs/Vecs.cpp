/*
 * Builds vectors and 3x3 matrices by value in extended precision; RotMatrix() fills one matrix per
 * axis and chains them through MatMul().
 */
#include "Vecs/Vecs.h"

#include <cmath>

const TMatrix IdentityMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const TVector ZeroVector{0, 0, 0};

TVector Vector(Extended x, Extended y, Extended z) {
    return TVector{x, y, z};
}

TMatrix Matrix(Extended m11, Extended m12, Extended m13, Extended m21, Extended m22, Extended m23,
               Extended m31, Extended m32, Extended m33) {
    return TMatrix{{{m11, m12, m13}, {m21, m22, m23}, {m31, m32, m33}}};
}

TMatrix MatMul(const TMatrix& a, const TMatrix& b) {
    // Copies first: the caller may pass the matrix it stores the result in.
    const TMatrix left = a;
    const TMatrix right = b;
    TMatrix result;
    // The brackets fix the order of the additions; with rounding, another grouping can change the
    // last bits of an element.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            result.m[i][j] = ((left.m[i][0] * right.m[0][j]) + (left.m[i][1] * right.m[1][j])) +
                             (left.m[i][2] * right.m[2][j]);
    return result;
}

TMatrix RotMatrix(Extended a1, Extended a2, Extended a3) {
    const TMatrix rx = Matrix(1, 0, 0,                       //
                              0, std::cos(a1), std::sin(a1), //
                              0, -std::sin(a1), std::cos(a1));
    const TMatrix ry = Matrix(std::cos(a2), 0, std::sin(a2), //
                              0, 1, 0,                       //
                              -std::sin(a2), 0, std::cos(a2));
    const TMatrix rz = Matrix(std::cos(a3), std::sin(a3), 0,  //
                              -std::sin(a3), std::cos(a3), 0, //
                              0, 0, 1);
    // Matrix products depend on order, so Rz stays on the right. With a1 = a2 = 0 only rz is left,
    // and a quarter turn of a3 gives about (0, 1, 0), (-1, 0, 0), (0, 0, 1).
    return MatMul(MatMul(rx, ry), rz);
}

bool VecEqual(const TVector& a, const TVector& b) {
    // A NaN component makes the vectors unequal, even a vector to itself.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
