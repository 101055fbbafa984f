#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM079/QIM079.h"
#include "host/Entry.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using rw::QIM079::PickProgression;
using Types = PickProgression::Types;

// Tier 1: two credits and an advance; tier 2 an advance; tier 3 an advance; tier 4 a multiplier of 3.
const List<double> Options{2, 3, -1, 5, -2, 1, 1, 1, 1, -3, 2, 2, 3, -1, 0, 2};

struct TierPick : LayerGame {
    Game& game = BootFamily();

    Game& BootFamily() {
        for (int pick = 1; pick <= 4; ++pick) {
            const std::string tag = Cat("TIER_1_PICK_", pick);
            testHost.SetScene(
                {{tag + "/X", std::to_string(100 * pick)}, {tag + "/Y", "300"}, {tag + "/WIDTH", "80"}, {tag + "/HEIGHT", "90"}});
        }
        testHost.SetScene({{"PICK_AWARD_FONT/Y_OFFSET", "40"}});
        testHost.main.movies = {"PickReveal1", "PickReveal2", "PickReveal3", "PickReveal4", "Movement21"};
        testHost.main.sounds = {"PBUnderscore", "PBUnderscoreTerm", "CreditReveal", "ContinueReveal", "MultiplierReveal", "ExitReveal"};
        testHost.slot.movies.insert("B1");
        Game& booted = Boot({{"families/QIM079"}}, "16X10_4X5_SETTINGS");
        booted.GameResults["Main"].acts = {host::Act{}};
        booted.LYT.Set("LAYERS.PickLayer", 40);
        booted.LYT.Set("ROLLUP.Main.NUM_ROLLUP", 3);
        booted.LYT.Set("ROLLUP.Main.ROLLUP_1", 1);
        booted.LYT.Set("ROLLUP.Main.ROLLUP_2", 5);
        booted.LYT.Set("ROLLUP.Main.TERM_OFFSET", 0);
        booted.LYT.Set("ROLLUP.CELEBRATION.CAP", 50);
        booted.LYT.Set("ROLLUP.CELEBRATION.SPEED", 10);
        booted.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
        // The pick's states are under test, not the interface around them.
        booted.MainUtility->CommonRender->exec = [](CommonRender&) {};
        return booted;
    }

    PickProgression& pick() { return rw::QIM079::PickProgressionOf(game); }
    StageUtility& main() { return *game.MainUtility; }

    void TierPickAct(List<int> picked, List<double> options = Options) {
        game.GameResults["Main"].acts = {host::Act{.win = Money(0), .awards = {host::Award{.type = 1}}}};
        host::Act& act = game.GameResults["Main"].acts[1];
        act.optionsList = std::move(options);
        act.pickedList = std::move(picked);
    }
    // Touches pick `index` in this frame: every rectangle asked in the frame hears the same release, as on a real host.
    static inline const Area* touched = nullptr;
    void Touch(int index) {
        touched = &game.Settings2->Ext<rw::QIM079::TierPickSettings>().PickButtons[index];
        game.ButtonPressed = [](Game&, const Area* button) { return button == touched; };
    }
    // Runs frames of the main stage until its state is `name`, or fails after many.
    void RunUntil(std::string_view name) {
        for (int frame = 0; frame < 2000; ++frame) {
            if (game.CurrentMainState && game.CurrentMainState->Name == name) return;
            testHost.now += 1.0 / 30;
            host::Frame(game);
            touched = nullptr;
        }
        FAIL() << "never reached " << name << ", in " << game.CurrentMainState->Name;
    }
    // Plays a whole tier from the board: touches the picks in order until the tier's result shows.
    void PlayFromTheBoard(std::initializer_list<int> touches) {
        for (const int index : touches) {
            RunUntil("PickLoop");
            Touch(index);
            host::Frame(game);
            touched = nullptr;
            ASSERT_EQ(game.CurrentMainState->Name, "PickReveal");
        }
        RunUntil("UnChosenReveal");
    }
    void EnterTheBoard() {
        game.CurrentMainState = game.MainStates.Find("PickLoop");
        game.CurrentMainState->OnStateStart(nullptr);
        game.SlotState->lastState = game.CurrentMainState;
    }
};

struct QIM079Test : testing::Test, TierPick {};

TEST_F(QIM079Test, TheSettingsReadTheFourPickRectanglesWithTheXQuery) {
    testHost.SetScene({{"TIER_1_PICK_2/Y", "123"}});
    game.Settings_Definition->CalculateSettings({4, 4, 4, 4, 4}, std::nullopt);
    const rw::QIM079::TierPickSettings& settings = game.Settings_Definition->Ext<rw::QIM079::TierPickSettings>();
    ASSERT_EQ(settings.PickButtons.size(), 4);
    EXPECT_EQ(settings.PickButtons[2].x, 200);
    EXPECT_EQ(settings.PickButtons[2].y, 123);
    EXPECT_EQ(settings.PickButtons[2].width, 80);
    EXPECT_EQ(settings.PickAwardStringOffset, 40);
    EXPECT_EQ(game.Settings_Definition->symbolImageHeight, 168);
    EXPECT_TRUE(game.Settings_Definition->animationsLoop);
}

// The trigger animates on the twelve cells of reels 2 to 4, rolls nothing up, and hands on to the pick's intro.
TEST_F(QIM079Test, ATierPickActAnimatesItsTriggerAndEntersThePick) {
    TierPickAct({0, 1, 2});
    main().parseAwards->Handle["animate"] = {};
    main().parseAwards->HandleAnimate = [](ParseAwards&, ParseAwards::Awards&) {};
    EXPECT_EQ(game.MainStates.spin->DetermineNextState(), "animate");
    const host::Award& trigger = game.CurrentAct().awards[1];
    EXPECT_EQ(trigger.type, 12);
    EXPECT_EQ(trigger.involved.size(), 12);
    EXPECT_EQ(trigger.involved[1], (host::Cell{.reel = 1, .segment = 0}));
    EXPECT_EQ(trigger.involved[12], (host::Cell{.reel = 3, .segment = 3}));
    EXPECT_EQ(main().parseAwards->ComputeWin(), Money(0));
    EXPECT_EQ(game.MainStates.animate->DeriveNextState("winCycle")->Name, game.TransitionStates.Find("PickTransition")->Name);
    EXPECT_EQ(pick().OptionsList, Options) << "the pick is readied from the act";

    game.GameResults["Main"].acts = {host::Act{}};
    EXPECT_EQ(game.MainStates.spin->DetermineNextState(), "idle") << "other acts as before";

    // The bonus animate is the main one's copy, the way into the pick included.
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts = {host::Act{.awards = {host::Award{.type = 1}}}};
    game.GameResults["Bonus"].acts[1].optionsList = Options;
    EXPECT_EQ(game.BonusStates.animate->DeriveNextState("winCycle")->Name, game.TransitionStates.Find("PickTransition")->Name);
}

// The n-th touch reveals the host's n-th pick on whichever pick was touched; the picks left take the tier's options in
// ascending order from pick 1; a pick that names another tier's option shows it and leaves the tier's options to the picks
// left; once the host's list has run out, a pick takes the tier's next option.
TEST_F(QIM079Test, PicksTakeTheHostsPicksInTouchOrderAndTheRestInOptionOrder) {
    TierPickAct({2, 7});
    pick().ResetPickBonus();
    pick().InitPickTier();
    rw::QIM079::PickReveal& reveal = rw::QIM079::PickRevealOf(game);
    reveal.MakeChoice(4, true);
    EXPECT_EQ(pick().Choices[4].Type, Types::Advance);
    EXPECT_EQ(pick().Choices[4].Amount, 1);
    for (const int index : {1, 2, 3}) reveal.MakeChoice(index, false);
    EXPECT_EQ(pick().Choices[1].Amount, 2);
    EXPECT_EQ(pick().Choices[2].Amount, 3);
    EXPECT_EQ(pick().Choices[3].Amount, 5);
    EXPECT_EQ(pick().Choices[3].Type, Types::Credits);

    pick().InitPickTier();
    reveal.MakeChoice(2, true);
    EXPECT_EQ(pick().Choices[2].Amount, 1) << "the host's 8th option lies in this tier";
    reveal.MakeChoice(1, true);
    EXPECT_EQ(pick().Choices[1].Amount, 2) << "the list ran out: the tier's lowest option left";
    EXPECT_EQ(pick().Choices[1].Type, Types::Advance);
    pick().InitPickTier();
    pick().PickedList = List<int>{2, 7, 0, 0};
    reveal.MakeChoice(3, true);
    EXPECT_EQ(pick().Choices[3].Amount, 2) << "option 1, tier 1's, as the host picked it";
    EXPECT_EQ(pick().Choices[3].Type, Types::Credits) << "of the kind its value has on this tier";
    for (const int index : {1, 2, 4}) reveal.MakeChoice(index, false);
    EXPECT_EQ(pick().Choices[1].Amount, 1) << "tier 3's own options, from its first";
    EXPECT_EQ(pick().Choices[2].Type, Types::Advance);
    EXPECT_EQ(pick().Choices[4].Amount, 2);
    pick().InitPickTier();
    reveal.MakeChoice(1, false);
    EXPECT_EQ(pick().Choices[1].Type, Types::Multiplier);
    EXPECT_EQ(pick().Choices[1].Amount, 3);
}

// Tiers 1 to 3 win 11 bets; the multiplier of 3 makes tier 4 roll up 22 more, each tier's win reaching the meters once.
TEST_F(QIM079Test, AWholePickPaysTierByTierAndTheMultiplierTriplesTheTotal) {
    TierPickAct({0, 1, 2, 4, 9, 12});
    const Money bet = pick().GetBet();
    ASSERT_GT(bet, 0);
    const Money credits = main().credits, meter = main().winMeter;
    EnterTheBoard();
    EXPECT_TRUE(testHost.main.IsSoundPlaying("PBUnderscore"));
    PlayFromTheBoard({3, 1, 2});
    EXPECT_EQ(pick().TierWin, bet * Money(6));
    EXPECT_EQ(main().credits - credits, bet * Money(6));
    EXPECT_EQ(pick().Choices[4].Amount, 5) << "the pick left, dimmed";
    PlayFromTheBoard({4});
    EXPECT_EQ(pick().CurrentTier, 2);
    PlayFromTheBoard({1});
    PlayFromTheBoard({2});
    EXPECT_EQ(pick().Multiplier, 3);
    EXPECT_EQ(pick().TierWin, bet * Money(22));
    EXPECT_EQ(*pick().TotalWin, bet * Money(33));
    EXPECT_EQ(main().winMeter - meter, bet * Money(33));
    testHost.log.clear();
    for (int frame = 0; frame < 400 && game.CurrentMainState->Name == "UnChosenReveal"; ++frame) {
        testHost.now += 0.1;
        host::Frame(game);
    }
    EXPECT_EQ(game.CurrentMainState.get(), game.TransitionStates.Find("PickOutro").get());
    host::Frame(game);
    EXPECT_EQ(testHost.log.Starting("Main.PlaySound PBUnderscoreTerm").size(), 1u);
}

TEST_F(QIM079Test, AGrobbleEndsThePickWithItsTier) {
    TierPickAct({0}, {0, -1, 1, 1, -2, 1, 1, 1, 1, -3, 2, 2, 3, -1, 0, 2});
    EnterTheBoard();
    PlayFromTheBoard({2});
    EXPECT_EQ(pick().TierWin, Money(0));
    EXPECT_TRUE(rw::QIM079::PickEndsWithTier(game));
    const Ref<State> outro = game.TransitionStates.Find("PickOutro");
    for (int frame = 0; frame < 400 && game.CurrentMainState->Name == "UnChosenReveal"; ++frame) {
        testHost.now += 0.1;
        host::Frame(game);
    }
    EXPECT_NE(game.CurrentMainState->Name, "PickMove");
    EXPECT_EQ(pick().CurrentTier, 1);
}

// With further picks in the host's list a Grobble ends only its tier, and the pick goes on to the next.
TEST_F(QIM079Test, AGrobbleWithPicksStillToComeEndsOnlyItsTier) {
    TierPickAct({0, 4}, {0, -1, 1, 1, -2, 1, 1, 1, 1, -3, 2, 2, 3, -1, 0, 2});
    EnterTheBoard();
    PlayFromTheBoard({2});
    EXPECT_FALSE(rw::QIM079::PickEndsWithTier(game));
    RunUntil("PickLoop");
    EXPECT_EQ(pick().CurrentTier, 2);
}

// A tier dealt credits alone ends with its fourth pick instead of waiting for a touch that no pick can take.
TEST_F(QIM079Test, ATierOfCreditsAloneEndsWithItsLastPick) {
    TierPickAct({0, 1, 2, 3}, {1, 1, 1, 1, -2, 1, 1, 1, 1, -3, 2, 2, 3, -1, 0, 2});
    const Money bet = pick().GetBet();
    EnterTheBoard();
    PlayFromTheBoard({1, 2, 3, 4});
    EXPECT_EQ(pick().TierWin, bet * Money(4));
    EXPECT_EQ(*pick().TotalWin, bet * Money(4));
}

// The intro's last step draws the first tier face down beneath it and holds the banners; its end tells the bridge only that
// the pick begins, and no transition's end.
TEST_F(QIM079Test, TheIntrosLastStepShowsTheBoardAndTellsTheBridgeOnlyThatThePickBegins) {
    TestBridge bridge{testHost.log, {"OnRetriggerTransStart", "OnTransitionEnd", "OnTransitionStart"}};
    testHost.host.bridge = &bridge;
    TransitionState& first = game.TransitionStates.Find("PickTransition")->As<TransitionState>();
    TransitionState& last = first.Last();
    last.OnStateStart(nullptr);
    EXPECT_EQ(last.SubState.get(), game.MainStates.Find("PickLoop").get());
    EXPECT_TRUE(game.BannerManager->frozen);
    EXPECT_EQ(game.BannerManager->currentBanner, 0);
    testHost.log.clear();
    last.EndTransitionChain(nullptr);
    EXPECT_THAT(testHost.log.Starting("Bridge"), testing::ElementsAre("Bridge OnRetriggerTransStart"));
}

// The outro shows the multiplied branch only after a multiplier; its end lets the banners cycle again from the first.
TEST_F(QIM079Test, TheOutroShowsTheMultipliedBranchOnlyAfterAMultiplier) {
    BranchState& outro = game.TransitionStates.Find("PickOutro")->As<BranchState>();
    pick().Multiplier = 1;
    EXPECT_EQ(outro.choose(game), 1);
    pick().Multiplier = 3;
    EXPECT_EQ(outro.choose(game), 2);

    BannerManager& banners = *game.BannerManager;
    banners.frozen = true;
    banners.currentBanner = 0;
    outro.InnerState->OnStateEnd(nullptr);
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.currentBanner, 1);
}

// The bonus stage starts its music unless the pick's plays, names its first act and builds the symbol attributes; nothing else
// of the framework's start runs: no event, no loop points, no bonus spinner section, no gaffe message.
TEST_F(QIM079Test, TheBonusStageStartsItsMusicAndFirstActAndNothingMore) {
    testHost.bonus.sounds = {"Underscore"};
    bool raised = false;
    static bool* heard = nullptr;
    heard = &raised;
    game.Event->Register("OnStageStart:Bonus", [](Game&, const EventArgs&) { *heard = true; });
    game.LYT.Set("SOUND.BONUS_UNDERSCORE_LOOP_START", 2);
    game.LYT.Set("SOUND.BONUS_UNDERSCORE_LOOP_END", 9);
    game.LYT.Set("SPINNER_BONUS.SPEED", 99);
    main().messages.CurrentGaffe = "gaffe";
    StageUtility& bonus = *game.BonusUtility;
    bonus.CurrentAct = 3;
    bonus.totalBonusWin = 500;
    game.Stage = game.BonusStage;
    bonus.OnStageStart();
    EXPECT_THAT(testHost.log.Starting("Bonus."), testing::ElementsAre("Bonus.PlaySound Underscore loop"));
    EXPECT_TRUE(bonus.UnderscoreVoice);
    EXPECT_EQ(bonus.CurrentAct, 1);
    EXPECT_EQ(bonus.totalBonusWin, 0) << "the last bonus's total would show on the return of this one";
    EXPECT_FALSE(raised);
    EXPECT_NE(game.LYT.Number("SPINNER.SPEED", 0), 99);
    EXPECT_EQ(bonus.messages.CurrentGaffe, "");

    testHost.bonus.sounds.insert("PBUnderscore");
    game.BonusStage->PlaySound("PBUnderscore", "loop");
    testHost.log.clear();
    bonus.OnStageStart();
    EXPECT_TRUE(testHost.log.Starting("Bonus.PlaySound Underscore").empty()) << "the pick's music plays on";
}

// Only line, grouped-line and ways wins are described, and the bonus symbol's free games.
TEST_F(QIM079Test, AwardTextsAreForLinesWaysAndFreeGames) {
    DescribeAward& describe = *main().DescribeAward;
    describe.DescribeLineWin = [](DescribeAward&, const host::Award&, int) { return std::string("line"); };
    describe.DescribeWaysWin = [](DescribeAward&, const host::Award&, int ways) { return Cat("ways ", ways); };
    describe.DescribeFreeGamesAward = [](DescribeAward&) { return std::string("awarded"); };
    const int bonus = game.Stage->GetBonusSymbol();
    game.GameResults["Main"].acts = {host::Act{.ways = std::map<int, int>{{3, 12}, {5, 0}}}};
    EXPECT_EQ(describe(host::Award{.type = 2, .paylines = {1}}, 1), "line");
    EXPECT_EQ(describe(host::Award{.type = 3}, 1), "ways 12");
    EXPECT_EQ(describe(host::Award{.type = 4}, 1), "");
    EXPECT_EQ(describe(host::Award{.type = 5}, 1), "") << "no ways";
    EXPECT_EQ(describe(host::Award{.win = Money(100), .type = bonus}, 1), "") << "no scatter text";
    game.GameResults["Main"].acts[1].nextStageKey = "Bonus";
    EXPECT_EQ(describe(host::Award{.type = bonus}, 1), "awarded");
}

struct QIM079Mobile : LayerGame, testing::Test {
    Game& game = BootPhone();
    Game& BootPhone() {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "Mobile";
        testHost.slot.movies.insert("B1");
        testHost.main.sounds = {"PBUnderscore", "PBUnderscoreTerm"};
        Game& booted = Boot({{"families/QIM079"}}, "16X10_4X5_SETTINGS");
        booted.GameResults["Main"].acts = {host::Act{}};
        booted.LYT.Set("LAYERS.PickLayer", 40);
        booted.MainUtility->CommonRender->exec = [](CommonRender&) {};
        booted.MetaGame->Update = [](MetaGame&) {};
        return booted;
    }
};

// A level reached during a tier's result shows its pop-ups over the board first; on the last tier the frame that chose the
// outro has ended the pick's music already.
TEST_F(QIM079Mobile, ALevelReachedShowsItsPopUpsBeforeThePickGoesOn) {
    ASSERT_TRUE(game.MetaGame && game.MetaGame->Game);
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, 3));
    PickProgression& pick = rw::QIM079::PickProgressionOf(game);
    pick.CurrentTier = pick.NumberOfTiers;
    const Ref<State> reveal = game.MainStates.Find("UnChosenReveal");
    game.CurrentMainState = reveal;
    reveal->OnStateStart(nullptr);
    game.MetaGame->Game->AdvancedDuringThisAct = [](MetaGameMeter&) { return true; };
    testHost.now += 4;
    const Ref<State> next = reveal->exec();
    EXPECT_EQ(next->Name, "PickLevelUp");
    reveal->OnStateEnd(next.get());
    EXPECT_EQ(testHost.log.Starting("Main.PlaySound PBUnderscoreTerm").size(), 1u) << "the frame that chose the outro ended the music";

    LevelUp& levelUp = next->As<LevelUp>();
    const auto platforms = game.EndLevelupPopupDisplay.Get();
    next->OnStateStart(reveal.get());
    levelUp.numPopups = 2;
    levelUp.endState = false;
    game.EndLevelupPopupDisplay();
    EXPECT_FALSE(levelUp.endState);
    game.EndLevelupPopupDisplay();
    EXPECT_TRUE(levelUp.endState) << "the host closed both";
    next->OnStateEnd(reveal.get());
    EXPECT_EQ(game.EndLevelupPopupDisplay.Get(), platforms);
}

}  // namespace
}  // namespace rw::test
