#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM165/QIM165.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int WW = 0, HP1S = 13;

TEST(QIM227Settings, SymbolsAndMoviesScaleFromTheLayoutsOneSourceSize) {
    Play play(PackConfig("game-QIM227"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, settings.symbolWidth / 240);
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, settings.symbolHeight / 200);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, settings.horizontalSymbolScale);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, settings.verticalSymbolScale);
}

// The earlier choice is the award's symbol, the family's stacked symbol standing in for symbol 0; without a transform
// symbol 0 has no sound symbol at all (-1, as an award without a type), whose name is the host's to give.
TEST(QIM227WinSound, TheTransformedMajorSoundsAsItsStackedSymbol) {
    Play play(PackConfig("game-QIM227"));
    play.Round("single-stack");
    Game& game = play.game();
    struct Case {
        int awarded;
        std::optional<int> stacked;
        int sound;
    };
    for (const Case c : {Case{3, 15, 15}, {3, 16, 3}, {WW, 15, 15}, {3, std::nullopt, 3}, {WW, std::nullopt, -1}}) {
        CurrentTransform(game).highestSymbol = c.stacked;
        ParseAwards::Awards awards{host::Award{.type = c.awarded, .paylines = {1}}};
        game.Utility().CurrentAward = 1;
        EXPECT_EQ(game.MainUtility->parseAwards->GetWinningSymbolSoundType(awards), c.sound)
            << c.awarded << " with " << c.stacked.value_or(-1);
    }
}

TEST(QIM227WinSound, ALineWinOfTheTransformedMajorPlaysTheStackedSound) {
    Play play(PackConfig("game-QIM227"));
    play.Round("transform");
    EXPECT_EQ(CurrentTransform(play.game()).highestSymbol, HP1S);
    EXPECT_THAT(play.Lines({"PlaySound \"HP1S\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"HP1\""}), IsEmpty());
}

// The next spin transforms nothing: its start forgot the stacked symbol, so no later win takes its sound.
TEST(QIM227WinSound, EverySpinStartForgetsTheLastTransformsStackedSymbol) {
    Play play(PackConfig("game-QIM227"));
    play.Round("transform");
    ASSERT_EQ(CurrentTransform(play.game()).highestSymbol, HP1S);
    play.Round("single-stack");
    EXPECT_EQ(CurrentTransform(play.game()).highestSymbol, std::nullopt);
}

std::vector<int> FramesOf(const Play& play, std::string_view call) {
    std::vector<int> frames;
    for (const std::string& line : play.Lines({Cat(call, " \"Celebration\"")})) frames.push_back(std::stoi(line));
    return frames;
}

// The movie lasts 0.8 s, the sound 2.5 s: the sound starts on the first celebrating frame, and each end of the movie cuts it
// and starts it again in the same frame.
TEST(QIM227Celebration, OnPhonesTheSoundStartsAgainWithEveryLoopOfTheMovie) {
    Play play(PackConfig("game-QIM227"), "SMARTPHONE/VRX");
    play.Round("transform-big");
    const std::vector<int> stops = FramesOf(play, "StopSound"), starts = FramesOf(play, "PlaySound");
    ASSERT_GE(starts.size(), 3u) << "a celebration of several loops";
    int restarts = 0;
    for (const int stop : stops) restarts += std::ranges::count(starts, stop);
    EXPECT_GE(restarts, 2);
    EXPECT_THAT(play.Lines({"MobileCelebration_Coins"}), IsEmpty());
}

// On the beat, with no music for the roll-up to follow, the sound starts only where a loop of the movie ends and restarts it.
TEST(QIM227Celebration, OnTheBeatOnlyTheMoviesLoopEndsStartTheSound) {
    Play play(PackConfig("game-QIM227", "[layout.SOUND]\nBEAT_MAPPING_CELEBRATION = \"TRUE\"\n"), "SMARTPHONE/VRX");
    for (int frame = 0; frame < 200; ++frame) play.session.Step();
    Game& game = play.game();
    game.Stage->StopVoice(game.MainUtility->UnderscoreVoice);
    game.MainUtility->UnderscoreVoice = {};
    play.Round("transform-big");
    const std::vector<int> stops = FramesOf(play, "StopSound"), starts = FramesOf(play, "PlaySound");
    ASSERT_GE(starts.size(), 2u) << "a celebration of several loops";
    for (const int start : starts) EXPECT_EQ(std::ranges::count(stops, start), 1) << start;
}

// The game boots into its first main idle, which starts the music and fades it in from silence; later idles leave it alone.
// The phone's launch comes after the boot and starts nothing either.
TEST(QIM227Music, TheFirstMainIdleStartsTheMusicAndFadesItIn) {
    for (const std::string platform : {"PROTOTYPE/VRX", "SMARTPHONE/VRX"}) {
        SCOPED_TRACE(platform);
        Play play(PackConfig("game-QIM227"), platform);
        for (int frame = 0; frame < 200; ++frame) play.session.Step();
        const std::vector<std::string> started = play.Lines({"Main.PlaySound \"Underscore\""});
        ASSERT_THAT(started, SizeIs(1));
        const int start = std::stoi(started[0]);
        std::vector<double> volumes;
        for (const std::string& line : play.Lines({"Main.SetVoiceVolume"}))
            if (std::stoi(line) >= start) volumes.push_back(std::stod(line.substr(line.rfind(' '))));
        ASSERT_GE(volumes.size(), 3u);
        EXPECT_EQ(volumes[1], 0) << "silent at the start";
        EXPECT_TRUE(std::ranges::is_sorted(volumes.begin() + 1, volumes.end()));
        EXPECT_EQ(volumes.back(), 1) << "full after the two seconds";
        play.Round("no-win");
        play.Round("single-stack");
        EXPECT_THAT(play.Lines({"Main.PlaySound \"Underscore\""}), SizeIs(1));
    }
}

}  // namespace
}  // namespace rw::test
