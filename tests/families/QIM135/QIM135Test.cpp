/*
 * Tests the QIM135 family, booted with the STACKS feature on five reels of four rows: the hairpins
 * that count down a bonus, stacks mixed from two symbols, the banners and settings, and the
 * tablet's panorama, counter and reel start. The hairpin tests share one cycle: starting the bonus
 * stage stands three hairpins, an act that ends with a hairpin award takes one through the
 * "hairpinStop" state, and starting the main stage leaves none. Tests put their acts in
 * GameResults, move time by frames or by testHost.now, and read the outcome from the game's
 * objects and the host's log and draws.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/SuperStacks.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM135/QIM135.h"
#include "features/STACKS/Stacks.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Symbols: 2 and 3 may mix, 4 is the mixed one, 5 the hairpin; 6 mixes with nothing.
constexpr int M1 = 2, M2 = 3, Mixed = 4, Hairpin = 5, Plain = 6;

struct QIM135Test : LayerTest {
    Game& game = BootFamily();

    Game& BootFamily() {
        testHost.rows = 4;
        // The attributes decide what mixes: M1 and M2 share one, and Plain has none.
        testHost.attributes = {{M1, "MixedSymbols"}, {M2, "MixedSymbols"}, {Mixed, "Mixed"}, {Hairpin, "HairPin"}};
        testHost.SetScene({{"ANIMATION_OFFSET/X", "12"}, {"ANIMATION_OFFSET/Y", "-8"}});
        return Boot({{"features/STACKS"}, {"families/QIM135"}}, "16X10_4X5_SETTINGS");
    }

    // Makes the bonus the current stage and gives it the main stage's way of finding the current
    // act, so both stages look up their act alike.
    void EnterBonus() {
        game.Stage = game.BonusStage;
        game.BonusUtility->GetCurrentAct = game.MainUtility->GetCurrentAct;
    }
};

TEST_F(QIM135Test, AFreeGameWithHairpinAwardsTakesOneHairpinOnceHoweverOftenItsActEnds) {
    // Two hairpin awards in one act, so a count by awards would take two hairpins where one is
    // expected.
    game.GameResults["Main"].acts.push_back({.awards = {{.type = Hairpin}, {.type = Hairpin}}});
    game.GameResults["Bonus"].acts.push_back(game.GameResults["Main"].acts[1]);
    FinishAct& main = *game.MainUtility->finishAct;
    game.BonusUtility->OnStageStart();
    Hairpins& pins = HairpinsOf(game);
    EXPECT_EQ(pins.PinDisplayCount, 3);
    // The act is the same and three hairpins stand, but the current stage is still the main one.
    EXPECT_NE(main.CallNewBet(), "hairpinStop") << "the main stage takes none";
    EXPECT_EQ(pins.PinDisplayCount, 3);

    EnterBonus();
    FinishAct& bonus = *game.BonusUtility->finishAct;
    // An act can end in a transition or in a new bet; either call may answer with the hairpin
    // stop, and the one that comes first takes the hairpin.
    EXPECT_EQ(bonus.TransitionCall("Retrigger"), "hairpinStop");
    EXPECT_EQ(pins.PinDisplayCount, 2) << "one a free game, whatever its hairpin awards";
    // The movies carry the number of the hairpin that goes, 3, which is the count before it was
    // lowered.
    EXPECT_THAT(testHost.log.Starting("Bonus.RewindMovie"),
                testing::ElementsAre("Bonus.RewindMovie PartingMovie3", "Bonus.RewindMovie HairpinDisapper3"));
    EXPECT_NE(bonus.CallNewBet(), "hairpinStop") << "the retrigger's return to the same act takes none";
    EXPECT_EQ(pins.PinDisplayCount, 2);

    // Nothing but the number of games played changes between the refused call and this one, so
    // that number is what marks a new free game.
    testHost.spinsPlayed = 2;
    EXPECT_EQ(bonus.CallNewBet(), "hairpinStop");
    EXPECT_EQ(pins.PinDisplayCount, 1);
    game.BonusUtility->OnStageStart();
    EXPECT_EQ(pins.PinDisplayCount, 3) << "a new bonus stands all three";
    game.MainUtility->OnStageStart();
    EXPECT_EQ(pins.PinDisplayCount, 0);
}

// The hairpin just taken plays its removal movie and sound, then "FGEEWin" once and its parting movie; the state holds until
// both movies are done, and then starts the next free game, or the transition that the act asks for.
TEST_F(QIM135Test, TheHairpinStopPlaysTheRemovalAndThePartingBeforeWhatTheActAsksFor) {
    testHost.bonus.movies = {"HairpinDisapper3", "PartingMovie3", "HairpinIdle1", "HairpinIdle2", "HairpinIdle3"};
    // Two different layers, so the checks below can tell that the removal movie uses one entry and
    // the parting movie the other.
    game.LYT.Set("LAYERS.HairPin", 40);
    game.LYT.Set("LAYERS.Retrigger", 41);
    // The first pass has no next stage and goes on to another free game; the second asks for the
    // main stage and so ends in a transition.
    for (const std::optional<std::string>& nextStage : {std::optional<std::string>(), std::optional<std::string>("Main")}) {
        game.GameResults["Main"].acts = {};
        game.GameResults["Main"].acts.push_back({.awards = {{.type = Hairpin}}, .nextStageKey = nextStage});
        game.GameResults["Bonus"] = game.GameResults["Main"];
        EnterBonus();
        game.BonusUtility->CurrentAct = 1;
        // Stands all three hairpins again, so each pass takes number 3. The games played stay the
        // same in both passes, so starting the stage must also forget the game that last took a
        // hairpin.
        game.BonusUtility->OnStageStart();
        ASSERT_EQ(game.BonusUtility->finishAct->CallNewBet(), "hairpinStop");
        const Ref<State> stop = game.BonusStates.Find("hairpinStop");
        ASSERT_TRUE(stop);
        // Drops the calls logged so far, so that the counts below cover only this run of the
        // state.
        testHost.log.clear();
        stop->OnStateStart(nullptr);
        EXPECT_THAT(testHost.log.Starting("Bonus.PlaySound"), testing::ElementsAre("Bonus.PlaySound HairpinDisapper3"));
        std::vector<std::string> next;
        for (int frame = 0; frame < 5; ++frame) {
            const Ref<State> state = stop->exec();
            next.push_back(state ? state->Name : "none");
        }
        // Three frames of removal, then two more of the parting movie.
        EXPECT_THAT(next, testing::ElementsAre("hairpinStop", "hairpinStop", "hairpinStop", "hairpinStop", testing::Ne("hairpinStop")));
        if (nextStage) {
            EXPECT_EQ(next.back(), game.TransitionStates.Find(game.TransitionLookup("Bonus", "Main"))->Name) << "the transition back";
        }
        EXPECT_THAT(testHost.log.Starting("Bonus.PlaySound HairpinDisapper"), testing::SizeIs(1));
        EXPECT_THAT(testHost.log.Starting("Bonus.PlaySound FGEEWin"), testing::SizeIs(1));
        EXPECT_EQ(testHost.bonus.movieDrawn["HairpinDisapper3"].layer, 40);
        EXPECT_EQ(testHost.bonus.movieDrawn["PartingMovie3"].layer, 41);
        // Three draws in five frames: the parting movie begins on the third frame, the one on
        // which the removal ends, and runs through the fifth.
        EXPECT_THAT(testHost.log.Starting("Bonus.DrawMovie PartingMovie3"), testing::SizeIs(3)) << "once the removal is done";
        EXPECT_TRUE(testHost.bonus.movieDrawn.contains("HairpinIdle2"));
        EXPECT_THAT(testHost.log.Starting("Bonus.DrawMovie HairpinIdle3"), testing::IsEmpty()) << "hairpin 3 has gone";
        // Clearing the log leaves the recorded draws alone, so they are emptied here; otherwise
        // the second pass could succeed on the draws of the first.
        testHost.bonus.movieDrawn.clear();
        testHost.bonus.movieDraws.clear();
    }
}

// Each bonus frame loops the standing hairpins and draws the free games played; the hairpins hold still from a spin's start
// until its last reel stops, and the phone's counter names the games played.
TEST_F(QIM135Test, TheStandingHairpinsLoopAndHoldStillWhileTheReelsSpin) {
    testHost.bonus.movies = {"HairpinIdle1", "HairpinIdle2", "HairpinIdle3"};
    game.LYT.Set("LAYERS.HairPin", 40);
    testHost.spinsPlayed = 4;
    EnterBonus();
    game.BonusUtility->OnStageStart();
    // Set after the stage starts, since starting it puts the count back to 3.
    HairpinsOf(game).PinDisplayCount = 2;
    // Three frames bring each idle movie to its end once, hence one rewind for each hairpin that
    // stands.
    for (int frame = 0; frame < 3; ++frame) (*game.BonusUtility->CommonRender)();
    EXPECT_THAT(testHost.log.Starting("Bonus.RewindMovie HairpinIdle"),
                testing::ElementsAre("Bonus.RewindMovie HairpinIdle1", "Bonus.RewindMovie HairpinIdle2"))
        << "each loops at its end";
    EXPECT_THAT(testHost.log.Starting("Bonus.DrawMovie HairpinIdle3"), testing::IsEmpty());
    ASSERT_TRUE(testHost.bonus.stringDrawn.contains("4"));
    const host::StringDraw& played = testHost.bonus.stringDrawn["4"];
    EXPECT_EQ(std::tuple(played.x, played.y, played.layer), std::tuple(1.0, 1.0, 40));
    EXPECT_EQ(testHost.bonus.alignments["SpinsPlayed"], host::Align::Center);

    testHost.log.clear();
    game.Event->Trigger("ReelSpinnerStart");
    // The call is a toggle, so it has to come in pairs: one for each hairpin at the start and one
    // at the last reel. A toggle on every reel would give ten more calls than the two expected
    // here and would leave the pause wrong in between.
    for (int reel = 1; reel <= 5; ++reel) game.Event->Trigger("ReelSpinnerDone", reel);
    EXPECT_THAT(testHost.log.Starting("Bonus.TogglePause"),
                testing::ElementsAre("Bonus.TogglePause HairpinIdle1", "Bonus.TogglePause HairpinIdle2", "Bonus.TogglePause HairpinIdle1",
                                     "Bonus.TogglePause HairpinIdle2"));
    testHost.log.clear();
    game.Stage = game.MainStage;
    // Starting the main stage sets the hairpin count to 0, so the same two events find nothing to
    // pause.
    game.MainUtility->OnStageStart();
    game.Event->Trigger("ReelSpinnerStart");
    game.Event->Trigger("ReelSpinnerDone", 5);
    EXPECT_THAT(testHost.log.Starting("Main.TogglePause"), testing::IsEmpty()) << "no hairpin stands in the main game";
}

TEST_F(QIM135Test, StacksOfTwoMixableSymbolsJoinIntoOneMixedRun) {
    using Type = StackCheck::Type;
    StackCheck& check = StackCheckOf(game);
    struct Case {
        Type top, running;
        // Whether the run goes on, and the type it has from then on.
        std::pair<bool, Type> result;
    };
    // With no running type there is nothing to continue. M2 after M1 turns the run into the mixed
    // type, which then accepts either of them; Plain ends a run and leaves its type as it was.
    const Case cases[] = {
        {M1, std::nullopt, {false, std::nullopt}},
        {M1, M1, {true, M1}},
        {M2, M1, {true, Mixed}},
        {M1, Mixed, {true, Mixed}},
        {Plain, Mixed, {false, Mixed}},
        {Plain, M1, {false, M1}},
    };
    for (const Case& c : cases) EXPECT_EQ(check.RegulateContinuedStackCondition(c.top, c.running, true), c.result) << c.top.value_or(-1);
    EXPECT_EQ(check.RunningStackTypeCopy(Mixed, Plain), (std::pair<Type, Type>{Mixed, Plain})) << "once mixed, it stays mixed";
    // A running type that is not mixed gives way to the new one, here M1 to M2.
    EXPECT_EQ(check.RunningStackTypeCopy(M1, M2), (std::pair<Type, Type>{M2, M2}));
    EXPECT_EQ(check.GetStackSymbolName(Mixed), "AABB");
    EXPECT_EQ(check.GetStackSymbolName(M1), "M1");
    EXPECT_EQ(game.MainUtility->parseAwards->GetWinSoundForSymbolType(Mixed), "AABB");
}

// Reels 1 and 2 full of two mixable symbols and reel 3 of one of them, with a win on reel 1, make one mixed run of three
// reels named "AABB", whose movie and sound are AABB's. A win of the mixed symbol sounds "AABB"; a win of a mixable symbol
// keeps the sound of its own name, since no stack bears it.
TEST_F(QIM135Test, AMixedRunIsOneStackNamedAABBWithAABBsMovieAndSound) {
    testHost.main.movies = {"AABB_3Reels"};
    StageUtility& main = *game.MainUtility;
    // Gives the stage an empty list for StackCheck to fill.
    main.stackMovies.emplace();
    static_cast<Grid<int>&>(main.VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, Plain));
    main.AnimateMatrix = Grid<bool>::Filled(5, List<bool>::Filled(4, false));
    // This array counts from 0 and the grid from 1, hence reel - 1 below.
    const int full[] = {M1, M2, M1};
    for (int reel = 1; reel <= 3; ++reel)
        for (int segment = 1; segment <= 4; ++segment) main.VisibleSymbols[reel][segment] = full[reel - 1];
    // A single M1 does not fill reel 4, so the run has to end at reel 3 although the symbol would
    // mix.
    main.VisibleSymbols[4][2] = M1;
    main.AnimateMatrix[1][2] = true;
    EXPECT_EQ(main.StackCheck(), 1);
    ASSERT_EQ(main.stackMovies->size(), 1);
    const SuperStack& stack = (*main.stackMovies)[1];
    EXPECT_EQ(std::tuple(stack.startReel, stack.width, stack.symbolName), std::tuple(1, 3, std::string("AABB")));
    SuperStackAnimate& animate = SuperStacksOf(*game.MainStates.animate);
    // The movie's name is made of the stack's name and its width in reels.
    EXPECT_EQ(animate.GetSuperStackMovie(stack).name, "AABB_3Reels");
    EXPECT_EQ(animate.GetSuperStackSound(stack), "AABBSuperStack");
    ParseAwards& parse = *main.parseAwards;
    EXPECT_EQ(parse.GetWinSoundForSymbolType(Mixed), "AABB");
    EXPECT_EQ(parse.GetWinSoundForSymbolType(M1), "M1");
}

TEST_F(QIM135Test, TheBannerIsAPlainSpriteFullyOpaqueWhileHeld) {
    BannerManager& banners = *game.BannerManager;
    testHost.main.sprites = {"Banner03"};
    // Entry 1 of the main list is "Banner03", the one sprite the host offers.
    banners.currentBanner = 1;
    banners.alpha = 1.4;
    banners.Draw();
    ASSERT_TRUE(testHost.main.spriteDrawn.contains("Banner03"));
    EXPECT_DOUBLE_EQ(testHost.main.spriteDrawn["Banner03"].color->alpha, 1.4) << "the fade goes to the host as it is";
    // The alpha is still 1.4, so the 1 drawn now comes from the banner being held.
    banners.frozen = true;
    banners.Draw();
    EXPECT_DOUBLE_EQ(testHost.main.spriteDrawn["Banner03"].color->alpha, 1);
    // Beyond the four entries of the main list.
    banners.currentBanner = 9;
    testHost.log.clear();
    banners.Draw();
    EXPECT_TRUE(testHost.log.Starting("Main.DrawSprite").empty()) << "no entry, no banner";
}

// The family's shorter art, looping movies placed by the layout, its banner lists, and every award in opaque white.
TEST_F(QIM135Test, TheSettingsBannersAndAwardColourAreTheFamilys) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(
        std::tuple(settings.symbolImageWidth, settings.symbolImageHeight, settings.symbolAnimationWidth, settings.symbolAnimationHeight),
        std::tuple(236, 140, 236, 140));
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_EQ(std::pair(settings.symbolAnimationOffset.x, settings.symbolAnimationOffset.y), std::pair(12.0, -8.0));
    const BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.InitMainBanners, (BannerList{{"Banner03"}, {"FreeGamesBonus"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}}));
    EXPECT_EQ(banners.InitBonusBanners, (BannerList{{"Logo"}, {"FGLastsUntil"}, {"WinTogether"}, {"FGAwardedBanner", false}}));
    // One award by payline and one by ways, for different symbols, get the same colour.
    for (const host::Award& award : {host::Award{.type = M1, .paylines = {3}}, host::Award{.type = M2, .outcomeType = "Ways"}})
        EXPECT_EQ(game.MainStates.winCycle->GetAwardColor(award), (host::Color{1, 1, 1, 1}));
}

// BootFamily is not virtual, so the base part first boots with its own version and binds game to
// the result. Then mobile boots again with the tablet's platform and directory, and the tests here
// work through mobile.
struct QIM135MobileTest : QIM135Test {
    Game& BootFamily() {
        testHost.platform = "TABLET";
        testHost.subDirectory = "Mobile";
        return QIM135Test::BootFamily();
    }
    Game& mobile = BootFamily();
};

TEST_F(QIM135MobileTest, ThePanoramaPansByAtMostAFrameAndStartsAgainAtItsEnd) {
    Game& g = mobile;
    for (const std::string_view layer : {"CoupleStatic", "TreeStatic"}) g.LYT.Set(Cat("LAYERS.", layer), 1);
    // The window of 200 at scale 2 shows 100 of the image's 130 units, so its left edge can go
    // from 0 to 30 before it must start again.
    testHost.SetScene({{"BACKGROUND_PANNING/ASSETSCALE_X", "2"},
                       {"BACKGROUND_PANNING/ASSETSCALE_Y", "1"},
                       {"BACKGROUND_PANNING/DELTA", "60"},
                       {"BACKGROUND_PANNING/DELTA_CONST", "1"},
                       {"BACKGROUND_PANNING/WINDOW_WIDTH", "200"},
                       {"BACKGROUND_PANNING/WINDOW_HEIGHT", "50"},
                       {"BACKGROUND_PANNING/IMG_SOURCE_WIDTH", "130"}});
    testHost.main.sprites = {"PanoramicBackground", "TreeStatic"};
    PlatformUI& ui = *g.Platform->UI;
    // Looks the draw up anew on each call, so it gives the left edge of the latest frame.
    const auto left = [&] { return testHost.main.spriteDrawn["PanoramicBackground"].source->left; };
    testHost.now += 5;
    ui.DrawAppBackground();
    EXPECT_NEAR(left(), 2, 1e-9) << "a long pause counts one sixtieth of a second: 60 / 60 + 1";
    testHost.now += 1.0 / 60;
    ui.DrawAppBackground();
    EXPECT_NEAR(left(), 4, 1e-9);
    // Time still moves on by a frame, so only the celebration can be what holds the panorama.
    g.RollupPlayer->celebration = true;
    testHost.now += 1.0 / 60;
    ui.DrawAppBackground();
    EXPECT_NEAR(left(), 4, 1e-9) << "still while the win celebrates";
    EXPECT_TRUE(testHost.main.spriteDrawn.contains("TreeStatic"));
    g.RollupPlayer->celebration = false;
    // Thirty frames of 2 units each would take the left edge from 4 to 64, well past 30, so it
    // must have come round.
    for (int frame = 0; frame < 30; ++frame) {
        testHost.now += 1.0 / 60;
        ui.DrawAppBackground();
    }
    EXPECT_LT(left(), 30) << "the window came round to the start of the panorama";
    EXPECT_NEAR(testHost.main.spriteDrawn["PanoramicBackground"].source->right - left(), 100, 1e-9);
}

// The free games have no announced length: the counter shows the games played in the left message area.
TEST_F(QIM135MobileTest, TheFreeGameCounterNamesTheGamesPlayed) {
    Game& g = mobile;
    testHost.spinsPlayed = 6;
    // The stage is set here directly, since EnterBonus works on the fixture's game and this test
    // on mobile.
    g.Stage = g.BonusStage;
    g.SystemText->Update->FGCounter();
    EXPECT_THAT(testHost.log.Starting("Bonus.SetVarValue FREEGAME"), testing::ElementsAre("Bonus.SetVarValue FREEGAME 6"));
    EXPECT_EQ(g.BonusUtility->messages.left.text, "InGame.FreeGamesNumber");
}

TEST_F(QIM135MobileTest, EveryReelStartsAtOnceWithItsStopTwoStepsAfterTheNext) {
    Game& g = mobile;
    g.GameResults["Main"].acts.push_back({.stops = {0, 0, 0, 0, 0}});
    g.LYT.Set("SPINNER.SPEED", 1.0);
    g.LYT.Set("SPINNER.DURATION", 2.0);
    // Five reels of four resting symbols, set before the start so that the reels have something to
    // spin away from.
    static_cast<Grid<int>&>(g.Utility().VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, Plain));
    g.StandardSpinner->Start();
    std::vector<int> advances;
    for (const Ref<SpinRecord>& record : g.SpinnerState) {
        // One call to Start puts each reel in motion, with none waiting for the one before it.
        EXPECT_EQ(record->state, "Advance");
        advances.push_back(record->advances);
    }
    // Reel n starts with 2 * (5 - n) advances already counted: 8 for the first reel, 0 for the
    // fifth.
    EXPECT_THAT(advances, testing::ElementsAre(8, 6, 4, 2, 0));
}

}  // namespace
}  // namespace rw::test
