/*
 * Boots a game with the STACKS feature and the QIM137 family on the test host and checks which
 * part of an act's win is paid by a scene, by the intro and by the win cycle. Most tests put one
 * act on a stage, hand its awards to the award parser or a state, and then compare the story
 * record, the credits and the host's log. That record holds the amounts kept back, the scene
 * number and the retrigger limit, and the tests read it through the main or the bonus utility
 * whichever stage wrote it. Awards have to be prepared before a scene or roll-up is checked,
 * because preparing moves the win out of the act.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM137/QIM137.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Symbol numbers used in awards and cells. NextAward is also the key of the host attribute set at
// boot; the other two get no attribute here.
constexpr int NextAward = 5, Bonus = 1, Plain = 3;

// Read by the spinCap hook at each call, so a test can change the limit after boot. It keeps its
// last value between tests in one process, so a test that depends on it has to set it first.
int cap = 0;

struct QIM137 : LayerGame {
    // Initialised after the LayerGame base, so the base is complete when BootFamily runs.
    Game& game = BootFamily();

    Game& BootFamily() {
        // The attributes, layers and scene sizes go into the host before Boot, so that they are in
        // place for whatever the game reads while it starts.
        testHost.attributes[NextAward] = "NextAward";
        testHost.tags["LAYERS"].Set("NextAwardUI", Tree("60"));
        testHost.tags["LAYERS"].Set("TransitionFromBonus", Tree("100"));
        testHost.scene = {{"SYMBOL/WIDTH", "224"},        {"SYMBOL/HEIGHT", "200"},          {"SYMBOL/SRCWIDTH", "300"},
                          {"SYMBOL/SRCHEIGHT", "280"},    {"SYMBOL_ANIMATION/WIDTH", "210"}, {"SYMBOL_ANIMATION/HEIGHT", "190"},
                          {"MAIN_BEZEL/WIDTH", "1440"},   {"MAIN_BEZEL/HEIGHT", "900"},      {"BONUS_BEZEL/X", "12"},
                          {"BONUS_BEZEL/WIDTH", "1400"},  {"BONUS_BEZEL/HEIGHT", "880"},     {"REELS_TOP_LEFT/X", "100"},
                          {"REELS_TOP_LEFT/Y", "50"},     {"REELS_TOP_LEFT/BONUS_X", "300"}, {"REELS_TOP_LEFT/BONUS_Y", "70"},
                          {"SYMBOL_ANIM_OFFSET/X", "-8"}, {"SYMBOL_ANIM_OFFSET/Y", "-6"}};
        Game& booted = Boot({{"features/STACKS"}, {"families/QIM137"}});
        booted.BonusStage->spinCap = [](GameStage&) { return cap; };
        return booted;
    }

    // Makes the given act the single one of its stage and switches the game to that stage; any
    // name but "Bonus" picks the main stage. The returned reference points into the stage's list,
    // so the next call for the same stage, which clears that list, ends its life.
    host::Act& Act(std::string_view stage, host::Act act) {
        game.Stage = stage == "Bonus" ? game.BonusStage : game.MainStage;
        List<host::Act>& acts = game.GameResults[std::string(stage)].acts;
        acts.clear();
        acts.push_back(std::move(act));
        return acts.back();
    }

    static host::Award AwardOf(int symbol, int win) {
        host::Award award;
        award.type = symbol;
        award.win = win;
        return award;
    }

    // Every cell shows a plain symbol but `bonus` cells of reel 1 and 2, which show the bonus symbol.
    void ShowBonusSymbols(int bonus) {
        StageUtility& utility = game.Utility();
        utility.VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back(List<int>::Filled(3, Plain));
        // Fills reel 1 from the top, then reel 2: with bonus = 4, shown 0 to 2 give reel 1 rows 1
        // to 3, and shown 3 gives reel 1 + 3 / 3 = 2, row 1 + 3 % 3 = 1. A count above 6 would run
        // on to reel 3.
        for (int shown = 0; shown < bonus; ++shown) utility.VisibleSymbols[1 + shown / 3][1 + shown % 3] = Bonus;
        utility.BuildSymbolAttr();
    }

    StoryWins& Held(StageUtility& utility) { return StoryWinsOf(utility); }
};

struct QIM137Test : testing::Test, QIM137 {};

TEST_F(QIM137Test, TheFreeGamesReelsStandWhereTheLayoutPutsThemApartFromTheMainGames) {
    Settings& settings = *game.Settings_Definition;
    // The image size follows SRCWIDTH and SRCHEIGHT, not the 224 by 200 of the same layout entry.
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolImageHeight), std::pair(300.0, 280.0));
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(210.0, 190.0));
    EXPECT_EQ(settings.backgroundOffsets->at("Bonus"), (Point{12, 0}));
    // The scene gives the bonus bezel a width of 1400 but no source width, so 1024 does not come
    // from the layout above.
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").SrcImageWidth, 1024);
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-8, -6}));
    // Both calls recalculate the same settings object: "Bonus" puts the first cell at BONUS_X, and
    // no stage name brings it back to the main game's X.
    settings.CalculateSettings({3, 3, 3, 3, 3}, "Bonus");
    EXPECT_EQ(settings.Cell(1, 1).x, 300);
    settings.CalculateSettings({3, 3, 3, 3, 3}, std::nullopt);
    EXPECT_EQ(settings.Cell(1, 1).x, 100);
}

// The scene's award leaves the list, and the win cycle's roll-up leaves it out in either stage: the scene pays it.
TEST_F(QIM137Test, TheFirstNextAwardAwardIsPaidByItsSceneAloneInEitherStage) {
    for (const std::string_view stage : {"Main", "Bonus"}) {
        host::Act& act = Act(stage, {.win = 700});
        act.awards = {AwardOf(NextAward, 300), AwardOf(Plain, 100), AwardOf(NextAward, 300)};
        ParseAwards& parse = *game.Utility().parseAwards;
        // Asked before Prepare, while the scene's award is still in the list.
        EXPECT_EQ(parse.DetermineNextState(act.awards), "NextAwardIntro") << stage;
        parse.Prepare("NextAwardIntro", act.awards);
        ASSERT_EQ(act.awards.size(), 2) << stage;
        EXPECT_EQ(act.awards[1].type, Plain) << "the rest keep their order";
        EXPECT_EQ(act.awards[2].type, NextAward) << "a second next-award award stays an ordinary one";
        EXPECT_EQ(Held(*game.BonusUtility).NextAwardWin, 300) << stage;
        // 700 less the 300 held for the scene leaves 400: the plain 100 and the second next-award
        // 300.
        EXPECT_EQ(parse.ComputeWin(), 400) << stage;
        EXPECT_EQ(act.win, 700) << "the act's win itself is not changed";
        EXPECT_NE(SceneAwardOf(game).stateAfterSceneAward, "idle") << stage;
    }
}

// These two stand at namespace scope because the hooks below are lambdas without captures. The
// roll-up hook adds to rolledUp, so an award rolled up twice would show as a doubled sum.
bool spinPressed = false;
Money rolledUp;

// A spin press in the intro cuts to the roll-up, which still pays the scene's award once; the act's other wins follow in
// the win cycle without it.
TEST_F(QIM137Test, ASkippedSceneStillPaysItsAwardOnceBeforeTheRestOfTheAct) {
    testHost.bonus.movies = {"NextAwardIntro", "SceneText1", "CreditsAnim"};
    testHost.bonus.movieFrames = 60;
    host::Act& act = Act("Bonus", {.win = 5000});
    act.awards = {AwardOf(NextAward, 3000), AwardOf(Plain, 2000)};
    ShowBonusSymbols(0);
    game.BonusUtility->parseAwards->Prepare("NextAwardIntro", act.awards);
    // Copied before the scene runs, to compare with the state the game reaches afterwards.
    const std::string after = SceneAwardOf(game).stateAfterSceneAward;
    ASSERT_NE(after, "idle");
    game.Platform->Input->SpinPressed = [](PlatformInput&) { return spinPressed; };
    // The roll-up is recorded and reported as finished at once, so the scene has no counting to
    // wait for.
    game.RollupPlayer->Start = [](RollupPlayer&, const Money& win, const Money&, std::optional<double>) { rolledUp += win; };
    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return false; };
    const Money credits = game.BonusUtility->credits;
    // The state is set and started by hand, with the spin key still up, so that the press falls
    // inside the intro and not before it.
    game.CurrentBonusState = game.MainStates.Find("NextAwardIntro");
    game.CurrentBonusState->OnStateStart(nullptr);
    spinPressed = true;
    RunUntil(testHost.now + 0.1);
    EXPECT_EQ(game.CurrentBonusState->Name, "SceneOut");
    EXPECT_FALSE(testHost.log.Starting("Bonus.StopSound Scene1").empty());
    EXPECT_FALSE(testHost.log.Starting("Bonus.StopSound NextAwardIntro").empty());
    RunUntil(testHost.now + 0.2);
    spinPressed = false;
    // Gives the scene at most 100 steps of 0.1 s to leave, so a scene that never ends fails the
    // test and does not hang it.
    for (int frame = 0; frame < 100 && game.CurrentBonusState->Name == "SceneOut"; ++frame) RunUntil(testHost.now + 0.1);
    const std::string& now = game.CurrentBonusState->Name;
    EXPECT_TRUE(now == after || now == "winCycle") << now << " after " << after;
    // The act's 5000 splits into 3000 paid by the scene, seen in both the credits and the roll-up,
    // and 2000 left for the win cycle.
    EXPECT_EQ(game.BonusUtility->credits - credits, 3000) << "the scene pays its award once";
    EXPECT_EQ(rolledUp, 3000);
    EXPECT_EQ(game.BonusUtility->parseAwards->ComputeWin(), 2000) << "the win cycle rolls up the rest";
}

TEST_F(QIM137Test, AnActWithTheSceneAwardAloneRestsAfterItAndTheStoryStopsAtItsLastScene) {
    // Read through the main utility although the bonus parser prepares the awards below; the scene
    // number has to arrive here all the same.
    StoryWins& story = Held(*game.MainUtility);
    for (int act = 1; act <= 13; ++act) {
        host::Act& shown = Act("Bonus", {.win = 50});
        shown.awards = {AwardOf(NextAward, 50)};
        game.BonusUtility->parseAwards->Prepare("NextAwardIntro", shown.awards);
        // Each prepared scene moves the story on by one until 11, so acts 11, 12 and 13 all show
        // scene 11.
        EXPECT_EQ(story.SceneNo, std::min(act, 11)) << act;
    }
    EXPECT_EQ(SceneAwardOf(game).stateAfterSceneAward, "idle");
    // The scene's award has already left the list, so Prepare has to cope with an act that has no
    // awards.
    EXPECT_NO_THROW(game.BonusUtility->parseAwards->Prepare("idle", game.CurrentAct().awards));
}

// Every bonus-symbol award of the trigger is held out of the main act, the first one too, and the intro pays the sum.
TEST_F(QIM137Test, TheTriggersBonusSymbolAwardsAreAllHeldForTheIntro) {
    host::Act& act = Act("Main", {.win = 900, .nextStageKey = "Bonus", .nextStageSpins = 10});
    act.awards = {AwardOf(Bonus, 300), AwardOf(Plain, 200), AwardOf(Bonus, 400)};
    ParseAwards& parse = *game.MainUtility->parseAwards;
    ASSERT_TRUE(parse.ShouldGoToBell(act.awards));
    parse.HandleBell(act.awards);
    // 300 + 400 = 700 is held, which leaves 900 - 700 = 200 in the act. Unlike a next-award award,
    // the held ones stay in the list at places 1 and 3 with a win of 0.
    EXPECT_EQ(Held(*game.MainUtility).BonusAwardWin, 700);
    EXPECT_EQ(act.win, 200);
    EXPECT_EQ(act.awards[1].win, 0);
    EXPECT_EQ(act.awards[3].win, 0);

    // A number other than 0, so that the reset by the intro can be seen. From 0 the first prepared
    // scene becomes number 1.
    Held(*game.MainUtility).SceneNo = 4;
    StartIntro(10);
    game.CurrentMainState->OnStateStart(nullptr);
    EXPECT_EQ(game.FindCurrentAct("Main")->win, 900) << "whole again while the intro pays the held part";
    EXPECT_EQ(Held(*game.MainUtility).SceneNo, 0) << "each bonus tells the story from its first scene";

    // The same award type, next stage and spins as the trigger above; the stage is what makes the
    // answer differ.
    host::Act& retrigger = Act("Bonus", {.win = 300, .nextStageKey = "Bonus", .nextStageSpins = 10});
    retrigger.awards = {AwardOf(Bonus, 300)};
    EXPECT_FALSE(game.BonusUtility->parseAwards->ShouldGoToBell(retrigger.awards)) << "a retrigger never rings";
}

// An intro movie that ends before the roll-up window opens still pays the held award, before the stages swap.
TEST_F(QIM137Test, AShortIntroMovieStillPaysTheHeldAward) {
    testHost.scene["INTRO_TRANSITION/ROLLUP_START_TIME"] = "0.5";
    testHost.scene["INTRO_TRANSITION/ROLLUP_END_TIME"] = "2";
    testHost.slot.movies = {"TransitionIntro"};
    // Set directly, without a trigger act, since this test is about the payment alone.
    Held(*game.MainUtility).BonusAwardWin = 500;
    // The roll-up player does nothing here, so the credits counted below must be added by the
    // game's own states.
    game.RollupPlayer->Start = [](RollupPlayer&, const Money&, const Money&, std::optional<double>) {};
    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return false; };
    StartIntro(10);
    // Taken after StartIntro, so the difference covers what is paid while the intro runs. The 5 s
    // that follow reach past the end of the roll-up window at 2 s.
    const Money credits = game.MainUtility->credits;
    RunUntil(testHost.now + 5);
    EXPECT_EQ(game.MainUtility->credits - credits, 500);
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
}

TEST_F(QIM137Test, TheLimitShowsOnlyWhenTheCapCutTheBonusSymbolsAward) {
    // One screen and its expected outcome: bonus symbols shown, free games the act awards, the
    // total meter before them and the cap, then whether a bonus award is present and whether the
    // limit is announced, with which sprite.
    struct Case {
        std::string_view stage;
        int shown, spins, meter, cap;
        bool award, limit;
        std::string_view sprite;
    };
    // The room is cap less meter: 41 - 40 = 1 and 41 - 39 = 2 both cut an award of three, with a
    // sprite of its own for a single game. In the fifth row 10 + 3 = 13 stays below 41, so three
    // games for four symbols is no cut.
    const Case cases[] = {
        {"Bonus", 3, 3, 10, 41, true, false, ""},                         // a whole award
        {"Bonus", 3, 1, 40, 41, true, true, "FreeGameNearMaxRetrigger"},  // one game of room
        {"Bonus", 3, 2, 39, 41, true, true, "FreeGameMaxRetrigger"},
        {"Bonus", 3, 0, 41, 41, true, true, "FreeGameMaxRetrigger"},  // at the cap
        {"Bonus", 4, 3, 10, 41, true, false, ""},                     // fewer games than symbols, with room left: nothing cut
        {"Bonus", 2, 0, 10, 41, false, false, ""},                    // too few to retrigger, below the cap
        {"Bonus", 2, 0, 41, 41, false, false, ""},                    // and at it
        {"Main", 3, 0, 41, 41, true, false, ""},                      // the main game never counts
    };
    for (const Case& c : cases) {
        host::Act& act =
            Act(c.stage, {.nextStageKey = c.spins > 0 ? std::optional<std::string>("Bonus") : std::nullopt, .nextStageSpins = c.spins});
        if (c.award) act.awards = {AwardOf(Bonus, 0)};
        ShowBonusSymbols(c.shown);
        cap = c.cap;
        game.BonusUtility->totalFreeSpinsMeter = c.meter;
        // Emptied for each case, so a sprite from the row before cannot pass for this one's.
        StoryWinsOf(*game.BonusUtility).RetriggerLimitSprite = "";
        testHost.log.clear();
        Animate& animate = *game.StageState(&StageStates::animate);
        animate.OnStateStart(nullptr);
        // The flag is not reset between cases: the fifth row expects false right after a row that
        // set it, so the state's start has to clear it.
        EXPECT_EQ(StoryWinsOf(*game.MainUtility).RetriggerLimit, c.limit) << c.shown << " " << c.spins << " " << c.meter;
        EXPECT_EQ(StoryWinsOf(*game.BonusUtility).RetriggerLimitSprite, c.sprite) << c.spins << " " << c.meter;
        // A bonus act that awards games swaps the stages and adds them to the meter at once, as in
        // 40 + 1 = 41; with no games the meter stays as it was.
        const bool swapped = c.stage == "Bonus" && c.spins > 0;
        EXPECT_EQ(testHost.log.Starting("SwapStages").size(), swapped ? 1u : 0u) << c.spins;
        EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, c.meter + (swapped ? c.spins : 0));
        // Set by hand to end the animation without running its frames, so the choice of the next
        // state can be asked directly.
        animate.Finished = true;
        EXPECT_EQ(animate.FinishState("animate"), c.limit ? "RetriggerLimit" : "winCycle");
    }
}

TEST_F(QIM137Test, AWinlessBonusSymbolAwardOfAnImmediateRetriggerKeepsTheFreeGamesMessage) {
    // Spins without a next stage key, unlike the retriggers in the tests above.
    host::Act& act = Act("Bonus", {.nextStageSpins = 5});
    act.awards = {AwardOf(Bonus, 0)};
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    EXPECT_EQ(describe(act.awards[1], 1), describe.DescribeFreeGamesAward());
    // The reference points at the act in the game's results, so the describer sees the change;
    // without spins a winless award has no text.
    act.nextStageSpins = 0;
    EXPECT_EQ(describe(act.awards[1], 1), "");
}

}  // namespace
}  // namespace rw::test
