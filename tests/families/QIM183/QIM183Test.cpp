#include <gmock/gmock.h>

#include <tuple>

#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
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

// The family draws its own way, and keeps it over a layout refresh: the mystery symbol three layers above the static layer,
// any other on it, and a cell's overlay on the overlay layer.
TEST_F(QIM183Test, TheFamilysDrawerRaisesTheMysteryAndLaysOverlaysOnTheirOwnLayer) {
    testHost.symbolNames.resize(17);
    testHost.symbolNames[16] = "MY";
    testHost.attributes[16] = "Replacement";
    for (const std::string_view sprite : {"MY", "M1", "Glow"}) testHost.main.sprites.insert(std::string(sprite));
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({2, 16, 2});
    game.LYT.Set("LAYERS.SymbolStatic", 10);
    game.LYT.Set("LAYERS.OverLayDepth", 40);
    game.MainUtility->DrawReelSymbolOverLay = [](StageUtility&, int, int, int) -> std::optional<std::string> { return "Glow"; };
    // The resting spinner rebuilds its records from the spin section on the refresh too.
    game.LYT.Set("SPINNER.SPEED", 1.0);
    game.LYT.Set("SPINNER.DURATION", 1.2);
    for (int refresh = 0; refresh < 2; ++refresh) {
        if (refresh) game.Event->Trigger("RefreshLayout");
        game.Reel->DrawSymbol(16, 2, 2, 0, 0, 0, false);
        EXPECT_EQ(testHost.main.spriteDrawn.at("MY").layer, 13) << refresh;
        EXPECT_EQ(testHost.main.spriteDrawn.at("Glow").layer, 40) << refresh;
        game.Reel->DrawSymbol(2, 2, 1, 0, 0, 0, false);
        EXPECT_EQ(testHost.main.spriteDrawn.at("M1").layer, 10) << refresh;
    }
}

// The drawer places each art by the asset's own scales and offsets, and an art offset on either axis is cut as oversized.
TEST_F(QIM183Test, AnArtWithAnOffsetOnEitherAxisIsOversized) {
    game.Symbol->GetStaticProperties = [](Symbol&, std::string_view sprite) {
        return AssetProperties{.scaleX = 2, .scaleY = 1, .x = sprite == "X" ? 5.0 : 0, .y = sprite == "Y" ? -3.0 : 0};
    };
    const struct {
        std::string_view sprite;
        bool oversized;
    } cases[] = {{"N", false}, {"X", true}, {"Y", true}};
    for (const auto& each : cases) {
        const OldSymbolPlacement placement = game.Reel->GetOldSymbolPlacement(each.sprite);
        EXPECT_EQ(placement.oversized, each.oversized) << each.sprite;
        EXPECT_EQ(placement.scaleX, 2) << each.sprite;
    }
}

// A slam gives the stage's music back, except in a main-stage spin that teases: the tease is the main stage's, so a free
// spin's slam gives it back whatever the trigger's spin did.
TEST_F(QIM183Test, ASlamGivesTheMusicBackUnlessTheMainSpinTeases) {
    rw::QIM183::MysteryOf(game).precog = true;
    for (const bool bonus : {false, true}) {
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        game.Utility().UnderscoreVoice = host::Voice{.id = 7};
        testHost.log.clear();
        (*game.StandardSpinner->Slam)();
        const std::vector<std::string> restored = testHost.log.Starting(bonus ? "Bonus.SetVoiceVolume 7 1" : "Main.SetVoiceVolume 7 1");
        EXPECT_EQ(restored.size(), bonus ? 1u : 0u) << bonus;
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

// The presentation order: the bonus symbol's award, then the climb pick's before another scatter, then by win; line wins by
// win per line, with equal ones left in the host's order whatever their paylines.
TEST_F(QIM183Test, TheAwardsComeInTheFamilysOrder) {
    testHost.symbolNames.resize(12);
    testHost.attributes[11] = "PickBonus";
    testHost.attributes[1] = "Bonus";
    using Awards = ParseAwards::Awards;
    struct Case {
        Awards awards;
        std::vector<int> types;
    };
    const Case cases[] = {
        {{{.win = 900, .type = 12}, {.win = 100, .type = 11}}, {11, 12}},
        {{{.win = 100, .type = 11}, {.win = 300, .type = 10}}, {10, 11}},
        {{{.win = 900, .type = 11}, {.win = 5, .type = 1}}, {1, 11}},
        {{{.win = 200, .type = 2, .paylines = {1}}, {.win = 200, .type = 3, .paylines = {3}}}, {2, 3}},
        {{{.win = 200, .type = 2, .paylines = {1}}, {.win = 400, .type = 3, .paylines = {3, 4}}}, {2, 3}},
        {{{.win = 200, .type = 2, .paylines = {1}}, {.win = 300, .type = 3, .paylines = {3}}}, {3, 2}},
    };
    testHost.attributes[10] = "PickBonus";
    for (const Case& each : cases) {
        Awards awards = each.awards;
        SortInPresentationOrder(*game.MainUtility->parseAwards, awards);
        std::vector<int> types;
        for (const host::Award& award : awards) types.push_back(award.type.value_or(-1));
        EXPECT_EQ(types, each.types) << *each.awards[1].type << " " << *each.awards[2].type;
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

// The family's win cycle and describer are copies under its own id: the ones the earlier layers left stand beside them, as
// their parents, for later layers, and keep their own texts.
TEST_F(QIM183Test, TheWinCycleAndTheDescriberAreTheFamilysOwnCopies) {
    testHost.attributes[11] = "PickBonus";
    host::Act act;
    act.awards.push_back({.win = 1000, .type = 11, .outcomeType = "PickBonus"});
    game.GameResults["Main"].acts.push_back(act);
    WinCycle& cycle = *game.MainStates.winCycle;
    const WinCycle& earlierCycle = cycle.Parent("QIM183.winCycle");
    EXPECT_NE(&earlierCycle, &cycle);
    EXPECT_EQ(earlierCycle.Name, "winCycle");
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    DescribeAward& earlier = describe.Parent("QIM183.DescribeAward");
    ASSERT_NE(&earlier, &describe);
    const host::Award& pickAward = game.CurrentAct().awards[1];
    EXPECT_EQ(describe.DescribeScatterWin(pickAward), "PICK BONUS AWARDED!");
    EXPECT_NE(earlier.DescribeScatterWin(pickAward), "PICK BONUS AWARDED!");
    EXPECT_EQ(game.BonusUtility->DescribeAward.get(), &describe);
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

// A zoomed win movie stands one layer above the symbol animations and the bezel in both win cycles, whatever offset the
// layout gives.
TEST_F(QIM183Test, BothWinCyclesZoomOneLayerAboveTheBezel) {
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({2, 2, 2});
    game.GameResults["Main"].acts.push_back(host::Act{});
    testHost.main.movies.insert("M1");
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", true);
    game.LYT.Set("WINCYCLE.ZOOM.LAYER_OFFSET", 4);
    game.LYT.Set("LAYERS.SymbolAnimation", 30);
    game.LYT.Set("LAYERS.Bezel", 35);
    for (WinCycle* const cycle : {&*game.MainStates.winCycle, &*game.MainStates.returnFromBonusWinCycle}) {
        cycle->zoomScale = 1.5;
        cycle->DrawSymbolMovieAtPosition(1, 1, "M1", std::nullopt);
        EXPECT_EQ(testHost.main.movieDrawn.at("M1").layer, 36) << cycle->Name;
    }
}

// A main-stage act that wins more than 15 times the bet teases on a draw of 1 in 2; exactly 15 times never does, nor does a
// draw of 2.
TEST_F(QIM183Test, OnlyAWinAboveFifteenTimesTheBetTeases) {
    testHost.picture = 5;
    game.LYT.Set("SPINNER.SPEED", 1);
    game.LYT.Set("SPINNER.DURATION", 1);
    game.LYT.Set("SOUND.ANTICIPATION_LENGTH", 1);
    game.LYT.Set("FEATURE.EXTEND_REELSPIN.PRECOG", 3);
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({5, 5, 5});
    const Money bet = game.Stage->GetBet();
    struct Case {
        Money win;
        double draw;
        bool teases;
    };
    for (const Case& each :
         {Case{bet * Money(15), 0.2, false}, Case{bet * Money(15) + Money(1), 0.2, true}, Case{bet * Money(15) + Money(1), 0.7, false}}) {
        game.GameResults["Main"].acts = {host::Act{.win = each.win, .stops = {0, 0, 0, 0, 0}}};
        testHost.randoms = {each.draw};
        game.MainStates.spin->OnStateStart(nullptr);
        EXPECT_EQ(rw::QIM183::MysteryOf(game).precog, each.teases) << each.win.ToText() << " " << each.draw;
    }
}

// A spin that must wait for the host still shows the new bet's messages.
TEST_F(QIM183Test, ANewBetThatWaitsForTheHostSetsItsMessagesFirst) {
    game.SystemText->Update->NewBet = [](SystemTextUpdate& self) { self.game.Print("new bet messages"); };
    for (const bool waits : {false, true}) {
        game.WAIT_FOR_SERVER_RESPONSE = waits;
        testHost.printed.clear();
        EXPECT_EQ(game.MainUtility->newBet->StartSpin(), waits ? "wait" : "spin");
        EXPECT_THAT(testHost.printed, testing::Contains("new bet messages")) << waits;
    }
}

// Climb-pick cells and ladder levels of the layout, at made-up points.
void GiveClimbLayout(Game& game) {
    for (int n = 1; n <= 9; ++n)
        for (const std::string_view key : {"X", "Y", "WIDTH", "HEIGHT"}) game.LYT.Set(Cat("FEATURE.PICK", n, ".", key), 100 * n);
    for (int n = 1; n <= 11; ++n)
        for (const std::string_view side : {"LEFT", "RIGHT"})
            for (const std::string_view key : {"X", "Y", "FONTX", "FONTY"}) game.LYT.Set(Cat("FEATURE.LEVEL", n, ".", side, ".", key), n);
    game.LYT.Set("FEATURE.PICK_BONUS_LAYERS.PICK_LOOP", 40);
}

// An act that carries a climb pick goes to it before anything else, even with its transition to the bonus pending and its
// roll-up running; once it has been played the finish goes on to the transition.
TEST_F(QIM183Test, AClimbPickComesBeforeTheActsTransition) {
    GiveClimbLayout(game);
    host::Act act;
    act.pickedList = {0};
    act.optionsList = {0};
    act.nextStageKey = "Bonus";
    game.GameResults["Main"].acts.push_back(act);
    for (const bool userInitiated : {false, true}) {
        rw::QIM183::MysteryOf(game).returnFromPick = false;
        EXPECT_EQ((*game.MainUtility->finishAct)(userInitiated), "pickBonusIntro") << userInitiated;
    }
    rw::QIM183::MysteryOf(game).returnFromPick = true;
    EXPECT_NE((*game.MainUtility->finishAct)(false), "pickBonusIntro");
}

// The player's picks show lit and the cells filled at the end of a tier dim, each by its outcome.
TEST_F(QIM183Test, TheClimbPickShowsPickedCellsLitAndFilledOnesDim) {
    GiveClimbLayout(game);
    game.GameResults["Main"].acts.push_back(host::Act{.optionsList = {2, 1, 0, -1, 1, 2, 1, 2, 1}, .pickedList = {3}});
    rw::QIM183::PickBonus& pick = rw::QIM183::PickBonusOf(game);
    pick.InitPickBonus();
    pick.pickResults[1] = rw::QIM183::upboth;
    pick.chosenResults[1] = true;
    pick.pickResults[2] = rw::QIM183::upleft;
    pick.revealTimer = testHost.now - 1;
    rw::QIM183::PickBonusLoopOf(game).DisplayPicks();
    EXPECT_TRUE(testHost.main.spriteDrawn.contains("PBPick-1"));
    EXPECT_TRUE(testHost.main.spriteDrawn.contains("PBPickDim1"));
    EXPECT_FALSE(testHost.main.spriteDrawn.contains("PBPick1"));
    EXPECT_FALSE(testHost.main.spriteDrawn.contains("PBPickDim-1"));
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

// The bonus win cycle runs the main win cycle's frame as it stands, a change made after the copy included, and a free spin
// without a win holds nothing.
TEST_F(QIM183Test, TheBonusWinCycleRunsTheMainWinCyclesFrame) {
    game.GameResults["Main"].acts.push_back(host::Act{});
    game.MainStates.winCycle->exec = [](WinCycle& self) {
        self.game.Print("the main frame");
        return self.DeriveNextState("invalid");
    };
    game.LYT.Set("LAYERS.SymbolAnimation_WinCycle", 30);
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({3, 3, 3});
    game.MainUtility->allAwardsShown = false;
    game.BonusStates.winCycle->exec();
    EXPECT_THAT(testHost.printed, testing::Contains("the main frame"));
    EXPECT_TRUE(game.MainUtility->allAwardsShown);
}

// The pop-up's intro silences the underscore, and none of its three steps gives it back before the win cycle.
TEST_F(QIM183Test, TheProgressivePopUpLeavesTheUnderscoreSilent) {
    game.GameResults["Main"].acts.push_back(host::Act{.win = 500});
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({3, 3, 3});
    GiveRollupTiers(game);
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP", 0.25);
    game.MainUtility->UnderscoreVoice = host::Voice{.id = 7};
    rw::QIM183::MysteryOf(game).progressiveType = 12;
    for (const std::string_view movie : {"ProIntro", "ProPopUp12", "ProOutro"}) testHost.main.movies.insert(std::string(movie));
    testHost.log.clear();
    for (const std::string_view name : {"progressiveIntro", "progressiveLoop", "progressiveOutro"}) {
        State& state = *game.MainStates.Find(name);
        state.OnStateStart(nullptr);
        for (int frame = 0; frame < 5; ++frame) state.exec();
    }
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), testing::ElementsAre("Main.SetVoiceVolume 7 0"));
}

// The win meter starts again from 0 once the pick screen comes up after the swap time; an intro movie that ends before it
// never showed the screen, and the meter starts again as the intro ends, or the pick's win would show over the trigger's.
TEST_F(QIM183Test, TheClimbIntroClearsTheWinMeterAsThePickScreenComesUpOrAsItEnds) {
    game.GameResults["Main"].acts.push_back(host::Act{.win = 500});
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({3, 3, 3});
    testHost.slot.movies.insert("PBTransitionIntro");
    game.LYT.Set("FEATURE.PICK_INTRO_SWAP_TIMER", 10);
    game.LYT.Set("LAYERS.TransitionIntoBonus", 20);
    game.MainUtility->winMeter = Money(300);
    State& intro = *game.MainStates.Find("pickBonusIntro");
    intro.OnStateStart(nullptr);
    std::string next = intro.Name;
    for (int frame = 0; frame < 5 && next == intro.Name; ++frame) next = intro.exec()->Name;
    EXPECT_EQ(next, "pickBonus");
    EXPECT_EQ(game.MainUtility->winMeter, Money(300)) << "no pick screen yet";
    intro.OnStateEnd(&*game.MainStates.Find("pickBonus"));
    EXPECT_EQ(game.MainUtility->winMeter, Money());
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
