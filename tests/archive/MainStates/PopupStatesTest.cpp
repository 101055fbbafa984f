// The older states off the road of a spin, on the development platform: the low-credit pop-up, payline select after a bet
// change, and the pay table's pages.
#include <gmock/gmock.h>

#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/LowCredits.h"
#include "common/MainStates/PaylineSelect.h"
#include "common/MainStates/Paytable.h"
#include "common/MainUtility/MainNewBet.h"
#include "tests/archive/Platform/PrototypeUI.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A state that stays, for the states to return to.
Ref<State> Stay(State& self) {
    return Ref<State>(self);
}

// The host's release as every question of a frame hears it: the recording host answers only the first.
struct Released {
    bool released = false;
};
// A bet-level key of the development platform's bet, pressed in this frame.
struct LineKey {
    bool pressed = false;
};

struct PopupStates : testing::Test, ArchivedPrototypeUI {
    Ref<State> before = game.Make<State>("before");

    PopupStates() {
        game.Input->GetMouseButtonReleased = [](InputObject& self, int button) {
            return button == MOUSE_LEFT && self.game.Ext<Released>().released;
        };
        before->exec = Stay;
        game.Bet = game.Make<Bet>();
        game.Bet->CheckLineChange = [](Bet& self) { return std::exchange(self.game.Ext<LineKey>().pressed, false); };
        game.Bet->CheckLevelChange = [](Bet&) { return false; };
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) main.VisibleSymbols.Grow(reel).Grow(segment) = 2;
        game.VisibleSymbolAttr->Init();
        game.MainStates.Add(before);
        for (const auto& [name, layer] : {std::pair{"Paytable", 130}, {"LowCreditsPopup", 110}}) game.LYT.Set(Cat("LAYERS.", name), layer);
        PlatformSettings& settings = *game.Platform->Settings;
        settings.backPayButton = {.x = 100, .y = 600, .width = 100, .height = 50};
        settings.returnToGameButton = {.x = 300, .y = 600, .width = 100, .height = 50};
        settings.nextPayButton = {.x = 500, .y = 600, .width = 100, .height = 50};
        settings.buyButton = {.x = 400, .y = 400, .width = 100, .height = 50};
        settings.playButton = {.x = 600, .y = 400, .width = 100, .height = 50};
        main.newBet->exec = [](NewBet& self) {
            self.game.Print("newBet");
            return std::string("before");
        };
        main.newBet->Replay = [](NewBet& self) {
            self.game.Print("Replay");
            return std::string("before");
        };
    }
    std::string Current() { return game.CurrentMainState ? game.CurrentMainState->Name : ""; }
    // Enters a state from `before`, as the state machine does.
    void Enter(const Ref<State>& state) {
        game.CurrentMainState = before;
        host::Frame(game);
        game.CurrentMainState = state;
    }
    // One frame; a click released at (x, y) when one is given, or the left button held there.
    void Frame(std::optional<host::Point> click = {}, bool held = false) {
        testHost.now += 1.0 / 60;
        testHost.buttonsHeld.clear();
        game.Ext<Released>().released = click && !held;
        if (click) testHost.mouse = *click;
        if (click && held) testHost.buttonsHeld.insert(MOUSE_LEFT);
        host::Frame(game);
        testHost.keysPressed.clear();
    }
    static host::Point Middle(const Area& area) { return {area.x + area.width / 2, area.y + area.height / 2}; }
    const PlatformSettings& settings() { return *game.Platform->Settings; }
};

// Pages wrap both ways; a layout that gives no count of pages has one, so that BACK from it shows it again and never a
// page 0; the page's sprite lies over a dim of the whole game.
TEST_F(PopupStates, PayTablePagesWrapBothWaysAndALayoutWithoutPagesHasOne) {
    for (const auto& [pages, counted] : {std::pair{"", 1}, {"0", 1}, {"1", 1}, {"3", 3}}) {
        SCOPED_TRACE(pages);
        ArchiveGame other;
        other.testHost.SetScene({{"PAYTABLE_IMAGES/NUMBER", pages}});
        EXPECT_EQ(other.Boot().PAYTABLE_IMAGES, counted);
    }
    game.PAYTABLE_IMAGES = 3;
    game.PAYTABLE_INDEX = 1;
    Enter(game.MainStates.paytable);
    Frame();
    EXPECT_THAT(Drawn("Slot.DrawSprite common_Paytable"), ElementsAre("Slot.DrawSprite common_Paytable1 0 0 130"));
    EXPECT_THAT(Drawn("Slot.DrawSprite common_Dim"), ElementsAre("Slot.DrawSprite common_Dim 0 0 130"));
    std::vector<int> shown;
    for (const Area* button : {&settings().backPayButton, &settings().backPayButton, &settings().nextPayButton, &settings().nextPayButton,
                               &settings().nextPayButton}) {
        Frame(Middle(*button));
        shown.push_back(game.PAYTABLE_INDEX);
    }
    EXPECT_THAT(shown, ElementsAre(3, 2, 3, 1, 2));
    game.PAYTABLE_IMAGES = 1;
    game.PAYTABLE_INDEX = 1;
    Frame(Middle(settings().backPayButton));
    Frame(Middle(settings().nextPayButton));
    EXPECT_EQ(game.PAYTABLE_INDEX, 1);
}

// The pay table returns to the state that it interrupted, with the platform input as it found it, and drops a request made
// while it showed.
TEST_F(PopupStates, ThePayTableReturnsToTheStateItInterruptedWithTheInputAsItWas) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        game.Ext<PlayerInput>().enabled = enabled;
        Enter(game.MainStates.paytable);
        Frame();
        EXPECT_FALSE(game.Ext<PlayerInput>().enabled);
        Frame(Middle(settings().returnToGameButton), true);
        EXPECT_EQ(testHost.slot.spriteDrawn.count("common_ReturnButtonDown"), 1u) << "held";
        game.PENDING_PAYTABLE_STATE_REQUEST = true;
        Frame(Middle(settings().returnToGameButton));
        Frame();
        EXPECT_EQ(Current(), "before");
        EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);
        EXPECT_EQ(game.Ext<PlayerInput>().enabled, enabled);
    }
}

// On the development platform a spin press needs credits above the bet, and one refused holds the state for its frame: the
// replay key pressed with it is not taken. Credits equal to the bet take no spin here.
TEST_F(PopupStates, PaylineSelectSpinsOnCreditsAboveTheBetAndHoldsTheFrameOfARefusedPress) {
    const Money bet = game.Stage->GetBet();
    for (const auto& [credits, next] : {std::pair{bet - 1, "paylineSelect"}, {bet, "paylineSelect"}, {bet + 1, "before"}}) {
        SCOPED_TRACE(credits.ToText());
        Enter(game.MainStates.paylineSelect);
        main.credits = credits;
        main.BetLevelChanged = true;
        game.Ext<PlayerInput>().spin = true;
        testHost.keysPressed = {KEY_R};
        testHost.printed.clear();
        Frame();
        Frame();
        EXPECT_EQ(Current(), next);
        EXPECT_EQ(main.BetLevelChanged, credits <= bet) << "the state's end clears the level change";
        EXPECT_THAT(testHost.printed, Contains(credits > bet ? "newBet" : "Replay").Times(credits > bet ? 1 : 0));
        game.Ext<PlayerInput>().spin = false;
    }
    // A game that leaves a short bet to the host sends the press on, for the host to refuse; equal credits still take none.
    main.newBet->Ext<BetCover>().Covered = [](NewBet&, const Money&) { return true; };
    for (const auto& [credits, next] : {std::pair{bet - 1, "before"}, {bet, "paylineSelect"}}) {
        SCOPED_TRACE(credits.ToText());
        Enter(game.MainStates.paylineSelect);
        main.credits = credits;
        game.Ext<PlayerInput>().spin = true;
        testHost.keysPressed = {};
        Frame();
        Frame();
        EXPECT_EQ(Current(), next);
        game.Ext<PlayerInput>().spin = false;
    }
    Enter(game.MainStates.paylineSelect);
    testHost.keysPressed = {KEY_R};
    Frame();
    Frame();
    EXPECT_EQ(Current(), "before") << "the replay key alone";
}

// Without a duration the state waits for the player; with one it goes back to idle once it is over since the last line key;
// a pay-table request opens the first page.
TEST_F(PopupStates, PaylineSelectStaysWithoutADurationAndOpensThePayTableOnRequest) {
    PaylineSelect& select = *game.MainStates.paylineSelect;
    Enter(game.MainStates.paylineSelect);
    for (int frame = 0; frame < 600; ++frame) Frame();
    EXPECT_EQ(Current(), "paylineSelect");
    // A further line key starts the stay again.
    select.Duration = 2;
    Enter(game.MainStates.paylineSelect);
    Frame();
    testHost.now += 1.5;
    game.Ext<LineKey>().pressed = true;
    Frame();
    testHost.now += 1.5;
    Frame();
    EXPECT_EQ(Current(), "paylineSelect");
    testHost.now += 0.6;
    Frame();
    EXPECT_EQ(Current(), "idle");
    Enter(game.MainStates.paylineSelect);
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    game.PAYTABLE_INDEX = 3;
    Frame();
    EXPECT_EQ(Current(), "paytable");
    EXPECT_EQ(game.PAYTABLE_INDEX, 1);
    EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);
}

// Every game of lines draws its active paylines (the host's three), whatever its layout; ways and group pays draw none.
TEST_F(PopupStates, PaylineSelectDrawsTheActivePaylinesOfEveryGameOfLines) {
    for (const auto& [flags, drawn] : {std::pair{"", 3u}, {"ScatterOnly", 3u}, {"Ways", 0u}, {"GroupPays", 0u}}) {
        SCOPED_TRACE(flags);
        testHost.mathFlags["Main"] = flags;
        Enter(game.MainStates.paylineSelect);
        testHost.log.clear();
        Frame();
        EXPECT_THAT(Drawn("Main.DrawPayline "), SizeIs(drawn));
    }
}

// Holding "Keep Playing" loops its sound; its release keeps playing at the highest bet that the credits cover, autoplay off.
// "Buy Credits" opens the host's coin store. Neither tells the analytics, and the texts stand centred at their places.
TEST_F(PopupStates, TheLowCreditPopUpBuysOrKeepsPlayingAtTheHighestBetCovered) {
    game.USE_MAX_BET = [](Game& self) {
        self.Print("USE_MAX_BET");
        return true;
    };
    game.Autoplay = game.Make<Autoplay>();
    game.Autoplay->SpinsRemaining = 5;
    Enter(game.MainStates.lowCredits);
    Frame(Middle(settings().playButton), true);
    Frame(Middle(settings().playButton), true);
    EXPECT_THAT(Drawn("Slot.PlaySound lowCreditsLoop"), SizeIs(2));
    EXPECT_EQ(testHost.slot.spriteDrawn.count("common_PlayButtonDown"), 1u);
    EXPECT_FALSE(game.UI_ACTIVE);
    EXPECT_FALSE(game.Ext<PlayerInput>().enabled);
    EXPECT_EQ(testHost.slot.alignments["common_LowCreditsText"], host::Align::VCenter);
    const host::SpriteDraw& popUp = testHost.slot.spriteDrawn.at("common_LowCreditsPopup");
    EXPECT_EQ(std::pair(popUp.x, popUp.y), std::pair(390.0, 220.0));
    Frame(Middle(settings().playButton));
    Frame();
    EXPECT_EQ(Current(), "idle");
    EXPECT_THAT(testHost.printed, Contains("USE_MAX_BET"));
    EXPECT_EQ(game.Autoplay->SpinsRemaining, 0);
    EXPECT_TRUE(game.UI_ACTIVE && game.Ext<PlayerInput>().enabled);

    Enter(game.MainStates.lowCredits);
    Frame(Middle(settings().buyButton));
    Frame();
    EXPECT_EQ(Current(), "idle");
    EXPECT_THAT(Drawn("OpenCoinStore"), SizeIs(1));
    EXPECT_THAT(Drawn("SetBusyState 0"), SizeIs(1));
    EXPECT_THAT(Drawn("LogAnalyticsEvent"), IsEmpty());
}

}  // namespace
}  // namespace rw::test
