#include "PortableMath.h"

#include <cmath>

namespace sound::math {

namespace {

constexpr double Ln2 = 0.69314718055994530942;
constexpr double Log2Of10 = 3.32192809488736234787;

// Taylor series of sin around 0, good to ~1e-11 on [-pi/2, pi/2].
double sineNearZero(double x) {
    const double x2 = x * x;
    double sum = 1.0;
    for (int power = 15; power >= 3; power -= 2) {
        sum = 1.0 - x2 / (power * (power - 1)) * sum;
    }
    return x * sum;
}

} // namespace

// std::floor, std::frexp and std::ldexp are exact, so they are safe to use.
double sineOfTurns(double turns) {
    const double centred = turns - std::floor(turns + 0.5); // in [-0.5, 0.5)
    double x = 2.0 * Pi * centred;
    if (x > Pi / 2.0) {
        x = Pi - x;
    } else if (x < -Pi / 2.0) {
        x = -Pi - x;
    }
    return sineNearZero(x);
}

double cosineOfTurns(double turns) {
    return sineOfTurns(turns + 0.25);
}

double exp2(double exponent) {
    // Far beyond what sounds need, and it keeps the conversion to int defined.
    const double whole = std::floor(std::fmax(-1000.0, std::fmin(exponent, 1000.0)));
    const double y = (exponent - whole) * Ln2; // in [0, ln 2)
    double sum = 1.0;
    for (int term = 16; term >= 1; --term) {
        sum = 1.0 + y / term * sum;
    }
    return std::ldexp(sum, static_cast<int>(whole));
}

double log2(double value) {
    int exponent = 0;
    double mantissa = std::frexp(value, &exponent); // in [0.5, 1)
    if (mantissa < 0.70710678118654752440) {
        mantissa *= 2.0;
        exponent -= 1;
    }
    // ln m = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...), with |s| < 0.18.
    const double s = (mantissa - 1.0) / (mantissa + 1.0);
    const double s2 = s * s;
    double sum = 0.0;
    for (int power = 23; power >= 1; power -= 2) {
        sum = 1.0 / power + s2 * sum;
    }
    return exponent + 2.0 * s * sum / Ln2;
}

double power(double base, double exponent) {
    return exp2(exponent * log2(base));
}

double gainOfDecibels(double decibels) {
    return exp2(decibels / 20.0 * Log2Of10);
}

} // namespace sound::math
