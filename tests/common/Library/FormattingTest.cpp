/*
 * Checks how amounts become text: money, counts, short and concise forms, multipliers, title case
 * and the arithmetic of big numbers. Many tests are tables of amounts and texts run through one
 * format, first as money and in places again after the switch to credits. In money form an amount
 * is a count of cents, so 24680 reads "246.80". Other tests replace the game's formatting bodies,
 * or flip the switch, between calls, because texts that are kept for reuse must not outlive the
 * format that made them.
 */
#include <functional>

#include "common/Library/Bignum.h"
#include "common/Library/Events.h"
#include "common/Library/Formatting.h"
#include "common/Library/Stage.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

// An amount can be given as a whole number, a fraction, a text or a Money, and the way it is given
// can change the result, so the tables mix them.
struct Case {
    Amount amount;
    std::string_view text;
};

struct FormattingTest : GameTest {
    // Takes any callable, so that a test can fix the format's further arguments in a lambda. A
    // failing row names its amount.
    template <class Format>
    void Expect(std::initializer_list<Case> cases, Format format) {
        for (const Case& c : cases) EXPECT_EQ(format(c.amount), c.text) << "from " << c.amount.Written();
    }
    void Credits() {
        // The switch only toggles, so it is flipped just when money is shown. A second call leaves
        // the game in credits.
        if (game.IS_MONETARY()) game.TOGGLE_MONETARY_FORMAT();
    }
};

TEST_F(FormattingTest, MonetaryShowsTwoDecimalsThenWholeUnitsWithTheCentsCut) {
    // Two decimals last up to 99999. From 100000 on the last two digits are cut, not rounded:
    // 246899 gives "2,468". Negative amounts keep their decimals and get no commas. A text that is
    // no number is cut and grouped by its characters: "abc12345" loses "45" and becomes "abc,123".
    Expect({{0, "0.00"},
            {5, "0.05"},
            {24680, "246.80"},
            {99999, "999.99"},
            {100000, "1,000"},
            {246813, "2,468"},
            {246899, "2,468"},
            {246813579, "2,468,135"},
            {-250, "-2.50"},
            {-150000, "-1500.00"},
            {"24680", "246.80"},
            {" 24680", "246.80"},
            {2.5, "0.03"},
            {Money::Parse("12345678901234567890123456789"), "123,456,789,012,345,678,901,234,567"},
            {"123456789012345678901234567890", "1,234,567,890,123,456,789,012,345,678"},
            {"abc12345", "abc,123"},
            {"x", "x"},
            {"", ""}},
           [&](const Amount& a) { return game.MONETARY_FORMAT(a); });
}

// The meters write the same few amounts every frame, more of them than are kept; a switch or a layer's body that comes
// later still changes the text.
TEST_F(FormattingTest, AmountsWrittenAgainKeepTheirTextsUntilTheFormatChanges) {
    const auto format = [&](const Amount& a) { return game.MONETARY_FORMAT(a); };
    for (int frame = 0; frame < 3; ++frame)
        Expect({{5, "0.05"}, {246813, "2,468"}, {-250, "-2.50"}, {24680, "246.80"}, {100000, "1,000"}, {5, "0.05"}}, format);
    // The wrapping body hands its own separator to the body before it. The format calls the commas
    // through the game, so the "1,000" kept from the loop must give way to "1'000".
    game.PUT_COMMAS.Wrap([](Previous<&Game::PUT_COMMAS> previous, Game& g, const Amount& value, std::optional<std::string_view>,
                            bool hasDecimal) { return previous(g, value, "'", hasDecimal); });
    EXPECT_EQ(game.MONETARY_FORMAT(100000), "1'000");
    Credits();
    EXPECT_EQ(game.MONETARY_FORMAT(100000), "100000");
}

// A meter's text is made again when its amount changes, and follows a layer's body and the switch as they come and go.
TEST_F(FormattingTest, AMeterTextFollowsItsAmountAndTheFormat) {
    MeterText meter;
    // The body is saved before it is wrapped, so that a later step can put it back as it was.
    const auto body = game.MONETARY_FORMAT.Get();
    const auto dollars = [](Previous<&Game::MONETARY_FORMAT> previous, Game& g, const Amount& a, bool ignoreLetters) {
        return Cat("$", previous(g, a, ignoreLetters));
    };
    // The amount stays 24680 throughout, so a new text can come only from the change of format.
    // The repeated first step asks for the kept text while nothing has changed.
    const std::pair<std::function<void()>, std::string_view> steps[] = {
        {[] {}, "246.80"},
        {[] {}, "246.80"},
        {[&] { game.MONETARY_FORMAT.Wrap(dollars); }, "$246.80"},
        {[&] { game.MONETARY_FORMAT = body; }, "246.80"},
        {[&] { Credits(); }, "24680"},
        {[&] { game.TOGGLE_MONETARY_FORMAT(); }, "246.80"},
    };
    for (const auto& [step, text] : steps) {
        step();
        EXPECT_EQ(meter.Of(game, 24680), text) << "then " << text;
    }
    EXPECT_EQ(meter.Of(game, 100000), "1,000");
}

// A meter makes its text itself while the library's bodies would: it must read as the format does for whole amounts,
// fractions of a cent, signs and amounts beyond the widest meter.
TEST_F(FormattingTest, AMeterTextReadsAsTheFormat) {
    MeterText meter;
    // The amounts lie on both sides of the limits: 99999 and 100000, where the decimals go, and a
    // million billion and one more, with either sign. The format itself, told to leave out the
    // letters, supplies the expected text.
    for (const Money& amount : {Money(0), Money(5), Money(-250), Money(99999), Money(100000), Money(-150000), Money::Parse("12.5"),
                                Money::Parse("-12.5"), Money::Parse("100000.5"), Money(1'000'000'000'000'000), Money(1'000'000'000'000'001),
                                Money(-1'000'000'000'000'001), Money::Parse("12345678901234567890123456789")})
        EXPECT_EQ(meter.Of(game, amount), game.MONETARY_FORMAT(amount, true)) << "of " << amount;
}

// A kept concise text is made again when its amount or its arguments change, and follows a layer's bodies of the format and
// of the commas as they come and go.
TEST_F(FormattingTest, AConciseTextFollowsItsAmountItsArgumentsAndTheFormat) {
    ConciseText kept;
    // Both bodies are kept so that the steps can take each wrapper off again independently.
    const auto concise = game.SOCIAL_CONCISE_FORMAT.Get();
    const auto commas = game.PUT_COMMAS.Get();
    const auto starred = [](Previous<&Game::SOCIAL_CONCISE_FORMAT> previous, Game& g, const Amount& a, int length, bool addCommas,
                            bool monetary, bool symbols) { return Cat("*", previous(g, a, length, addCommas, monetary, symbols)); };
    const auto dotted = [](Previous<&Game::PUT_COMMAS> previous, Game& g, const Amount& a, std::optional<std::string_view>, bool decimal) {
        return previous(g, a, ".", decimal);
    };
    struct Step {
        std::function<void()> change;
        Money amount;
        // 0 sets no limit and gives the full text with its cents.
        int maxLength;
        std::string_view text;
    };
    // With a limit of 4, 123456789 is 1234567 units and shortens to "1,234K", and 24680 loses its
    // cents to become "246". The step that brings in the dots shows no difference yet, because
    // "246" has no separator; the next one does.
    const Step steps[] = {
        {[] {}, 123456789, 0, "1,234,567.89"},
        {[] {}, 123456789, 0, "1,234,567.89"},
        {[] {}, 123456789, 4, "1,234K"},
        {[] {}, 24680, 4, "246"},
        {[&] { game.PUT_COMMAS.Wrap(dotted); }, 24680, 4, "246"},
        {[] {}, 123456789, 0, "1.234.567.89"},
        {[&] { game.PUT_COMMAS = commas; }, 123456789, 0, "1,234,567.89"},
        {[&] { game.SOCIAL_CONCISE_FORMAT.Wrap(starred); }, 123456789, 0, "*1,234,567.89"},
        {[&] { game.SOCIAL_CONCISE_FORMAT = concise; }, 123456789, 0, "1,234,567.89"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(kept.Of(game, step.amount, step.maxLength, true, true, false), step.text) << "then " << step.text;
    }
}

TEST_F(FormattingTest, CreditsShowTheCountWithLettersForLargeOnes) {
    Credits();
    // Counts are written in full below a million, and then cut to thousands and, when larger, to
    // millions: 2468135 gives "2468K". There is no larger letter, so 1e15 becomes "1000000000M".
    // Negative counts are not shortened.
    Expect({{999999, "999999"},
            {1000000, "1000K"},
            {2468135, "2468K"},
            {2468135790, "2468M"},
            {2.5, "2.5"},
            {"2468", "2468"},
            {-5000000, "-5000000"},
            {1e15, "1000000000M"},
            {Money::Parse("99999999999999999999999999"), "99999999999999999999M"}},
           [&](const Amount& a) { return game.MONETARY_FORMAT(a); });
    // The second argument turns the letters off, and the count is written out in full.
    EXPECT_EQ(game.MONETARY_FORMAT(2468135790, true), "2468135790");
    EXPECT_EQ(game.MONETARY_FORMAT(1000000, true), "1000000");
}

TEST_F(FormattingTest, TheDisplaySwitchAnnouncesEachFlip) {
    const Callback announce = [](Game& g) { g.Print("flipped"); };
    game.Event->Register("ToggleMonetaryFormat", announce);
    // Lines printed earlier, while the game was being set up, must not count among the flips.
    testHost.printed.clear();
    EXPECT_TRUE(game.IS_MONETARY());
    game.TOGGLE_MONETARY_FORMAT();
    EXPECT_FALSE(game.IS_MONETARY());
    game.TOGGLE_MONETARY_FORMAT();
    EXPECT_TRUE(game.IS_MONETARY());
    EXPECT_EQ(testHost.printed, (std::vector<std::string>{"flipped", "flipped"}));
}

TEST_F(FormattingTest, CommasGroupByThreesFromTheRight) {
    Expect({{"123", "123"},
            {"2468", "2,468"},
            {"2468135", "2,468,135"},
            {Money(2468135), "2,468,135"},
            // A big number is written as a whole one first, rounded as the big numbers round.
            {Money::Parse("2468135.75"), "2,468,136"},
            {Money::Parse("2468135.25"), "2,468,135"},
            {"-2468135", "-2,468,135"},
            {"", ""}},
           [&](const Amount& a) { return game.PUT_COMMAS(a); });
    EXPECT_EQ(game.PUT_COMMAS("2468135", "."), "2.468.135");
    // The last argument says that the text has a decimal part, which is then left out of the
    // grouping.
    EXPECT_EQ(game.PUT_COMMAS("2468135.50", ",", true), "2,468,135.50");
}

TEST_F(FormattingTest, ShortNumbersDropTheDecimalsWhenALetterComes) {
    // The letter comes at ten thousand units, which is 1000000 cents: 999999 still gives "9,999"
    // and one cent more gives "10K". In the same way millions begin at ten million units. What
    // lies below the letter is cut, so 2468135 is 24681 units and gives "24K".
    Expect({{99999, "999.99"},
            {999999, "9,999"},
            {1000000, "10K"},
            {2468135, "24K"},
            {246813579, "2,468K"},
            {999999999, "9,999K"},
            {1000000000, "10M"},
            {2468135790, "24M"},
            {150000000000, "1,500M"},
            {"123456789012345678901234567890", "1,234,567,890,123,456,789,012M"},
            {"abcdef", "a,bcd"}},
           [&](const Amount& a) { return game.SHORTNUM_FORMAT(a); });
    Credits();
    // A text that reads as a number is shown as that number, not as the text it came in.
    Expect(
        {{999999, "999999"}, {1000000, "1000K"}, {246813579, "246813K"}, {2468135790, "2468M"}, {"2468.50", "2468.5"}, {" 2468", "2468"}},
        [&](const Amount& a) { return game.SHORTNUM_FORMAT(a); });
}

TEST_F(FormattingTest, MultipliersShowACountWithX) {
    // The number is a plain count here, not cents. Thousands keep one decimal and millions two,
    // both rounded, and a whole result drops them: 24681 gives "x24.7K" and 1000000 gives "x1M".
    // The letter is chosen before the rounding, so 999999 becomes "x1000K" and not "x1M".
    Expect({{2, "x2"},
            {2.5, "x2.5"},
            {2468, "x2,468"},
            {9999, "x9,999"},
            {10000, "x10K"},
            {24681, "x24.7K"},
            {999999, "x1000K"},
            {1000000, "x1M"},
            {1050000, "x1.05M"},
            {1500000, "x1.50M"},
            {2468135, "x2.47M"},
            {-5, "x-5"},
            {"", "x"}},
           [&](const Amount& a) { return game.MULTIPLIER_FORMAT(a); });
    Credits();
    // The switch to credits makes no difference to a multiplier.
    EXPECT_EQ(game.MULTIPLIER_FORMAT(24681), "x24.7K");
}

TEST_F(FormattingTest, ConciseFormatsShortenToTheLengthAllowed) {
    // Four digits are allowed, and commas do not count. The cents go first, then thousands,
    // millions and billions are cut away until the rest fits: 2468135 is 24681 units, one digit
    // too many, and becomes "24K". Beyond billions there is no further letter, so the largest
    // amount runs over the limit.
    Expect({{0, "0.00"},
            {5, "0.05"},
            {2468, "24.68"},
            {99999, "999"},
            {246813, "2,468"},
            {2468135, "24K"},
            {24681357, "246K"},
            {246813579, "2,468K"},
            {2468135790, "24M"},
            {24681357902468, "246B"},
            {-2468, "-24.68"},
            {Money::Parse("123456789012345678901234567890"), "1,234,567,890,123,456,789B"},
            {"2468", "24.68"}},
           [&](const Amount& a) { return game.SOCIAL_CONCISE_FORMAT(a, 4, true, true, false); });
    // The same limit applied to counts instead of cents: 2468135 has 2468 thousands, which just
    // fit.
    Expect({{999, "999"}, {2468, "2,468"}, {24681, "24K"}, {2468135, "2,468K"}, {24681357, "24M"}},
           [&](const Amount& a) { return game.SOCIAL_CONCISE_FORMAT(a, 4, true, false, false); });
    // The millions of 2468135790 have four digits too, which leaves the letter no room either.
    Expect({{2468, "2468"}, {246813, "246K"}, {2468135, "2M"}, {2468135790, "2B"}, {246813579, "246M"}},
           [&](const Amount& a) { return game.SOCIAL_CONCISE_FORMAT(a, 4, false, false, true); });
    // A length of 0 means no limit, so the cents stay as well.
    EXPECT_EQ(game.SOCIAL_CONCISE_FORMAT(246813579, 0, true, true, false), "2,468,135.79");
}

TEST_F(FormattingTest, CreditCountsKeepOneCutTenth) {
    // The tenth is cut, not rounded, and a zero tenth is dropped: 1099 gives "1K", 1150 gives
    // "1.1K" and 999999 stays at "999.9K".
    Expect({{999, "999"},
            {1000, "1K"},
            {1099, "1K"},
            {1150, "1.1K"},
            {24681, "24.6K"},
            {999999, "999.9K"},
            {2468135, "2.4M"},
            {24681357902, "24.6B"},
            {2468135790246, "2,468.1B"},
            {-1500, "1.5K"}},
           [&](const Amount& a) { return game.GL_CREDITS_FORMAT(a); });
    // Two decimals stay at any size shown here and no commas are added, where the money format
    // would cut the cents of 2468135.
    EXPECT_EQ(game.GET_FORMATTED_AS_CREDITS(2468135), "24681.35");
    EXPECT_EQ(game.GET_FORMATTED_AS_CREDITS(-5), "-0.05");
}

TEST_F(FormattingTest, PublishersReplaceTheFormatsThatOthersCall) {
    // The short format reaches the money format through the game, so a replacement shows in both.
    game.MONETARY_FORMAT.Wrap([](Previous<&Game::MONETARY_FORMAT> previous, Game& g, const Amount& amount, bool ignore) {
        return Cat("$", previous(g, amount, ignore));
    });
    EXPECT_EQ(game.MONETARY_FORMAT(250), "$2.50");
    // The dollar sign comes from the wrapped money format, while the cut to thousands is still
    // made by the short format.
    EXPECT_EQ(game.SHORTNUM_FORMAT(2468135), "$24K");
}

TEST_F(FormattingTest, WordsComeOutInTitleCaseUnlessTheyStartLowerCase) {
    EXPECT_EQ(TitleCaseWords(game, "FREE GAMES PAY 2,468.00!"), "Free Games Pay 2,468.00!");
    // A word that begins with a small letter is left alone, even when the one after it is changed.
    // Underscores and digits inside a word do not start a new one.
    EXPECT_EQ(TitleCaseWords(game, "free GAMES it's BONUS_WIN2 x"), "free Games it's Bonus_win2 x");
    // An apostrophe does not split a word, so the T becomes small. A digit in front does not count
    // as the word's first letter, so the R after it stays a capital.
    EXPECT_EQ(TitleCaseWords(game, "DON'T 3RD"), "Don't 3Rd");
}

TEST_F(FormattingTest, BigNumbersAreExactAmounts) {
    Bignum& bignum = *game.bignum;
    // Big numbers as other platforms have them: the development platform's root turned plain numbers on.
    bignum.plainNumbers = false;
    EXPECT_TRUE(IS_BIGNUM(game, Money(5)));
    // What counts is the type that the amount is held in, not its size: the same five is big only
    // as a Money.
    EXPECT_FALSE(IS_BIGNUM(game, 5));
    EXPECT_FALSE(IS_BIGNUM(game, "5"));
    EXPECT_EQ(bignum.number("100"), 100);
    EXPECT_EQ(bignum.number(" 0x10"), 16);
    EXPECT_THROW(bignum.number("ten"), Error);
    // Halves are rounded away from zero for either sign, and a negative amount that rounds to
    // nothing loses its sign.
    EXPECT_EQ(bignum.tostring(Money::Parse("2.345"), 2), "2.35");
    EXPECT_EQ(bignum.tostring(Money::Parse("-2.345"), 2), "-2.35");
    EXPECT_EQ(bignum.tostring(Money::Parse("-0.001"), 2), "0.00");
    EXPECT_EQ(bignum.tostring(Money::Parse("2468.5"), 0), "2469");
    EXPECT_EQ(bignum.tostring(Money(7), 6), "7.000000");
    EXPECT_EQ(bignum.Quotient(10, 3), Money::Parse("3.3333"));
    bignum.digits(2);
    EXPECT_EQ(bignum.Quotient(10, 3), Money::Parse("3.33"));
    // The quotient is cut toward zero at the digits set; rounding down would give -3.34 here.
    EXPECT_EQ(bignum.Quotient(-10, 3), Money::Parse("-3.33"));
    EXPECT_THROW(bignum.digits(5), Error);

    // The development platform's plain numbers: nothing counts as big, and every text stays the same.
    const std::string before = game.SHORTNUM_FORMAT(Money(246813579));
    bignum.plainNumbers = true;
    bignum.digits(0);
    // While numbers are plain, setting the digits has no effect. The 2 from before also shows that
    // the refused 5 changed nothing.
    EXPECT_EQ(bignum.fractionDigits, 2);
    EXPECT_FALSE(IS_BIGNUM(game, Money(5)));
    EXPECT_EQ(game.SHORTNUM_FORMAT(Money(246813579)), before);
}

}  // namespace
}  // namespace rw::test
