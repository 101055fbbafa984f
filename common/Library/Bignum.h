#pragma once

#include <string>

#include "common/Game.h"

namespace rw {

// `game.bignum`: how the game reads, writes and divides amounts. Every amount is an exact `Money`, so the arithmetic and
// comparisons are Money's own; this adds the conversions that amounts from hosts and layouts need.
struct Bignum : Kind<Bignum> {
    using Kind::Kind;

    // The amount that a number or a decimal text stands for, exactly. A text that is no number is an Error naming it.
    Money number(const Amount& value) const;
    // The nearest plain number, for ratios and bar lengths.
    double tonumber(const Money& value) const { return value.ToDouble(); }
    // The amount rounded, halves away from zero, to `decimals` decimals and written with exactly that many; 0 writes a
    // whole number without a point.
    std::string tostring(const Money& value, int decimals) const;
    // Decimals that Quotient keeps, at most Money's four. Changes nothing while plainNumbers is set.
    void digits(int count);
    // a / b, cut after the decimals that `digits` set. A divisor of 0 is an Error.
    Money Quotient(const Money& a, const Money& b) const;

    // The development platform's stand-in for the host's big numbers: amounts then count as plain numbers, though they
    // are still exact, and `digits` does nothing.
    bool plainNumbers = false;
    int fractionDigits = 4;
};

// Whether the value is a big number: an exact amount, and not on a platform of plain numbers.
bool IS_BIGNUM(const Game& game, const Amount& value);

}  // namespace rw
