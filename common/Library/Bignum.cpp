// Exact amounts from numbers and texts, and their decimal texts.
#include "common/Library/Bignum.h"

#include <algorithm>
#include <iterator>

namespace rw {
namespace {

constexpr int MoneyDecimals = 4;

// The meters write amounts every frame, so the powers that amounts keep are made once.
Money PowerOfTen(int exponent) {
    static const Money powers[] = {1, 10, 100, 1'000, 10'000};
    static_assert(std::size(powers) == MoneyDecimals + 1);
    if (exponent >= 0 && exponent <= MoneyDecimals) return powers[exponent];
    Money power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

void Load(Game& game) {
    game.bignum = game.Make<Bignum>();
}

const Module module{"Library/Bignum", Load};

}  // namespace

Money Bignum::number(const Amount& value) const {
    if (!value.ToMoney()) Fail("\"{}\" is not an amount", value.Written());
    return *value.ToMoney();
}

std::string Bignum::tostring(const Money& value, int decimals) const {
    if (decimals < 0) Fail("an amount cannot be written with {} decimals", decimals);
    const int kept = std::min(decimals, MoneyDecimals);
    const Money scale = PowerOfTen(kept);
    std::string digits = (value.Abs() * scale).Round().ToText();
    if (kept > 0) {
        if (std::ssize(digits) <= kept) digits.insert(0, kept + 1 - digits.size(), '0');
        digits.insert(digits.size() - kept, ".");
        digits.append(decimals - kept, '0');
    }
    // Meters write their amounts every frame: the digits are looked over in place, and handed back without a copy.
    const bool zero = std::ranges::all_of(digits, [](char c) { return c == '0' || c == '.'; });
    if (value < 0 && !zero) return Cat("-", digits);
    return digits;
}

void Bignum::digits(int count) {
    if (plainNumbers) return;
    if (count < 0 || count > MoneyDecimals) Fail("amounts keep from 0 to {} decimals, not {}", MoneyDecimals, count);
    fractionDigits = count;
}

Money Bignum::Quotient(const Money& a, const Money& b) const {
    const Money scale = PowerOfTen(fractionDigits);
    return (a / b * scale).Truncated() / scale;
}

bool IS_BIGNUM(const Game& game, const Amount& value) {
    return value.IsExact() && !(game.bignum && game.bignum->plainNumbers);
}

}  // namespace rw
