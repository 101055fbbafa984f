// The older phone's input: autoplay armed by holding the spin button, the press that a tumble's slam holds back, the tap that
// slams a roll-up and a tumble's explosion, the developer keys that differ from the current phone's, and the busy report.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "tests/archive/Platform/MobileRoot.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

struct OlderPhoneInput : OlderPhone {
    Game& game = Boot();
    PlatformInput& input = *game.Platform->Input;

    // The finger held, or lifted on this frame, at a point.
    void Hold(double x, double y) {
        testHost.mouse = {x, y};
        testHost.buttonsHeld = {MOUSE_LEFT};
        testHost.buttonsReleased.clear();
    }
    void Release(double x, double y) {
        testHost.mouse = {x, y};
        testHost.buttonsHeld.clear();
        testHost.buttonsReleased = {MOUSE_LEFT};
    }
    // The middle of the layout's spin button.
    void ReleaseOnSpin() { Release(1330, 410); }
    bool Armed() { return game.Platform->UI->Ext<PublisherUI>().Autoplay; }
};

// A hold of 1.9 seconds is an ordinary press; one of more than 2 arms autoplay, whose release starts the run; in the bonus
// nothing arms and a run ends.
TEST_F(OlderPhoneInput, HoldingTheSpinButtonLongEnoughInTheMainStageStartsAutoplay) {
    Autoplay& autoplay = *game.Autoplay;
    for (const auto& [held, spins] : std::vector<std::pair<double, int>>{{1.9, 0}, {2.1, 30}}) {
        autoplay.SpinsRemaining = 0;
        autoplay.TimeOfButtonPress = 1;
        testHost.now = 1 + held;
        Hold(1330, 410);
        input.Update();
        EXPECT_EQ(Armed(), spins > 0) << held;
        Release(1330, 410);
        input.Update();
        EXPECT_EQ(autoplay.SpinsRemaining, spins) << held;
        EXPECT_EQ(autoplay.TimeOfButtonPress, -1) << held;
    }
    game.Stage = game.BonusStage;
    autoplay.TimeOfButtonPress = 1;
    testHost.now = 10;
    Hold(1330, 410);
    input.Update();
    EXPECT_FALSE(Armed());
    EXPECT_EQ(autoplay.SpinsRemaining, 0) << "the bonus ends the run";
}

TEST_F(OlderPhoneInput, ATournamentsAutoplayRunsItsRemainingSpins) {
    Game& tournament = Boot("VRX", true);
    tournament.MetaGame->Tournament.MaxSpins = 12;
    tournament.Autoplay->TimeOfButtonPress = 1;
    testHost.now = 4;
    Release(1330, 410);
    tournament.Platform->Input->Update();
    EXPECT_EQ(tournament.Autoplay->SpinsRemaining, 12);
}

TEST_F(OlderPhoneInput, APressJustAfterATumblesSlamIsNone) {
    game.LYT.Set("TUMBLER.POST_SLAM_DELAY", 0.5);
    game.MainStates.Find("spin")->As<Spin>().SlamTime = 10;
    ReleaseOnSpin();
    for (const auto& [tumbling, now, pressed] :
         std::vector<std::tuple<bool, double, bool>>{{true, 10.1, false}, {true, 10.6, true}, {false, 10.1, true}}) {
        game.MainUtility->tumbling = tumbling;
        testHost.now = now;
        game.Platform->SpinActivityTimer = 0;
        EXPECT_EQ(input.SpinPressed(), pressed) << tumbling << " " << now;
        EXPECT_EQ(game.Platform->SpinActivityTimer, pressed ? now : 0) << "only a press taken is activity";
    }
}

// Only a release on the spin button presses it: the current phone's automated gaffe run, which presses in the bonus by
// itself, is not the older phone's.
TEST_F(OlderPhoneInput, OnlyAReleaseOnTheSpinButtonIsAPress) {
    game.Stage = game.BonusStage;
    game.ShouldSlamEverything = true;
    EXPECT_FALSE(input.SpinPressed());
    ReleaseOnSpin();
    EXPECT_TRUE(input.SpinPressed());
}

struct Slams {
    int count = 0;
};

// A tap off the spin button slams the roll-up; in a tumbling stage the win cycle is asked to explode.
TEST_F(OlderPhoneInput, ATapAnywhereButOnSpinSlamsTheRollupAndATumblesExplosion) {
    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return true; };
    game.RollupPlayer->Slam = [](RollupPlayer& self) { ++self.game.Ext<Slams>().count; };
    bool& explode = input.Ext<PublisherInput>().SlamToExplode;
    ReleaseOnSpin();
    input.Update();
    EXPECT_EQ(game.Ext<Slams>().count, 0) << "the spin press is the state's";
    Release(100, 100);
    input.Update();
    EXPECT_EQ(game.Ext<Slams>().count, 1);
    EXPECT_FALSE(explode);
    game.MainUtility->tumbling = true;
    input.Update();
    EXPECT_TRUE(explode);
}

TEST_F(OlderPhoneInput, F9ReloadsTheScriptsAndNeitherTheArrowsNorQOrJAct) {
    testHost.keysPressed = {KEY_F9, KEY_LEFT, KEY_RIGHT, KEY_Q, KEY_J};
    input.Update();
    EXPECT_THAT(testHost.log.lines, Contains("ReloadLua"));
    EXPECT_THAT(testHost.log.Starting("SwitchAssets"), IsEmpty());
    EXPECT_THAT(testHost.log.Starting("SetInBonus"), IsEmpty()) << "the host is not told of the bonus";
    EXPECT_FALSE(game.PROGRESSIVE_ENABLED);
}

// Key 0 in the bonus: no free spins remain, the host starts the way back and the bonus music is over.
TEST_F(OlderPhoneInput, TheBonusSkipRunsOutTheFreeSpinsThroughTheHostsTransition) {
    game.Stage = game.BonusStage;
    game.BonusUtility->UnderscoreVoice = host::Voice{3};
    testHost.keysPressed = {KEY_0};
    input.Update();
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, game.Stage->totalSpins());
    EXPECT_THAT(testHost.log.Starting("ForceTransition"),
                testing::ElementsAre(Cat("ForceTransition ", game.TransitionLookup("Bonus", "Main"))));
    EXPECT_THAT(testHost.log.lines, Contains("Bonus.PlaySound UnderscoreTerm"));
    EXPECT_FALSE(game.BonusUtility->UnderscoreVoice);

    // While a transition plays, the host's way back would take its place: the key does nothing.
    game.BonusUtility->totalFreeSpinsMeter = 0;
    game.TransitionPlaying = true;
    testHost.keysPressed = {KEY_0};
    testHost.log.clear();
    input.Update();
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, 0);
    EXPECT_THAT(testHost.log.Starting("ForceTransition"), IsEmpty());
    game.TransitionPlaying = false;

    // A game that names no way back starts no transition; its free spins still run out.
    game.TransitionLookup = [](Game&, std::string_view, std::string_view) { return std::string(); };
    game.BonusUtility->totalFreeSpinsMeter = 0;
    testHost.keysPressed = {KEY_0};
    testHost.log.clear();
    input.Update();
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, game.Stage->totalSpins());
    EXPECT_THAT(testHost.log.Starting("ForceTransition"), IsEmpty());
    EXPECT_THAT(testHost.log.Starting("StartTransition"), IsEmpty());
}

// A current act that the results lack cannot be looked at, and a busy report that cannot be made says idle.
TEST_F(OlderPhoneInput, TheHostHearsBusyWheneverTheSpinMayGoOnAndIdleForAMissingAct) {
    struct Case {
        const char* what;
        int acts, current;
        bool busy;
    };
    for (const Case& c : {Case{"before any spin", 0, 1, false}, Case{"a spin of one act", 1, 1, false}, Case{"a further act", 2, 1, true},
                          Case{"an act beyond the results", 1, 2, false}, Case{"an act before the results", 2, 0, false}}) {
        game.GameResults.clear();
        for (int act = 1; act <= c.acts; ++act) game.GameResults["Main"].acts.push_back({});
        game.MainUtility->CurrentAct = c.current;
        testHost.log.clear();
        input.Update();
        EXPECT_THAT(testHost.log.lines, Contains(Cat("SetBusyState ", c.busy))) << c.what;
    }
}

}  // namespace
}  // namespace rw::test
