// The game QIM204 on the collect-to-pick family: its pick's music, roll-ups and board, the math screen drawn alone over the
// pick, the collection display on touch screens, and the phone input with its slam on the press, its developer keys and its
// busy report.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM125/QIM125.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using namespace rw::QIM125;

std::string MathscreenState(Game& game) {
    return Cat("Bonus:", game.TransitionStates.Find("FeatureMathscreen")->Name);
}

// The clock of the first trace line that holds the text at or after the line that holds `after`; -1 when there is none.
double TimeOf(const Play& play, std::string_view text, std::string_view after = {}) {
    bool started = after.empty();
    for (const std::string& line : play.trace) {
        started = started || line.find(after) != std::string::npos;
        if (started && line.find(text) != std::string::npos) return std::stod(line.substr(line.find(' ') + 1));
    }
    return -1;
}

// The host paid what the meters show: the reveal had nothing to settle.
void ExpectPaidAsTheHost(Play& play) {
    EXPECT_EQ(play.FrameOf("the pick paid"), -1);
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

// One multiplier of 3 with three credits makes 4: the roll-up adds three times the free games' win and the credits, the board
// is then held 2 s, and the pick music, started once and looping, carries the roll-ups' beats until the math screen.
TEST(QIM204, OneMultiplierRollsUpTheWholeBonusWinAndTheBoardHoldsTwoSeconds) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig("game-QIM204"), platform);
        Game& game = play.game();
        play.Start("pick-one-multiplier");
        ASSERT_TRUE(PlayRoundPicking(play, "Bonus:pickRollup")) << platform;
        EXPECT_EQ(game.RollupPlayer->UnderscoreName, "PickUnderscore") << platform;
        const CollectToPickStage& stage = CollectToPickOf(game);
        const PickRecord& pick = PickOf(game);
        EXPECT_EQ(pick.totalMultiplier, 4) << platform;
        EXPECT_EQ(game.RollupPlayer->targetValue, (stage.freeSpinsWin + pick.totalWin) * Money(3)) << platform;
        ASSERT_TRUE(PlayRoundPicking(play)) << platform;
        EXPECT_EQ(game.RollupPlayer->UnderscoreName, "Underscore") << platform;
        EXPECT_EQ(play.Lines({"PlaySound \"PickUnderscore\""}).size(), 1u) << platform;
        EXPECT_EQ(play.Lines({"PlaySound \"PickUnderscore\" loop"}).size(), 1u) << platform;
        const double held = TimeOf(play, Cat("state ", MathscreenState(game))) - TimeOf(play, "state Bonus:pickReveal");
        EXPECT_NEAR(held, 2, 0.05) << platform;
        ExpectPaidAsTheHost(play);
    }
}

// Credits alone: no roll-up state, and the board is held 6 s.
TEST(QIM204, CreditsAloneHoldTheBoardSixSeconds) {
    Play play(PackConfig("game-QIM204"));
    Game& game = play.game();
    play.Start("pick-credits");
    ASSERT_TRUE(PlayRoundPicking(play));
    EXPECT_EQ(PickOf(game).totalMultiplier, 1);
    EXPECT_THAT(play.States(), testing::Not(testing::Contains("Bonus:pickRollup")));
    EXPECT_NEAR(TimeOf(play, Cat("state ", MathscreenState(game))) - TimeOf(play, "state Bonus:pickReveal"), 6, 0.05);
    ExpectPaidAsTheHost(play);
}

// Fewer options than choices: the fill-in deals what there is and leaves the rest covered, and the pick ends on the host's
// win.
TEST(QIM204, ShortHostListsLeaveChoicesCoveredAndPayAsTheHost) {
    Play play(PackConfig("game-QIM204"));
    play.Start("pick-short");
    ASSERT_TRUE(PlayRoundPicking(play));
    int shown = 0;
    for (const PickChoice& choice : PickOf(play.game()).choices) shown += choice.data.has_value();
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

// On a scaled build the board keeps the layout's scale, on touch screens too, where the pick's states are the family's
// wrappers: faces and movies at 1, two layers above the background, a multiplier face without its "x"; and a pick that
// cuts a roll-up short says so.
TEST(QIM204, TheBoardIgnoresTheScaledBuildAndShowsBareMultipliers) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig("game-QIM204", "xbridge = 2\n"), platform);
        Game& game = play.game();
        play.Start("pick-one-multiplier");
        ASSERT_TRUE(PlayRoundPicking(play, "Bonus:pickRollup")) << platform;
        const std::string background = Cat("sprite \"PickBackground\" 0 0 ", game.Layer("Background") + 2, " 1 1 ");
        EXPECT_FALSE(play.Lines({background}).empty()) << platform;
        EXPECT_FALSE(play.Lines({"sprite \"Multiplier\"", " 4 1 1 "}).empty()) << platform;
        EXPECT_TRUE(play.Lines({"sprite \"Credit\"", " 4 2 2 "}).empty()) << platform;
        EXPECT_FALSE(play.Lines({"movie \"Reveal\"", " 5 1 1 "}).empty()) << platform;
        EXPECT_FALSE(play.Lines({"string \"PickReveal\" \"3\""}).empty()) << platform;
        EXPECT_TRUE(play.Lines({"string \"PickReveal\" \"x3\""}).empty()) << platform;
        // A credit pick during the previous credit's roll-up.
        ASSERT_TRUE(PlayRoundPicking(play)) << platform;
        PickRecord& pick = PickOf(game);
        pick.numPicksRemaining = 1;
        pick.choices[15].picked = false;
        pick.choices[15].data.reset();
        game.RollupPlayer->Start(Money(100000), game.Stage->GetBet(), std::nullopt);
        const std::size_t before = play.Lines({"SLAMSLAM ROLLUP - PB"}).size();
        PickLoopOf(game).InitRevealAward(15);
        EXPECT_EQ(play.Lines({"SLAMSLAM ROLLUP - PB"}).size(), before + 1) << platform;
        EXPECT_FALSE(game.RollupPlayer->IsRollingUp()) << platform;
    }
}

// The collect-all flag stands through the intro's first 1.5 s, under which the free games stay drawn.
TEST(QIM204, TheIntroClearsTheCollectAllFlagAfterItsOverlap) {
    Play play(PackConfig("game-QIM204"));
    Game& game = play.game();
    play.Start("pick-credits");
    ASSERT_TRUE(play.Until("Bonus:pickIntro", 40000));
    play.session.Step();
    CollectToPickStage& stage = CollectToPickOf(game);
    stage.allCollected = true;
    const double start = PickOf(game).introSwapTimer;
    while (game.Now() - start < 1.4) play.session.Step();
    EXPECT_TRUE(stage.allCollected);
    while (game.Now() - start < 1.6) play.session.Step();
    EXPECT_FALSE(stage.allCollected);
}

// Until the stages swap the math screen draws over the pick board alone, the picked choices open and the rest covered; the
// free games' reels and interface come back as it ends.
TEST(QIM204, TheMathscreenDrawsOnlyItselfAndTheBoardUntilTheSwap) {
    Play play(PackConfig("game-QIM204"));
    Game& game = play.game();
    play.Start("pick-credits");
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:pickReveal"));
    StageUtility& bonus = *game.BonusUtility;
    const Ref<DrawSymbols> symbols = bonus.DrawSymbols;
    const Ref<CommonRender> render = bonus.CommonRender;
    ASSERT_TRUE(play.Until(MathscreenState(game), 2000));
    const std::size_t before = play.trace.size();
    play.session.Step();
    EXPECT_NE(bonus.DrawSymbols, symbols);
    EXPECT_NE(bonus.CommonRender, render);
    const auto inFrame = [&](std::string_view text) {
        return std::any_of(play.trace.begin() + before, play.trace.end(),
                           [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_TRUE(inFrame("sprite \"Choice"));
    EXPECT_TRUE(inFrame("sprite \"Credit\""));
    EXPECT_FALSE(inFrame("sprite \"CreditDim\""));
    EXPECT_TRUE(inFrame("string \"PBCreditsWon\""));
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 2000));
    play.session.Step();
    EXPECT_EQ(bonus.DrawSymbols, symbols);
    EXPECT_EQ(bonus.CommonRender, render);
}

// On touch screens too the collection display shows over the free games' banners: the all-collected movies on the banner
// layer, a collected slot beneath the banners.
TEST(QIM204, TheCollectionDisplayShowsOnTouchScreens) {
    Play play(PackConfig("game-QIM204"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(play.Until("Bonus:idle", 40000));
    CollectToPickStage& stage = CollectToPickOf(game);
    stage.allCollected = true;
    game.BannerManager->Draw();
    EXPECT_FALSE(play.Lines({"movie \"CollectAll", Cat(" 420 20 ", game.Layer("Banners"), " 1 1 ")}).empty());
    stage.allCollected = false;
    stage.collectionStates[2] = "collected";
    game.BannerManager->Draw();
    EXPECT_FALSE(play.Lines({"movie \"U2Collected\" 560 40 2 1 1"}).empty());
}

struct PhoneInput : testing::Test {
    Play play{PackConfig("game-QIM204"), "TABLET/VRX"};
    Game& game = play.game();

    void Key(int key) {
        play.session.host.PressKey(key);
        play.session.Step();
        play.session.host.ReleaseKey(key);
        play.session.Step();
    }
};

// A press away from the spin button slams a running roll-up at once, before it is let go.
TEST_F(PhoneInput, APressSlamsTheRollupBeforeItsRelease) {
    ASSERT_TRUE(play.Until("Main:idle"));
    game.RollupPlayer->Start(Money(500000), game.Stage->GetBet(), std::nullopt);
    play.session.Step();
    ASSERT_TRUE(game.RollupPlayer->IsRollingUp());
    play.session.host.MoveMouse({700, 300});
    play.session.host.PressButton(MOUSE_LEFT);
    play.session.Step();
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp());
    play.session.host.ReleaseButton(MOUSE_LEFT);
}

// Q, J and the J row do nothing here, and 0 nothing in the main stage. Q would set the slam-everything flag to the host's
// answer, which is no here; J and its row would switch the jackpots.
TEST_F(PhoneInput, TheAutomatedGaffeJackpotAndMainStageSkipKeysDoNothing) {
    ASSERT_TRUE(play.Until("Main:idle"));
    ASSERT_TRUE(game.ProgressiveHelper);
    const bool jackpots = game.PROGRESSIVE_ENABLED;
    game.ShouldSlamEverything = true;
    for (const int key : {KEY_Q, KEY_J, KEY_0}) {
        Key(key);
        EXPECT_TRUE(game.ShouldSlamEverything) << key;
        EXPECT_EQ(game.PROGRESSIVE_ENABLED, jackpots) << key;
        EXPECT_EQ(play.session.StateName(), "Main:idle") << key;
    }
    game.ShouldSlamEverything = false;
    // The J row, chosen in the host's shortcut menu.
    const std::vector<MobileInput::Shortcut>& rows = game.Platform->Input->Ext<MobileInput>().ShortcutList;
    const auto j = std::find_if(rows.begin(), rows.end(), [](const MobileInput::Shortcut& row) { return row.key == "J"; });
    ASSERT_NE(j, rows.end());
    game.MainUtility->flags.shortcuts = true;
    play.Tap(play.session.host.MenuRowCentre(static_cast<int>(j - rows.begin()) + 1, static_cast<int>(rows.size())));
    EXPECT_FALSE(game.MainUtility->flags.shortcuts);
    EXPECT_EQ(game.PROGRESSIVE_ENABLED, jackpots);
}

// 0 in the free games plays them out: the meter and the host's count of spins played reach the spins in all, and the game
// goes back to the main stage.
TEST_F(PhoneInput, ZeroInTheBonusMarksEveryFreeSpinPlayedAndLeaves) {
    play.Start("pick-missed");
    ASSERT_TRUE(play.Until("Bonus:idle", 40000));
    const int total = game.Stage->totalSpins();
    ASSERT_GT(total, game.Stage->spinsPlayed());
    Key(KEY_0);
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, total);
    EXPECT_EQ(play.session.host.SpinsPlayed("Bonus"), total);
    EXPECT_FALSE(play.session.host.DoGame("Bonus"));
    EXPECT_TRUE(play.Until("Main:returnFromBonus", 4000));
}

// Busy: the bonus, a transition, a pop-up and an inactive interface. Not busy before any main result, for a current act that
// the main result lacks, or at rest. The host hears it every frame, and never whether the bonus is on.
TEST_F(PhoneInput, TheBusyReportHoldsTheHostOffWhateverItCannotRead) {
    ASSERT_TRUE(play.Until("Main:idle"));
    static std::vector<bool> reports;
    static int inBonusReports;
    reports.clear();
    inBonusReports = 0;
    game.Slot->SetBusyState = [](SlotObject&, bool busy) { reports.push_back(busy); };
    game.Slot->SetInBonus = [](SlotObject&, bool) { ++inBonusReports; };
    play.session.Step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports.back());
    EXPECT_FALSE(MobileBusy(game));

    struct Case {
        std::string_view what;
        void (*set)(Game&, bool on);
        bool busy;
    };
    const Case cases[] = {
        {"transition", [](Game& g, bool on) { g.TransitionPlaying = on; }, true},
        {"interface off", [](Game& g, bool on) { g.UI_ACTIVE = !on; }, true},
        {"pop-up", [](Game& g, bool on) { g.CurrentMainState->SuspendedState = on ? g.CurrentMainState : nullptr; }, true},
        {"act past the result",
         [](Game& g, bool on) {
             g.GameResults["Main"].acts = {host::Act{}};
             g.MainUtility->CurrentAct = on ? 2 : 1;
         },
         false},
        {"no main result",
         [](Game& g, bool on) {
             if (on) g.GameResults.erase("Main");
         },
         false},
    };
    const host::StageResult kept = game.GameResults["Main"];
    for (const Case& c : cases) {
        c.set(game, true);
        EXPECT_EQ(MobileBusy(game), c.busy) << c.what;
        c.set(game, false);
        game.GameResults["Main"] = kept;
    }
    play.Start("pick-missed");
    ASSERT_TRUE(play.Until("Bonus:idle", 40000));
    EXPECT_TRUE(reports.back());
    EXPECT_EQ(inBonusReports, 0);
}

struct CustomSteps : Extension<PlatformInput> {
    int runs = 0;
};

void CountCustomStep(PlatformInput& self) {
    ++self.Ext<CustomSteps>().runs;
}

// The game's input step is its list of steps and no more: a custom step given to the input object stays on it, and the
// platform's own step runs it first, but the game's does not.
TEST(PhoneInputSteps, TheGamesStepRunsNoCustomStepWhereThePlatformsRunsIt) {
    for (const std::string config : {"game-QIM204", "family-QIM125"}) {
        Play play(PackConfig(config), "TABLET/VRX");
        ASSERT_TRUE(play.Until("Main:idle")) << config;
        PlatformInput& input = *play.game().Platform->Input;
        input.customUpdate = CountCustomStep;
        play.session.Step();
        play.session.Step();
        if (config == "game-QIM204")
            EXPECT_EQ(input.Ext<CustomSteps>().runs, 0) << config;
        else
            EXPECT_GT(input.Ext<CustomSteps>().runs, 0) << config;
    }
}

}  // namespace
}  // namespace rw::test
