// The game QIM102 on the development host: its settings' added keys, and the intro's count of free games, which shows at
// full strength from 2.75 s to 4.75 s of the intro, as long as the movie lasts, and is read from the bonus stage.
#include <gmock/gmock.h>

#include <set>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

TEST(QIM102, SettingsCarryTheRetriggerNumbersMetersAndTransitionTime) {
    Play play(PackConfig("game-QIM102"));
    const Settings& settings = *play.game().Settings_Definition;
    const struct {
        std::string_view key;
        double x, y, scale;
    } numbers[] = {{"retriggerNumber", 720, 400, 1.2},
                   {"retriggerNumberDiff", 720, 460, 0.8},
                   {"retriggerCapNumber", 720, 520, 0.8},
                   {"retriggerNumberDiffMax", 720, 580, 0.6}};
    for (const auto& number : numbers) {
        EXPECT_DOUBLE_EQ(settings.Keys.Number(Cat(number.key, ".x")), number.x) << number.key;
        EXPECT_DOUBLE_EQ(settings.Keys.Number(Cat(number.key, ".y")), number.y) << number.key;
        EXPECT_DOUBLE_EQ(settings.Keys.Number(Cat(number.key, ".xScale")), number.scale) << number.key;
        EXPECT_DOUBLE_EQ(settings.Keys.Number(Cat(number.key, ".yScale")), number.scale) << number.key;
    }
    EXPECT_DOUBLE_EQ(settings.Keys.Number("transitions.MaxTime"), 4.5);
    EXPECT_DOUBLE_EQ(settings.Keys.Number("lineDisplay.x"), 662);
    EXPECT_DOUBLE_EQ(settings.Keys.Number("betMultiplierDisplay.x"), 762);
    EXPECT_DOUBLE_EQ(settings.Keys.Number("Test.y"), -2);
    EXPECT_EQ(settings.symbolImageWidth, 224);
    EXPECT_EQ(settings.symbolImageHeight, 168);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_EQ(settings.creditDisplay->x, 474);
    EXPECT_EQ(settings.messageArea->center.y, 776);
    EXPECT_EQ(settings.banner->y, 18);
    EXPECT_EQ(settings.backgroundY, -34);
    EXPECT_EQ(settings.FeatureIndicators, 1);
    EXPECT_FALSE(settings.doubleUpButton || settings.gameOptionsButton || settings.denomButton || settings.autoPlayButton);
}

// The seconds into the intro (from its first frame) of each draw of the count at full strength, and the texts it drew then.
struct Count {
    std::vector<double> shown;
    std::set<std::string> texts;
};

Count IntroCount(double movieSeconds) {
    Play play(PackConfig("game-QIM102", fmt::format("[assets.movies]\nTransitionIntro = [1440, 900, {}]\n", movieSeconds)));
    play.Start("intro-count");
    if (!play.Until("Bonus:freeSpinMeterRollup")) return {};
    // The intro's first frame draws the count unseen.
    const std::vector<std::string> starts = play.Lines({"string \"FreeGamesAwarded\""});
    const double start = std::stod(starts.front().substr(starts.front().find(' ') + 1));
    Count count;
    for (const std::string& line : play.Lines({"string \"FreeGamesAwarded\"", " 1,1,1,1 "})) {
        std::istringstream words(line);
        std::string frame, kind, surface, font, text;
        double time;
        words >> frame >> time >> kind >> surface >> font >> text;
        count.shown.push_back(time - start);
        count.texts.insert(text);
    }
    return count;
}

TEST(QIM102, TheIntroShowsTheBonusStagesFreeGamesFromTwoAndThreeQuarterSeconds) {
    const Count whole = IntroCount(5);
    ASSERT_FALSE(whole.shown.empty());
    EXPECT_GE(whole.shown.front(), 2.75);
    EXPECT_LT(whole.shown.front(), 2.8);
    EXPECT_LE(whole.shown.back(), 4.75);
    EXPECT_GT(whole.shown.back(), 4.7);
    EXPECT_EQ(whole.texts, std::set<std::string>{"\"10\""}) << "the bonus stage's count, after the swap at 1 s";

    const Count cut = IntroCount(3.5);
    ASSERT_FALSE(cut.shown.empty());
    EXPECT_LT(cut.shown.back(), 3.55) << "until the movie ends, within a frame";
    EXPECT_TRUE(IntroCount(2).shown.empty()) << "a movie shorter than 2.75 s shows no count";
}

}  // namespace
}  // namespace rw::test
