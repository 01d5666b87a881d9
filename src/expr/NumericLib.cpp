#include "expr/NumericLib.h"

#include "expr/CodedValue.h"

#include <cmath>

namespace {

constexpr Extended ln2 = 0.693147180559945309417232121458176568L;
constexpr Extended log2e = 1.442695040888963407359924681001892137L;
constexpr Extended halfPi = 1.570796326794896619231321691639751442L;
// Beyond this |x| the hyperbolic tangent is 1 to extended precision, and e^x squared would leave
// the range.
constexpr Extended tanhSaturation = 5678.22249441322L;
constexpr Extended asinhLargeArgument = 1e10L;
constexpr Extended atanhOfOne = 1.1e4932L;
// 2^63: the trigonometric instructions of the extended format took no larger argument, and
// SIN and COS keep giving 0 there.
constexpr Extended trigLimit = 9223372036854775808.0L;

// ln(1 + u), taken from u itself while u is small so that no precision is lost in forming 1 + u.
Extended lnOnePlus(FaultWatch& watch, Extended u) {
    if (std::fabs(u) < 0.25L)
        return watch.libraryResult(log1pl(u), u);
    return Ln(watch, watch.add(1, u));
}

bool isOdd(Extended integral) {
    return std::fabs(std::fmod(integral, 2.0L)) == 1;
}

// sinh and cosh share e^x / 2 and 0.25 / c; only the sign between them differs.
Extended halfExpAndQuarter(FaultWatch& watch, Extended x, Extended& quarterOver) {
    const Extended c = watch.divide(Exp(watch, x), 2);
    quarterOver = watch.divide(0.25L, c);
    return c;
}

} // namespace

Extended Exp(FaultWatch& watch, Extended x) {
    return watch.exp2(watch.multiply(x, log2e));
}

Extended Ln(FaultWatch& watch, Extended x) {
    return watch.multiply(ln2, watch.log2(x));
}

Extended Power(FaultWatch& watch, Extended base, Extended exponent) {
    if (base > 0) {
        if (exponent == 0)
            return 1;
        return powerOfPositive(watch, Ln(watch, base), exponent);
    }
    if (base == 0) {
        if (exponent < 0 && watch.strict())
            watch.raise(ExprCode::DivisionByZero);
        return exponent == 0 ? 1 : 0;
    }
    // A negative base (or not a number at all) takes integral exponents only, e.g. not
    // (-1.2)^3.6.
    if (!(base < 0) || std::trunc(exponent) != exponent) {
        watch.raise(ExprCode::InvalidOperation);
        return 0;
    }
    const Extended magnitude = Power(watch, -base, exponent);
    return isOdd(exponent) ? -magnitude : magnitude;
}

Extended powerOfPositive(FaultWatch& watch, Extended lnBase, Extended exponent) {
    return Exp(watch, watch.multiply(exponent, lnBase));
}

Extended SafeSqrt(Extended x) {
    return x < 0 ? 0 : sqrtl(x);
}

Extended Sqr(FaultWatch& watch, Extended x) {
    return watch.multiply(x, x);
}

Extended Sqrt(FaultWatch& watch, Extended x) {
    if (watch.strict())
        return watch.sqrt(x);
    return SafeSqrt(x);
}

Extended Abs(FaultWatch&, Extended x) {
    return std::fabs(x);
}

Extended Sin(FaultWatch&, Extended x) {
    return std::fabs(x) >= trigLimit ? 0 : sinl(x);
}

Extended Cos(FaultWatch&, Extended x) {
    return std::fabs(x) >= trigLimit ? 0 : cosl(x);
}

Extended Tan(FaultWatch& watch, Extended x) {
    return watch.libraryResult(tanl(x), x);
}

Extended Cot(FaultWatch& watch, Extended x) {
    const Extended tangent = Tan(watch, x);
    return watch.divide(1, tangent);
}

Extended Asin(FaultWatch& watch, Extended x) {
    const Extended cosine = watch.sqrt(watch.subtract(1, watch.multiply(x, x)));
    return atan2l(x, cosine);
}

Extended Acos(FaultWatch& watch, Extended x) {
    const Extended sine = watch.sqrt(watch.subtract(1, watch.multiply(x, x)));
    return atan2l(sine, x);
}

Extended Atan(FaultWatch&, Extended x) {
    return atanl(x);
}

Extended Acot(FaultWatch& watch, Extended x) {
    return watch.subtract(halfPi, atanl(x));
}

Extended Sinh(FaultWatch& watch, Extended x) {
    Extended quarterOver = 0;
    const Extended c = halfExpAndQuarter(watch, x, quarterOver);
    return watch.subtract(c, quarterOver);
}

Extended Cosh(FaultWatch& watch, Extended x) {
    Extended quarterOver = 0;
    const Extended c = halfExpAndQuarter(watch, x, quarterOver);
    return watch.add(c, quarterOver);
}

Extended Tanh(FaultWatch& watch, Extended x) {
    if (x > tanhSaturation)
        return 1;
    if (x < -tanhSaturation)
        return -1;
    const Extended ex = Exp(watch, x);
    const Extended t = watch.multiply(ex, ex);
    const Extended numerator = watch.subtract(t, 1);
    const Extended denominator = watch.add(t, 1);
    return watch.divide(numerator, denominator);
}

Extended Coth(FaultWatch& watch, Extended x) {
    const Extended tangent = Tanh(watch, x);
    return watch.divide(1, tangent);
}

Extended Asinh(FaultWatch& watch, Extended x) {
    if (x == 0)
        return 0;
    const Extended a = std::fabs(x);
    Extended s = 0;
    if (a > asinhLargeArgument) {
        s = watch.add(ln2, Ln(watch, a));
    } else {
        const Extended square = watch.multiply(a, a);
        const Extended root = watch.sqrt(watch.add(square, 1));
        const Extended u = watch.add(a, watch.divide(square, watch.add(root, 1)));
        s = lnOnePlus(watch, u);
    }
    return std::copysign(s, x);
}

Extended Acosh(FaultWatch& watch, Extended x) {
    const Extended root = watch.sqrt(watch.subtract(watch.multiply(x, x), 1));
    const Extended sum = watch.add(x, root);
    // For x <= -1 the sum is negative, or 0 once x*x - 1 rounds to x*x; either way there is no
    // logarithm, which is an invalid operation like every other argument below 1.
    if (!(sum > 0) && !std::isnan(sum)) {
        watch.raise(ExprCode::InvalidOperation);
        return 0;
    }
    return Ln(watch, sum);
}

Extended Atanh(FaultWatch& watch, Extended x) {
    if (x == 0)
        return 0;
    const Extended a = std::fabs(x);
    // At and beyond 1 the function gives a huge finite value rather than a fault; strictly, 1
    // is the pole it is.
    if (a == 1 && watch.strict())
        watch.raise(ExprCode::DivisionByZero);
    if (a >= 1)
        return std::copysign(atanhOfOne, x);
    const Extended twiceA = watch.multiply(2, a);
    const Extended u = watch.divide(twiceA, watch.subtract(1, a));
    return std::copysign(watch.multiply(0.5L, lnOnePlus(watch, u)), x);
}

Extended Acoth(FaultWatch& watch, Extended x) {
    const Extended numerator = watch.add(x, 1);
    const Extended denominator = watch.subtract(x, 1);
    const Extended root = watch.sqrt(watch.divide(numerator, denominator));
    return Ln(watch, root);
}

// A zero result is +0, so that an integral result never shows as "-0".
Extended Floor(FaultWatch&, Extended x) {
    return floorl(x) + 0.0L;
}

Extended Ceil(FaultWatch&, Extended x) {
    return ceill(x) + 0.0L;
}

Extended Sign(FaultWatch&, Extended x) {
    if (x > 0)
        return 1;
    if (x < 0)
        return -1;
    return x == 0 ? 0 : x;
}

Extended Atan2(FaultWatch&, Extended y, Extended x) {
    // A signed zero counts as 0, so that the angle stays in (-pi, pi] and the origin gets 0.
    return atan2l(y == 0 ? 0.0L : y, x == 0 ? 0.0L : x);
}

Extended Min(FaultWatch&, Extended a, Extended b) {
    return b < a ? b : a;
}

Extended Max(FaultWatch&, Extended a, Extended b) {
    return b > a ? b : a;
}

Extended Mod(FaultWatch& watch, Extended a, Extended b) {
    if (b == 0) {
        watch.raise(ExprCode::DivisionByZero);
        return 0;
    }
    if (std::isnan(b))
        return b;
    // fmodl is exact and keeps the sign of a; moving it to b's side is the only rounding.
    Extended r = watch.libraryResult(fmodl(a, b), a);
    if (r != 0 && (r < 0) != (b < 0))
        r = watch.add(r, b);
    return r + 0.0L;
}

LogBase baseOfLog(Extended p) {
    FaultWatch watch;
    const Extended log2p = watch.log2(p);
    return {log2p, watch.fault()};
}

Extended logTo(FaultWatch& watch, const LogBase& base, Extended q) {
    const Extended log2q = watch.log2(q);
    // The base's fault counts after the argument's.
    if (base.fault != ExprCode::Ok)
        watch.raise(base.fault);
    return watch.divide(log2q, base.log2);
}

Extended Log(FaultWatch& watch, Extended p, Extended q) {
    return logTo(watch, baseOfLog(p), q);
}
