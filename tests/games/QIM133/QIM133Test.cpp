#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "common/UnderscoreMusic.h"
#include "devhost/Run.h"
#include "families/QIM137/QIM137.h"
#include "games/QIM133/QIM133.h"
#include "tests/common/LayerTest.h"
#include "tests/common/Presentation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

constexpr int NextAward = 5, Bonus = 1, Plain = 3;

struct QIM133 : LayerGame {
    explicit QIM133(std::string_view platform = "PROTOTYPE") : game(BootGame(platform)) {}
    Game& game;

    Game& BootGame(std::string_view platform) {
        if (platform != "PROTOTYPE") {
            testHost.platform = platform;
            testHost.subDirectory = "Mobile";
        }
        testHost.attributes[NextAward] = "NextAward";
        testHost.tags["LAYERS"].Set("NextAwardUI", Tree("60"));
        testHost.tags["LAYERS"].Set("TransitionFromBonus", Tree("100"));
        testHost.tags["PRESENTATION"].Set("SWAP_STAGE_INTRO_TIME", Tree("1.5"));
        for (const auto& [key, value] : std::map<std::string, std::string>{{"SYMBOL/WIDTH", "224"},
                                                                           {"SYMBOL/HEIGHT", "200"},
                                                                           {"SYMBOL/SRCWIDTH", "256"},
                                                                           {"SYMBOL/SRCHEIGHT", "256"},
                                                                           {"SYMBOL_ANIMATION/WIDTH", "224"},
                                                                           {"SYMBOL_ANIMATION/HEIGHT", "224"},
                                                                           {"MAIN_BEZEL/WIDTH", "1440"},
                                                                           {"MAIN_BEZEL/HEIGHT", "900"},
                                                                           {"BONUS_BEZEL/WIDTH", "1440"},
                                                                           {"BONUS_BEZEL/HEIGHT", "900"},
                                                                           {"RETRIGGER_LIMIT/DURATION", "1"},
                                                                           {"INTRO_TRANSITION/ROLLUP_START_TIME", "0.5"},
                                                                           {"INTRO_TRANSITION/ROLLUP_END_TIME", "2"}})
            testHost.scene[key] = value;
        for (int scene = 1; scene <= 12; ++scene) testHost.scene[Cat("GAME_FEATURE/SCENE_CREDIT_DELAY", scene)] = "0.5";
        return Boot({{"features/STACKS"}, {"families/QIM137"}, {"games/QIM133"}});
    }

    host::Act& Act(std::string_view stage, host::Act act) {
        game.Stage = stage == "Bonus" ? game.BonusStage : game.MainStage;
        List<host::Act>& acts = game.GameResults[std::string(stage)].acts;
        acts.clear();
        acts.push_back(std::move(act));
        game.Utility().CurrentAct = 1;
        return acts.back();
    }

    // Reel 3 shows the next-award symbol in `segment`, or nowhere.
    void ShowNextAward(std::optional<int> segment) {
        StageUtility& utility = game.Utility();
        utility.VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back(List<int>::Filled(3, Plain));
        if (segment) utility.VisibleSymbols[3][*segment] = NextAward;
        utility.BuildSymbolAttr();
    }

    State& Enter(std::string_view name) {
        game.CurrentBonusState = game.MainStates.Find(name);
        game.CurrentBonusState->OnStateStart(nullptr);
        return *game.CurrentBonusState;
    }

    double BonusVolume() { return game.UnderscoreMusic->CurrentVolume["Bonus"]; }
};

struct QIM133Test : testing::Test, QIM133 {};

std::string prepared;

void PrepareAnimate(ParseAwards&, ParseAwards::Awards&) {
    prepared = "animate";
}
void PrepareWinCycle(ParseAwards&, ParseAwards::Awards&) {
    prepared = "winCycle";
}

// The segment movie of the intro is that of reel 3's next-award symbol; without one the last found stands, and before any was
// found the intro shows none and goes straight on to the scene.
TEST_F(QIM133Test, TheIntroShowsTheSegmentOfReelThreesSymbolOrTheLastFound) {
    testHost.bonus.movies = {"NextAward1", "NextAward2", "NextAward3", "Scene1"};
    testHost.bonus.movieFrames = 30;
    Act("Bonus", {});
    struct Case {
        std::optional<int> shown;
        std::string movie, after;
    };
    for (const Case& c : std::vector<Case>{
             {std::nullopt, "", "Scene"}, {2, "NextAward2", "NextAwardIntro"}, {std::nullopt, "NextAward2", "NextAwardIntro"}}) {
        ShowNextAward(c.shown);
        State& intro = Enter("NextAwardIntro");
        testHost.log.clear();
        const Ref<State> next = intro.exec();
        EXPECT_EQ(next->Name, c.after) << c.movie;
        const std::vector<std::string> drawn = testHost.log.Starting("Bonus.DrawMovie NextAward");
        EXPECT_EQ(drawn.empty() ? "" : drawn.back().substr(std::string("Bonus.DrawMovie ").size()), c.movie);
    }
}

// The scene's first frame shows, held still, under the intro only once more than half a second has passed; and in the
// free games the banner strip is held, so that only the scenes move it.
TEST_F(QIM133Test, TheSceneShowsUnderTheIntroAfterHalfASecondAndTheFreeGamesHoldTheirBanner) {
    testHost.bonus.movies = {"NextAward2", "Scene1"};
    testHost.bonus.movieFrames = 30;
    Act("Bonus", {});
    StoryWinsOf(*game.MainUtility).SceneNo = 1;
    ShowNextAward(2);
    State& intro = Enter("NextAwardIntro");
    const double start = testHost.now;
    std::vector<bool> shown;
    for (const double after : {0.4, 0.5, 0.6}) {
        testHost.now = start + after;
        testHost.log.clear();
        intro.exec();
        shown.push_back(!testHost.log.Starting("Bonus.DrawMovie Scene1").empty());
    }
    EXPECT_THAT(shown, testing::ElementsAre(false, false, true));
    game.BannerManager->frozen = false;
    game.BonusUtility->PrepStage->SetBannerMessages(*game.MainStage);
    EXPECT_TRUE(game.BannerManager->frozen);
}

// Each scene moves the bonus banner on as it starts and as it ends, held, up to the last banner.
TEST_F(QIM133Test, TheScenesTellTheStoryOnTheBannerStripUpToHome) {
    Act("Bonus", {});
    BannerManager& banners = *game.BannerManager;
    banners.currentBanner = 1;
    const auto shown = [&] { return banners.Current()[banners.currentBanner].tag; };
    EXPECT_EQ(shown(), "NextBoulder");
    State& scene = Enter("Scene");
    EXPECT_EQ(shown(), "Boulder");
    EXPECT_TRUE(banners.frozen);
    scene.OnStateEnd(nullptr);
    EXPECT_EQ(shown(), "NextPolar");
    for (int more = 2; more <= 12; ++more) {
        Enter("Scene").OnStateEnd(nullptr);
    }
    EXPECT_EQ(shown(), "Home");
}

TEST_F(QIM133Test, TheStoryHasTwelveScenesAndLaterNextAwardsShowTheLastAgain) {
    for (int act = 1; act <= 14; ++act) {
        host::Act& shown = Act("Bonus", {.win = 50});
        shown.awards = {host::Award{.win = 50, .type = NextAward}};
        game.BonusUtility->parseAwards->Prepare("NextAwardIntro", shown.awards);
        EXPECT_EQ(StoryWinsOf(*game.MainUtility).SceneNo, std::min(act, 12)) << act;
    }
}

// After its credit delay the scene rolls up its win, then hands the act on: a level reached turns a rest into the win cycle,
// and a retrigger's animation after the scene keeps the underscore down.
TEST_F(QIM133Test, TheSceneRollsUpItsWinAfterTheDelayThenHandsTheActOn) {
    struct Case {
        std::string after;
        bool advanced;
        std::optional<std::string> nextStage;
        std::string state;
        double volume;
    };
    for (const Case& c : std::vector<Case>{{"idle", false, {}, "idle", 1},
                                           {"idle", true, {}, "winCycle", 1},
                                           {"animate", false, {}, "animate", 1},
                                           {"animate", false, "Bonus", "animate", 0}}) {
        QIM133 test(c.advanced ? "SMARTPHONE" : "PROTOTYPE");
        Game& game = test.game;
        host::Act& act = test.Act("Bonus", {.win = 0, .nextStageKey = c.nextStage});
        act.awards = {host::Award{.win = 0, .type = Plain}};
        SceneAwardOf(game).stateAfterSceneAward = c.after;
        if (c.advanced) {
            game.MetaGame->Metagame.Game.AdvancedDuringThisAct = true;
            game.LYT.Set("LAYERS.XPMeter", 100);
        }
        StoryWinsOf(*game.MainUtility).SceneNo = 1;
        prepared.clear();
        game.BonusUtility->parseAwards->HandleAnimate = PrepareAnimate;
        game.BonusUtility->parseAwards->HandleWinCycle = PrepareWinCycle;
        State& scene = test.Enter("Scene");
        test.testHost.now += 0.3;
        EXPECT_EQ(scene.exec()->Name, "Scene") << "the credit delay holds it";
        EXPECT_FALSE(scene.Ext<SceneState>().RollupStarted);
        test.testHost.now += 0.3;
        const Ref<State> next = scene.exec();
        EXPECT_TRUE(scene.Ext<SceneState>().RollupStarted);
        EXPECT_EQ(next->Name, c.state) << c.after << " " << c.advanced;
        EXPECT_EQ(test.BonusVolume(), c.volume) << c.after << " " << c.nextStage.value_or("");
        EXPECT_EQ(prepared, c.state == "idle" ? "" : c.state);
    }
}

// A roll-up whose sounds only the shared assets have: the scene waits for its term sound there, not on the stage.
TEST_F(QIM133Test, TheSceneWaitsForTheTermSoundWhereTheRollupPlaysIt) {
    testHost.slot.sounds = {"Rollup1", "RollupTerm1"};
    game.LYT.Set("ROLLUP.Bonus.NUM_ROLLUP", 2);
    game.LYT.Set("ROLLUP.Bonus.ROLLUP_1", 1000);
    host::Act& act = Act("Bonus", {.win = 500});
    act.awards = {host::Award{.win = 500, .type = NextAward}};
    StoryWinsOf(*game.MainUtility).SceneNo = 1;
    StoryWinsOf(*game.BonusUtility).NextAwardWin = 500;
    State& scene = Enter("Scene");
    testHost.now += 0.6;
    EXPECT_EQ(scene.exec()->Name, "Scene");
    RollupPlayer& rollup = *game.RollupPlayer;
    ASSERT_TRUE(rollup.IsRollingUp());
    rollup.Slam();
    ASSERT_TRUE(testHost.slot.playing.contains("RollupTerm1"));
    EXPECT_EQ(scene.exec()->Name, "Scene");
    testHost.slot.StopSound("RollupTerm1");
    EXPECT_EQ(scene.exec()->Name, "idle");
}

// After the limit message: the swap only for a retrigger still waiting for it (without one the host would end the free
// games), the act's next stage settled, and the win cycle only for a win to show.
TEST_F(QIM133Test, TheRetriggerLimitEndsInTheWinCycleOrIdle) {
    struct Case {
        std::optional<std::string> nextStage;
        int spins, played, meter, win;
        bool swap;
        std::optional<std::string> after;
        std::string state;
    };
    for (const Case& c : std::vector<Case>{{"Bonus", 0, 3, 20, 0, true, std::nullopt, "idle"},
                                           {std::nullopt, 0, 3, 20, 0, false, std::nullopt, "idle"},
                                           {std::nullopt, 0, 20, 20, 0, false, "Main", "idle"},
                                           {std::nullopt, 1, 3, 20, 500, false, std::nullopt, "winCycle"}}) {
        QIM133 test;
        Game& game = test.game;
        host::Act& act = test.Act("Bonus", {.win = c.win, .nextStageKey = c.nextStage, .nextStageSpins = c.spins});
        if (c.win > 0) act.awards = {host::Award{.win = c.win, .type = Plain}};
        game.LYT.Set("ROLLUP.Bonus.NUM_ROLLUP", 1);
        GiveRollupTiers(game);
        test.testHost.spinsPlayed = c.played;
        game.BonusUtility->totalFreeSpinsMeter = c.meter;
        game.BonusUtility->timer = 0;
        game.BonusUtility->allAwardsShown = false;
        State& limit = *game.BonusStates.Find("RetriggerLimit");
        game.CurrentBonusState = limit;
        test.testHost.now = 0.5;
        EXPECT_EQ(limit.DeriveNextState("winCycle").get(), &limit);
        test.testHost.now = 1.5;
        test.testHost.log.clear();
        const Ref<State> next = limit.DeriveNextState("winCycle");
        EXPECT_EQ(next->Name, c.state) << c.spins << " " << c.played;
        EXPECT_EQ(test.testHost.log.Starting("SwapStages").size(), c.swap ? 1u : 0u) << c.nextStage.value_or("") << " " << c.played;
        EXPECT_EQ(act.nextStageKey, c.after);
        EXPECT_EQ(game.BonusUtility->allAwardsShown, c.state == "idle") << "the win cycle shows the award while it rolls up";
    }
}

// A bonus-symbol win with its sound "BO": the sound ducks the underscore to its own level and ends with the animation; the
// win cycle is passed over by its own rule, with every award shown, unless it has a win to roll up.
TEST_F(QIM133Test, TheBonusSymbolsSoundDucksTheMusicAndItsAnimationPassesAWinlessWinCycleOver) {
    for (const int win : {0, 300}) {
        QIM133 test;
        Game& game = test.game;
        test.testHost.symbolNames[Bonus] = "BO";
        test.testHost.bonus.sounds = {"BO", "Underscore"};
        game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BONUS", 0.25);
        game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BONUS_SYMBOLS", 0.5);
        host::Act& act = test.Act("Bonus", {.win = win});
        act.awards = {host::Award{.win = win, .type = Bonus}};
        game.BonusUtility->UnderscoreVoice = game.BonusStage->PlaySound("Underscore", "loop");
        ParseAwards& parse = *game.BonusUtility->parseAwards;
        parse.AudioControl(act.awards);
        ASSERT_EQ(parse.winSound, "BO");
        EXPECT_EQ(test.BonusVolume(), 0.25);

        game.BonusStates.winCycle->SubDeriveNextState = [](WinCycle& self, std::string_view name) {
            return self.game.Utility().allAwardsShown ? self.game.BonusStates.Find("idle") : self.DeriveNextState(name);
        };
        Animate& animate = *game.BonusStates.animate;
        animate.Finished = true;
        test.testHost.log.clear();
        EXPECT_EQ(animate.FinishState("animate"), win > 0 ? "winCycle" : "idle") << win;
        EXPECT_FALSE(test.testHost.log.Starting("Bonus.StopSound BO").empty());
        EXPECT_EQ(test.BonusVolume(), 1);
    }
}

// The bonus win cycle shows the bonus symbol's plain movie; other cells keep the main win cycle's choice.
TEST_F(QIM133Test, TheBonusWinCycleShowsTheBonusSymbolsPlainMovie) {
    testHost.bonus.movies = {"B1", "B1Loop", "M2WinCycle"};
    Act("Bonus", {.win = 300});
    ShowNextAward(std::nullopt);
    game.BonusUtility->VisibleSymbols[1][1] = Bonus;
    game.BonusUtility->BuildSymbolAttr();
    WinCycle& winCycle = *game.BonusStates.winCycle;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "B1");
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 1), "M2WinCycle");
}

// A retrigger pop-up's swap keeps the story's banner up.
TEST_F(QIM133Test, ARetriggerSwapKeepsTheScenesBanner) {
    Act("Bonus", {});
    game.BannerManager->currentBanner = 11;
    game.TransitionStates.Slot<BranchState>("Retrigger")->InnerState->SwapStages();
    EXPECT_EQ(game.BannerManager->currentBanner, 11);
}

// The intro's roll-up of the trigger's award: the transition's sounds, on the main stage that started it even after the swap,
// for exactly the intro's window, without pop-up, with the bonus music started under it; a win of nothing still sets all
// but the sounds.
TEST_F(QIM133Test, TheIntrosRollupKeepsItsWindowAndItsSoundsOwner) {
    for (const int win : {0, 300}) {
        QIM133 test;
        Game& game = test.game;
        test.testHost.main.sounds = {"TransRollup1", "TransRollupTerm1"};
        test.testHost.bonus.sounds = {"Underscore"};
        game.LYT.Set("PRESENTATION.ROLLUP_POPUP", true);
        GiveRollupTiers(game);
        test.Act("Main", {});
        game.TransitionPlaying = true;
        test.testHost.now = 10;
        RollupPlayer& rollup = *game.RollupPlayer;
        rollup.Start(win, 100, std::nullopt);
        EXPECT_EQ(rollup.targetTime, 11.5) << win;
        EXPECT_FALSE(rollup.drawRollupPopUp);
        EXPECT_TRUE(game.BonusUtility->UnderscoreVoice) << win;
        EXPECT_EQ(test.testHost.log.Starting("Main.PlaySound TransRollup1").size(), win > 0 ? 1u : 0u);
        if (win == 0) continue;
        game.Stage = game.BonusStage;
        rollup.Slam();
        EXPECT_FALSE(test.testHost.log.Starting("Main.PlaySound TransRollupTerm1").empty());
        EXPECT_FALSE(test.testHost.log.Starting("Main.StopSound TransRollup1").empty());
    }
}

// A roll-up sound that only the shared assets have plays, ends and is measured there; a "QEP" win below every speed row
// keeps the end time that the roll-up before it left, and ends at once when that has passed.
TEST_F(QIM133Test, ARollupSoundOfTheSharedAssetsPlaysAndEndsThere) {
    testHost.slot.sounds = {"Rollup1", "RollupTerm1"};
    testHost.slot.soundDurations["Rollup1"] = 4;
    testHost.scene["ROLLUP/TYPE"] = "QEP";
    game.LYT.Set("ROLLUP.SPEED.NUM_SPEED", 1);
    game.LYT.Set("ROLLUP.SPEED.LIMIT_1", 100000);
    game.LYT.Set("ROLLUP.SPEED.SPEED_1", 100);
    game.LYT.Set("ROLLUP.Main.SLAM_ROLLUP_1", true);
    GiveRollupTiers(game);
    Act("Main", {});
    testHost.now = 10;
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.targetTime = 12.5;
    rollup.Start(50, 100, std::nullopt);
    ASSERT_GT(rollup.index, 0);
    EXPECT_EQ(rollup.targetTime, 12.5);
    EXPECT_EQ(game.Rollup->CalculateTargetTimeBySound("Rollup1"), 4);
    EXPECT_FALSE(testHost.log.Starting("Slot.PlaySound Rollup1").empty());
    rollup.Slam();
    EXPECT_FALSE(testHost.log.Starting("Slot.PlaySound RollupTerm1").empty());
}

TEST(QIM133LevelUp, APopUpClosesIntoIdleRatherThanBackIntoTheAnimationOrTheLimit) {
    QIM133 test("SMARTPHONE");
    State& levelUp = *test.game.MainStates.Find("levelUp");
    for (const auto& [interrupted, next] : {std::pair{"animate", "idle"}, {"RetriggerLimit", "idle"}, {"winCycle", "winCycle"}})
        EXPECT_EQ(levelUp.DeriveNextState(interrupted)->Name, next) << interrupted;
}

// On a host that counts the free games' bets, levels rise in the free games: the pop-up comes between their states, and the
// round's check holds, with the scenes, the bonus symbols' animation and the retrigger limit.
TEST(QIM133Levels, TheFreeGamesLevelUpAndPlayOn) {
    for (const std::string_view gaffe : {"story", "bonus-symbol-wins", "retrigger-scene"}) {
        const dev::RunOutcome outcome =
            dev::Run(PackConfig("game-QIM133-levels"), {.platform = "TABLET/VRX", .spins = 1, .gaffe = std::string(gaffe)});
        EXPECT_EQ(outcome.exitCode, 0) << gaffe << ": " << outcome.failure;
        EXPECT_THAT(outcome.summary, testing::HasSubstr("\"Bonus:levelUp\"")) << gaffe;
    }
}

}  // namespace
}  // namespace rw::test
