#include <gmock/gmock.h>

#include <sstream>

#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "features/PICKBONUS/PickBonus.h"
#include "tests/features/COLLECTION/Collection.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST(Collection, WithoutAnImplementationThePackSaysSoTwiceAndMakesNoMeter) {
    Play play(PackConfig("collection"));
    EXPECT_THAT(play.Lines({"console", "Collection Implementation: None Not found"}), SizeIs(2));
    const Collection& collection = CollectionOf(play.game());
    EXPECT_FALSE(collection.BonusSpellingMeter);
    EXPECT_FALSE(collection.CollectionMeterObject);
    EXPECT_FALSE(collection.StackCollection);
}

TEST(Collection, LayoutDefaultsHoldOverReloads) {
    Play play(PackConfig("collection-collecttopick"));
    Game& game = play.game();
    EXPECT_THAT(play.Lines({"console", "Collection Implementation: CollectToPick Found! Loading"}), SizeIs(2));
    const CollectionLayout& layout = CollectionOf(game).layout;
    // Absent flight times are a second each; absent sprite scales 1, while the movie scale stays as the layout says.
    EXPECT_EQ(layout.flyUpDuration, 1);
    EXPECT_EQ(layout.flyUpStateDuration, 1);
    EXPECT_EQ(layout.xScale, 1);
    EXPECT_EQ(layout.xAnimScale, 1);
    // The meter layer is the layout's own; each element is placed where its tag says.
    CollectionMeter& meter = PickMeterOf(game);
    EXPECT_EQ(meter._z, 60);
    EXPECT_EQ(meter.Element(3)._x, 680);
    play.session.host.SetSceneValue("GAME_FEATURE.COLLECTION.Word.ELEMENT3", "X", "700");
    for (int reload = 0; reload < 2; ++reload) game.Platform->Settings->Reload(false);
    EXPECT_EQ(meter.Element(3)._x, 700);
    EXPECT_EQ(CollectionOf(game).layout.xScale, 1);
}

// A scaled build multiplies each scale by its factor as the layout is read, so reloads never compound it.
TEST(Collection, AScaledBuildScalesTheElementsOnceOverReloads) {
    Play play(PackConfig("collection-collecttopick-bridge"));
    Game& game = play.game();
    const CollectionLayout& layout = CollectionOf(game).layout;
    for (int reload = 0; reload < 3; ++reload) {
        EXPECT_EQ(layout.xScale, 1) << "twice the size in the layout, at half the scale";
        EXPECT_EQ(layout.yScale, 1);
        EXPECT_EQ(layout.xAnimScale, 0.5);
        EXPECT_EQ(layout.yAnimScale, 0.5);
        game.Platform->Settings->Reload(false);
    }
}

TEST(Collection, TheElementIndexFollowsTheCollectionType) {
    Play play(PackConfig("collection-collecttopick"));
    Game& game = play.game();
    CollectionMeter& meter = PickMeterOf(game);
    CollectionSwitches& switches = CollectionOf(game).switches;
    struct Case {
        std::string type;
        int symbol, index;
    };
    for (const Case& test : {Case{"Spelling", 11, 1}, Case{"Spelling", 15, 5}, Case{"Spelling", 16, 6}, Case{"Other", 12, 0}}) {
        switches.COLLECTION_TYPE = test.type;
        EXPECT_EQ(meter.GetCollectionIndex(test.symbol), test.index) << test.type << " " << test.symbol;
    }
    switches.COLLECTION_TYPE = "Sequential";
    for (const int expected : {1, 2, 3}) EXPECT_EQ(meter.GetCollectionIndex(), expected);
    // An index beyond the meter warns and lights nothing.
    meter.ActivateElement(6, 1, 1);
    EXPECT_THAT(play.Lines({"Warning: Attempting to activate element outside of collection meter: Word"}), SizeIs(1));
}

// A meter without art: its intro ends at its first update and its elements light at once; one lit while the meter's
// collected sound still plays does not start it again, and a lit element shakes only where shaking is on.
TEST(Collection, AMeterWithoutArtLightsAtOnceAndALitElementShakesOnlyWhenAsked) {
    Play play(PackConfig("collection-collecttopick"));
    Game& game = play.game();
    const Ref<CollectionMeter> meter = MakeCollectionMeter(game, "WordBare", 3);
    meter->Activate();
    EXPECT_EQ(meter->_state, "Intro");
    meter->Update();
    EXPECT_EQ(meter->_state, "Loop");
    meter->ActivateElement(1, 1, 1);
    meter->ActivateElement(2, 2, 1);
    EXPECT_THAT(ElementStates(*meter), ElementsAre("Active", "Active", "Inactive"));
    play.session.Step();
    EXPECT_THAT(play.Lines({"PlaySound \"WordBareCollected\""}), SizeIs(1));
    for (const bool shake : {true, false}) {
        CollectionOf(game).switches.USE_SHAKE = shake;
        EXPECT_EQ(meter->Element(1).Activate(), shake ? "Shake" : "Active") << shake;
        meter->Element(1).Update();
        EXPECT_EQ(meter->Element(1)._state, "Active") << shake;
    }
}

TEST(CollectToFreeGames, TheWordFliesUpInTheAwardsAndCompletesTheMeterWithinTheLimit) {
    Play play(PackConfig("collection-collecttofreegames"));
    Game& game = play.game();
    play.Start("spell");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    CollectionMeter& meter = BonusSpellingMeterOf(game);
    EXPECT_EQ(meter._state, "Loop");
    ASSERT_TRUE(play.Until("Bonus:animate"));
    // Award parsing found the letters; with fly-ups the forced animate holds, though the spin pays nothing.
    EXPECT_THAT(ElementStates(meter), ElementsAre("FlyUp", "FlyUp", "FlyUp", "FlyUp", "FlyUp"));
    EXPECT_TRUE(meter.CollectedThisSpin());
    EXPECT_FALSE(meter.Element(1)._collected);
    EXPECT_FALSE(play.Lines({"PlaySound \"SpellCollectStart\""}).empty());
    // Award parsing collects twice for an act with awards: the first letter's fly-up sound plays over the other letters',
    // and each collection that reached an unlit letter closes with it again.
    EXPECT_THAT(play.Lines({"PlaySound \"SpellFlyUp\""}), SizeIs(3));
    const double start = meter.Element(1)._flyUpStartTime;
    // The symbol arrives after the flight's 0.8 s, and the element leaves its flight after 1.2 s.
    for (int frame = 0; frame < 300 && !meter.Element(1)._collected; ++frame) play.session.Step();
    EXPECT_NEAR(game.Now() - start, 0.8, 0.02);
    EXPECT_EQ(meter.Element(1)._state, "FlyUp");
    for (int frame = 0; frame < 300 && meter.Element(1)._state == "FlyUp"; ++frame) play.session.Step();
    EXPECT_NEAR(game.Now() - start, 1.2, 0.02);
    EXPECT_EQ(meter.Element(1)._state, "Intro");
    // Ten free spins are not above the limit of ten.
    EXPECT_TRUE(meter._completed);
    EXPECT_EQ(meter._state, "CompleteIntro");
    EXPECT_THAT(play.Lines({"PlaySound \"SpellCompleteMaxIntro\""}), IsEmpty());

    // The next spin's letters are lit already: they shake, and nothing counts as collected.
    const std::size_t starts = play.Lines({"PlaySound \"SpellCollectStart\""}).size();
    ASSERT_TRUE(play.Until("Bonus:spin"));
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_THAT(ElementStates(meter), ElementsAre("Shake", "Shake", "Shake", "Active", "Active"));
    EXPECT_FALSE(meter.CollectedThisSpin());
    EXPECT_THAT(play.Lines({"PlaySound \"SpellCollectStart\""}), SizeIs(starts));
}

TEST(CollectToFreeGames, ARetriggerStartsTheMeterAfreshAndAWordPastTheLimitShowsTheMaximum) {
    Play play(PackConfig("collection-collecttofreegames"));
    Game& game = play.game();
    play.Start("spell-max");
    ASSERT_TRUE(play.Until("Bonus:Branch"));
    CollectionMeter& meter = BonusSpellingMeterOf(game);
    EXPECT_EQ(meter.Element(1)._state, "Active");
    const int intros = play.Lines({"PlaySound \"SpellIntro\""}).size();
    ASSERT_TRUE(play.Until("Bonus:spin", 4000));
    EXPECT_THAT(ElementStates(meter), Not(Contains("Active")));
    EXPECT_THAT(play.Lines({"PlaySound \"SpellIntro\""}), SizeIs(intros + 1));
    for (int frame = 0; frame < 2000 && !meter._completed; ++frame) play.session.Step();
    EXPECT_GT(game.Stage->totalSpins(), 10);
    EXPECT_EQ(meter._state, "CompleteMaxIntro");
    EXPECT_THAT(play.Lines({"PlaySound \"SpellCompleteMaxIntro\""}), SizeIs(1));
}

// x, y and layer of a trace line that draws the asset.
std::vector<double> PlaceOf(const std::string& line, std::string_view name) {
    const std::string quoted = Cat("\"", name, "\" ");
    std::istringstream fields(line.substr(line.find(quoted) + quoted.size()));
    std::vector<double> place(3);
    for (double& value : place) fields >> value;
    return place;
}

TEST(Collection, FlightsToOnePointShareTheMetersMovieAndItsOutroAndTheElementsLightInTheirOwnSlots) {
    Play play(PackConfig("collection-collecttofreegames-flyto"));
    Game& game = play.game();
    play.Start("spell");
    ASSERT_TRUE(play.Until("Bonus:animate"));
    CollectionMeter& meter = BonusSpellingMeterOf(game);
    const double flyUpLayer = game.Layer("SymbolAnimation") + 1;
    for (int index = 1; index <= 5; ++index) EXPECT_EQ(meter.Element(index).GetFlyUpRenderID(), "SpellFlyUp");
    // Each flight starts off its cell's corner; the collected symbol plays its own movie in the cell meanwhile.
    const CellPoint& cell = ActiveSettings(game).Cell(2, 1);
    const std::vector<std::string> flights = play.Lines({"movie \"SpellFlyUp\" "});
    ASSERT_THAT(flights, SizeIs(5));
    EXPECT_THAT(PlaceOf(flights[1], "SpellFlyUp"), ElementsAre(cell.x + 40, cell.y + 30, flyUpLayer));
    // The collected symbol plays its own movie in its cell while it flies, unless the cell already animates in a win.
    EXPECT_THAT(play.Lines({"movie \"C2\" "}), IsEmpty());
    SymbolCell* const collected = FindCell(game.BonusUtility->SymbolAttr(), 2, 1);
    ASSERT_TRUE(collected && collected->animatedWin);
    collected->animatedWin = false;
    play.session.Step();
    const std::vector<std::string> symbol = play.Lines({"movie \"C2\" "});
    ASSERT_THAT(symbol, Not(IsEmpty()));
    EXPECT_EQ(PlaceOf(symbol.back(), "C2")[2], flyUpLayer);
    // Every flight ends at the one point, where the outro follows the fly-up movie.
    for (int frame = 0; frame < 300 && !meter.Element(5)._collected; ++frame) play.session.Step();
    for (int index = 1; index <= 5; ++index) {
        EXPECT_EQ(meter.Element(index)._flyUpPos.x, 640) << index;
        EXPECT_EQ(meter.Element(index)._flyUpPos.y, 60) << index;
    }
    const std::vector<std::string> outros = play.Lines({"movie \"SpellFlyUpOutro\" "});
    ASSERT_THAT(outros, Not(IsEmpty()));
    EXPECT_THAT(PlaceOf(outros.back(), "SpellFlyUpOutro"), ElementsAre(DoubleNear(640, 1), DoubleNear(60, 1), flyUpLayer));
    // Then each element lights in its own slot: its intro movie and its lit sprite stand off it by their offsets.
    for (int frame = 0; frame < 300 && meter.Element(3)._state != "Intro"; ++frame) play.session.Step();
    play.session.Step();
    const std::vector<std::string> intros = play.Lines({"movie \"SpellEle3Intro\" "});
    ASSERT_THAT(intros, Not(IsEmpty()));
    EXPECT_THAT(PlaceOf(intros.back(), "SpellEle3Intro"), ElementsAre(680 + 6, 40 - 8, 60));
    for (int frame = 0; frame < 300 && meter.Element(3)._state != "Active"; ++frame) play.session.Step();
    play.session.Step();
    const std::vector<std::string> lit = play.Lines({"sprite \"SpellEle3Active\" "});
    ASSERT_THAT(lit, Not(IsEmpty()));
    EXPECT_THAT(PlaceOf(lit.back(), "SpellEle3Active"), ElementsAre(680 - 4, 40 + 2, 60));
}

TEST(CollectToMultiplier, AFullMeterEmptiesRaisesTheLevelAndFillsOnUpToTheCap) {
    Play play(PackConfig("collection-collecttomultiplier"));
    Game& game = play.game();
    play.Start("multiplier");
    ASSERT_TRUE(play.Until("Bonus:collection"));
    CollectionMeter& meter = MultiplierMeterOf(game);
    MultiplierMeter& fields = meter.Ext<MultiplierMeter>();
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    // Seven symbols: five filled the meter, which rose to level 2 with the act's multiplier; two fill the emptied meter.
    EXPECT_EQ(fields._currentMultiplierLevel, 2);
    EXPECT_EQ(fields._currentMultiplier, 2);
    EXPECT_EQ(fields._numCollectedSymbols, 7);
    EXPECT_THAT(ElementStates(meter), ElementsAre("Active", "Active", "Inactive", "Inactive", "Inactive"));
    EXPECT_THAT(play.Lines({"PlaySound \"MultiplierFlash1\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"draw", "\"CollectMeterCollectedFont\" \"7\""}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Bonus:collection"));
    ASSERT_TRUE(play.Until("Bonus:idle"));
    // Five more complete it again: the level holds at the cap, announced once.
    EXPECT_EQ(fields._currentMultiplierLevel, 3);
    EXPECT_EQ(fields._currentMultiplier, 3);
    EXPECT_THAT(play.Lines({"PlaySound \"MultiplierMeterCapped\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"draw", "\"CollectMeterMultiplierFont\" \"X3\""}), Not(IsEmpty()));
}

// The reset starts the meter again at level 1; the marks of a level-up under way are not its to clear.
TEST(CollectToMultiplier, AResetStartsAgainAtLevelOneAndLeavesTheLevelUpsMarks) {
    Play play(PackConfig("collection-collecttomultiplier"));
    CollectionMeter& meter = MultiplierMeterOf(play.game());
    MultiplierMeter& fields = meter.Ext<MultiplierMeter>();
    fields._currentMultiplierLevel = 3;
    fields._currentMultiplier = 3;
    fields._numCollectedSymbols = 9;
    fields.cappedAnnounced = fields.meterUpdate = fields.continueCollecting = true;
    meter.Reset();
    EXPECT_EQ(fields._currentMultiplierLevel, 1);
    EXPECT_EQ(fields._currentMultiplier, 1);
    EXPECT_EQ(fields._numCollectedSymbols, 0);
    EXPECT_FALSE(fields.cappedAnnounced);
    EXPECT_TRUE(fields.meterUpdate);
    EXPECT_TRUE(fields.continueCollecting);
}

TEST(CollectToMultiplier, WithoutItsStateTheMeterFillsOnceAndStaysComplete) {
    Play play(PackConfig("collection-collecttomultiplier-nostate"));
    Game& game = play.game();
    play.Start("multiplier");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    CollectionMeter& meter = MultiplierMeterOf(game);
    EXPECT_TRUE(meter.IsComplete());
    EXPECT_EQ(meter.Ext<MultiplierMeter>()._currentMultiplierLevel, 1);
    EXPECT_FALSE(game.BonusStates.Find("collection"));
    EXPECT_THAT(play.States(), Not(Contains("Bonus:collection")));
}

TEST(CollectToMultiplier, AnElementIntroThatNothingDrawsStillEnds) {
    // A complete meter draws no elements, so their intro movies never advance: they end by their length.
    Play play(PackConfig("collection-collecttomultiplier"));
    play.Start("multiplier");
    ASSERT_TRUE(play.Until("Bonus:collection"));
    EXPECT_TRUE(play.Until("Bonus:idle", 600));
}

TEST(CollectToMultiplier, ACompletedMeterWithoutTheActsMultiplierNamesTheField) {
    Play play(PackConfig("collection-collecttomultiplier"));
    Game& game = play.game();
    play.Start("multiplier");
    ASSERT_TRUE(play.Until("Bonus:collection"));
    game.CurrentAct().EraseExt<CollectionAct>();
    EXPECT_THAT([&] { CollectionMultiplier(game); }, testing::ThrowsMessage<Error>(HasSubstr("collection.multiplier")));
}

std::string StateOfTransition(Game& game, std::string_view name) {
    return Cat("state Bonus:", game.TransitionStates.Find(name)->Name);
}

TEST(Collection, AResultLackingAFieldThatTheImplementationReadsStopsWithAnErrorNamingIt) {
    struct Case {
        std::string config, gaffe, state, field;
        void (*erase)(Act& act);
    };
    const Case cases[] = {
        {"collection-collecttomultiplier", "multiplier", "Bonus:collection", "collection.multiplier",
         [](Act& act) { act.EraseExt<CollectionAct>(); }},
        {"collection-collecttomultiplier", "multiplier", "Bonus:collection", "collection.multiplier",
         [](Act& act) { act.Ext<CollectionAct>().collection->multiplier.reset(); }},
        {"collection-collecttopick", "pick", "Bonus:PickIntro", "optionsList", [](Act& act) { act.optionsList.clear(); }},
        {"collection-tieredcollecttopick", "tiers", "Bonus:PickIntro", "pickedList", [](Act& act) { act.pickedList.clear(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.config + " " + test.field);
        Play play(PackConfig(test.config));
        play.Start(test.gaffe);
        ASSERT_TRUE(play.Until(test.state, 40000));
        test.erase(play.game().CurrentAct());
        EXPECT_THAT(ErrorWithin(play), HasSubstr(Cat("\"", test.field, "\"")));
    }
}

// The meters at rest against the host's figures for the round: its wins, free spins and pick among them.
void ExpectPaidAsTheHost(Play& play) {
    ASSERT_TRUE(play.session.AtRest());
    const dev::SpinRecord& spin = play.session.host.spins().back();
    Money paid = spin.main.win;
    for (const host::StageResult& free : play.session.host.BonusResults()) paid += free.win;
    EXPECT_EQ(play.game().MainUtility->winMeter, paid);
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

TEST(CollectToPick, ACompleteMeterLeadsToThePickAtTheEndOfTheFreeSpins) {
    Play play(PackConfig("collection-collecttopick"));
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    // Without fly-ups the letters light at once, each in its intro.
    EXPECT_TRUE(PickMeterOf(game)._completed);
    const std::size_t terms = play.Lines({"PlaySound \"UnderscoreTerm\""}).size();
    ASSERT_TRUE(play.Until("Bonus:PickIntro", 40000));
    // The pick takes the place of the way out of the free spins, with the music stopped; the framework's step out of the
    // bonus, which would end the music with its closing phrase, does not run.
    EXPECT_EQ(play.FrameOf(StateOfTransition(game, "Mathscreen")), -1);
    EXPECT_EQ(play.FrameOf(StateOfTransition(game, "BonusComplete")), -1);
    EXPECT_THAT(play.Lines({"Bonus.StopSound \"Underscore\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"UnderscoreTerm\""}), SizeIs(terms));
    EXPECT_FALSE(game.CurrentAct().nextStageKey);
    PlayRoundPicking(play);
    // Picked by touch, then out of the bonus by the math screen, with the pick's win among the round's.
    EXPECT_GT(play.FrameOf("state Bonus:PickLoop"), play.FrameOf("state Bonus:PickIntro"));
    EXPECT_GT(play.FrameOf(StateOfTransition(game, "Mathscreen")), play.FrameOf("state Bonus:PickOutro"));
    ExpectPaidAsTheHost(play);
}

TEST(CollectToPick, ARetriggerPlaysAsEverAndAMissedWordEndsAsTheGamesOwnFreeSpins) {
    {
        Play play(PackConfig("collection-collecttopick"));
        play.Start("pick-retrigger");
        ASSERT_TRUE(play.Until("Bonus:Branch", 20000));
        EXPECT_TRUE(PickMeterOf(play.game()).IsComplete());
        EXPECT_EQ(play.FrameOf("state Bonus:PickIntro"), -1);
    }
    Play play(PackConfig("collection-collecttopick"));
    Game& game = play.game();
    play.Start("pick-missed");
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 40000));
    EXPECT_FALSE(PickMeterOf(game)._completed);
    // The way out is the one that the lookup gives for the bonus win.
    EXPECT_GT(play.FrameOf(StateOfTransition(game, game.TransitionLookup("Bonus", "Main"))), 0);
    EXPECT_EQ(play.FrameOf("state Bonus:PickIntro"), -1);
}

TEST(CollectToPick, AWordCompletedInTheLastFreeSpinPicksEvenWhenItsIntroIsCutShort) {
    Play play(PackConfig("collection-collecttopick"));
    Game& game = play.game();
    CollectionMeter& meter = PickMeterOf(game);
    play.Start("pick-last");
    for (int frame = 0; frame < 40000 && !(meter._completed && play.session.StateName() == "Bonus:winCycle"); ++frame) play.session.Step();
    // A player who slams the last win cycle leaves it while the meter still plays its complete intro.
    for (int frame = 0; frame < 600 && play.session.StateName() != "Bonus:PickIntro"; ++frame) {
        play.Press();
        play.session.Step();
    }
    ASSERT_EQ(play.session.StateName(), "Bonus:PickIntro");
    EXPECT_EQ(meter._state, "CompleteIntro");
    // The pick is entered as a state, never as a transition that would take the bonus away beneath it.
    EXPECT_THAT(play.Lines({"transition PickIntro"}), IsEmpty());
    PlayRoundPicking(play);
    EXPECT_GT(play.FrameOf("state Bonus:PickLoop"), 0);
    for (const List<SymbolCell>& reel : game.MainUtility->SymbolAttr())
        for (const SymbolCell& cell : reel) EXPECT_TRUE(cell.show);
    ExpectPaidAsTheHost(play);
}

TEST(CollectToPick, BothFormsPickOnlyWhenTheMeterIsCompleteAndPayAsTheHost) {
    struct Case {
        std::string config, gaffe;
        bool picks;
    };
    for (const Case& test :
         {Case{"collection-collecttopick", "pick", true}, Case{"collection-collecttopick", "pick-missed", false},
          Case{"collection-tieredcollecttopick", "tiers", true}, Case{"collection-tieredcollecttopick", "tiers-partial", false}}) {
        SCOPED_TRACE(test.config + " " + test.gaffe);
        Play play(PackConfig(test.config));
        play.Start(test.gaffe);
        PlayRoundPicking(play);
        EXPECT_EQ(play.FrameOf("state Bonus:PickLoop") > 0, test.picks);
        int picked = 0;
        for (const Ref<PickObject>& object : TierObjects(play.game(), 1)) picked += object->Status == "Picked";
        EXPECT_EQ(picked, test.picks ? 3 : 0);
        ExpectPaidAsTheHost(play);
    }
}

TEST(TieredCollectToPick, AFullTierOpensTheNextWhileAnimateWaitsAndTheWinCountsOnce) {
    Play play(PackConfig("collection-tieredcollecttopick"));
    Game& game = play.game();
    play.Start("tiers");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    const Money before = game.BonusUtility->winMeter;
    ASSERT_TRUE(play.Until("Bonus:animate"));
    TieredCollection& tiers = TieredCollectionOf(game);
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    // Five filled tier 1; tier 2 played its intro and then took the other two, all within the animate state.
    EXPECT_EQ(tiers.currentTier, 2);
    EXPECT_TRUE(tiers.Tier(1).IsComplete());
    EXPECT_THAT(ElementStates(tiers.Tier(2)), ElementsAre("Active", "Active", "Inactive", "Inactive", "Inactive"));
    const int intro = play.FrameOf("PlaySound \"TierTier2Intro\""), collected = play.FrameOf("PlaySound \"TierTier2CollectStart\"");
    EXPECT_GT(collected, intro);
    EXPECT_LT(collected, play.FrameOf("state Bonus:winCycle"));
    EXPECT_THAT(play.Lines({"PlaySound \"TierTier1PicksAwardedIntro\""}), SizeIs(1));
    // The act's win reached the bonus win once.
    const Money win = game.CurrentAct().win;
    ASSERT_GT(win, 0);
    ASSERT_TRUE(play.Until("Bonus:wait"));
    EXPECT_EQ(game.BonusUtility->winMeter - before, win);
}

void CollectingDoneAtOnce(ShadowEvent& self) {
    TieredCollectionOf(self.game).allCollectingDone = true;
}

// The event is the bonus stage's own: a later layer that ends it through that member lets the animate state go at once,
// before the full tier opens the next.
TEST(TieredCollectToPick, TheCollectEventIsAMemberOfTheBonusStatesThatLaterLayersReach) {
    Play play(PackConfig("collection-tieredcollecttopick"));
    Game& game = play.game();
    EXPECT_FALSE(game.MainStates.FindExt<TieredCollectionStates>());
    EXPECT_FALSE(game.ShadowStates.contains("collect"));
    const Ref<ShadowEvent> collect = game.BonusStates.Ext<TieredCollectionStates>().collect;
    ASSERT_TRUE(collect);
    collect->OnStateUpdate = CollectingDoneAtOnce;
    play.Start("tiers");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    TieredCollection& tiers = TieredCollectionOf(game);
    EXPECT_EQ(tiers.currentTier, 1);
    EXPECT_THAT(ElementStates(tiers.Tier(2)), Each("Inactive"));
}

bool NeverComplete(TieredCollection&) {
    return false;
}

// The way out of the free spins asks the record, so that a layer that replaces its answer moves the gate with it.
TEST(TieredCollectToPick, TheWayOutOfTheFreeSpinsAsksTheRecordWhetherTierOneIsComplete) {
    Play play(PackConfig("collection-tieredcollecttopick"));
    Game& game = play.game();
    play.Start("tiers");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    TieredCollection& tiers = TieredCollectionOf(game);
    ASSERT_TRUE(tiers.Tier(1).IsComplete());
    FinishAct& finish = *game.BonusUtility->finishAct;
    EXPECT_EQ(finish.HandleTransition("Mathscreen"), "PickIntro");
    tiers.IsComplete = NeverComplete;
    EXPECT_EQ(finish.HandleTransition("Mathscreen"), "Mathscreen");
}

// A tier takes every letter that it holds, lit or not: the doubles of a spin stay with tier 1 and tier 2 opens empty. Once
// the last tier is full, the word shakes it and the animate state waits for the shake. No fly-ups, no fly-up sound.
TEST(TieredCollectToPick, SpelledTiersKeepTheirDoublesAndAFullLastTierShakes) {
    Play play(PackConfig("collection-tieredcollecttopick-spelling"));
    Game& game = play.game();
    TieredCollection& tiers = TieredCollectionOf(game);
    play.Start("spelling");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_EQ(tiers.currentTier, 2);
    EXPECT_TRUE(tiers.Tier(1).IsComplete());
    EXPECT_THAT(ElementStates(tiers.Tier(2)), Each("Inactive"));
    const auto shaking = [&] { return ElementStates(tiers.Tier(2)) == std::vector<std::string>(5, "Shake"); };
    for (int frame = 0; frame < 40000 && !shaking(); ++frame) play.session.Step();
    ASSERT_TRUE(shaking());
    EXPECT_TRUE(tiers.Tier(2).IsComplete());
    EXPECT_EQ(play.session.StateName(), "Bonus:animate");
    while (play.session.StateName() == "Bonus:animate") play.session.Step();
    EXPECT_THAT(ElementStates(tiers.Tier(2)), Each("Active"));
    EXPECT_THAT(play.Lines({"PlaySound \"TierTier2CollectStart\""}), SizeIs(2));
    EXPECT_THAT(play.Lines({"FlyUp\""}), IsEmpty());
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:PickLoop"));
}

TEST(TieredCollectToPick, ACollectingSpinGoesToAnimateWithoutAWin) {
    Play play(PackConfig("collection-tieredcollecttopick"));
    Game& game = play.game();
    play.Start("tiers-partial");
    ASSERT_TRUE(play.Until("Bonus:animate"));
    EXPECT_THAT(game.CurrentAct().awards, IsEmpty());
    EXPECT_TRUE(TieredCollectionOf(game).CollectedThisSpin());
}

}  // namespace
}  // namespace rw::test
