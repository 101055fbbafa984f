/*
 * Drives the canvas interface of a whole loaded game through a test host: scene tags place the
 * buttons, clicks and keys go in through the host's fields, and the tests read back the bet, the
 * dialog, the next state or what was drawn. The fixture loads a new game for each test, so nothing
 * carries over between them. A test that clicks runs Frame first, which sets a layer and updates
 * input and then the interface. Neither Frame nor Click draws, so a test of drawing calls Render
 * itself.
 */
#include <set>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

// Member order matters: the host is built first because the game's initializer fills it and loads
// from it, and the reference to the game comes last. Destruction runs the other way, so the game
// goes before the host it uses.
struct CanvasUITest : testing::Test {
    TestHost testHost;
    // The rectangles are read as the game loads.
    std::unique_ptr<Game> owned = [this] {
        testHost.platform = "CANVAS";
        // Each button gets a 10 by 10 rectangle, and the X values below stand 100 apart, so a
        // click can meet only one of them.
        for (const char* tag : {"MAX", "MAX_BET_CONFIRM", "MAX_BET_CANCEL", "MAX_BET_CHECKBOX", "LINES_DECREMENT_BUTTON",
                                "MULTIPLIER_INCREMENT_BUTTON", "MULTIPLIER_DECREMENT_BUTTON"}) {
            testHost.scene[Cat(tag, "/WIDTH")] = "10";
            testHost.scene[Cat(tag, "/HEIGHT")] = "10";
        }
        testHost.scene["MAX/X"] = "100";
        testHost.scene["MAX_BET_CONFIRM/X"] = "200";
        testHost.scene["MAX_BET_CANCEL/X"] = "300";
        testHost.scene["MAX_BET_CHECKBOX/X"] = "400";
        testHost.scene["LINES_DECREMENT_BUTTON/X"] = "500";
        testHost.scene["MULTIPLIER_INCREMENT_BUTTON/X"] = "600";
        testHost.scene["MULTIPLIER_DECREMENT_BUTTON/X"] = "700";
        return host::LoadGame(testHost.host, {.layers = {{"common"}}});
    }();
    Game& game = *owned;

    // A frame's click at a point: the buttons take the pointer, then the interface fires the clicks.
    void Click(double x) {
        // Callers pass a tag's X, and the 5 moves the pointer to the middle of its width:
        // Click(100) points at 105, inside 100 to 110.
        testHost.mouse = {x + 5, 5};
        testHost.buttonsReleased = {MOUSE_LEFT};
        game.Platform->Input->Update();
        game.Platform->UI->Update();
        // Without this the release would still be there in the next frame and could count as a
        // second click.
        testHost.buttonsReleased.clear();
    }
    void Frame() {
        game.LYT.Set("LAYERS.LevelUpPopup", 120);
        game.Platform->Input->Update();
        game.Platform->UI->Update();
    }
};

TEST_F(CanvasUITest, TheMaximumBetConfirmationTurnsOffOnlyWhenTickedAndConfirmed) {
    Frame();
    testHost.maxBetPopupEnabled = true;
    Click(100);
    ASSERT_TRUE(game.Platform->UI->ActiveDialog) << "MaxOff opens the dialog";
    // Ticks the box and then cancels, which shows that a tick alone does not switch the
    // confirmation off.
    Click(400);
    Click(300);
    EXPECT_FALSE(game.Platform->UI->ActiveDialog) << "cancelled";
    EXPECT_TRUE(testHost.maxBetPopupEnabled);
    EXPECT_TRUE(CanvasButton(game, "MaxOff").Visible);
    Click(100);
    const UIButton& box = *game.Platform->Dialogs.at("MaxBet")->Ext<DialogButtons>().Buttons.at("Checkbox");
    // The dialog was reopened after a cancelled tick. Had that tick survived, this click would
    // clear it and the ticked image would not be found.
    Click(400);
    EXPECT_EQ(box.Images.Up, "common_MaxBetCheckbox");
    Click(400);
    EXPECT_EQ(box.Images.Up, "");
    Click(200);
    EXPECT_TRUE(testHost.maxBetPopupEnabled) << "ticked twice is unticked";
    EXPECT_TRUE(CanvasButton(game, "Max").Visible);
    EXPECT_FALSE(CanvasButton(game, "MaxOff").Visible);
}

TEST_F(CanvasUITest, LinesMinusOnTheLastLevelWrapsToTheFirst) {
    Frame();
    testHost.betLevel = 5;
    // One click goes from level 5 straight to 1, not down to 4.
    Click(500);
    EXPECT_EQ(testHost.betLevel, 1);
    EXPECT_TRUE(game.Bet->CheckLineChange()) << "the exits see the line change in that frame";
}

// The option in play is the host's: the maximum bet or the opening bet may have moved it since the last click.
TEST_F(CanvasUITest, TheMultiplierButtonsStepFromTheOptionInPlayAndWrap) {
    Frame();
    // The option counts from one: option 3 is the last of these three, the one with value 5.
    testHost.betOptions = {1, 2, 5};
    testHost.betOption = 3;
    Click(600);
    EXPECT_EQ(testHost.betOption, 1) << "plus on the last option wraps to the first";
    Click(700);
    EXPECT_EQ(testHost.betOption, 3) << "minus on the first wraps to the last";
    // The host's option moves without a click. A button that remembered its own last result, 3,
    // would step to 2 here; reading the host's 2 gives 1.
    testHost.betOption = 2;
    Click(700);
    EXPECT_EQ(testHost.betOption, 1);

    game.Platform->Input->Enable(false);
    // Were this click taken, the option would go from 1 to 2.
    Click(600);
    EXPECT_EQ(testHost.betOption, 1) << "ignored while input is disabled";
    EXPECT_EQ(CanvasButton(game, "MultiplierIncrement").StateAsset, "common_MultIncUp") << "its Disabled image";
}

TEST_F(CanvasUITest, TheWinCycleWaitsForTheSpinPressOnceEveryAwardWasShown) {
    Frame();
    WinCycle& winCycle = *game.MainStates.winCycle;
    // Stands in for the end of the act, so the name of the state that follows is fixed and "wait"
    // can only come from leaving the cycle.
    game.MainUtility->finishAct->exec = [](FinishAct&, bool) { return std::string("wait"); };
    game.MainUtility->allAwardsShown = true;
    EXPECT_EQ(winCycle.DeriveNextState("winCycle")->Name, "winCycle");
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_EQ(winCycle.DeriveNextState("winCycle")->Name, "wait");
    // The key must be gone, so that the next exit is owed to autoplay alone.
    testHost.keysPressed.clear();
    // Autoplay takes the place of the press and spends one spin on it, from 5 to 4.
    game.Autoplay->SpinsRemaining = 5;
    EXPECT_EQ(winCycle.DeriveNextState("winCycle")->Name, "wait");
    EXPECT_EQ(game.Autoplay->SpinsRemaining, 4);
}

// The credit overlay counts the base bet in credits, singular for one.
TEST_F(CanvasUITest, TheBottomFeatureTextCountsTheBaseBetInCredits) {
    CanvasUI& ui = game.Platform->UI->Ext<CanvasUI>();
    // The first entry spells out its pair because the list's type is deduced from it; the bare
    // braces after it convert to that type.
    for (const auto& [bet, text] : {std::pair{1, "1 CREDIT"}, {2, "2 CREDITS"}, {25, "25 CREDITS"}}) {
        testHost.bet = Money(bet);
        EXPECT_EQ(ui.GetBottomFeatureText(), text) << bet;
    }
}

TEST_F(CanvasUITest, ValuesAndButtonLabelsAreVerticallyCentredAndLabelsCentred) {
    Frame();
    game.Platform->UI->Render();
    EXPECT_EQ(testHost.slot.alignments["common_CreditValue"], host::Align::VCenter);
    EXPECT_EQ(testHost.slot.alignments["common_SpinButton"], host::Align::VCenter);
    EXPECT_EQ(testHost.slot.alignments["common_CreditMeter"], host::Align::Center);
    // The maximum-bet dialog's texts and button labels likewise.
    testHost.maxBetPopupEnabled = true;
    game.LYT.Set("LAYERS.Dialog", 130);
    Click(100);
    // Stops here if no dialog opened, since the fonts checked below are drawn by it.
    ASSERT_TRUE(game.Platform->UI->ActiveDialog);
    game.Platform->UI->Render();
    for (const char* font :
         {"common_MaxBetAreYouSureText", "common_MaxBetDoNotShowAgainText", "common_MaxBetConfirmText", "common_MaxBetCancelText"})
        EXPECT_EQ(testHost.slot.alignments[font], host::Align::VCenter) << font;
}

// A game the host dims lies under 70 % black over the background's tag, scaled by the tag's size, with the interface raised
// above it.
TEST_F(CanvasUITest, ADimmedGameIsCoveredByTheDimScaledByTheBackgroundsSize) {
    testHost.slot.sprites.insert("common_Dim");
    testHost.scene["GLOBAL_BG/X"] = "10";
    testHost.scene["GLOBAL_BG/WIDTH"] = "1280";
    testHost.scene["GLOBAL_BG/HEIGHT"] = "720";
    game.LYT.Set("LAYERS.Max", 100);
    Frame();
    game.Platform->UI->GameIsDimmed = true;
    game.Platform->UI->Render();
    const host::SpriteDraw& dim = testHost.slot.spriteDrawn.at("common_Dim");
    // The dim lies one layer below LAYERS.Max, 100 - 1 = 99, and its scales are the tag's width
    // and height as they stand.
    EXPECT_EQ(std::tuple(dim.x, dim.layer, dim.scaleX, dim.scaleY), std::tuple(10.0, 99, 1280.0, 720.0));
    ASSERT_TRUE(dim.color);
    EXPECT_DOUBLE_EQ(dim.color->alpha, 0.7);
    EXPECT_EQ(std::tuple(dim.color->red, dim.color->green, dim.color->blue), std::tuple(0.0, 0.0, 0.0));
}

// The canvas's developer keys: the first that matches acts, so G with or without shift leaves P's switch alone.
TEST_F(CanvasUITest, TheFirstDeveloperKeyThatMatchesActs) {
    struct Case {
        std::set<int> pressed, held;
        bool symbols, gaffes, pays;
    };
    // P is pressed together with G in the first two cases, yet pays stays off; right shift alone
    // turns G from symbols to gaffes.
    const Case cases[] = {
        {{KEY_G, KEY_P}, {}, true, false, false}, {{KEY_G, KEY_P}, {KEY_RSHIFT}, false, true, false}, {{KEY_P}, {}, false, false, true}};
    for (const Case& c : cases) {
        DeveloperFlags& flags = game.Utility().flags;
        // The cases share one game, so a flag set by one would still be on in the next.
        flags.symbols = flags.gaffes = flags.pays = false;
        testHost.keysPressed = c.pressed;
        testHost.keysHeld = c.held;
        Frame();
        EXPECT_EQ(std::tuple(flags.symbols, flags.gaffes, flags.pays), std::tuple(c.symbols, c.gaffes, c.pays));
    }
}

// In the free games the messages come title-cased and the free-game label shows the meter and the games played, in cyan.
TEST_F(CanvasUITest, TheFreeGamesShowTheirLabelAndCountsAtTheirPlaces) {
    Frame();
    game.Stage = game.BonusStage;
    // The two counts have different sources, the bonus's meter and the host's spins played.
    // Different numbers let each be found by its text below.
    game.BonusUtility->totalFreeSpinsMeter = 23;
    testHost.spinsPlayed = 41;
    game.BonusUtility->messages.left.text = "GAME PAYS 500";
    game.LYT.Set("LAYERS.UIBase", 50);
    game.Platform->UI->Render();
    EXPECT_TRUE(testHost.slot.stringDrawn.contains("Game Pays 500"));
    const host::SpriteDraw& label = testHost.slot.spriteDrawn.at("common_FreeGameLabel");
    EXPECT_EQ(std::tuple(label.x, label.y, label.layer), std::tuple(100.0, 30.0, 50));
    for (const auto& [text, x] : {std::pair{"23", 255.0}, {"41", 190.0}}) {
        const host::StringDraw& count = testHost.slot.stringDrawn.at(text);
        // The counts are drawn one layer above the label, 51 over 50, so it cannot cover them.
        EXPECT_EQ(std::tuple(count.x, count.y, count.layer, count.alignment), std::tuple(x, 43.0, 51, Align::Center)) << text;
        ASSERT_TRUE(count.color);
        EXPECT_EQ(std::tuple(count.color->alpha, count.color->red, count.color->green, count.color->blue), std::tuple(1.0, 0.0, 1.0, 1.0));
    }
}

}  // namespace
}  // namespace rw::test
