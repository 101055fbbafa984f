// The older phone's settings, meters, message keys and free-games total: the tournament's buttons, the reel window's
// fractions, the meters counting with the roll-up and what the host hears of them, the stop display's cells, the
// tournament's bet message and the total that asks the win meter.
#include <gmock/gmock.h>

#include "archive/Platform/Mobile/SystemText.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "tests/archive/Platform/MobileRoot.h"
#include "tests/common/Library/DeveloperHost.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using OlderPhoneInterface = OlderPhone;

TEST_F(OlderPhoneInterface, ATournamentSpinsAndStopsAutoplayByItsOwnButtons) {
    testHost.SetScene({{"AUTOPLAY/X", "10"}, {"TOURNAMENT_AUTOPLAY/X", "20"}, {"AUTOPLAY/WIDTH", "5"}, {"TOURNAMENT_AUTOPLAY/WIDTH", "5"}});
    for (const bool tournament : {false, true}) {
        const MobileSettings& touch = Boot("VRX", tournament).Platform->Settings->Ext<MobileSettings>();
        EXPECT_EQ(touch.spinButton.id, tournament ? "TOURNAMENT_SPIN" : "SPIN");
        EXPECT_EQ(touch.autoplayToggle.id, tournament ? "TOURNAMENT_AUTOPLAY" : "AUTOPLAY");
        EXPECT_EQ(touch.autoplayToggle.x, tournament ? 20 : 10);
    }
}

TEST_F(OlderPhoneInterface, TheReelWindowKeepsTheFractionsOfItsSettings) {
    Game& game = Boot();
    Settings& settings = *game.Settings2;
    settings.reelStripStart = {10.5, 20.25};
    settings.symbolWidth = settings.symbolHeight = 100.5;
    settings.dividerWidth = settings.dividerHeight = 0;
    game.Platform->Settings->ConfigureReelArea();
    const Area& area = game.Platform->Settings->reelArea;
    EXPECT_EQ(std::vector({area.x, area.y, area.width, area.height}), std::vector({10.5, 20.25, 502.5, 301.5}));
    EXPECT_EQ(testHost.scene["REEL_AREA/X"], "10.5");
    EXPECT_EQ(testHost.scene["REEL_AREA/WIDTH"], "502.5");
}

// Half of a win of 1000 still to count: the meters show the other half; the host hears the credits shown, except in a
// tournament, where the win is the plain amount and no money text.
TEST_F(OlderPhoneInterface, TheMetersCountWithTheRollupAndTheHostHearsTheCreditsShown) {
    for (const bool tournament : {false, true}) {
        testHost.moneyPrefix = "$";
        Game& game = Boot("VRX", tournament);
        game.RollupPlayer->GetTargetValue = [](RollupPlayer&) { return Money(1000); };
        game.RollupPlayer->Lambda = [](RollupPlayer&) { return 0.5; };
        // The first frame takes the host's credits.
        game.Platform->UI->Update();
        game.MainUtility->credits = 10000;
        game.MainUtility->winMeter = 1000;
        testHost.log.clear();
        testHost.moneyFormats = 0;
        game.Platform->UI->Update();
        const MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
        EXPECT_EQ(ui.Credits, Money(9500));
        EXPECT_EQ(ui.Win, tournament ? "500" : "$500");
        EXPECT_EQ(testHost.moneyFormats, tournament ? 0 : 1) << "a tournament's win asks no money text of the host";
        if (tournament)
            EXPECT_THAT(testHost.log.lines, Not(Contains(testing::StartsWith("UpdateBankroll"))));
        else
            EXPECT_THAT(testHost.log.lines, Contains("UpdateBankroll 9500"));
    }
}

struct InitSteps {
    std::vector<std::string> steps;
};

TEST_F(OlderPhoneInterface, TheFirstFrameChoosesTheOpeningBetAndStartsTheMetaGameBeforeTheMeters) {
    Game& game = Boot();
    game.CALC_INIT_BET = [](Game& self) { self.Ext<InitSteps>().steps.push_back("bet"); };
    game.MetaGame->Init = [](MetaGame& self) { self.game.Ext<InitSteps>().steps.push_back("meta-game"); };
    game.Platform->UI->Customize = [](PlatformUI& self) { self.game.Ext<InitSteps>().steps.push_back("customize"); };
    game.Platform->UI->Update();
    game.Platform->UI->Update();
    EXPECT_THAT(game.Ext<InitSteps>().steps, ElementsAre("bet", "meta-game", "customize"));
}

// The current phone places the host's gaffe menu from the layout as its interface starts; the older one leaves it where the
// host puts it.
TEST_F(OlderPhoneInterface, TheFirstFrameLeavesTheGaffeMenuWhereTheHostPutsIt) {
    testHost.SetScene({{"GAFFE_MENU/X", "40"}, {"GAFFE_MENU/Y", "50"}});
    TestDeveloper developer{testHost.log};
    testHost.host.developer = &developer;
    Game& game = Boot();
    game.Platform->UI->Update();
    EXPECT_THAT(testHost.log.Starting("SetMenuPosition"), IsEmpty());
    EXPECT_THAT(testHost.log.lines, Contains("ShowWidget FreeGamesMeter 0")) << "the start-up ran";
    testHost.host.developer = nullptr;
}

// A cell of an independent game is its own reel: (reel - 1) x its reel's segments + its segment.
TEST_F(OlderPhoneInterface, TheStopDisplayHasAnEntryForEveryCellOfIndependentReels) {
    Game& game = Boot();
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.InitStops();
    EXPECT_EQ(ui.Stops["Main"].size(), 5);
    game.MainUtility->independent = true;
    ui.Stops["Main"][3] = 7;
    ui.InitStops();
    EXPECT_EQ(ui.Stops["Main"].size(), 15);
    EXPECT_EQ(ui.Stops["Bonus"].size(), 15);
    EXPECT_EQ(ui.Stops["Main"][3], 0);
}

TEST_F(OlderPhoneInterface, ATournamentsBetMessageNamesTheLinesOrWaysAndNoBet) {
    struct Case {
        std::string flags;
        bool tournament;
        std::string key, variable;
    };
    for (const Case& c : {Case{"", true, "InGame.PlayingNLinesNoBet", "SetVarValue PAYLINES 3"},
                          Case{"Ways", true, "InGame.PlayingNWaysNoBet", "SetVarValue WAYS 3"},
                          Case{"GroupPays", true, "InGame.PlayingNLinesNoBet", "SetVarValue PAYLINES 3"},
                          Case{"", false, "InGame.PlayingNLines", "SetVarValue PAYLINES 3"}}) {
        testHost.mathFlags["Main"] = c.flags;
        Game& game = Boot("VRX", c.tournament);
        EXPECT_EQ(game.SystemText->BetMessage(), c.key) << c.flags;
        EXPECT_THAT(testHost.log.Starting("Main.SetVarValue"), Contains(Cat("Main.", c.variable))) << c.flags;
        EXPECT_EQ(testHost.log.Starting("Main.SetVarValue BET").empty(), c.tournament) << c.flags;
    }
}

// A layer's money format writes the bet of every bet message, a group-pays game's too, and the host hears no other.
TEST_F(OlderPhoneInterface, EveryBetMessageWritesItsBetInTheFormatInForce) {
    testHost.mathFlags["Main"] = "GroupPays";
    Game& game = Boot();
    game.SystemText->MoneyFormatFunc = [](SystemText&, const Money& amount, std::string_view) { return Cat("<", amount.ToText(), ">"); };
    EXPECT_EQ(game.SystemText->BetMessage(), "InGame.PlayingSymbols");
    EXPECT_THAT(testHost.log.Starting("Main.SetVarValue BET"),
                ElementsAre(Cat("Main.SetVarValue BET <", game.Stage->GetBet().ToText(), ">")))
        << "the host hears the bet once, in that format";
}

// The win meter says whether the free games paid; the award's win is what shows.
TEST_F(OlderPhoneInterface, TheFreeGamesTotalAsksTheWinMeterAndShowsTheAwardsWin) {
    Game& game = Boot();
    testHost.moneyPrefix = "$";
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    host::Award award;
    award.win = 700;
    game.MainUtility->winMeter = 0;
    EXPECT_EQ(describe.DescribeFreeGamesTotalWin(award), "InGame.FreeGamesComplete");
    EXPECT_THAT(testHost.log.Starting("Main.SetVarValue"), IsEmpty());
    game.MainUtility->winMeter = 900;
    award.win = 0;
    EXPECT_EQ(describe.DescribeFreeGamesTotalWin(award), "InGame.FreeGamesPayout");
    EXPECT_THAT(testHost.log.Starting("Main.SetVarValue"), ElementsAre("Main.SetVarValue FREEGAMES_PAYOUT $0"));
}

}  // namespace
}  // namespace rw::test
