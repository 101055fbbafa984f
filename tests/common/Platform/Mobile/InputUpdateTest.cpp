#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "tests/common/Platform/Mobile/MobileFixture.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::Not;

using InputTest = MobileGameTest;

TEST_F(InputTest, ControlsStayOffThroughAnAutoplayRun) {
    input.Enable(false);
    EXPECT_THAT(testHost.log.lines, Contains("EnableNavBar 0"));
    EXPECT_THAT(testHost.log.lines, Contains("ShowWidget Feature_LinesMenuButton 0"));
    game.Autoplay->SpinsRemaining = 3;
    testHost.log.clear();
    input.Enable(true);
    EXPECT_FALSE(input.IsEnabled());
    EXPECT_THAT(testHost.log.lines, Not(Contains("EnableNavBar 1")));
    game.Autoplay->SpinsRemaining = 0;
    input.Enable(true);
    EXPECT_TRUE(input.IsEnabled());
    EXPECT_THAT(testHost.log.lines, Contains("EnableNavBar 1"));
}

TEST_F(InputTest, TheHostHearsWhetherTheGameIsBusy) {
    struct Case {
        const char* what;
        bool bonus = false, uiActive = true, results = false, moreActs = false, nextStage = false, busy = false;
    };
    for (const Case& c :
         {Case{"before any spin"}, Case{"in the bonus", true, true, false, false, false, true},
          Case{"under a pop-up", false, false, false, false, false, true},
          Case{"a spin of one act", false, true, true, false, false, false}, Case{"a further act", false, true, true, true, false, true},
          Case{"into the bonus", false, true, true, false, true, true}}) {
        game.GameResults.clear();
        if (c.results) {
            host::StageResult& result = game.GameResults["Main"];
            result.acts = {host::Act()};
            if (c.moreActs) result.acts.push_back(host::Act());
            if (c.nextStage) result.acts[1].nextStageKey = "Bonus";
        }
        game.MainUtility->CurrentAct = 1;
        game.Stage = c.bonus ? game.BonusStage : game.MainStage;
        game.UI_ACTIVE = c.uiActive;
        testHost.log.clear();
        input.Update();
        EXPECT_THAT(testHost.log.lines, Contains(Cat("SetBusyState ", c.busy))) << c.what;
        EXPECT_THAT(testHost.log.lines, Contains(Cat("SetInBonus ", c.bonus))) << c.what;
    }
}

struct Slams {
    int count = 0;
};

TEST_F(InputTest, ATapAnywhereButTheSpinButtonSlamsARunningRollup) {
    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return true; };
    input.HandleSlamAnyWhere = [](PlatformInput& self) { ++self.game.Ext<Slams>().count; };
    input.SpinPressed = [](PlatformInput&) { return true; };
    Release(125, 125);
    input.Update();
    EXPECT_EQ(game.Ext<Slams>().count, 0) << "the state's own spin press";
    input.SpinPressed = [](PlatformInput&) { return false; };
    Release(400, 400);
    input.Update();
    EXPECT_EQ(game.Ext<Slams>().count, 1);
}

TEST_F(InputTest, ASpinPressIsAReleaseStrictlyInsideTheSpinButton) {
    PlaceSpinButton();
    for (const auto& [x, pressed] : std::vector<std::pair<double, bool>>{{125, true}, {100, false}, {99, false}}) {
        Release(x, 125);
        EXPECT_EQ(input.SpinPressed(), pressed) << x;
    }
    testHost.now = 7;
    Release(125, 125);
    input.SpinPressed();
    EXPECT_EQ(game.Platform->SpinActivityTimer, 7);
}

TEST_F(InputTest, ASwipeStartsEveryReelAtOnceWithStaggeredStops) {
    game.LYT.Set("SPINNER.SPEED", 1.0);
    game.LYT.Set("SPINNER.DURATION", 2.0);
    game.MainStage->GetReelPicture = [](GameStage& self, int, int reel, int) { return self.GetSymbolFromReel(reel, 1); };
    Settings& settings = *game.Settings2;
    settings.symbolWidth = settings.symbolHeight = 100;
    settings.CalculateSettings({3, 3, 3, 3, 3});
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({1, 2, 3});
    game.GameResults["Main"].acts = {host::Act()};
    game.GameResults["Main"].acts[1].stops = {0, 0, 0, 0, 0};
    game.Platform->SWIPE_TO_SPIN = true;
    (*game.StandardSpinner->Start)();
    EXPECT_FALSE(game.Platform->SWIPE_TO_SPIN);
    for (int reel = 1; reel <= 5; ++reel) {
        EXPECT_EQ(game.SpinnerState[reel]->advances, 5 - reel);
        EXPECT_EQ(game.SpinnerState[reel]->state, "Advance");
        EXPECT_EQ(game.SpinnerState[reel]->splineTime, 0);
    }
    (*game.StandardSpinner->Start)();
    EXPECT_EQ(game.SpinnerState[1]->state, "BuckUp");
}

}  // namespace
}  // namespace rw::test
