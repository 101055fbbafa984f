#include "common/Game.h"
#include "common/Library/Bignum.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

// A phone game of the given publisher, booted with the framework alone.
struct MobileTest : testing::Test {
    std::unique_ptr<Game> Boot(std::string publisher = "VRX") {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "MOBILE";
        testHost.publisher = std::move(publisher);
        return host::LoadGame(testHost.host, {.layers = {{"common"}}});
    }
    TestHost testHost;
};

TEST_F(MobileTest, ThePublisherRootIsTheLastOverrideOfTheBonusStage) {
    for (const auto& [publisher, root] :
         std::vector<std::pair<std::string, std::string>>{{"NWQ", "Publisher/VRX/PUBLISHER_VRX"},
                                                          {"QEP", "Publisher/VRX/PUBLISHER_VRX"},
                                                          {"DURNA", "Publisher/VRX/PUBLISHER_VRX"},
                                                          {"VRX", "Publisher/VRX/PUBLISHER_VRX"},
                                                          {"RAZ", "Publisher/RAZ/PUBLISHER_RAZ"},
                                                          {"OMRA_EMSCRIPTEN", "Publisher/OMRA_EMSCRIPTEN/PUBLISHER_OMRA_EMSCRIPTEN"}}) {
        const auto game = Boot(publisher);
        const List<std::string>& bonus = game->Platform->Overloads.at("Bonus");
        EXPECT_EQ(bonus[bonus.size()], root) << publisher;
        EXPECT_EQ(bonus[1], "BonusStates/BonusIdle");
        const List<std::string>& main = game->Platform->Overloads.at("Main");
        EXPECT_EQ(main.size(), 16);
        EXPECT_EQ(main[1], "MainStates/MainIdle");
        EXPECT_EQ(main[main.size()], "Transitions");
    }
}

// A touch screen spins by its spin button alone, and leaves the pay table by its return button: a layout that gives either
// no area, or puts it off the screen, cannot be played and is refused at load, naming the key; on a bridged build the buttons
// are the host's, and their rectangles are not needed.
TEST_F(MobileTest, AButtonThatPlayNeedsAndNoPressCanReachIsRefusedAtLoad) {
    const struct {
        std::string key, value, message;
    } cases[] = {{"SPIN/WIDTH", "", "layout SPIN.WIDTH is 0"},
                 {"SPIN/HEIGHT", "-1", "layout SPIN.HEIGHT is -1"},
                 {"SPIN/X", "5000", "layout SPIN.X and SPIN.Y put the spin button at 5000, 330, off the screen"},
                 {"PAYTABLE_RETURN_BUTTON/WIDTH", "", "layout PAYTABLE_RETURN_BUTTON.WIDTH is 0: the pay table's return button"}};
    const auto placed = testHost.scene;
    for (const std::string publisher : {"VRX", "TALVO"})
        for (const auto& c : cases) {
            testHost.scene = placed;
            testHost.scene[c.key] = c.value;
            testHost.host.bridge = nullptr;
            EXPECT_THAT([&] { Boot(publisher); }, testing::ThrowsMessage<Error>(testing::HasSubstr(c.message)))
                << publisher << " " << c.key;
            if (publisher == "VRX") continue;
            TestBridge bridge(testHost.log, {});
            testHost.host.bridge = &bridge;
            EXPECT_NO_THROW(Boot(publisher)) << c.key;
            testHost.host.bridge = nullptr;
        }
}

// The bet message is the platform's own default, bound as the platform loads: a later layer's default reaches it only where
// the publisher binds the message again (the social one does, outside tournaments), not on a real-money build.
TEST_F(MobileTest, TheBetMessageKeepsThePlatformsDefaultThatALaterLayerReplaces) {
    const auto game = Boot("RAZ");
    SystemText& text = *game->SystemText;
    text.BetMessageDef = [](SystemText&) { return std::string("InGame.LayersOwn"); };
    EXPECT_EQ(text.BetMessageDef(), "InGame.LayersOwn");
    EXPECT_EQ(text.BetMessage(), "InGame.PlayingNLines");
}

// A layout without a swipe speed gives 0.3 at every reload.
TEST_F(MobileTest, ReloadingTakesTheSwipeSpeedWithItsFallback) {
    const auto game = Boot();
    for (const auto& [speed, expected] : {std::pair{"0", 0.3}, {"0.7", 0.7}}) {
        testHost.scene["SWIPE_SETTINGS/MIN_SPEED"] = speed;
        game->Platform->Settings->Reload(false);
        EXPECT_EQ(game->Platform->MIN_SWIPE_SPEED, expected) << speed;
    }
}

// Transition movies have their envelopes, but for the retrigger inside the bonus.
TEST_F(MobileTest, TransitionEnvelopesShowForEveryTransitionButARetrigger) {
    const auto owned = Boot();
    Game& game = *owned;
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    EXPECT_FALSE(ui.ShouldDrawTransitionEnvelopes()) << "no transition";
    game.TransitionPlaying = true;
    EXPECT_TRUE(ui.ShouldDrawTransitionEnvelopes()) << "main stage";
    game.Stage = game.BonusStage;
    host::StageResult& bonus = game.GameResults["Bonus"];
    bonus.acts = {host::Act()};
    game.BonusUtility->CurrentAct = 1;
    bonus.acts[1].nextStageKey = "Main";
    EXPECT_TRUE(ui.ShouldDrawTransitionEnvelopes()) << "leaving the bonus";
    bonus.acts[1].nextStageKey = "Bonus";
    EXPECT_FALSE(ui.ShouldDrawTransitionEnvelopes()) << "retrigger";
}

TEST_F(MobileTest, CreditSyncReachesOnlyTheMainStageWithTheInterfaceActive) {
    const auto owned = Boot();
    Game& game = *owned;
    struct Case {
        bool bonus, uiActive, notSync, taken;
    };
    for (const Case& c : {Case{false, true, false, true}, Case{false, false, false, false}, Case{false, true, true, false},
                          Case{true, true, false, false}}) {
        game.MainUtility->credits = 500;
        game.Stage = c.bonus ? game.BonusStage : game.MainStage;
        game.UI_ACTIVE = c.uiActive;
        game.NOT_SYNC_CREDITS = c.notSync;
        game.ON_CREDITS_SYNC(Money(123456));
        EXPECT_EQ(game.MainUtility->credits, c.taken ? Money(123456) : Money(500)) << c.bonus << c.uiActive << c.notSync;
    }
}

TEST_F(MobileTest, TournamentAmountsAreWholeCredits) {
    for (const bool tournament : {false, true}) {
        testHost.tournament = tournament;
        const auto game = Boot();
        EXPECT_EQ(game->MetaGame->Tournament.IsEnabled, tournament);
        EXPECT_EQ(game->GET_FORMATTED_AS_CREDITS(Money(995)), tournament ? "995" : "9.95");
        if (tournament)
            EXPECT_EQ(game->SOCIAL_CONCISE_FORMAT(Money(123456789), 4, true, true, false), "123456789");
        else
            EXPECT_NE(game->SOCIAL_CONCISE_FORMAT(Money(123456789), 4, true, true, false), "123456789");
    }
}

// A layer below the platform that formats short numbers its own way: the phone's function takes its place.
void OwnShortnum(Game& game) {
    game.SHORTNUM_FORMAT = [](Game&, const Amount&) { return std::string("below"); };
}
const Module ownShortnum{"tests/shortnum", "Library/Formatting", OwnShortnum};

TEST_F(MobileTest, ShortNumbersDropTheDecimalsOfTheirSuffixAndReplaceTheEarlierFormat) {
    testHost.platform = "SMARTPHONE";
    testHost.subDirectory = "MOBILE";
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}, {"tests/shortnum"}}});
    for (const auto& [cents, text] : std::vector<std::pair<Amount, std::string>>{
             {Money(999'999), "9,999"}, {Money(1'000'000), "10K"}, {Money(1'000'000'000), "10M"}, {Amount("250000"), "2,500"}})
        EXPECT_EQ(game->SHORTNUM_FORMAT(cents), text) << text;
}

TEST_F(MobileTest, TheBetWidgetTypeIsTheFirstFlagFound) {
    using GameType = BetWidgetFormat::GameType;
    for (const auto& [flags, type] : std::vector<std::pair<std::string, GameType>>{{"", GameType::Lines},
                                                                                   {"Ways", GameType::Ways},
                                                                                   {"Ways Areas", GameType::Areas},
                                                                                   {"Independent", GameType::IndependentReels},
                                                                                   {"GroupPays", GameType::GroupPays},
                                                                                   {"ScatterOnly", GameType::ScatterOnly}}) {
        testHost.mathFlags["Main"] = flags;
        EXPECT_EQ(Boot()->Platform->BetWidgetGameType, type) << flags;
    }
}

}  // namespace
}  // namespace rw::test
