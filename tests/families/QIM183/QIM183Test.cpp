#include <gmock/gmock.h>

#include <tuple>

#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "features/MYSTERYSTACKS/MysteryStacks.h"
#include "features/STACKS/Stacks.h"
#include "tests/common/LayerTest.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The family's settings take the symbol's source size from the layout.
TestHost& WithSymbolSource(TestHost& host) {
    host.scene["SYMBOL/SRCWIDTH"] = host.scene["SYMBOL/SRCHEIGHT"] = "256";
    return host;
}

struct QIM183 : LayerGame {
    Game& game = (WithSymbolSource(testHost), Boot({{"features/RANDOMWILDS"},
                                                    {"features/MYSTERYSTACKS"},
                                                    {"families/QIM165", {"MainStates/MainTransform"}},
                                                    {"families/QIM183"}}));
};
struct QIM183Test : testing::Test, QIM183 {};

TEST_F(QIM183Test, TheReelMaskGivesItsBinaryDigitsLeastSignificantFirst) {
    MysteriousReels& reels = game.MainUtility->Ext<MysteriousReels>();
    EXPECT_THAT(reels.GetMysteriousReels(0), IsEmpty());
    EXPECT_THAT(reels.GetMysteriousReels(1), ElementsAre(1));
    EXPECT_THAT(reels.GetMysteriousReels(5), ElementsAre(1, 0, 1));
    EXPECT_THAT(reels.GetMysteriousReels(6), ElementsAre(0, 1, 1));
    EXPECT_THAT(reels.GetMysteriousReels(16), ElementsAre(0, 0, 0, 0, 1));
    EXPECT_THAT(reels.GetMysteriousReels(31), ElementsAre(1, 1, 1, 1, 1));
    // Past the end counts as 0.
    EXPECT_FALSE(IsMysterious(game, reels.GetMysteriousReels(5), 4));
}

TEST_F(QIM183Test, TheMysterySymbolIsSixteen) {
    EXPECT_EQ(game.StandardSpinner->Ext<MysteryReplacement>().Replacement, 16);
}

// A slammed reel goes to its last window; one already in it keeps its count, and one held past its count by an
// anticipation comes back to its last window rather than landing off its stop.
TEST_F(QIM183Test, TheSlamBringsEachReelToItsLastWindowOnce) {
    struct Case {
        int advances, expected;
    };
    game.LYT.Set("SPINNER.SPEED", 2);
    for (const Case& each : {Case{5, 17}, Case{18, 18}, Case{25, 17}}) {
        const Ref<SpinRecord> made = game.Make<SpinRecord>();
        SpinRecord& record = *made;
        record.state = "Advance";
        record.currentAdvanceCount = 20;
        record.segCount = 3;
        record.advances = each.advances;
        record.splineTime = -0.5;
        record.dontStop = true;
        Column visible, above, below;
        (*game.Reel->Slam)(record, visible, above, below);
        EXPECT_EQ(record.advances, each.expected) << each.advances;
        EXPECT_EQ(record.splineTime, 0);
        EXPECT_FALSE(record.dontStop);
        EXPECT_TRUE(record.slammed);
        EXPECT_EQ(record.speed, 2);
        record.advances = 2;
        (*game.Reel->Slam)(record, visible, above, below);
        EXPECT_EQ(record.advances, 2) << "a second slam leaves the reel alone";
    }
}

// Bonus symbols by reel "01110", threshold 2 and one more to trigger: two on reels 2 and 3 make reel 3 anticipate, and
// each reel with one sounds while the feature is possible; one on reel 2 and none on reel 3 ends the chance, so reel 4 is
// silent even with one.
TEST_F(QIM183Test, EachKindMarksItsAnticipationAndSmartReelsWhileTheFeatureIsPossible) {
    struct Case {
        Grid<int> picture;
        std::vector<bool> anticipates, sounds;
    };
    const Case cases[] = {
        {{{5, 5, 5}, {1, 5, 5}, {5, 1, 5}, {5, 5, 1}, {5, 5, 5}}, {false, false, true, false, false}, {false, true, true, true, false}},
        {{{5, 5, 5}, {1, 5, 5}, {5, 5, 5}, {5, 5, 1}, {5, 5, 5}}, {false, false, false, false, false}, {false, true, false, false, false}},
    };
    for (const Case& each : cases) {
        rw::QIM183::AnticipationKinds& anticipation = rw::QIM183::AnticipationOf(game);
        rw::QIM183::AnticipationKind kind{.name = "ANTICIPATION", .threshold = 2, .thresholdOffset = 1, .symbol = 1};
        kind.symbolByReel = "01110";
        kind.ReelPicture = each.picture;
        kind.smartSound.assign(5, false);
        kind.antiTrigger.assign(5, false);
        anticipation.kinds = {kind};
        game.IntelliSymbols->ProcessBySymbol(*game.Make<AnticipationHandler>());
        const rw::QIM183::AnticipationKind& counted = anticipation.kinds.front();
        for (int reel = 1; reel <= 5; ++reel) {
            EXPECT_EQ(counted.antiTrigger[reel], each.anticipates[reel - 1]) << reel;
            EXPECT_EQ(counted.smartSound[reel], each.sounds[reel - 1]) << reel;
        }
        EXPECT_EQ(anticipation.willAnticipated, each.anticipates[2]);
    }
}

// Before the climb pick only the act's other wins roll up and its award reads as awarded; after it the pick's pay alone
// rolls up, and the award reads as that pay.
TEST_F(QIM183Test, AClimbActRollsUpItsOtherWinsFirstThenThePicksPay) {
    testHost.attributes[11] = "PickBonus";
    host::Act act;
    act.win = 1250;
    act.pickedList = {1, 2};
    act.awards.push_back({.win = 250, .type = 3, .paylines = {1}});
    act.awards.push_back({.win = 1000, .type = 11, .outcomeType = "PickBonus"});
    game.GameResults["Main"].acts.push_back(act);
    rw::QIM183::PickBonusOf(game).totalAward = 1000;
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    const host::Award& pickAward = game.CurrentAct().awards[2];
    EXPECT_EQ(game.MainUtility->GoToWinCycle->ComputeWin(), Money(250));
    EXPECT_EQ(describe.DescribeScatterWin(pickAward), "PICK BONUS AWARDED!");
    rw::QIM183::MysteryOf(game).returnFromPick = true;
    EXPECT_EQ(game.MainUtility->GoToWinCycle->ComputeWin(), Money(1000));
    EXPECT_EQ(describe.DescribeScatterWin(pickAward), Cat("PICK BONUS PAYS ", game.MONETARY_FORMAT(Money(1000), false)));
    EXPECT_EQ(describe.DescribeScatterWin(game.CurrentAct().awards[1]),
              Cat("PROGRESSIVE WIN PAYS ", game.MONETARY_FORMAT(Money(250), false)));
}

// What the last spin's landings left stays for the next spin's first landing to read: a new start rebuilds the kinds only.
TEST_F(QIM183Test, ASpinStartKeepsWhatTheLastLandingLeft) {
    testHost.picture = 5;
    game.GameResults["Main"].acts.push_back({.stops = {0, 0, 0, 0, 0}});
    game.LYT.Set("SPINNER.SPEED", 1);
    game.LYT.Set("SOUND.ANTICIPATION_LENGTH", 1);
    rw::QIM183::AnticipationKinds& anticipation = rw::QIM183::AnticipationOf(game);
    anticipation.antiTriggered = true;
    anticipation.antiSpeed = 0.5;
    anticipation.smartType = "PICKANTICIPATION";
    game.StandardSpinner->start().AnticipationHandlerStart();
    EXPECT_TRUE(anticipation.antiTriggered);
    EXPECT_EQ(anticipation.antiSpeed, 0.5);
    EXPECT_EQ(anticipation.smartType, "PICKANTICIPATION");
}

// Reel 3 runs at the anticipation speed and marks the next reel, but a landing that starts no anticipation (slammed, or in
// a teasing spin) lets the held reels go; a plain one slows reel 4 and holds reel 5.
TEST_F(QIM183Test, ALandingThatStartsNoAnticipationReleasesTheHeldReels) {
    game.GameResults["Main"].acts.push_back({.stops = {0, 0, 0, 0, 0}});
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({5, 5, 5});
    struct Case {
        bool slammed, precog, fourHeld, fiveHeld;
        double fourSpeed;
    };
    for (const Case& each :
         {Case{false, false, false, true, 0.5}, Case{true, false, false, false, 1}, Case{false, true, false, false, 1}}) {
        game.SpinnerState.clear();
        for (int reel = 1; reel <= 5; ++reel) {
            const Ref<SpinRecord> record = game.Make<SpinRecord>();
            record->reelIndex = reel;
            record->segCount = 3;
            record->currentAdvanceCount = 40;
            record->advances = 10;
            record->state = "Advance";
            record->speed = reel == 3 ? 0.5 : 1;
            record->dontStop = reel > 3;
            record->advanceReelStrip.assign(40, 5);
            game.SpinnerState.push_back(record);
        }
        game.StandardSpinner->start().Init->OnReelLand(5);
        rw::QIM183::AnticipationKinds& anticipation = rw::QIM183::AnticipationOf(game);
        rw::QIM183::AnticipationKind kind{.name = "ANTICIPATION", .speed = 0.5, .advance = 12};
        kind.smartSound.assign(5, false);
        kind.antiTrigger.assign(5, false);
        kind.antiTrigger[3] = true;
        anticipation.kinds = {kind};
        anticipation.antiSpeed = 0.5;
        rw::QIM183::MysteryOf(game).precog = each.precog;
        SpinRecord& three = *game.SpinnerState[3];
        three.slammed = each.slammed;
        three.OnReelLand();
        EXPECT_EQ(game.SpinnerState[4]->dontStop, each.fourHeld) << each.slammed << each.precog;
        EXPECT_EQ(game.SpinnerState[5]->dontStop, each.fiveHeld) << each.slammed << each.precog;
        EXPECT_EQ(game.SpinnerState[4]->speed, each.fourSpeed) << each.slammed << each.precog;
    }
}

// Off the prototype each spin is counted with the host once: by this new bet, or on the social publisher's phones by the
// publisher's own, which this game does not load. The bet comes off the stage's own meter, not off the host's credits.
TEST_F(QIM183Test, ANewBetCountsTheSpinOffThePrototypeAndTakesTheBetFromTheMeter) {
    testHost.credits = 1000;
    // A browser build of the social publisher has no new bet of the publisher's, so this one counts.
    for (const auto& [platform, folder, publisher, counted] :
         {std::tuple("PROTOTYPE", "PROTOTYPE", "VRX", 0), std::tuple("SMARTPHONE", "MOBILE", "TALVO", 1),
          std::tuple("TABLET", "MOBILE", "TALVO", 1), std::tuple("SMARTPHONE", "MOBILE", "VRX", 0),
          std::tuple("TABLET", "MOBILE", "DURNA", 0), std::tuple("CANVAS", "CANVAS", "VRX", 1)}) {
        game.PLATFORM = platform;
        game.Platform->folder = folder;
        game.PUBLISHER = publisher;
        game.MainUtility->credits = Money(700);
        game.MainUtility->winMeter = Money(50);
        testHost.log.clear();
        (*game.MainUtility->newBet)();
        EXPECT_THAT(testHost.log.Starting("DoGame"), testing::SizeIs(1)) << platform << " " << publisher;
        EXPECT_THAT(testHost.log.Starting("IncrementSpin"), testing::SizeIs(counted)) << platform << " " << publisher;
        EXPECT_EQ(game.MainUtility->credits, Money(700) - game.MainUtility->GetBet()) << platform;
        EXPECT_EQ(game.MainUtility->winMeter, Money(0)) << platform;
    }
    // Short of the bet, the prototype asks nothing and stays idle, the meter untouched.
    game.PLATFORM = "PROTOTYPE";
    game.Platform->folder = "PROTOTYPE";
    testHost.credits = 0;
    game.MainUtility->credits = Money(700);
    testHost.log.clear();
    EXPECT_EQ((*game.MainUtility->newBet)(), "idle");
    EXPECT_TRUE(testHost.log.Starting("DoGame").empty());
    EXPECT_EQ(game.MainUtility->credits, Money(700));
}

// The zoom's time comes from the first super stack's movie where the stacks pack names one that exists; else from the
// cells' movies, of which there are none here.
TEST_F(QIM183Test, TheLongestMovieIsTheFirstSuperStacksWhereItExists) {
    Animate& animate = *game.MainStates.animate;
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({3, 3, 3});
    EXPECT_EQ(animate.GetLongestMovie(nullptr), "");
    game.MainUtility->stackMovies->push_back({.startReel = 1, .width = 3, .symbolName = "M1"});
    EXPECT_EQ(animate.GetLongestMovie(nullptr), "") << "no stacks pack";
    animate.Ext<SuperStackAnimate>().GetSuperStackMovie = [](Animate&, const SuperStack& stack) {
        return SuperStackMovie{.name = Cat(stack.symbolName, "Reels", stack.width)};
    };
    EXPECT_EQ(animate.GetLongestMovie(nullptr), "") << "no such movie";
    testHost.main.movies.insert("M1Reels3");
    EXPECT_EQ(animate.GetLongestMovie(nullptr), "M1Reels3");
}

// The family's layout keeps each asset entry's scales and offsets, and leaves out the scaled build's extra scale.
TEST_F(QIM183Test, TheLayoutLeavesOutTheScaledBuildsExtraScale) {
    Tree sprites = Tree::Table("SPRITE_SIZES");
    sprites.Set("WW.All.WIDTH", "128");
    sprites.Set("WW.All.HEIGHT", "112");
    sprites.Set("WW.All.XOFFSET", "3");
    sprites.Set("WW.All.YOFFSET", "-2");
    sprites.Set("WW.All.XBRIDGE.ADDITIONAL_SCALE", "0.5");
    testHost.tags["SPRITE_SIZES"] = sprites;
    host::XBridge bridge{.Enabled = true, .Scale = 2};
    testHost.host.xBridge = &bridge;
    game.LoadLYT();
    const Tree entry = game.LYT.Find("SPRITE_PROPERTIES.WW.All");
    EXPECT_EQ(entry.Number("width"), 224.0 / 128);
    EXPECT_EQ(entry.Number("height"), 2);
    EXPECT_EQ(entry.Number("xOffset"), 3);
    EXPECT_EQ(entry.Number("yOffset"), -2);
    EXPECT_FALSE(entry.Has("xBridgeAdditionalScale"));
    EXPECT_TRUE(game.Layers == game.LYT.At("LAYERS"));
}

// The settings read the interface from the layout's scenes, and the movies draw at the symbol scales.
TEST_F(QIM183Test, TheSettingsReadTheInterfaceFromTheScenes) {
    const Settings& settings = *game.Settings_Definition;
    EXPECT_EQ(settings.symbolImageWidth, 256);
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_TRUE(settings.backgroundDimensions.empty());
    EXPECT_FALSE(settings.creditLabel);
    EXPECT_EQ(game.Settings2->horizontalAnimationScale, 1) << "no animation scale is computed";
    EXPECT_EQ(game.Settings2->horizontalSymbolScale, 224.0 / 256);
}

// The win cycle's movie for a cell is the family's rule throughout: the bonus symbol's loop first, a win below the bet that
// the framework would leave still, the pick-bonus symbol as symbol 0 beside another award and without its text after the
// pick. After the free games a bonus-type cell plays the return movie, and any other the win cycle's movie.
TEST_F(QIM183Test, TheWinCyclesChooseTheirMoviesByTheFamilysRule) {
    testHost.symbolNames.resize(12);
    testHost.symbolNames[11] = "PB";
    testHost.attributes[11] = "PickBonus";
    testHost.attributes[1] = "Bonus";
    for (const std::string_view movie : {"WW", "B1", "B1Loop", "M1", "PB", "PBNoText", "BonusReturn"})
        testHost.main.movies.insert(std::string(movie));
    game.LYT.Set("WINCYCLE.FLASH_BELOW_BET", true);
    game.MainStates.returnFromBonus->BonusMovie = "BonusReturn";
    VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    visible.push_back({1, 2, 11});
    for (int reel = 2; reel <= 5; ++reel) visible.push_back({2, 2, 2});
    host::Act act;
    act.win = 0;
    act.awards.push_back({.win = 0, .type = 2, .paylines = {1}});
    act.awards.push_back({.win = 0, .type = 11, .outcomeType = "PickBonus"});
    game.GameResults["Main"].acts.push_back(act);
    WinCycle& winCycle = *game.MainStates.winCycle;
    WinCycle& afterBonus = *game.MainStates.returnFromBonusWinCycle;
    struct Case {
        int award, reel, segment;
        bool returnFromPick;
        std::optional<std::string> cycle, returning;
    };
    for (const Case& each :
         {Case{1, 1, 1, false, "B1Loop", "BonusReturn"}, Case{1, 1, 2, false, "M1", "M1"}, Case{1, 1, 3, false, "WW", "WW"},
          Case{2, 1, 3, false, "PB", "PB"}, Case{2, 1, 3, true, "PBNoText", "PBNoText"}}) {
        game.MainUtility->CurrentAward = each.award;
        rw::QIM183::MysteryOf(game).returnFromPick = each.returnFromPick;
        EXPECT_EQ(winCycle.GetMovieForPosition(each.reel, each.segment), each.cycle) << each.award << " " << each.segment;
        EXPECT_EQ(afterBonus.GetMovieForPosition(each.reel, each.segment), each.returning) << each.award << " " << each.segment;
    }
}

// The next act of a spin is counted by the finish act, since the family's spin counts none.
TEST_F(QIM183Test, TheFinishActCountsTheNextAct) {
    game.GameResults["Main"].acts = {host::Act{}, host::Act{}};
    game.MainUtility->CurrentAct = 1;
    EXPECT_EQ((*game.MainUtility->finishAct)(false), "spin");
    EXPECT_EQ(game.MainUtility->CurrentAct, 2);
    EXPECT_FALSE(game.MainUtility->isRespin);
}

// The animate state never skips itself, and its roll-up starts on the frame that it finishes for the win cycle.
TEST_F(QIM183Test, TheAnimateStateRollsUpAsItFinishes) {
    host::Act act;
    act.win = 500;
    act.awards.push_back({.win = 500, .type = 2, .paylines = {1}});
    game.GameResults["Main"].acts.push_back(act);
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({3, 3, 3});
    GiveRollupTiers(game);
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart(nullptr);
    EXPECT_FALSE(animate.Finished) << "no cell animates, and the state still plays";
    EXPECT_EQ(animate.FinishState("animate"), "animate");
    EXPECT_EQ(game.MainUtility->winMeter, Money(0));
    animate.Finished = true;
    EXPECT_EQ(animate.FinishState("animate"), "winCycle");
    EXPECT_EQ(game.MainUtility->winMeter, Money(500));
    animate.OnStateEnd(&*game.MainStates.winCycle);
    EXPECT_EQ(game.MainUtility->winMeter, Money(500)) << "and only then";
}

// The left message swaps between the game-over text and the total win in every act, not only the last.
TEST_F(QIM183Test, TheWinCycleSwapsTheLeftMessageInEveryAct) {
    game.GameResults["Main"].acts = {host::Act{}, host::Act{}};
    game.MainUtility->CurrentAct = 1;
    int swaps = 0;
    game.Event->Register("SwapMessageLeft", Callback::Capturing([&swaps](Game&, const EventArgs&) { ++swaps; }));
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GameOverStart = testHost.now;
    testHost.now += winCycle.MessageLeftCycleDuration + 0.5;
    winCycle.exec();
    EXPECT_EQ(swaps, 1);
}

}  // namespace
}  // namespace rw::test
