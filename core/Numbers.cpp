/*
 * Division and remainder that round toward negative infinity, and rounding to int that fails when
 * the result would not fit.
 */
#include "core/Numbers.h"

#include <cmath>
#include <limits>

#include "core/Error.h"

namespace rw {

int Modulo(int value, int divisor) {
    return value - FloorDivide(value, divisor) * divisor;
}

double Modulo(double value, double divisor) {
    if (divisor == 0) Fail("{} is divided by zero", value);
    return value - std::floor(value / divisor) * divisor;
}

int FloorDivide(int value, int divisor) {
    if (divisor == 0) Fail("{} is divided by zero", value);
    // C++ truncates toward zero, so one is taken off when a remainder is left and the signs
    // differ: -7 / 5 is -1, corrected to -2.
    return value / divisor - (value % divisor != 0 && (value < 0) != (divisor < 0));
}

int Floor(double value) {
    // Negated so that NaN, which compares false, fails too.
    if (!(std::abs(value) < std::numeric_limits<int>::max())) Fail("{} does not fit a whole number", value);
    return static_cast<int>(std::floor(value));
}

int Ceil(double value) {
    return -Floor(-value);
}

}  // namespace rw
