#pragma once

// The few transcendental functions the generator needs, made of additions,
// multiplications and divisions only. Those are rounded the same way by every
// IEEE machine and every compiler setting, while the C library's sin or pow
// may differ in the last bit from one library version to the next, or from
// the compiler's own value when it works a call out while compiling (which
// depends on the optimisation level). Over a million samples such a bit turns
// into a different rounding somewhere, and the committed sounds must come out
// the same, byte for byte, from a test build and a release build alike.
namespace sound::math {

constexpr double Pi = 3.14159265358979323846;

// sin(2 pi turns) and cos(2 pi turns), to about 1e-11.
double sineOfTurns(double turns);
double cosineOfTurns(double turns);

double exp2(double exponent);
// For base > 0.
double log2(double value);
double power(double base, double exponent);

// The gain that is `decibels` louder (negative: quieter).
double gainOfDecibels(double decibels);

} // namespace sound::math
