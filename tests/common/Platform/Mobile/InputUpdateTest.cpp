#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Basic.h"
#include "tests/common/Platform/Mobile/MobileFixture.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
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
        int currentAct = 1;
    };
    for (const Case& c :
         {Case{"before any spin"}, Case{"in the bonus", true, true, false, false, false, true},
          Case{"under a pop-up", false, false, false, false, false, true},
          Case{"a spin of one act", false, true, true, false, false, false}, Case{"a further act", false, true, true, true, false, true},
          Case{"into the bonus", false, true, true, false, true, true},
          Case{"an act beyond the result", false, true, true, false, true, false, 2},
          Case{"an act before the result", false, true, true, true, false, false, 0}}) {
        game.GameResults.clear();
        if (c.results) {
            host::StageResult& result = game.GameResults["Main"];
            result.acts = {host::Act()};
            if (c.moreActs) result.acts.push_back(host::Act());
            if (c.nextStage) result.acts[1].nextStageKey = "Bonus";
        }
        game.MainUtility->CurrentAct = c.currentAct;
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
    // A symbol that no strip holds, beside every window: where the pulls still reach the window's far row, the head start
    // leaves it there, as the reel's strip runs on from the last stop.
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.Above.Grow(reel) = {99};
    game.Platform->SWIPE_TO_SPIN = true;
    (*game.StandardSpinner->Start)();
    EXPECT_FALSE(game.Platform->SWIPE_TO_SPIN);
    for (int reel = 1; reel <= 5; ++reel) {
        EXPECT_EQ(game.SpinnerState[reel]->advances, 5 - reel);
        EXPECT_EQ(game.SpinnerState[reel]->state, "Advance");
        EXPECT_EQ(game.SpinnerState[reel]->splineTime, 0);
        EXPECT_EQ(game.MainUtility->VisibleSymbols.Above[reel].back(), 99) << reel;
    }
    (*game.StandardSpinner->Start)();
    EXPECT_EQ(game.SpinnerState[1]->state, "BuckUp");
    // A spin whose count is the least (the last reel's start delay takes the whole duration), reel 1 held two advances
    // longer: reel 1 still brings in its three rows, and the row above its window holds what its next advance brings in,
    // not the strip's first entry, or it would land showing the last picture.
    game.LYT.Set("SPINNER.START_DELAY.REEL5", -2.0);
    game.LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL1", 1.0);
    game.MainUtility->VisibleSymbols.Above.Grow(1) = {0};
    game.Platform->SWIPE_TO_SPIN = true;
    (*game.StandardSpinner->Start)();
    const SpinRecord& first = *game.SpinnerState[1];
    EXPECT_EQ(first.advances, 3);
    EXPECT_EQ(first.currentAdvanceCount - first.advances, 3);
    EXPECT_EQ(game.MainUtility->VisibleSymbols.Above[1].back(), first.advanceReelStrip[3]);
    EXPECT_NE(first.advanceReelStrip[3], first.advanceReelStrip[1]);
    EXPECT_EQ(game.SpinnerState[5]->advances, 0);

    // A reel left at rest is not set off, and the others keep their head starts from the last reel of the stage.
    game.LYT.Set("SPINNER.START_DELAY.REEL5", 0.0);
    game.LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL1", 0.0);
    (*game.StandardSpinner->Start)();
    game.SpinnerState[5]->isDisabled = true;
    game.SpinnerState[5]->state = "Done";
    game.Platform->SWIPE_TO_SPIN = true;
    StartReelsBySwipe(game.StandardSpinner->start(), 1);
    for (int reel = 1; reel <= 4; ++reel) EXPECT_EQ(game.SpinnerState[reel]->advances, 5 - reel) << reel;
    EXPECT_EQ(game.SpinnerState[5]->state, "Done");
}

// The developer services of the outcome runs and the progressive toggle, noted in the host's log.
class RunDeveloper final : public host::BasicDeveloper {
public:
    explicit RunDeveloper(Log& log) : log_(log) {}
    bool CanGaffe() override { return true; }
    bool AdvanceAutomatedGaffe() override { return advance; }
    void ForceProgressive(bool on) override { log_.Add(Cat("ForceProgressive ", on)); }
    void CopyKeyListGaffes() override { log_.Add("CopyKeyListGaffes"); }
    bool AllDoneSendingGaffeQueue() override { return queue-- <= 0; }
    void SendNextGaffes() override { log_.Add("SendNextGaffes"); }
    void DumpTagLog() override { log_.Add("DumpTagLog"); }
    void ReloadLayout() override { log_.Add("ReloadLayout"); }
    bool HasAutoGaffe() const override { return autoGaffe; }
    void GenerateAllStopGaffe() override { log_.Add("GenerateAllStopGaffe"); }
    bool AllGaffeDone() override { return allGaffesDone; }
    bool autoGaffe = false, allGaffesDone = false;
    int GetShortcutIndex() override { return row; }
    bool advance = false;
    int row = 0;
    int queue = 0;

private:
    Log& log_;
};

struct DeveloperKeyTest : MobileGameTest {
    DeveloperKeyTest() { testHost.host.developer = &developer; }
    void Press(int key) {
        testHost.keysPressed = {key};
        input.Update();
    }
    RunDeveloper developer{testHost.log};
};

struct Raised {
    int refreshed = 0, skipped = 0;
};
void NoteRefresh(Game& game, const EventArgs&) {
    ++game.Ext<Raised>().refreshed;
}
void NoteSkip(Game& game, const EventArgs&) {
    ++game.Ext<Raised>().skipped;
}

// A menu row acts as its key in the frame in which it is chosen: the reload row reloads the layout and raises the refresh
// then and there, as F5 does; the row of the spin skip has no test of its own and only closes the menu.
TEST_F(DeveloperKeyTest, TheReloadRowActsAsF5InItsFrameAndTheSkipRowOnlyClosesTheMenu) {
    // A reel in motion: the reels take the reloaded layout at their next start.
    game.SpinnerState.push_back(game.Make<SpinRecord>())->state = "Advance";
    game.Event->Register("RefreshLayout", NoteRefresh);
    game.Event->Register("SkipThisSpin", NoteSkip);
    const Raised& raised = game.Ext<Raised>();
    const struct {
        int row;
        bool reloaded;
    } rows[] = {{5, true}, {4, false}};
    for (const auto& [row, reloaded] : rows) {
        testHost.log.clear();
        const Raised before = raised;
        game.MainUtility->flags.shortcuts = true;
        developer.row = row;
        input.Update();
        EXPECT_EQ(std::ranges::count(testHost.log.lines, "ReloadLayout"), reloaded) << row;
        EXPECT_EQ(raised.refreshed - before.refreshed, reloaded) << row;
        EXPECT_EQ(raised.skipped, before.skipped) << row;
        EXPECT_FALSE(game.MainUtility->flags.shortcuts);
        EXPECT_EQ(game.MainUtility->shortcutSelected, -1);
    }
    developer.row = 0;
    Press(KEY_F5);
    EXPECT_EQ(raised.refreshed, 2);
}

// Key 0 in the bonus runs out the free spins and ends the bonus music, and the voice of that music is forgotten; outside the
// bonus the key does nothing.
TEST_F(DeveloperKeyTest, ZeroInTheBonusRunsOutTheFreeSpinsAndForgetsTheMusic) {
    game.BonusUtility->UnderscoreVoice = host::Voice{3};
    Press(KEY_0);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound UnderscoreTerm"), testing::IsEmpty());
    EXPECT_TRUE(game.BonusUtility->UnderscoreVoice);
    game.Stage = game.BonusStage;
    Press(KEY_0);
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, game.Stage->totalSpins());
    EXPECT_THAT(testHost.log.lines, testing::Contains("Bonus.PlaySound UnderscoreTerm"));
    EXPECT_FALSE(game.BonusUtility->UnderscoreVoice);
}

TEST_F(DeveloperKeyTest, QSlamsEverythingWhileTheAutomatedRunGoesOn) {
    developer.advance = true;
    Press(KEY_Q);
    EXPECT_TRUE(game.ShouldSlamEverything);
    game.Stage = game.BonusStage;
    EXPECT_TRUE(input.SpinPressed()) << "the bonus counts the run as a spin press";
    developer.advance = false;
    Press(KEY_Q);
    EXPECT_FALSE(game.ShouldSlamEverything);
    EXPECT_FALSE(input.SpinPressed());
}

struct DummyTiers {
    int count = 0;
};

TEST_F(DeveloperKeyTest, JTogglesTheJackpotsAndLoadsTestTiersOnlyWithoutRealOnes) {
    game.ProgressiveHelper->SetUpDummyProgressiveData = [](ProgressiveHelper& self) {
        ++self.game.Ext<DummyTiers>().count;
        self.IsActive = true;
    };
    const bool before = game.PROGRESSIVE_ENABLED;
    Press(KEY_J);
    EXPECT_EQ(game.PROGRESSIVE_ENABLED, !before);
    Press(KEY_J);
    EXPECT_EQ(game.PROGRESSIVE_ENABLED, before);
    EXPECT_THAT(testHost.log.Starting("ForceProgressive"),
                ElementsAre(Cat("ForceProgressive ", !before), Cat("ForceProgressive ", before)));
    EXPECT_EQ(game.Ext<DummyTiers>().count, 1) << "the second press finds the tiers in place";
    game.ProgressiveHelper = {};
    Press(KEY_J);
    EXPECT_EQ(game.PROGRESSIVE_ENABLED, before) << "no jackpots, nothing to toggle";
}

// Shift and G: every stop is sent as a gaffe, a frame at a time, until the host has them all; a host without automated
// gaffes leaves the entry waiting, doing nothing.
TEST_F(DeveloperKeyTest, ShiftGSendsEveryStopUntilTheHostHasThemAllAndWaitsWithoutAutomatedGaffes) {
    testHost.keysHeld = {KEY_LSHIFT};
    Press(KEY_G);
    testHost.keysHeld.clear();
    const auto entries = [this] { return game.specialFunction->GetspecialFunctionTable().size(); };
    ASSERT_EQ(entries(), 1);
    for (int frame = 0; frame < 3; ++frame) game.specialFunction->Update();
    EXPECT_EQ(entries(), 1) << "waits for the host's automated gaffes";
    EXPECT_THAT(testHost.log.Starting("GenerateAllStopGaffe"), testing::IsEmpty());
    developer.autoGaffe = true;
    for (int frame = 0; frame < 2; ++frame) game.specialFunction->Update();
    EXPECT_EQ(entries(), 1);
    developer.allGaffesDone = true;
    game.specialFunction->Update();
    EXPECT_THAT(testHost.log.Starting("GenerateAllStopGaffe"), testing::SizeIs(3));
    EXPECT_EQ(entries(), 0);
}

struct Skips {
    int count = 0;
};

TEST_F(DeveloperKeyTest, TSendsTheKeyListASpinAtATimeClickingAcrossTheReelsThenGivesTheInputBack) {
    Settings& settings = *game.Settings2;
    settings.reelStripStart = {10, 20};
    settings.symbolWidth = settings.symbolHeight = 2;
    settings.dividerWidth = settings.dividerHeight = 1;
    settings.CalculateSettings({3, 3, 3, 3, 3});
    game.Event->Register("SkipThisSpin", [](Game& game) { ++game.Ext<Skips>().count; });
    developer.queue = 2;
    Press(KEY_T);
    EXPECT_THAT(testHost.log.Starting("CopyKeyListGaffes"), ElementsAre("CopyKeyListGaffes"));
    EXPECT_TRUE(game.Input->GetBufferedMouseButton(MOUSE_LEFT));
    // The window is 14 by 8: the point walks one down and right a query, and wraps back within it.
    std::vector<Point> walk;
    for (int query = 0; query < 9; ++query) walk.push_back(game.Input->GetMouseCoords());
    EXPECT_EQ(walk[0].x, 11);
    EXPECT_EQ(walk[0].y, 21);
    EXPECT_EQ(walk[7].y, 20) << "back by the window's height";
    EXPECT_EQ(walk[8].x, 19);
    input.Enable(false);
    game.specialFunction->Update();
    EXPECT_EQ(game.Ext<Skips>().count, 0) << "the run waits while the controls are off";
    input.Enable(true);
    for (int frame = 0; frame < 4; ++frame) game.specialFunction->Update();
    EXPECT_EQ(game.Ext<Skips>().count, 2);
    EXPECT_THAT(testHost.log.Starting("SendNextGaffes"), ElementsAre("SendNextGaffes", "SendNextGaffes"));
    EXPECT_THAT(testHost.log.Starting("DumpTagLog"), ElementsAre("DumpTagLog"));
    testHost.mouse = {400, 300};
    EXPECT_EQ(game.Input->GetMouseCoords().x, 400) << "the host's own pointer again";
    EXPECT_FALSE(game.Input->GetBufferedMouseButton(MOUSE_LEFT));
}

}  // namespace
}  // namespace rw::test
