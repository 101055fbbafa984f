#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

size_t IndexOf(const Play& play, std::string_view text, size_t from = 0) {
    for (size_t index = from; index < play.trace.size(); ++index)
        if (play.trace[index].find(text) != std::string::npos) return index;
    return play.trace.size();
}

// The solo starts at the underscore's position as the bonus animate state starts; leaving the state stops it and closes it.
TEST(QIM062Solo, ABonusWinPlaysItsSoloInStepAndClosesIt) {
    for (const char* gaffe : {"bonus-solo", "retrigger-solo"}) {
        Play play(PackConfig("game-QIM062"));
        play.Settle(gaffe, 200000);
        const size_t animate = IndexOf(play, "state Bonus:animate");
        ASSERT_LT(animate, play.trace.size()) << gaffe;
        const size_t solo = IndexOf(play, "Solo\"", animate);
        ASSERT_LT(solo, play.trace.size()) << gaffe;
        EXPECT_THAT(play.trace[solo], testing::HasSubstr("sound Bonus.PlaySound \"")) << gaffe;
        EXPECT_THAT(play.trace[solo + 1], testing::HasSubstr("sound Bonus.SetSoundPosition \"")) << gaffe;
        const size_t left = IndexOf(play, "state Bonus:", animate + 1);
        const size_t term = IndexOf(play, "SoloTerm\"", animate);
        EXPECT_LT(term, play.trace.size()) << gaffe;
        EXPECT_LT(left, term) << gaffe;
    }
}

TEST(QIM062Solo, TheMainStagePlaysNoSolo) {
    Play play(PackConfig("game-QIM062"));
    play.Settle("main-no-solo", 200000);
    EXPECT_GT(std::ranges::count(play.States(), "Main:animate"), 0);
    EXPECT_THAT(play.Lines({"Solo"}), IsEmpty());
}

// A state entered with no winning symbol type has no win sound to make a solo of: nothing plays at its start or its end.
TEST(QIM062Solo, NoSoloWithoutAWinningSymbolType) {
    Play play(PackConfig("game-QIM062"));
    play.Start("bonus-solo");
    // After the first free spin, so that the stage has a result.
    ASSERT_TRUE(play.Until("Bonus:spin", 200000));
    ASSERT_TRUE(play.Until("Bonus:idle", 200000));
    Game& game = play.game();
    game.Utility().highestWin.reset();
    const size_t before = play.trace.size();
    game.BonusStates.animate->OnStateStart(nullptr);
    game.BonusStates.animate->OnStateEnd(nullptr);
    for (size_t index = before; index < play.trace.size(); ++index)
        EXPECT_THAT(play.trace[index], testing::Not(testing::HasSubstr("Solo")));
}

// Leaving the state stops a solo that still plays and not one that has run out; the closing sound plays either way.
TEST(QIM062Solo, OnlyASoloStillPlayingIsStoppedAndTheCloseAlwaysPlays) {
    for (const bool ranOut : {false, true}) {
        Play play(PackConfig("game-QIM062"));
        play.Start("bonus-solo");
        ASSERT_TRUE(play.Until("Bonus:spin", 200000));
        ASSERT_TRUE(play.Until("Bonus:idle", 200000));
        Game& game = play.game();
        ASSERT_TRUE(game.Utility().highestWin);
        const size_t start = play.trace.size();
        game.BonusStates.animate->OnStateStart(nullptr);
        const size_t played = IndexOf(play, "Solo\" ", start);
        ASSERT_LT(played, play.trace.size()) << ranOut;
        const std::string& line = play.trace[played];
        const size_t open = line.find('"') + 1;
        const std::string solo = line.substr(open, line.find('"', open) - open);
        if (ranOut) game.Stage->StopSound(solo);
        const size_t end = play.trace.size();
        game.BonusStates.animate->OnStateEnd(nullptr);
        EXPECT_EQ(IndexOf(play, Cat("StopSound \"", solo, "\""), end) < play.trace.size(), !ranOut) << ranOut;
        EXPECT_LT(IndexOf(play, Cat("PlaySound \"", solo, "Term\""), end), play.trace.size()) << ranOut;
    }
}

TEST(QIM062Settings, SymbolMoviesTakeTheLayoutsAnimationSize) {
    Play play(PackConfig("game-QIM062"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 260.0 / 224);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 200.0 / 168);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationOffset.x, -18);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 4).y, settings.reelStripStart.y + 3 * settings.symbolHeight);
    EXPECT_FALSE(settings.denomButton);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    // The points that differ from the template's.
    ASSERT_TRUE(settings.banner && settings.messageArea && settings.creditDisplay);
    EXPECT_EQ(std::pair(settings.banner->y, settings.banner->z), std::pair(18.0, Maybe<int>(5)));
    EXPECT_EQ(std::pair(settings.messageArea->left.y, settings.messageArea->center.x), std::pair(776.0, 730.0));
    EXPECT_EQ(settings.creditDisplay->x, 474);
    EXPECT_EQ(std::pair(*settings.backgroundX, *settings.backgroundY), std::pair(0.0, -40.0));
}

}  // namespace
}  // namespace rw::test
