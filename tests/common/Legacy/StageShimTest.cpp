/*
 * Checks the stages against a host that logs its calls: a test sets values on the host, calls the
 * main or the bonus stage, and compares the answers or the logged lines. Both stages read the one
 * host, so a bet level set through the main stage shows in the bonus stage. The swap tests add a
 * bridge that writes into the same log, which makes its order against the host's calls visible.
 */
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(GameTest, TheBetCannotBeChangedFromTheBonusStage) {
    GameStage& bonus = *game.BonusStage;
    bonus.SetBetLevel(4);
    bonus.SetBaseBet(500);
    bonus.SetBetMultiplier(2);
    EXPECT_EQ(testHost.betLevel, 1);
    EXPECT_EQ(testHost.bet, 100);
    EXPECT_THAT(testHost.log.Starting("SetBetMultiplier"), IsEmpty());
    // Unlike the setters above, which can be called and change nothing, these two are empty here,
    // so code that runs in either stage has to test them first.
    EXPECT_FALSE(bonus.GetBetOption);
    EXPECT_FALSE(bonus.SetBetMultiplierLevel);

    // The getters read the same values as in the main stage, and the group pay is no setter of the bet.
    bonus.SetBetGroupPay(300);
    // The bet read is the 300 given to SetBetGroupPay, not the 500 given to SetBaseBet.
    EXPECT_EQ(bonus.GetBet(), 300);
    game.MainStage->SetBetLevel(3);
    EXPECT_EQ(bonus.GetBetLevel(), 3);
}

TEST_F(GameTest, TheBonusBetIsTheMainRulesUntilALayerReplacesIt) {
    testHost.bet = 300;
    game.Stage = game.BonusStage;
    EXPECT_EQ(game.Utility().GetBet(), 300);
    // Utility() goes by game.Stage, so it finds this body: 2 * 300 = 600. The main utility has its
    // own hook and still answers 300.
    game.BonusUtility->GetBet = [](StageUtility& self) { return self.game.Stage->GetBet() * 2; };
    EXPECT_EQ(game.Utility().GetBet(), 600);
    EXPECT_EQ(game.MainUtility->GetBet(), 300);
}

TEST_F(GameTest, SymbolSoundEventsGoToTheStagesOwnScreen) {
    game.BonusStage->ThrowEvent("Symbol", "M1", 1, "Scatter_M1");
    game.BonusStage->PlayEventSound();
    game.MainStage->PlayEventSound();
    EXPECT_THAT(testHost.log.Starting("Bonus.ThrowEvent"), ElementsAre("Bonus.ThrowEvent Symbol M1 1 Scatter_M1"));
    EXPECT_THAT(testHost.log.Starting("Bonus.PlayEventSound"), testing::SizeIs(1));
    EXPECT_THAT(testHost.log.Starting("Main.PlayEventSound"), testing::SizeIs(1));
}

TEST(Paylines, ALineIsActiveWhenOneOfTheActiveLinesRunsThroughEveryCell) {
    // A line gives one row per reel, counted from 1, while the cells map a reel, counted from 1,
    // to a row counted from 0.
    const List<List<int>> lines{{2, 2, 2}, {1, 1, 1}, {1, 2, 3, 2, 1}};
    struct Case {
        std::map<int, int> cells;
        int active;
        bool on;
    };
    for (const Case& c : {Case{{{1, 1}, {2, 1}}, 1, true}, Case{{{1, 0}, {3, 0}}, 1, false}, Case{{{1, 0}, {3, 0}}, 2, true},
                          // Reels need not start from the first; a reel beyond a line's end, or a row of -1, lies on none.
                          Case{{{4, 1}, {5, 0}}, 3, true}, Case{{{4, 1}}, 2, false}, Case{{{1, -1}}, 3, false},
                          // More active lines than there are is all of them; none active is none.
                          Case{{{3, 2}}, 99, true}, Case{{{1, 1}}, 0, false}}) {
        EXPECT_EQ(PaylineActive(lines, c.cells, c.active), c.on) << testing::PrintToString(c.cells) << " of " << c.active;
    }
    // One row per reel from the first.
    EXPECT_TRUE(PaylineActive(lines, List<int>{0, 1, 2}, 3));
    EXPECT_FALSE(PaylineActive(lines, List<int>{0, 1, -1}, 3));
}

TEST_F(GameTest, TheMainStageSetsTheBetThroughTheMetaGameService) {
    GameStage& main = *game.MainStage;
    main.SetBetMultiplier(2);
    // The service cannot set a multiplier level, so the level becomes the multiplier.
    main.SetBetMultiplierLevel(3);
    EXPECT_THAT(testHost.log.Starting("SetBetMultiplier"), ElementsAre("SetBetMultiplier 2", "SetBetMultiplier 3"));
    main.SetBaseBet(250);
    EXPECT_EQ(main.GetBaseBet(), 250);
}

TEST_F(GameTest, SymbolQueriesAskTheEvaluatorUnderTheStagesKey) {
    GameStage& bonus = *game.BonusStage;
    // Symbols count from 0, so 0 is a find and -1 means none; a caller must not test the answer
    // for truth.
    EXPECT_EQ(bonus.GetSymbolAtAttr("Wild"), 0);
    EXPECT_EQ(bonus.GetSymbolAtAttr("Bonus", 1), 1);
    EXPECT_EQ(bonus.GetSymbolAtAttr("Bonus", 2), -1);
    EXPECT_EQ(bonus.GetSymbolName(2), "M1");
    EXPECT_TRUE(bonus.CheckSymbolAttr(0, "Wild"));
    // Both stages pay from the main stage's table.
    EXPECT_EQ(bonus.GetPay(3, 4), 40);
    EXPECT_EQ(game.MainStage->GetPay(3, 4, 2), 40);
}

TEST_F(GameTest, TheReelPictureOfTheBonusIsThatOfTheFreeSpinInPlay) {
    // The second word of the logged call is the spin: the bonus stage sends these 4 spins played,
    // the main stage sends 1.
    testHost.spinsPlayed = 4;
    testHost.picture = 7;
    game.Stage = game.BonusStage;
    EXPECT_EQ(game.BonusStage->GetReelPicture(2, 3, 1), 7);
    EXPECT_EQ(game.MainStage->GetReelPicture(1, 5, 3), 7);
    EXPECT_THAT(testHost.log.Starting("GetReelPicture"), ElementsAre("GetReelPicture Bonus 4 2 3 1", "GetReelPicture Main 1 1 5 3"));

    // Where the evaluator cannot say, the stage shows the answer.
    testHost.picture.reset();
    // With one inner list the outer index can only be 1, and the last argument, 2, counts from 1
    // within it: the second entry of {4, 5, 6} is 5.
    game.BonusUtility->VisibleSymbols = {};
    game.BonusUtility->VisibleSymbols.push_back({4, 5, 6});
    EXPECT_EQ(game.BonusStage->GetReelPicture(1, 1, 2), 5);
}

TEST(Legacy, AGameWithoutABonusStageBootsWithoutOne) {
    TestHost testHost;
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}}, .hasBonus = false});
    EXPECT_FALSE(game->BonusStage);
    EXPECT_FALSE(game->EvalModules.contains("Bonus"));
    EXPECT_THROW(host::MakeModules(*game, "Bonus"), Error);
    EXPECT_EQ(game->MainStage->GetReelCount(), 5);
}

struct SwapTest : GameTest {
    SwapTest() { testHost.host.bridge = &bridge; }

    void LeaveBonusFor(std::optional<std::string> nextStage) {
        game.Stage = game.BonusStage;
        // The act list is replaced, so calls in a row do not pile up acts; lists count from 1,
        // which makes acts[1] the sole act.
        game.GameResults["Bonus"].acts = {Act{}};
        game.GameResults["Bonus"].acts[1].nextStageKey = std::move(nextStage);
        game.Slot->SwapStages();
    }

    TestBridge bridge{testHost.log, {"OnBonusEnd"}};
};

TEST_F(SwapTest, LeavingTheBonusForTheMainStageEndsTheBonusForTheBridgeFirst) {
    LeaveBonusFor("Main");
    // An act that names no next stage ends the bonus just as "Main" does.
    LeaveBonusFor(std::nullopt);
    LeaveBonusFor("");
    // The whole log is compared, since the order between the bridge's line and the host's is the
    // point.
    EXPECT_THAT(testHost.log.lines,
                ElementsAre("Bridge OnBonusEnd", "SwapStages", "Bridge OnBonusEnd", "SwapStages", "Bridge OnBonusEnd", "SwapStages"));
}

TEST_F(SwapTest, ARetriggerAndASwapFromTheMainStageAreNoEndOfTheBonus) {
    LeaveBonusFor("Bonus");
    game.Stage = game.MainStage;
    game.Slot->SwapStages();
    EXPECT_THAT(testHost.log.lines, ElementsAre("SwapStages", "SwapStages"));
}

TEST_F(GameTest, SlotWorksInExactAmounts) {
    SlotObject& slot = *game.Slot;
    slot.AddCredits(-100000);
    EXPECT_EQ(slot.GetCreditsAsString(), "0");
    // The host computes on the amounts' texts.
    EXPECT_EQ(slot.PreciseOp(Money::Parse("100000000000000000000"), "-", 1), Money::Parse("99999999999999999999"));
    // A 64-bit integer cannot hold these 21 digits, and a double would round the result back to
    // 100000000000000000000.
    EXPECT_THAT(testHost.log.Starting("PreciseOp"), ElementsAre("PreciseOp 100000000000000000000 - 1"));
    EXPECT_TRUE(slot.PreciseCompare(3, "<=", 3));
    EXPECT_TRUE(slot.PreciseCompare(3, "~=", 4));
    EXPECT_THROW(slot.PreciseOp(1, "^", 2), Error);
}

TEST_F(GameTest, InputAnswersWhatTheHostsInputDoes) {
    testHost.keysPressed = {32};
    testHost.mouse = {12, 34};
    EXPECT_TRUE(game.Input->GetBufferedKey(32));
    // Reading a buffered key uses it up, so a caller that needs the answer twice has to keep it.
    EXPECT_FALSE(game.Input->GetBufferedKey(32));
    EXPECT_EQ(game.Input->GetMouseCoords(), (Point{12, 34}));
}

}  // namespace
}  // namespace rw::test
