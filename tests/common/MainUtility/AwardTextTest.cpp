#include "common/Library/Debug.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "tests/common/MainStates/MainRoad.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

TEST_F(MainRoadTest, EachKindOfAwardHasItsText) {
    struct Case {
        const char* what;
        Award award;
        int line;
        std::optional<std::string> nextStage;
        std::string text;
    };
    Award carrier = ScatterAward(0, 1);
    carrier.bonusexplicit = true;
    Award carrierWon = carrier;
    carrierWon.win = 2500;
    const Case cases[] = {
        {"a line win at line index 2", LineAward(100, {3, 7}), 2, {}, Cat("LINE 7 PAYS ", Money(50))},
        {"a scatter win", ScatterAward(300, 4), 1, {}, Cat("SCATTER PAYS ", Money(300))},
        {"a winning bonus symbol", ScatterAward(200, 1), 1, {}, Cat("SCATTER PAYS ", Money(200))},
        {"the bonus trigger", ScatterAward(0, 1), 1, "Bonus", "FREE GAMES AWARDED!"},
        {"nothing to say", ScatterAward(0, 1), 1, {}, ""},
    };
    for (const Case& test : cases) {
        Act act = ActOf(1, {test.award});
        act.nextStageKey = test.nextStage;
        Result({act});
        EXPECT_EQ((*game.MainUtility->DescribeAward)(test.award, test.line), test.text) << test.what;
    }

    Act ways = ActOf(1, {});
    ways.ways = std::map<int, int>{{3, 3}, {4, 1}};
    Result({ways});
    EXPECT_EQ((*game.MainUtility->DescribeAward)(LineAward(90, {}), 1), Cat("SYMBOL WIN ", Money(30), " X 3 WAYS"));
    EXPECT_EQ((*game.MainUtility->DescribeAward)(LineAward(90, {}, 4), 1), Cat("SYMBOL WIN ", Money(90), " X 1 WAY"));

    game.LYT.Set("WINCYCLE.GROUP_PAYLINES", true);
    EXPECT_EQ((*game.MainUtility->DescribeAward)(LineAward(100, {3, 7}), 1), Cat("WIN ", Money(50), " X 2 LINES"));
    EXPECT_EQ((*game.MainUtility->DescribeAward)(LineAward(100, {3}), 1), Cat("WIN ", Money(100), " X 1 LINE"));

    // A trigger that a layer marked as a pick bonus or a bonus select; the select goes before the pick.
    Act trigger = ActOf(0, {ScatterAward(0, 1)});
    trigger.nextStageKey = "Bonus";
    Result({trigger});
    game.MainUtility->pickBonus = true;
    EXPECT_EQ((*game.MainUtility->DescribeAward)(ScatterAward(0, 1), 1), "PICK BONUS AWARDED!");
    game.MainUtility->bonusSelect = true;
    EXPECT_EQ((*game.MainUtility->DescribeAward)(ScatterAward(0, 1), 1), "BONUS SELECT AWARDED!");

    // Back from the bonus, the award that carries its win.
    Result({ActOf(0, {})});
    game.MainUtility->returnFromBonus = true;
    EXPECT_EQ((*game.MainUtility->DescribeAward)(carrierWon, 1), Cat("FREE GAMES PAY ", Money(2500)));
    EXPECT_EQ((*game.MainUtility->DescribeAward)(carrier, 1), "FREE GAMES COMPLETE");
}

TEST_F(MainRoadTest, TheAwardListPrintsTheWholeResult) {
    Award line = LineAward(100, {3, 7});
    // A capture without a type has no type line.
    Award typeless{.win = 40, .type = std::nullopt, .involved = {{.reel = 2, .segment = 1}}};
    Result({ActOf(140, {line, typeless}), ActOf(0, {})});
    game.Debug->Flags.SuppressPrintAwards = false;
    testHost.printed.clear();
    game.MainUtility->_printAwardList();
    EXPECT_THAT(testHost.printed,
                ElementsAre("==================", "GameResults[Main]:", "Win: 140", "-Acts:-", "Act 1 win: 140", "Stops: 0 1 2 3 4 ",
                            "- Awards: 2 -", "paylineSize: 2", "Paylines: 3, 7", "Win: 100", "Type: 3", "Involved:  (0, 1) (1, 1) (2, 1)",
                            "", "paylineSize: 0", "Win: 40", "Involved:  (2, 1)", "", "Act 2 win: 0", "Stops: 0 1 2 3 4 ", "- Awards: 0 -",
                            "------------------", "=================="));

    game.Debug->Flags.SuppressPrintAwards = true;
    testHost.printed.clear();
    game.MainUtility->_printAwardList();
    EXPECT_EQ(testHost.printed.size(), 9) << "the acts and their stops only";
}

TEST_F(MainRoadTest, RestingSymbolsAreDrawnUnlessTheirCellIsHidden) {
    for (const std::string& name : testHost.symbolNames) testHost.main.sprites.insert(name);
    game.MainUtility->SymbolAttr()[2][3].show = false;
    (*game.MainUtility->DrawSymbols)();
    EXPECT_THAT(testHost.log.Starting("Main.DrawSprite"), testing::SizeIs(14));
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(MainRoadTest, CoinsGoInAndOutThroughTheSurfaceThatHasTheirSound) {
    game.LYT.Set("PRESENTATION.COININ_AMOUNT", 2000);
    game.LYT.Set("PRESENTATION.COIN_IN_TIMER", 1.5);
    game.LYT.Set("PRESENTATION.COIN_OUT_TIMER", 0.5);
    testHost.slot.sounds = {"CoinIn", "CoinOut"};
    StageUtility& main = *game.MainUtility;
    testHost.now = 10;
    main.CoinIn();
    EXPECT_EQ(main.credits, 2000);
    EXPECT_EQ(testHost.credits, 2000);
    EXPECT_TRUE(main.coinIsIn && main.coinJustPutIn);
    EXPECT_EQ(main.coinTimer, 11.5);
    EXPECT_THAT(testHost.log.Starting("Slot."), ElementsAre("Slot.RewindMovie CoinOut", "Slot.PlaySound CoinIn"))
        << "the stage has no coin sound of its own";

    main.CreditsToZero();
    EXPECT_EQ(main.credits, 0);
    EXPECT_EQ(testHost.credits, 0);
    EXPECT_FALSE(main.coinIsIn);
    EXPECT_TRUE(main.coinJustRemoved);
    EXPECT_EQ(main.coinTimer, 10.5);
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound CoinIn", "Slot.PlaySound CoinOut"));
}

// Coins put in or taken out during a round keep what the round still owes the meter, so that it meets the host at the end.
TEST_F(MainRoadTest, CoinsDuringARoundLeaveTheMeterAndTheHostAgreeingAtItsEnd) {
    game.LYT.Set("PRESENTATION.COININ_AMOUNT", 2000);
    game.LYT.Set("PRESENTATION.COIN_IN_TIMER", 1.5);
    game.LYT.Set("PRESENTATION.COIN_OUT_TIMER", 0.5);
    StageUtility& main = *game.MainUtility;
    struct Case {
        const char* when;
        rw::Money hostBefore, meterBefore, hostStillAdds, win, meterAfterCoins;
    };
    // The host charges the bet of 100 when it answers, and pays 500 with it; the win cycle adds the win to the meter.
    const Case cases[] = {
        {"before the host answers", 10000, 9900, 400, 500, 1900},
        {"after it answered", 10400, 9900, 0, 500, 1500},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.when);
        game.CurrentMainState = game.MainStates.Find("spin");
        game.GameResults["Main"];
        for (const bool coinOut : {false, true}) {
            testHost.credits = test.hostBefore;
            main.credits = test.meterBefore;
            coinOut ? main.CreditsToZero() : main.CoinIn();
            EXPECT_EQ(main.credits, coinOut ? test.meterAfterCoins - 2000 : test.meterAfterCoins);
            const rw::Money rest = coinOut ? 0 : 2000;
            EXPECT_EQ(testHost.credits, rest);
            testHost.credits += test.hostStillAdds;
            main.credits += test.win;
            EXPECT_EQ(main.credits, testHost.credits);
        }
    }
    // At rest, and before the first round has set the meter from the host, the coins are simply the credits.
    game.CurrentMainState = game.MainStates.Find("idle");
    testHost.credits = 100000;
    main.credits = 0;
    main.CoinIn();
    EXPECT_EQ(main.credits, 2000);
}

// In the free spins the bonus keeps a meter of its own, which the way back hands to the main stage: a coin moves it too.
TEST_F(MainRoadTest, CoinsDuringTheFreeSpinsReachTheMeterThatTheWayBackHandsOn) {
    game.LYT.Set("PRESENTATION.COININ_AMOUNT", 2000);
    game.LYT.Set("PRESENTATION.COIN_IN_TIMER", 1.5);
    game.LYT.Set("PRESENTATION.COIN_OUT_TIMER", 0.5);
    StageUtility& main = *game.MainUtility;
    StageUtility& bonus = *game.BonusUtility;
    game.CurrentMainState = game.MainStates.Find("winCycle");
    game.GameResults["Main"];
    game.Stage = game.BonusStage;
    for (const bool coinOut : {false, true}) {
        SCOPED_TRACE(coinOut ? "coin out" : "coin in");
        // The host took the bet of 100 and paid the round's 500; the free spins have shown 300 of it so far.
        testHost.credits = 10400;
        main.credits = 9900;
        bonus.credits = 10200;
        coinOut ? main.CreditsToZero() : main.CoinIn();
        const rw::Money rest = coinOut ? 0 : 2000;
        EXPECT_EQ(testHost.credits, rest);
        EXPECT_EQ(main.credits, rest - 500);
        bonus.credits += 200;
        EXPECT_EQ(bonus.credits, testHost.credits) << "the meter that the way back hands on meets the host";
    }
}

}  // namespace
}  // namespace rw::test
