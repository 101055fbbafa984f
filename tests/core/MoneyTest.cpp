// Exact amounts: what texts they read, how they are written, rounded and divided, and that large ones keep every digit.
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "core/Error.h"
#include "core/Money.h"

namespace rw {
namespace {

TEST(Money, TextsReadExactlyAndWriteBackWithoutTrailingZeros) {
    const struct {
        std::string_view text, written;
    } cases[] = {
        {"0", "0"},
        {"-1234", "-1234"},
        {"+7", "7"},
        {"12.50", "12.5"},
        {".5", "0.5"},
        {"0.0001", "0.0001"},
        // Quotients keep four decimals, and so does a text: the rest is cut.
        {"1.23456", "1.2345"},
        {"-0.00009", "0"},
        {"123456789012345678901234567890123456789.25", "123456789012345678901234567890123456789.25"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Money::Parse(text).ToText(), written) << text;

    for (const std::string_view text : {"", "-", ".", "1.2.3", "abc", "1e5", " 1", "--1", "1,000"})
        EXPECT_FALSE(Money::TryParse(text)) << '"' << text << '"';
    EXPECT_THROW(Money::Parse("twelve"), Error);
}

TEST(Money, EachRoundingGoesItsOwnWay) {
    const struct {
        std::string_view amount, floor, ceil, truncated, round;
    } cases[] = {
        {"2.5", "2", "3", "2", "3"},
        // Halves go upward, also below zero.
        {"-2.5", "-3", "-2", "-2", "-2"},
        {"-2.4", "-3", "-2", "-2", "-2"},
        {"2.4999", "2", "3", "2", "2"},
        {"7", "7", "7", "7", "7"},
        {"-0.0001", "-1", "0", "0", "0"},
        // Amounts that fit 64 bits take a shorter road than wider ones, up to the edge and beyond it.
        {"922337203685477.0807", "922337203685477", "922337203685478", "922337203685477", "922337203685477"},
        {"922337203685477.5807", "922337203685477", "922337203685478", "922337203685477", "922337203685478"},
        {"-922337203685477.5807", "-922337203685478", "-922337203685477", "-922337203685477", "-922337203685478"},
        {"9223372036854775807.5", "9223372036854775807", "9223372036854775808", "9223372036854775807", "9223372036854775808"},
    };
    for (const auto& [text, floor, ceil, truncated, round] : cases) {
        const Money amount = Money::Parse(text);
        EXPECT_EQ(amount.Floor().ToText(), floor) << text;
        EXPECT_EQ(amount.Ceil().ToText(), ceil) << text;
        EXPECT_EQ(amount.Truncated().ToText(), truncated) << text;
        EXPECT_EQ(amount.Round().ToText(), round) << text;
    }
}

TEST(Money, QuotientsAreCutAndRemaindersFloored) {
    EXPECT_EQ((Money(1) / 3).ToText(), "0.3333");
    EXPECT_EQ((Money(2) / 3).ToText(), "0.6666");
    EXPECT_EQ((Money(-1) / 3).ToText(), "-0.3333");
    EXPECT_EQ(Money(-7) % 3, 2);
    EXPECT_EQ(Money(7) % -3, -2);
    EXPECT_EQ((Money::Parse("2.5") * Money::Parse("0.5")).ToText(), "1.25");
    EXPECT_THROW(Money(1) / 0, Error);
    EXPECT_THROW(Money(1) % 0, Error);
}

// Amounts that fit 64 bits take a narrower road than the rest: both sides of its edge give the same results.
TEST(Money, QuotientsRemaindersAndTextsAgreeOnBothSidesOfTheSixtyFourBitEdge) {
    const struct {
        std::string_view amount, divisor, quotient, remainder;
    } cases[] = {
        // The amount times the four decimals still fits, and then no longer does.
        {"92233720368.5477", "3", "30744573456.1825", "0.5477"},
        {"92233720368.5478", "3", "30744573456.1826", "0.5478"},
        {"-7.5", "2", "-3.75", "0.5"},
        {"922337203685477.5807", "3", "307445734561825.8602", "2.5807"},
        {"-922337203685477.5807", "3", "-307445734561825.8602", "0.4193"},
        {"-922337203685477.5808", "-3", "307445734561825.8602", "-2.5808"},
        {"922337203685477.5808", "-0.0001", "-9223372036854775808", "0"},
    };
    for (const auto& [amount, divisor, quotient, remainder] : cases) {
        const Money a = Money::Parse(amount), b = Money::Parse(divisor);
        EXPECT_EQ(a.ToText(), amount);
        EXPECT_EQ((a / b).ToText(), quotient) << amount << " / " << divisor;
        EXPECT_EQ((a % b).ToText(), remainder) << amount << " % " << divisor;
    }
    EXPECT_EQ(Money(100).Scaled(0.5).ToText(), "50");
    EXPECT_EQ(Money::Parse("922337203685477.5807").Scaled(1).ToText(), "922337203685477.5807");
    EXPECT_EQ((Money::Parse("-0.5") * 3).ToText(), "-1.5");
    EXPECT_EQ(Money::Parse("-922337203685477.5807").Abs().ToText(), "922337203685477.5807");
    EXPECT_EQ(Money::Parse("-922337203685477.5808").Abs().ToText(), "922337203685477.5808");
}

TEST(Money, AmountsBeyondSixtyFourBitsKeepEveryDigit) {
    const Money big = Money::Parse("98765432109876543210987654321098765432");
    EXPECT_EQ((big + 1).ToText(), "98765432109876543210987654321098765433");
    EXPECT_EQ((big * 10 - big * 9), big);
    EXPECT_EQ((big / big), 1);
    EXPECT_EQ((-big).Abs(), big);
    EXPECT_GT(big, Money(std::numeric_limits<std::int64_t>::max()));
    EXPECT_LT(-big, 0);
    EXPECT_THROW(big.ToInteger(), Error);
    EXPECT_EQ(Money(1234).ToInteger(), 1234);
    // A factor of 0 or 1 is exact, however large the amount.
    EXPECT_EQ(big.Scaled(1), big);
    EXPECT_EQ(big.Scaled(0), 0);
}

TEST(Money, NumbersAndFactorsComeInAtFourDecimals) {
    EXPECT_EQ(Money::FromNumber(12.345).ToText(), "12.345");
    EXPECT_EQ(Money::FromNumber(-0.5).ToText(), "-0.5");
    // A tenth is a tenth, not the nearest binary fraction.
    EXPECT_EQ(Money(1000).Scaled(0.1), 100);
    EXPECT_EQ(Money(3).Scaled(0.5).ToText(), "1.5");
    EXPECT_DOUBLE_EQ(Money::Parse("2.25").ToDouble(), 2.25);
    EXPECT_DOUBLE_EQ(Ratio(1, 4), 0.25);
    EXPECT_EQ(Ratio(1, 0), 0);
}

TEST(Money, AmountsRememberHowTheyWereWritten) {
    EXPECT_EQ(Amount(Money::Parse("1.5")).Written(), "1.5");
    EXPECT_EQ(Amount(2.5).Written(), "2.5");
    // A whole number in full, where the shortest form would switch to an exponent.
    EXPECT_EQ(Amount(1e15).Written(), "1000000000000000");
    EXPECT_EQ(Amount("0x10").ToMoney(), Money(16));
    EXPECT_EQ(Amount(" 12 ").ToMoney(), Money(12));
    EXPECT_FALSE(Amount("n/a").ToMoney());
    EXPECT_EQ(Amount("n/a").Written(), "n/a");
    EXPECT_TRUE(Amount(Money(1)).IsExact());
    EXPECT_FALSE(Amount(1).IsExact());
}

}  // namespace
}  // namespace rw
