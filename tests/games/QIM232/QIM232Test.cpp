// The game QIM232 on the development host: its celebration movie and its way back from the free spins.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/TransitionState.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// The phone keeps the game's choice (the development platform sets its cabinet celebration later).
TEST(QIM232Test, TheCelebrationIsTheLayoutsMovieElseTheFrameworks) {
    EXPECT_EQ(Play(PackConfig("game-QIM232"), "SMARTPHONE/VRX").game().MainStates.winCycle->CelebrationMovie, "FireworksCelebration");
    const std::string empty = "[layout.WINCYCLE]\nCELEBRATION_MOVIE = \"\"\n";
    EXPECT_EQ(Play(PackConfig("game-QIM232", empty), "SMARTPHONE/VRX").game().MainStates.winCycle->CelebrationMovie, "");
    Play plain(PackConfig("game-QIM232-plaincelebration"), "SMARTPHONE/VRX");
    EXPECT_EQ(plain.game().MainStates.winCycle->CelebrationMovie, "MobileCelebration");
}

TEST(QIM232Test, TheRecordHasTheGamesArtSizesAndTheFreeSpinsBezel) {
    Play play(PackConfig("game-QIM232"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.symbolImageWidth, 212);
    EXPECT_EQ(settings.symbolAnimationHeight, 192);
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").SrcImageWidth, 1536);
    EXPECT_EQ(settings.symbolAnimationOffset.x, -112);
    EXPECT_EQ(settings.FeatureIndicators, -1);
}

// The layout says 2.2 s; the math screen swaps at 1.5 s, and its total fades by the outro times as they stand when drawn.
TEST(QIM232Test, TheMathscreenSwapsAtOneAndAHalfSecondsAndFadesItsTotalByTheLayoutAsItStands) {
    Play play(PackConfig("game-QIM232"));
    Game& game = play.game();
    game.LYT.Set("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN", 0.9);
    const std::string mathscreen = game.TransitionStates.Find("Mathscreen")->Name;
    play.Start("bonus");
    // A patient player: a press only where the game has waited a while.
    for (int frame = 0; frame < 60000 && play.session.StateName() != Cat("Bonus:", mathscreen); ++frame) {
        play.session.host.ReleaseKey(dev::KeySpace);
        if (play.session.host.Time() - play.session.StateSince() > 3) play.session.host.PressKey(dev::KeySpace);
        play.session.Step();
    }
    ASSERT_EQ(play.session.StateName(), Cat("Bonus:", mathscreen));
    const int start = play.session.frame;
    ASSERT_TRUE(play.Until(Cat("Main:", mathscreen), 2000));
    EXPECT_NEAR((play.session.frame - start) / play.session.fps, 1.5, 0.05);
    // The total stays clear (alpha 0, the colour's first part) until the fade-in that was set after the transitions were made.
    const std::vector<std::string> texts = play.Lines({"\"TotalBonusWin\""});
    const auto shown =
        std::find_if(texts.begin(), texts.end(), [](const std::string& line) { return line.find(" 0,1,1,1 ") == std::string::npos; });
    ASSERT_NE(shown, texts.end());
    EXPECT_NEAR((std::stoi(*shown) - start) / play.session.fps, 0.9, 0.05);
}

// The math screen's sound, ten seconds long here, plays on once the transition has ended, where a plain sound of the
// transition would be stopped by its end, a frame after it hands over to the return.
TEST(QIM232Test, TheMathscreensSoundPlaysOnAfterItEnds) {
    Play play(PackConfig("game-QIM232", "[assets.sounds]\nBonusToMathscreen = 10\n"));
    Game& game = play.game();
    const std::string mathscreen = game.TransitionStates.Find("Mathscreen")->Name;
    play.Start("bonus");
    for (int frame = 0; frame < 60000 && play.session.StateName() != Cat("Bonus:", mathscreen); ++frame) {
        play.session.host.ReleaseKey(dev::KeySpace);
        if (play.session.host.Time() - play.session.StateSince() > 3) play.session.host.PressKey(dev::KeySpace);
        play.session.Step();
    }
    ASSERT_EQ(play.session.StateName(), Cat("Bonus:", mathscreen));
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 2000));
    play.session.Step();
    EXPECT_TRUE(game.Slot->IsSoundPlaying("BonusToMathscreen"));
}

}  // namespace
}  // namespace rw::test
