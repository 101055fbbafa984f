#pragma once

#include <fmt/core.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

// An exact amount of cents (or of experience, or of anything else that the host counts) of any size.
// Quotients keep four decimals. Amounts that fit 64 bits never allocate.
class Money {
public:
    Money() = default;
    template <std::integral Whole>
    Money(Whole cents) : units_(static_cast<Units>(cents) * UnitsPerCent) {}
    Money(double) = delete;

    // From decimal text such as "-1234" or "12.5". Parse makes anything else an Error.
    static Money Parse(std::string_view text);
    static std::optional<Money> TryParse(std::string_view text);
    // For amounts that a layout states as numbers; rounds to four decimals.
    static Money FromNumber(double cents);

    // Every digit, with decimals only where the amount has some.
    std::string ToText() const;
    // For ratios, durations and bar lengths; never on the way to a meter.
    double ToDouble() const;
    // The whole part; an Error when it does not fit.
    std::int64_t ToInteger() const;

    Money Floor() const;
    Money Ceil() const;
    // Toward zero.
    Money Truncated() const;
    // To the nearest cent, halves upwards.
    Money Round() const;
    Money Abs() const;
    // This amount times a factor such as the progress of a roll-up. Exact for the factors 0 and 1.
    Money Scaled(double factor) const;

    friend Money operator+(const Money& a, const Money& b);
    friend Money operator-(const Money& a, const Money& b);
    friend Money operator*(const Money& a, const Money& b);
    // Cut after four decimals. A divisor of 0 is an Error.
    friend Money operator/(const Money& a, const Money& b);
    // Floored.
    friend Money operator%(const Money& a, const Money& b);
    Money operator-() const { return 0 - *this; }
    Money& operator+=(const Money& other) { return *this = *this + other; }
    Money& operator-=(const Money& other) { return *this = *this - other; }
    Money& operator*=(const Money& other) { return *this = *this * other; }

    // Meters compare amounts every frame: those that fit the units are compared here.
    friend std::strong_ordering operator<=>(const Money& a, const Money& b) {
        if (!a.big_ && !b.big_) return a.units_ <=> b.units_;
        return CompareWide(a, b);
    }
    friend bool operator==(const Money& a, const Money& b) { return (a <=> b) == 0; }

private:
    static std::strong_ordering CompareWide(const Money& a, const Money& b);

    __extension__ using Units = __int128;
    static constexpr int UnitsPerCent = 10'000;
    struct Big;
    struct Arithmetic;

    Units units_ = 0;
    std::shared_ptr<const Big> big_;  // Set, in place of units_, only for amounts too large for them.
};

// part / whole at double precision; 0 when the whole is 0.
double Ratio(const Money& part, const Money& whole);

// a <operation> b for the operations "+", "-", "*", "/" and "%", and a <comparison> b for "<", "<=", ">", ">=", "==" and
// "~=" (or "!="), named as a script names them; any other name is an Error.
Money Operate(const Money& a, std::string_view operation, const Money& b);
bool Compare(const Money& a, std::string_view comparison, const Money& b);

// An amount as it reaches a formatter: exact, a plain number, or the decimal text that hosts and spin results carry.
// A text is read exactly, so amounts beyond 64 bits keep every digit; one that reads as no number keeps only its text.
class Amount {
public:
    Amount(const Money& amount) : exact_(amount), kind_(Kind::Exact) {}
    template <std::integral Whole>
    Amount(Whole number) : exact_(Money(number)), kind_(Kind::Number), number_(static_cast<double>(number)) {}
    Amount(double number);
    Amount(std::string_view text);
    Amount(const char* text) : Amount(std::string_view(text)) {}
    Amount(const std::string& text) : Amount(std::string_view(text)) {}

    // Absent for a text that is no number.
    const std::optional<Money>& ToMoney() const { return exact_; }
    // Given as a Money, not as a plain number or a text.
    bool IsExact() const { return kind_ == Kind::Exact; }
    bool IsText() const { return kind_ == Kind::Text; }
    // As the caller wrote it: the text itself, a number's shortest decimal form, or every digit of an exact amount.
    std::string Written() const;

private:
    enum class Kind : char { Exact, Number, Text };

    std::optional<Money> exact_;
    Kind kind_;
    double number_ = 0;
    std::string text_;
};

std::ostream& operator<<(std::ostream& stream, const Money& amount);

}  // namespace rw

template <>
struct fmt::formatter<rw::Money> : formatter<string_view> {
    template <class Context>
    auto format(const rw::Money& amount, Context& context) const {
        return formatter<string_view>::format(amount.ToText(), context);
    }
};
