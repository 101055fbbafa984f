/*
 * Checks the collection meter that full reels of a stacked symbol fill. Five of the six tests work
 * on a game in play: they run or prepare a round, sometimes set a field or swap a member first,
 * and then read the meter, its StackMeter extension, the states or the awards. The sixth reads
 * settings that the layout gives. Each test builds its own Play, so nothing carries over from one
 * to the next. What is drawn, played or warned of is checked through the lines that Play records.
 */
#include <gmock/gmock.h>

#include "common/Library/ShadowState.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "features/SUPERSELECT/SuperSelect.h"
#include "tests/features/COLLECTION/Collection.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST(StackCollection, FullReelsFillTheMeterOneByOneAndUpgradeItTierByTier) {
    Play play(PackConfig("collection-stackcollection"));
    Game& game = play.game();
    play.Start("stacks");
    ASSERT_TRUE(play.Until("Bonus:collection"));
    CollectionMeter& meter = StackCollectionOf(game);
    // A reference, not a copy: the checks after further play read the meter's values as they are
    // then.
    StackMeter& fields = meter.Ext<StackMeter>();
    EXPECT_EQ(fields.collectingSymbolName, "M1");
    ASSERT_TRUE(play.Until("Bonus:wait"));
    // Reels 1, 2 and 4 in turn; reel 3 is not full. Tier 1 is full, and the meter has upgraded and emptied.
    const std::vector<std::string> awarded = {"PlaySound \"StackAwarded1\"", "PlaySound \"StackAwarded2\"", "PlaySound \"StackAwarded3\""};
    // The strict order means that no two awards share a frame, so the reels are collected one
    // after another.
    EXPECT_LT(play.FrameOf(awarded[0]), play.FrameOf(awarded[1]));
    EXPECT_LT(play.FrameOf(awarded[1]), play.FrameOf(awarded[2]));
    EXPECT_EQ(fields.currentTier, 2);
    // The count runs on across tiers: it stays at 3 although the upgrade has set the elements back
    // to inactive. The next collection therefore brings it to 6 of 6 rather than 3 of 3.
    EXPECT_EQ(fields.numCollections, 3);
    EXPECT_THAT(ElementStates(meter), ElementsAre("Inactive", "Inactive", "Inactive"));
    EXPECT_THAT(play.Lines({"draw", "\"LastTierCompleteM1\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw", "\"TopMeterFont\" \"3 OF 6\""}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Bonus:collection"));
    ASSERT_TRUE(play.Until("Bonus:wait"));
    play.session.Step();
    EXPECT_EQ(meter._state, "CompleteLoop");
    EXPECT_THAT(play.Lines({"draw", "\"TopMeterFont\" \"6 OF 6\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw", "\"TopMeterFont\" \"1,000.00\""}), Not(IsEmpty()));
}

// After a super-select pick, the free spins collect the symbol of the stack that the pick was played over, not the stage's
// first collection symbol.
TEST(StackCollection, TheFreeSpinsCollectTheSymbolOfThePickedStack) {
    Play play(PackConfig("collection-stackcollection"));
    Game& game = play.game();
    // Set before the round starts, so that the pick is in place when the collection reads it.
    // Without a pick the same round collects M1, as the test above shows.
    SuperSelectOf(game).pList = SelectList{.symbolName = "M2"};
    play.Start("stacks");
    ASSERT_TRUE(play.Until("Bonus:collection"));
    EXPECT_EQ(StackCollectionOf(game).Ext<StackMeter>().collectingSymbolName, "M2");
}

// Gives the same index whatever it is asked: 4 for a meter of three elements.
int PastTheEnd(CollectionMeter& self, std::optional<int>) {
    return self._numElements + 1;
}

// Whether a stack fits is asked of the meter's own index, which a layer may replace: one past the end lights nothing and ends
// the run.
// The element offsets are whole numbers, the scales reals.
TEST(StackCollection, TheElementOffsetsAreWholeNumbers) {
    Play play(PackConfig("collection-stackcollection",
                         "[layout.GAME_FEATURE.COLLECTION.ELEMENT_ANIM_OFFSET]\nX = \"2.5\"\nY = \"-1.5\"\n"
                         "[layout.GAME_FEATURE.COLLECTION.ELEMENT_STATIC_OFFSET]\nX = \"3.75\"\nY = \"4\"\n"
                         "[layout.GAME_FEATURE.COLLECTION.ELEMENT_SCALE]\nX = \"1.5\"\nY = \"0.5\"\n"));
    const StackCollectionGlobals& globals = play.game().Ext<StackCollectionGlobals>();
    // The four values together pin rounding down: cutting off the fraction would turn -1.5 into
    // -1, and rounding to the nearest would turn 3.75 into 4.
    EXPECT_EQ(globals.animOffset.x, 2);
    EXPECT_EQ(globals.animOffset.y, -2);
    EXPECT_EQ(globals.staticOffset.x, 3);
    EXPECT_EQ(globals.staticOffset.y, 4);
    EXPECT_EQ(globals.xScale, 1.5);
    EXPECT_EQ(globals.yScale, 0.5);
}

TEST(StackCollection, AStackThatTheMetersIndexPutsPastItsEndLightsNothing) {
    Play play(PackConfig("collection-stackcollection"));
    Game& game = play.game();
    play.Start("stacks");
    ASSERT_TRUE(play.Until("Bonus:collection"));
    CollectionMeter& meter = StackCollectionOf(game);
    // Replaced only once the collection has begun, so the round gets there with the meter's usual
    // index.
    meter.GetCollectionIndex = PastTheEnd;
    EXPECT_TRUE(meter.Ext<StackMeter>().CollectSymbol(true));
    // No warning means that the index was found not to fit before any element was activated.
    EXPECT_THAT(play.Lines({"Warning: Attempting to activate element outside of collection meter"}), IsEmpty());
}

TEST(StackCollection, ThePayTableIsNoChanceToCollectAndTheFirstChanceIsPassedOver) {
    Play play(PackConfig("collection-stackcollection"));
    Game& game = play.game();
    InsertedState& state = game.ShadowStates.at("StackCollectionShadowState")->As<InsertedState>();
    const Ref<State> installed = game.BonusStates.Find("collection");
    ASSERT_TRUE(installed);
    InsertedState& copy = installed->As<InsertedState>();
    StackMeter& fields = StackCollectionOf(game).Ext<StackMeter>();
    // Admits changes what it is asked about, so the order of the calls matters: the pay table is
    // refused and leaves the flag set, the first spin is refused and uses it up, and the second is
    // admitted.
    fields.initialBonusSpin = true;
    EXPECT_FALSE(copy.Admits("paytable"));
    EXPECT_TRUE(fields.initialBonusSpin);
    EXPECT_FALSE(copy.Admits("spin"));
    EXPECT_TRUE(copy.Admits("spin"));
    EXPECT_EQ(state.Name, "collection");
}

TEST(StackCollection, MainAwardParsingMovesTheAwardsWithoutASymbolIntoTheFirstMainAct) {
    Play play(PackConfig("collection-stackcollection"));
    Game& game = play.game();
    play.Round("");
    host::StageResult& result = game.GameResults.at("Main");
    host::Act second;
    for (const int win : {300, 40, 70}) {
        host::Award award;
        // The win of 40 gets type -1, an award without a symbol. It stands between the other two,
        // so the parse has to close the gap it leaves.
        award.type = win == 40 ? -1 : 2;
        award.win = win;
        second.awards.push_back(award);
    }
    // The act is copied in, so its awards must be complete by now. It becomes act 2, as these
    // lists count from 1, and the parse works on the act that CurrentAct names.
    result.acts.push_back(second);
    game.MainUtility->CurrentAct = 2;
    (*game.MainUtility->parseAwards)();
    EXPECT_EQ(game.BonusUtility->Ext<StackCollectionAward>().collectionAward, 40);
    List<host::Award>& kept = result.acts[2].awards;
    // Stops the test before the indexing below if the parse kept another number of awards. The two
    // left keep their order, 300 before 70.
    ASSERT_THAT(kept, SizeIs(2));
    EXPECT_EQ(kept[1].win, 300);
    EXPECT_EQ(kept[2].win, 70);
    // Indexing by the size reads the last award: the moved one is added at the end of the first
    // act.
    EXPECT_EQ(result.acts[1].awards[result.acts[1].awards.size()].win, 40);
}

}  // namespace
}  // namespace rw::test
