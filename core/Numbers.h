#pragma once

namespace rw {

// Floored, as strip positions need: Modulo(-1, 5) is 4 and FloorDivide(-1, 5) is -1. A divisor of 0 is an Error.
int Modulo(int value, int divisor);
double Modulo(double value, double divisor);
int FloorDivide(int value, int divisor);

// A value that no int can hold is an Error.
int Floor(double value);
int Ceil(double value);

// How much of a duration has passed, from 0 to 1. A duration of 0 has always passed.
inline double Progress(double elapsed, double duration) {
    if (duration <= 0 || elapsed >= duration) return 1;
    return elapsed > 0 ? elapsed / duration : 0;
}

inline double Lerp(double from, double to, double progress) {
    return from + (to - from) * progress;
}

}  // namespace rw
