// The older phone's root: its override lists and the publisher's root, the lobby's credit syncs, the tournament's money, and
// the small overrides of the main stage: the bet widget's game type, the tap that acknowledges a transition, the math
// screen's total and the experience that follows the roll-up.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"
#include "tests/archive/Platform/MobileRoot.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using OlderPhoneRoot = OlderPhone;

// ElementsAre fixes the names, their number and their order, so an override that is added, dropped
// or moved in the older lists must be changed here too. The WasLoaded checks follow the boot with
// no frame run in between, which is what shows that the publisher's root loads at once.
TEST_F(OlderPhoneRoot, TheOlderListsNameEveryStagesOverridesAndThePublisherRootLoadsAtOnce) {
    for (const std::string publisher : {"VRX", "QEP", "DURNA"}) {
        Game& game = Boot(publisher);
        const Platform& platform = *game.Platform;
        EXPECT_THAT(platform.Overloads.at("Main"),
                    ElementsAre("MainStates/MainIdle", "MainStates/MainSpin", "MainStates/MainAnimate", "MainStates/MainReturnFromBonus",
                                "MainStates/MainWinCycle", "MainStates/MainReturnFromBonusWinCycle", "MainUtility/MainDescribeAward",
                                "MainUtility/MainFinishAct", "BonusUtility/BonusDescribeAward", "BonusUtility/BonusFinishAct",
                                "ReelSpinner", "RollupPlayer", "Transition/Condition", "BetWidget", "Transitions"));
        EXPECT_THAT(platform.Overloads.at("Bonus"),
                    ElementsAre("BonusStates/BonusIdle", "BonusStates/BonusAnimate", "BonusStates/BonusWinCycle"));
        // QEP and DURNA are expected to load the VRX root as well: the path is fixed and does not
        // follow the loop's publisher.
        EXPECT_TRUE(game.WasLoaded("Platform/Mobile/Publisher/VRX/PUBLISHER_VRX")) << publisher;
        EXPECT_TRUE(game.WasLoaded("Platform/Mobile/MainUtility/MainEndOfTournament")) << publisher;
    }
    // Publishers that have no older form.
    for (const std::string publisher : {"NWQ", "TALVO", "OMRA_EMSCRIPTEN"})
        EXPECT_THAT([&] { Boot(publisher); }, testing::ThrowsMessage<Error>(HasSubstr(Cat("publisher \"", publisher, "\""))));
}

TEST_F(OlderPhoneRoot, TheLobbysCreditsAreTakenOnlyInTheMainStageWithTheInterfaceActive) {
    const std::string taken = "Setting the credit meter to 5000 as per lobby stats response";
    const std::vector<std::string> dropped{"Got a lobby stats response, but ignoring it because we're either in bonus or extended play.",
                                           "<!> Credits need to sync up with Slot's credits at some point!"};
    struct Case {
        const char* what;
        bool bonus = false, uiActive = true, notSync = false;
        bool set;
        std::vector<std::string> printed;
    };
    // With NOT_SYNC_CREDITS set the meter stays at 100, yet the line about setting it to 5000 is
    // still printed, so that line is no proof that the credits changed.
    for (const Case& c :
         {Case{"main stage", false, true, false, true, {taken}}, Case{"counting on its own", false, true, true, false, {taken}},
          Case{"bonus", true, true, false, false, dropped}, Case{"interface held", false, false, false, false, dropped}}) {
        // A fresh boot for each case keeps the stage and flags of one from leaking into the next,
        // and it empties the printed lines, so the last check can compare the whole output.
        Game& game = Boot();
        game.MainUtility->credits = 100;
        game.Stage = c.bonus ? game.BonusStage : game.MainStage;
        game.UI_ACTIVE = c.uiActive;
        game.NOT_SYNC_CREDITS = c.notSync;
        game.ON_CREDITS_SYNC(Money(5000));
        EXPECT_EQ(game.MainUtility->credits, c.set ? Money(5000) : Money(100)) << c.what;
        EXPECT_EQ(testHost.printed, c.printed) << c.what;
    }
}

TEST_F(OlderPhoneRoot, ATournamentCountsWholeCreditsAndWritesConciseNumbersPlainly) {
    Game& normal = Boot();
    EXPECT_EQ(normal.GET_FORMATTED_AS_CREDITS(Money(250)), "2.50");
    // This Boot replaces owned and destroys the first game, so normal dangles from here on and has
    // to be used before this line.
    Game& tournament = Boot("VRX", true);
    EXPECT_EQ(tournament.GET_FORMATTED_AS_CREDITS(Money(250)), "250");
    EXPECT_EQ(tournament.SOCIAL_CONCISE_FORMAT(Money(1234567), 3, true, true, false), "1234567");
}

TEST_F(OlderPhoneRoot, TheBetWidgetKnowsWaysIndependentReelsAndGroupPaysInThatOrder) {
    using GameType = BetWidgetFormat::GameType;
    // GroupPays stands beside Ways and beside Independent in the first two rows, so both fail if
    // group pays is tested first. Flags that name none of the three fall back to Lines.
    for (const auto& [flags, type] : std::vector<std::pair<std::string, GameType>>{{"GroupPays,Ways", GameType::Ways},
                                                                                   {"GroupPays,Independent", GameType::IndependentReels},
                                                                                   {"GroupPays", GameType::GroupPays},
                                                                                   {"Areas", GameType::Lines},
                                                                                   {"ScatterOnly", GameType::Lines}}) {
        // The flags go in before Boot, because the type is read from the freshly loaded platform
        // with no later step to update it.
        testHost.mathFlags["Main"] = flags;
        EXPECT_EQ(Boot().Platform->BetWidgetGameType, type) << flags;
    }
}

TEST_F(OlderPhoneRoot, ATransitionIsAcknowledgedOnTheFrameTheFingerGoesDown) {
    Game& game = Boot();
    AcknowledgeCondition& acknowledge = *game.Transition->Condition->Acknowledge;
    EXPECT_FALSE(acknowledge.Evaluate(nullptr, std::nullopt));
    // The button stays in buttonsHeld for the rest of the test; the answer changes when it is in
    // buttonsPressed too.
    testHost.buttonsHeld = {MOUSE_LEFT};
    EXPECT_FALSE(acknowledge.Evaluate(nullptr, std::nullopt)) << "held since an earlier frame";
    testHost.buttonsPressed = {MOUSE_LEFT};
    EXPECT_TRUE(acknowledge.Evaluate(nullptr, std::nullopt));
}

TEST_F(OlderPhoneRoot, TheMathScreenShowsTheBonusWinMeterWhateverItIsGiven) {
    Game& game = Boot();
    // The meter is far from the Money(5) passed in, so a string built from the argument would fail
    // the comparison.
    game.BonusUtility->winMeter = 12345;
    EXPECT_EQ(game.Transition->GetMathscreenString(Money(5)), game.MONETARY_FORMAT(Money(12345), false));
    testHost.moneyPrefix = "$";
    // The first game is destroyed here, so the new one needs its own win meter.
    Game& tournament = Boot("VRX", true);
    tournament.BonusUtility->winMeter = 12345;
    EXPECT_EQ(tournament.Transition->GetMathscreenString(std::nullopt), "$12345") << "the host's money format";
}

// Kept in the game's Ext storage, so that the RollupStart handler, which captures nothing, and the
// test reach the same list through the game.
struct RollupStarts {
    std::vector<Money> wins;
};

TEST_F(OlderPhoneRoot, TheExperienceTargetsMoveWithEveryRollupStart) {
    Game& game = Boot();
    GiveRollupTiers(game);
    game.GameResults["Main"].acts.push_back({});
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
    game.MetaGame->RollupStart = [](MetaGame& self, const Money& win) { self.game.Ext<RollupStarts>().wins.push_back(win); };
    game.RollupPlayer->Start(Money(500), Money(100), std::nullopt);
    game.RollupPlayer->Slam();
    // A start with a win of zero is reported too, which gives 500 and then 0. The second argument,
    // 100 in both calls, does not reach the list.
    game.RollupPlayer->Start(Money(0), Money(100), std::nullopt);
    EXPECT_THAT(game.Ext<RollupStarts>().wins, ElementsAre(Money(500), Money(0)));
}

}  // namespace
}  // namespace rw::test
