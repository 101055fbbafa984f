#include "core/Money.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <ostream>

#include "core/Error.h"
#include "core/Text.h"

namespace rw {
namespace {

using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

constexpr std::size_t Decimals = 4;

bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

template <class Number>
Number FlooredRemainder(const Number& a, const Number& b) {
    const Number remainder = a % b;
    return remainder != 0 && (remainder < 0) != (b < 0) ? Number(remainder + b) : remainder;
}

}  // namespace

struct Money::Big {
    Integer units;
};

struct Money::Arithmetic {
    // Leaves room to add, subtract and scale two small amounts without overflow.
    static constexpr Units Limit = Units{1} << 100;

    static Integer Wide(const Money& amount) { return amount.big_ ? amount.big_->units : Integer(amount.units_); }

    static Money From(Units units) {
        Money amount;
        if (units > -Limit && units < Limit)
            amount.units_ = units;
        else
            amount.big_ = std::make_shared<Big>(Big{units});
        return amount;
    }

    static Money From(const Integer& units) {
        if (units > -Limit && units < Limit) return From(units.convert_to<Units>());
        Money amount;
        amount.big_ = std::make_shared<Big>(Big{units});
        return amount;
    }

    // Runs an operation on the units of two amounts, in the narrowest type that holds both.
    template <class Operation>
    static Money Apply(const Money& a, const Money& b, Operation operation) {
        return a.big_ || b.big_ ? From(operation(Wide(a), Wide(b))) : From(operation(a.units_, b.units_));
    }

    // Whether both amounts fit 64 bits, where division takes a single instruction rather than the wide routine's loop.
    // The least 64-bit number is left out, so that no quotient or remainder of two overflows.
    static bool Narrow(const Money& a, const Money& b) { return Narrow(a) && Narrow(b); }
    // Whether the amount, and the amount moved by `room` units either way, fit 64 bits as above.
    static bool Narrow(const Money& a, Units room = 0) {
        constexpr Units Most = std::numeric_limits<std::int64_t>::max();
        return !a.big_ && a.units_ >= -Most + room && a.units_ <= Most - room;
    }

    // The whole cents at or below units that fit 64 bits: what `units - units % 1` gives, without the two wide steps. The
    // remainder takes the narrow division; the difference is wide, since it may pass below the least 64-bit number.
    static Money NarrowFloor(Units units) {
        return From(units - FlooredRemainder(static_cast<std::int64_t>(units), std::int64_t{UnitsPerCent}));
    }

    static Money MultiplyDivide(const Money& amount, const Money& factor, Units divisor) {
        if (std::int64_t product = 0; Narrow(amount, factor) && !__builtin_mul_overflow(static_cast<std::int64_t>(amount.units_),
                                                                                        static_cast<std::int64_t>(factor.units_), &product))
            return From(Units{product / static_cast<std::int64_t>(divisor)});
        Units product = 0;
        if (!amount.big_ && !factor.big_ && !__builtin_mul_overflow(amount.units_, factor.units_, &product)) return From(product / divisor);
        return From(Wide(amount) * Wide(factor) / divisor);
    }

    template <class Number>
    static Money FromDigits(std::string_view whole, std::string_view fraction) {
        Number units = 0;
        for (const char digit : whole) units = units * 10 + (digit - '0');
        for (std::size_t place = 0; place < Decimals; ++place) units = units * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
        return From(units);
    }

    static Money FromWholeNumber(double units) {
        if (!std::isfinite(units)) Fail("{} is not an amount", units);
        return std::abs(units) < static_cast<double>(Limit) ? From(static_cast<Units>(units)) : From(Integer(units));
    }
};

Money Money::Parse(std::string_view text) {
    if (const std::optional<Money> amount = TryParse(text)) return *amount;
    Fail("\"{}\" is not an amount", text);
}

std::optional<Money> Money::TryParse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;

    constexpr std::size_t NarrowDigits = 30;
    const Money amount =
        whole.size() <= NarrowDigits ? Arithmetic::FromDigits<Units>(whole, fraction) : Arithmetic::FromDigits<Integer>(whole, fraction);
    return negative ? -amount : amount;
}

Money Money::FromNumber(double cents) {
    const double whole = std::trunc(cents);
    return Arithmetic::FromWholeNumber(whole) * UnitsPerCent + Arithmetic::FromWholeNumber(std::round((cents - whole) * UnitsPerCent));
}

std::string Money::ToText() const {
    // Meters write their amounts every frame: those that fit 64 bits are written without the wide arithmetic.
    constexpr Units Narrow = std::numeric_limits<std::int64_t>::max();
    if (!big_ && units_ > -Narrow && units_ < Narrow) {
        const std::uint64_t size = static_cast<std::uint64_t>(units_ < 0 ? -units_ : units_);
        char digits[32];
        char* end = digits;
        if (units_ < 0) *end++ = '-';
        end = std::to_chars(end, std::end(digits), size / UnitsPerCent).ptr;
        if (std::uint64_t fraction = size % UnitsPerCent; fraction != 0) {
            *end++ = '.';
            for (std::uint64_t place = UnitsPerCent / 10; place > 0 && fraction != 0; place /= 10) {
                *end++ = static_cast<char>('0' + fraction / place);
                fraction %= place;
            }
        }
        return std::string(digits, end);
    }
    const Money size = Abs();
    std::string text = size.big_ ? Integer(size.big_->units / UnitsPerCent).str() : fmt::format("{}", size.units_ / UnitsPerCent);
    if (const auto fraction = static_cast<int>((size % 1).units_); fraction != 0) {
        text += fmt::format(".{:04}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (*this < 0) text.insert(text.begin(), '-');
    return text;
}

double Money::ToDouble() const {
    if (big_) return std::clamp(big_->units.convert_to<double>() / UnitsPerCent, -1e300, 1e300);
    return static_cast<double>(units_ / UnitsPerCent) + static_cast<double>(units_ % UnitsPerCent) / UnitsPerCent;
}

std::int64_t Money::ToInteger() const {
    if (Abs() > std::numeric_limits<std::int64_t>::max()) Fail("the amount {} does not fit a whole number", *this);
    return static_cast<std::int64_t>(units_ / UnitsPerCent);
}

// Meters round and floor their amounts every frame: those that fit 64 bits take the short way.
Money Money::Floor() const {
    if (Arithmetic::Narrow(*this)) return Arithmetic::NarrowFloor(units_);
    return *this - *this % 1;
}

Money Money::Ceil() const {
    return -(-*this).Floor();
}

Money Money::Truncated() const {
    return *this < 0 ? Ceil() : Floor();
}

Money Money::Round() const {
    constexpr Units Half = UnitsPerCent / 2;
    if (Arithmetic::Narrow(*this, Half)) return Arithmetic::NarrowFloor(units_ + Half);
    return (*this + Arithmetic::From(Half)).Floor();
}

Money Money::Abs() const {
    if (!big_) return units_ < 0 ? Arithmetic::From(-units_) : *this;
    return *this < 0 ? -*this : *this;
}

Money Money::Scaled(double factor) const {
    // The bet is scaled by its multiplier every frame, which is mostly 1: the amount itself, without the wide division.
    if (factor == 1) return *this;
    // Twelve decimals of the factor: 0.1 then means a tenth, not the nearest binary fraction.
    constexpr std::int64_t One = 1'000'000'000'000;
    return Arithmetic::MultiplyDivide(*this, Arithmetic::FromWholeNumber(std::round(factor * One)), One);
}

Money operator+(const Money& a, const Money& b) {
    return Money::Arithmetic::Apply(a, b, [](const auto& x, const auto& y) { return x + y; });
}

Money operator-(const Money& a, const Money& b) {
    return Money::Arithmetic::Apply(a, b, [](const auto& x, const auto& y) { return x - y; });
}

Money operator*(const Money& a, const Money& b) {
    return Money::Arithmetic::MultiplyDivide(a, b, Money::UnitsPerCent);
}

Money operator/(const Money& a, const Money& b) {
    if (b == 0) Fail("the amount {} is divided by zero", a);
    if (std::int64_t scaled = 0; Money::Arithmetic::Narrow(a, b) &&
                                 !__builtin_mul_overflow(static_cast<std::int64_t>(a.units_), std::int64_t{Money::UnitsPerCent}, &scaled))
        return Money::Arithmetic::From(Money::Units{scaled / static_cast<std::int64_t>(b.units_)});
    return Money::Arithmetic::Apply(a, b, [](const auto& x, const auto& y) { return x * Money::UnitsPerCent / y; });
}

Money operator%(const Money& a, const Money& b) {
    if (b == 0) Fail("the amount {} is divided by zero", a);
    if (Money::Arithmetic::Narrow(a, b))
        return Money::Arithmetic::From(
            Money::Units{FlooredRemainder(static_cast<std::int64_t>(a.units_), static_cast<std::int64_t>(b.units_))});
    return Money::Arithmetic::Apply(a, b, [](const auto& x, const auto& y) { return FlooredRemainder(x, y); });
}

std::strong_ordering Money::CompareWide(const Money& a, const Money& b) {
    return Arithmetic::Wide(a).compare(Arithmetic::Wide(b)) <=> 0;
}

Amount::Amount(double number) : kind_(Kind::Number), number_(number) {
    if (std::isfinite(number)) exact_ = Money::FromNumber(number);
}

Amount::Amount(std::string_view text) : kind_(Kind::Text), text_(text) {
    exact_ = Money::TryParse(text);
    // Layouts and hosts also write numbers with blanks, exponents or in hexadecimal.
    if (const std::optional<double> number = exact_ ? std::nullopt : ParseNumber(text)) exact_ = Money::FromNumber(*number);
}

std::string Amount::Written() const {
    switch (kind_) {
        case Kind::Exact:
            return exact_->ToText();
        // Whole numbers in full, where the shortest form would switch to an exponent.
        case Kind::Number:
            return exact_ && *exact_ % 1 == 0 ? exact_->ToText() : NumberText(number_);
        case Kind::Text:
            break;
    }
    return text_;
}

double Ratio(const Money& part, const Money& whole) {
    return whole == 0 ? 0 : part.ToDouble() / whole.ToDouble();
}

Money Operate(const Money& a, std::string_view operation, const Money& b) {
    if (operation == "+") return a + b;
    if (operation == "-") return a - b;
    if (operation == "*") return a * b;
    if (operation == "/") return a / b;
    if (operation == "%") return a % b;
    Fail("there is no operation \"{}\" of exact amounts", operation);
}

bool Compare(const Money& a, std::string_view comparison, const Money& b) {
    if (comparison == "<") return a < b;
    if (comparison == "<=") return a <= b;
    if (comparison == ">") return a > b;
    if (comparison == ">=") return a >= b;
    if (comparison == "==") return a == b;
    if (comparison == "~=" || comparison == "!=") return a != b;
    Fail("there is no comparison \"{}\" of exact amounts", comparison);
}

std::ostream& operator<<(std::ostream& stream, const Money& amount) {
    return stream << amount.ToText();
}

}  // namespace rw

// Money's formatter calls fmt's text formatter, whose body is a template of fmt's full header, which most files do not
// include and no shared library of fmt holds: the core holds it, so that a program linking the layers as shared libraries
// finds it.
template fmt::format_context::iterator fmt::formatter<fmt::string_view>::format(const fmt::string_view&, fmt::format_context&) const;
