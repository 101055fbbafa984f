// The game QIM235 on the development host: the roll-ups' ducking of the family's music, the player's own rules where they
// are the game's, the way back from the free games without the dim, and the art sizes of the layout.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "families/QIM192/UnderscorePlayer.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

struct QIM235 : Play {
    QIM235() : Play(PackConfig("game-QIM235"), "TABLET/VRX") {}

    UnderscorePlayer& music() { return UnderscorePlayerOf(game()); }
    void Frames(int frames) {
        for (int frame = 0; frame < frames; ++frame) session.Step();
    }
    // The trace lines after the first `mark` that hold every one of the texts.
    std::vector<std::string> Since(std::size_t mark, std::initializer_list<std::string_view> texts) const {
        std::vector<std::string> found;
        for (std::size_t line = mark; line < trace.size(); ++line)
            if (std::all_of(texts.begin(), texts.end(), [&](std::string_view text) { return trace[line].find(text) != std::string::npos; }))
                found.push_back(trace[line]);
        return found;
    }
};

TEST(QIM235Settings, TheArtIsOfTheLayoutsSizes) {
    QIM235 play;
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(std::tuple(settings.symbolImageWidth, settings.symbolImageHeight), std::tuple(256.0, 236.0));
    EXPECT_EQ(std::tuple(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::tuple(224.0, 206.0));
}

// "DuckUnderscore" sets the master volume and the sound that plays at once; a fade that runs later stays under it.
TEST(QIM235Ducking, TheEventSetsTheMasterVolumeAndTheSoundAtOnce) {
    QIM235 play;
    play.Frames(30);
    UnderscorePlayer& music = play.music();
    ASSERT_EQ(music.currentState, "FadingIn");
    std::size_t mark = play.trace.size();
    play.game().Event->Trigger("DuckUnderscore", 0.0);
    EXPECT_EQ(music.masterVolume, 0);
    EXPECT_THAT(play.Since(mark, {"SetSoundVolume \"LowImpactUnderscore\" 0"}), Not(IsEmpty()));
    mark = play.trace.size();
    play.Frames(5);
    EXPECT_THAT(play.Since(mark, {"SetSoundVolume \"LowImpactUnderscore\" 0."}), IsEmpty());
}

// The start of a roll-up ducks the music: silent for a celebration, else by the stage's factor, the free games' where the
// main game has none; its slam restores it.
TEST(QIM235Ducking, ARollupDucksByItsStagesFactorAndItsSlamRestores) {
    QIM235 play;
    Game& game = play.game();
    RollupPlayer& rollup = *game.RollupPlayer;
    UnderscorePlayer& music = play.music();
    for (const auto& [celebration, baseFactor, volume] : {std::tuple{false, true, 0.2}, {true, true, 0.0}, {false, false, 0.5}}) {
        if (!baseFactor) game.LYT.Erase("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP");
        rollup.celebration = celebration;
        rollup.HandleSoundsOnStart();
        EXPECT_EQ(music.masterVolume, volume) << celebration << baseFactor;
        rollup.Slam();
        EXPECT_EQ(music.masterVolume, 1) << celebration << baseFactor;
    }
}

TEST(QIM235Ducking, AMainGameRollupPlaysUnderTheDuckedMusic) {
    QIM235 play;
    play.Frames(150);
    const std::size_t mark = play.trace.size();
    play.Round("small-win");
    EXPECT_THAT(play.Since(mark, {"SetSoundVolume", "Underscore\" 0.2"}), Not(IsEmpty()));
    EXPECT_EQ(play.music().masterVolume, 1);
}

// The fade-out is of the loop that plays, which then stops; a celebration holds the fade-in, which then jumps ahead.
TEST(QIM235Player, TheFadeOutStopsTheLoopThatPlaysAndACelebrationHoldsTheFadeIn) {
    QIM235 play;
    UnderscorePlayer& music = play.music();
    play.Frames(30);
    ASSERT_EQ(music.currentState, "FadingIn");
    play.game().RollupPlayer->celebration = true;
    std::size_t mark = play.trace.size();
    play.Frames(150);
    EXPECT_EQ(music.currentState, "FadingIn");
    EXPECT_THAT(play.Since(mark, {"SetSoundVolume \"LowImpactUnderscore\""}), IsEmpty());
    play.game().RollupPlayer->celebration = false;
    mark = play.trace.size();
    play.Frames(1);
    EXPECT_EQ(music.currentState, "LowImpact");
    EXPECT_THAT(play.Since(mark, {"SetSoundVolume \"LowImpactUnderscore\" 1"}), Not(IsEmpty()));

    music.swapToHighImpact();
    for (int frame = 0; frame < 200 && music.currentState != "HighImpact"; ++frame) play.Frames(1);
    ASSERT_EQ(music.currentState, "HighImpact");
    music.stopMainUnderscore();
    EXPECT_EQ(music.currentUnderscore, 2);
    play.Frames(150);
    EXPECT_EQ(music.currentState, "Off");
    EXPECT_EQ(music.currentUnderscore, 1);
    EXPECT_THAT(play.Lines({"StopSound \"HighImpactUnderscore\""}), Not(IsEmpty()));
}

// The swap lands on beat 4 of the low loop; the cross-fade's step counts the beat again after it stops the low loop, so the
// high loop starts its hold with the count of a stopped sound, the first beat.
TEST(QIM235Player, TheCrossFadeCountsTheBeatAgainOnceTheLowLoopHasStopped) {
    QIM235 play;
    UnderscorePlayer& music = play.music();
    play.Frames(150);
    ASSERT_EQ(music.currentState, "LowImpact");
    ASSERT_GT(music.beatLength, 0);
    play.game().Stage->SetSoundPosition("LowImpactUnderscore", music.beatLength * 3.5);
    music.swapToHighImpact();
    play.Frames(1);
    ASSERT_EQ(music.currentState, "LowToHighTrans");
    ASSERT_EQ(music.beatCount, 4);
    const std::size_t mark = play.trace.size();
    play.Frames(1);
    EXPECT_EQ(music.currentState, "HighImpact");
    EXPECT_EQ(music.currentUnderscore, 2);
    EXPECT_EQ(music.beatCount, 1);
    EXPECT_THAT(play.Since(mark, {"StopSound \"LowImpactUnderscore\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Since(mark, {"SetSoundVolume \"HighImpactUnderscore\" 1"}), Not(IsEmpty()));
}

// Neither way back from the free games dims the reels outside the free games' reels.
TEST(QIM235Transitions, TheWayBackDrawsNoDim) {
    QIM235 play;
    play.Round("superstack");
    const std::vector<std::string> intoTheWayBack = play.Lines({"state Bonus:Transition"});
    ASSERT_FALSE(intoTheWayBack.empty());
    const int back = std::stoi(intoTheWayBack.back()), after = play.FrameOf("state Main:returnFromBonus");
    ASSERT_GT(after, back);
    int dims = 0;
    for (const std::string& line : play.Lines({"\"common_Dim\""})) {
        const int frame = std::stoi(line);
        std::istringstream words(line.substr(line.find("\"common_Dim\"") + 13));
        double x, y;
        int layer;
        if (frame >= back && frame < after && words >> x >> y >> layer && layer == play.game().Layer("WinBox")) ++dims;
    }
    EXPECT_EQ(dims, 0);
}

}  // namespace
}  // namespace rw::test
