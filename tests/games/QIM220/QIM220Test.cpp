/*
 * Tests QIM220 on top of the QIM158 family in two ways. The settings and spin-button tests load
 * the two layers over a fixed scene and read either the settings or the sprites logged by one draw
 * of the button. The slam and end-of-animation tests play the game's pack instead and read the
 * states and trace lines that the session recorded.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "families/QIM158/QIM158.h"
#include "tests/common/LayerTest.h"
#include "tests/families/QIM158/SlamAnimation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The platform, symbol names and scene go into the host before the layers load, so the game starts
// with them in place. Whatever else a test needs from the start, such as the tournament flag, it
// sets on the host before calling this.
Game& Boot(LayerGame& test, std::string_view platform = "SMARTPHONE") {
    test.testHost.platform = std::string(platform);
    test.testHost.subDirectory = platform == "PROTOTYPE" ? "PROTOTYPE" : "MOBILE";
    test.testHost.publisher = "VRX";
    test.testHost.symbolNames = {"WW", "M1", "M2", "M3", "M4", "F5", "F6", "F7", "F8", "F9", "C1", "C2", "C3", "C4", "C5", "B1"};
    test.testHost.SetScene({{"SYMBOL.STATIC/WIDTH", "300.7"},
                            {"SYMBOL.STATIC/HEIGHT", "250"},
                            {"SYMBOL.ANIMATION/WIDTH", "280"},
                            {"SYMBOL.ANIMATION/HEIGHT", "210"},
                            {"SYMBOL/WIDTH", "224"},
                            {"SYMBOL/HEIGHT", "168"},
                            {"SPIN/X", "1000"},
                            {"SPIN/Y", "800"},
                            {"SPIN/RADIUS", "50"}});
    return test.Boot({{"families/QIM158"}, {"games/QIM220"}});
}

TEST(QIM220Settings, TheSymbolArtsSizesComeFromTheLayoutAndTheFamilysPanelStays) {
    LayerGame test;
    Settings& settings = *Boot(test, "PROTOTYPE").Settings2;
    // The scene's static width of 300.7 is expected as 300: the fraction is dropped, not rounded
    // up to 301, and the horizontal scale below divides by that whole number.
    EXPECT_EQ(
        std::tuple(settings.symbolImageWidth, settings.symbolImageHeight, settings.symbolAnimationWidth, settings.symbolAnimationHeight),
        std::tuple(300, 250, 280, 210));
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, 224.0 / 300);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 168.0 / 210);
    const ColorBetPlaces& places = settings.Ext<ColorBetPlaces>();
    EXPECT_EQ(std::tuple(places.KelpadColors.size(), places.PopupColors.size(), places.spinButton.r), std::tuple(6, 5, 50));
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_EQ(std::pair(places.horizontalWinboxScale, places.verticalWinboxScale), std::pair(2.0, 2.0));
}

// Sprites drawn by one frame's spin button, in order.
std::vector<std::string> SpinButtonSprites(LayerGame& test, Game& game) {
    // Without this, sprites logged by an earlier draw would be counted with this one's.
    test.testHost.log.clear();
    game.Platform->UI->Ext<MobileUI>().DrawSpinButton();
    std::vector<std::string> sprites;
    // The prefix with its trailing space is 16 characters long, so the name runs from index 16 to
    // the next space. Sprites drawn on other surfaces are left out.
    for (const std::string& line : test.testHost.log.Starting("Main.DrawSprite "))
        sprites.push_back(line.substr(16, line.find(' ', 16) - 16));
    return sprites;
}

TEST(QIM220Phone, TheSpinButtonShowsItsStateAndAHoldWithAStakeStartsTheAutoplayTiming) {
    LayerGame test;
    Game& game = Boot(test);
    struct Case {
        int stake;
        bool autoplay, held;
        std::vector<std::string> sprites;
        bool timed;
    };
    // In the cases without a stake the button shows SpinPressed and times nothing, held or not.
    // With a stake, running autoplay replaces the spin sprites, and holding adds AutoplayPressed
    // on top. The timing starts in just one case: a stake, a hold and no autoplay.
    for (const Case& c :
         {Case{1, false, false, {"SpinDim"}, false}, Case{1, false, true, {"SpinPressed"}, true}, Case{1, true, false, {"Autoplay"}, false},
          Case{1, true, true, {"Autoplay", "AutoplayPressed"}, false}, Case{0, false, false, {"SpinPressed"}, false},
          Case{0, false, true, {"SpinPressed"}, false}, Case{0, true, true, {"SpinPressed"}, false}}) {
        ColorBetOf(game).Color(1).value = c.stake;
        game.Autoplay->SpinsRemaining = c.autoplay ? 5 : 0;
        // Cleared for each case, since the check below takes a value of 0 or more as a started
        // timing and one left by an earlier hold would pass for a new one.
        game.Autoplay->TimeOfButtonPress = -1;
        test.testHost.mouse = {1000, 800};
        test.testHost.buttonsHeld = c.held ? std::set<int>{MOUSE_LEFT} : std::set<int>{};
        EXPECT_EQ(SpinButtonSprites(test, game), c.sprites) << c.stake << c.autoplay << c.held;
        EXPECT_EQ(game.Autoplay->TimeOfButtonPress >= 0, c.timed) << c.stake << c.autoplay << c.held;
    }
    // Held outside the circle is not pressed.
    ColorBetOf(game).Color(1).value = 1;
    game.Autoplay->SpinsRemaining = 0;
    // The centre is at y 800 and the radius is 50, so 851 lies one pixel outside the circle.
    test.testHost.mouse = {1000, 851};
    test.testHost.buttonsHeld = {MOUSE_LEFT};
    EXPECT_EQ(SpinButtonSprites(test, game), std::vector<std::string>{"SpinDim"});
}

// The publisher's own button, from the shared art, and none of the round one's sprites.
TEST(QIM220Phone, InATournamentThePublishersSpinButtonIsDrawn) {
    LayerGame test;
    test.testHost.tournament = true;
    Game& game = Boot(test);
    ASSERT_TRUE(TournamentEnabled(game));
    EXPECT_THAT(SpinButtonSprites(test, game), testing::IsEmpty());
    // The helper collects sprites of the main stage alone, so the publisher's button is looked for
    // under Slot. The log still holds that same draw, because the helper clears it before drawing
    // and not after.
    EXPECT_THAT(test.testHost.log.Starting("Slot.DrawSprite "), testing::Contains(testing::HasSubstr("_Spin ")));
}

// A slam ends the count-up in the frame after the press and the game goes back to idle, while the winning colour's sound
// plays on.
TEST(QIM220Phone, ASlammedAnimationEndsTheCountUpAndLeavesTheWinSoundPlaying) {
    Play play(PackConfig("game-QIM220"), "SMARTPHONE/VRX");
    ASSERT_TRUE(SlamAnimation(play));
    Game& game = play.game();
    // FrameOf gives -1 for a line that the trace does not hold: here the slam must have been
    // recorded, while further down the sound's stop must not have been.
    EXPECT_NE(play.FrameOf("Slammed rollup"), -1);
    EXPECT_EQ(game.RollupPlayer->index, 0);
    EXPECT_EQ(play.session.StateName(), "Main:idle");
    EXPECT_EQ(play.FrameOf("StopSound \"WinSoundColor1\""), -1);
    EXPECT_TRUE(game.Stage->IsSoundPlaying("WinSoundColor1"));
}

// Line and scatter wins alike go back to idle; the layout's pre-show takes the line win to the pre-show.
TEST(QIM220Prototype, AFinishedAnimationGoesToIdleOrWithALineWinToTheLayoutsPreShow) {
    struct Case {
        std::string extra, gaffe, next;
    };
    const std::string preShow = "[layout.PRESENTATION.PRESHOW]\nSHOW = \"TRUE\"\n";
    for (const Case& c : {Case{"", "small-win", "Main:idle"}, Case{"", "scatter-pay", "Main:idle"},
                          Case{preShow, "small-win", "Main:preShow"}, Case{preShow, "scatter-pay", "Main:idle"}}) {
        Play play(c.extra.empty() ? PackConfig("game-QIM220") : PackConfig("game-QIM220", c.extra));
        ASSERT_TRUE(play.Enter(c.gaffe, "Main:animate")) << c.gaffe;
        ASSERT_TRUE(play.Until(c.next)) << c.gaffe << " " << c.next;
        // Reaching the expected state is not enough, as others could come in between; the recorded
        // list shows that it follows animate directly.
        const std::vector<std::string> states = play.States();
        const auto animate = std::find(states.begin(), states.end(), "Main:animate");
        ASSERT_NE(animate + 1, states.end());
        EXPECT_EQ(*(animate + 1), c.next) << c.extra << c.gaffe;
    }
}

}  // namespace
}  // namespace rw::test
