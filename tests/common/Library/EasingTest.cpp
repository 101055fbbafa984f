/*
 * Checks the easing curves, their lookup by name and the fades built on them. A curve takes the
 * elapsed time, the start value, the change and the duration, in that order, so a start of 10 with
 * a change of -4 ends at 6. The tests go from properties shared by the built-in curves, through
 * exact values, to names added by a layer or read from the layout. The fades read the test host's
 * clock, which a test must set before it calls them.
 */
#include "common/Library/Easing.h"
#include "common/Library/Stage.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

using testing::DoubleNear;

using EasingTest = GameTest;

// Each family is joined with four modes, which with "linear" makes 41 names.
constexpr std::string_view Families[] = {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Back", "Elastic", "Bounce"};

// The halved forms and the straight line are halfway at the middle; the others are not.
TEST_F(EasingTest, EveryCurveRunsFromItsStartToItsEndAndRestsThere) {
    std::vector<std::string> names{"linear"};
    for (const std::string_view family : Families)
        for (const std::string_view mode : {"in", "out", "inOut", "outIn"}) names.push_back(Cat(mode, family));
    for (const std::string& name : names) {
        EXPECT_DOUBLE_EQ(Ease(game, name, 0, 10, -4, 2), 10) << name;
        if (name == "linear" || name.starts_with("inOut") || name.starts_with("outIn")) {
            // Half of the change of -4 is -2, so the middle lies at 8. The tolerance allows for
            // rounding inside the curves.
            EXPECT_NEAR(Ease(game, name, 1, 10, -4, 2), 8, 1e-9) << name << " is halfway at its middle";
        }
        EXPECT_DOUBLE_EQ(Ease(game, name, 2, 10, -4, 2), 6) << name;
        // A time past the duration must not run on along the curve: 9 seconds into a 2 second
        // curve still gives the end value.
        EXPECT_DOUBLE_EQ(Ease(game, name, 9, 10, -4, 2), 6) << name;
        // With no duration the curve is already at its end, and no division by zero may show in
        // the result.
        EXPECT_DOUBLE_EQ(Ease(game, name, 1, 10, -4, 0), 6) << name << " with no duration";
    }
}

TEST_F(EasingTest, CurvesFollowTheStandardEquations) {
    // With start 0, change 1 and duration 1 the result is the bare curve at 0.5. For example
    // outQuart is 1 - 0.5^4 = 0.9375, and inBack and outBack mirror each other, so their values
    // add up to 1.
    const std::pair<std::string_view, double> halfway[] = {
        {"inQuad", 0.25},         {"outQuad", 0.75},
        {"inCubic", 0.125},       {"outQuart", 0.9375},
        {"inQuint", 0.03125},     {"inSine", 1 - std::sqrt(0.5)},
        {"outExpo", 0.96875},     {"inCirc", 1 - std::sqrt(0.75)},
        {"inBack", -0.0876975},   {"outBack", 1.0876975},
        {"outBounce", 0.765625},  {"inBounce", 0.234375},
        {"outElastic", 1.015625}, {"inElastic", -0.015625},
    };
    for (const auto& [name, value] : halfway) EXPECT_THAT(Ease(game, name, 0.5, 0, 1, 1), DoubleNear(value, 1e-6)) << name;

    // A quarter of the way is the middle of the first half, at half the height: inOutQuad gives
    // 0.25 / 2 = 0.125 and outInQuad 0.75 / 2 = 0.375. inOutBack is not half of inBack's value,
    // because its overshoot is larger.
    const std::pair<std::string_view, double> quarter[] = {
        {"inOutQuad", 0.125}, {"outInQuad", 0.375}, {"inOutCubic", 0.0625}, {"inOutBack", -0.0996818}, {"inOutBounce", 0.1171875},
    };
    for (const auto& [name, value] : quarter) EXPECT_THAT(Ease(game, name, 0.25, 0, 1, 1), DoubleNear(value, 1e-6)) << name;
    EXPECT_DOUBLE_EQ(easing::inSine(1, 0, 1, 2), Ease(game, "inSine", 1, 0, 1, 2));
}

TEST_F(EasingTest, CurvesAreFoundByNameInAnyCaseAndLayersMayAddTheirOwn) {
    EXPECT_EQ(FindEasing(game, "OutQuad"), FindEasing(game, "outQuad"));
    EXPECT_EQ(FindEasing(game, "inOutBACK"), FindEasing(game, "inOutBack"));
    // The whole name must match: a known name with more letters behind it, or a mode without a
    // family, finds nothing.
    EXPECT_EQ(FindEasing(game, "outQuadratic"), nullptr);
    EXPECT_EQ(FindEasing(game, "in"), nullptr);
    EXPECT_THAT([&] { GetEasing(game, "wobble"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("\"wobble\"")));

    AddEasing(game, "wobble", [](double, double start, double, double) { return start + 1; });
    // Adding under a name that exists replaces the curve: halfway is now 0.75, where the straight
    // line gave 0.5.
    AddEasing(game, "linear", easing::outQuad);
    EXPECT_EQ(Ease(game, "Wobble", 0, 5, 0, 1), 6);
    EXPECT_EQ(Ease(game, "linear", 0.5, 0, 1, 1), 0.75);
}

// A curve that the layout names is a layout value like any other: absent, or not a curve, it is told as they are.
TEST_F(EasingTest, ACurveThatTheLayoutNamesIsToldAsEveryLayoutValueIs) {
    // Gives the message of the layout error, or an empty text if none was thrown. Another kind of
    // exception passes through and fails the test.
    const auto told = [&] {
        try {
            GetLayoutEasing(game, "WINCYCLE.ZOOM.EASING_FUNCTION");
        } catch (const LayoutError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    game.LYT.Erase("WINCYCLE.ZOOM.EASING_FUNCTION");
    EXPECT_EQ(told(), "layout value WINCYCLE.ZOOM.EASING_FUNCTION is absent");
    game.LYT.Set("WINCYCLE.ZOOM.EASING_FUNCTION", "wobble");
    EXPECT_EQ(told(), "layout value WINCYCLE.ZOOM.EASING_FUNCTION is not an easing curve: it is \"wobble\"");
    game.LYT.Set("WINCYCLE.ZOOM.EASING_FUNCTION", "inOutBack");
    EXPECT_EQ(GetLayoutEasing(game, "WINCYCLE.ZOOM.EASING_FUNCTION"), FindEasing(game, "inOutBack"));
}

TEST_F(EasingTest, AFadeRisesHoldsAndFallsAlongItsCurve) {
    testHost.now = 100;
    const auto at = [&](double elapsed) {
        testHost.now = 100 + elapsed;
        // Counted from 100, the fade rises from second 1 for 2 seconds, holds until second 5 and
        // falls for 1 second. At 2 seconds it is (2 - 1) / 2 = 0.5 and at 5.5 it is halfway down.
        return timePointFade(game, 1, 2, 5, 1, 100);
    };
    EXPECT_EQ(at(0.5), 0);
    EXPECT_EQ(at(2), 0.5);
    EXPECT_EQ(at(4), 1);
    EXPECT_EQ(at(5.5), 0.5);
    EXPECT_EQ(at(7), 0);
    testHost.now = 102;
    // Two seconds in, the rise is half done, and inQuad makes 0.5 * 0.5 = 0.25 of it.
    EXPECT_EQ(EaseFade(game, "inQuad", 1, 2, 5, 1, 100), 0.25);
    EXPECT_EQ(EaseFade(game, "timePointFade", 1, 2, 5, 1, 100), 0.5);
}

}  // namespace
}  // namespace rw::test
