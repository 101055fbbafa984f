/*
 * Checks the phone's level-up, share and autoplay-tutorial states, then the message keys, award
 * descriptions, debug overlays and bonus idle. The state tests mostly follow one path:
 * OnStateStart records what was interrupted, Step runs one frame and names the state that comes
 * next, and Release supplies a tap. Time moves when a test changes testHost.now, so timed steps
 * are exact. Results are read back from the game's own fields and from the test host's log, slot
 * and registry; tests that compare whole log contents clear the log just before the call they
 * measure.
 */
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/MainStates/Idle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/Platform/Mobile/Share.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "tests/common/Platform/Mobile/MobileFixture.h"

namespace rw::test {
namespace {

using testing::Contains;

// The constructor prepares the layout layers and the level-up state before a test body runs, so a
// test that calls OnStateStart first finds them in place.
struct PopupsTest : MobileGameTest {
    PopupsTest() {
        for (const std::string_view layer : {"LevelUpPopup", "AutoplayTutorial"}) game.LYT.Set(Cat("LAYERS.", layer), 120);
        game.MainStates.Slot<LevelUp>("levelUp")->LockSymbolAttr = true;
    }
    // A frame of the state's body, without the common render, whose input step would take the test host's release first.
    std::string Step(std::string_view name) {
        // The empty render stays assigned for the rest of the test, not just for this frame. A
        // test that needs the real CommonRender must not call Step before it.
        game.MainUtility->CommonRender->exec = [](CommonRender&) {};
        const Ref<State> next = game.MainStates.Find(name)->exec();
        // A state that gives no next state yields an empty name, so a failed comparison prints
        // text instead of dereferencing null.
        return next ? next->Name : "";
    }
};

// Kept in the game's Ext storage so that the meter's functions, which capture nothing, can reach
// the amount through self.game. It is a different type from host::Award, which the tests below
// name in full.
struct Award {
    Money credits;
};

// A meter of the meta-game whose level-ups paid this much.
Ref<MetaGameMeter> Paying(Game& game, int credits) {
    const Ref<MetaGameMeter> meter = game.Make<MetaGameMeter>();
    meter->AwardCredits = [](MetaGameMeter& self) { return self.game.Ext<Award>().credits; };
    meter->AwardSpins = [](MetaGameMeter&) { return 5; };
    meter->Level = [](MetaGameMeter&) { return 7; };
    meter->AdvancedDuringThisAct = [](MetaGameMeter&) { return true; };
    // The amount belongs to the game, not to the meter: a second call for the same game overwrites
    // it for the first meter too. The bridge test can use two meters because both pay 500.
    game.Ext<Award>().credits = credits;
    return meter;
}

// Here the host displays the pop-ups and the state just counts them. The start counts two, the
// paid level-up and the big win, and every EndLevelupPopupDisplay takes one off: 2, 1, 0. endState
// turns true at 0, not at the first closing.
TEST_F(PopupsTest, WithoutTheBridgeTheLevelUpLeavesOnceTheHostClosedEveryPopup) {
    game.MetaGame->Player = Paying(game, 500);
    LevelUp& levelUp = *game.MainStates.Slot<LevelUp>("levelUp");
    levelUp.Ext<LevelUpPopup>().showBigWinPopup = true;
    levelUp.Ext<LevelUpPopup>().BigWinAmount = Money(12345);
    levelUp.OnStateStart(game.MainStates.Find("winCycle").get());
    EXPECT_EQ(levelUp.numPopups, 2);
    EXPECT_TRUE(levelUp.Ext<LevelUpPopup>().BigWinPopupDone);
    EXPECT_FALSE(input.IsEnabled()) << "the controls are held under the pop-ups";
    EXPECT_EQ(game.Autoplay->TimeOfButtonPress, 0);
    host::EndLevelupPopupDisplay(game);
    EXPECT_FALSE(levelUp.endState);
    host::EndLevelupPopupDisplay(game);
    EXPECT_TRUE(levelUp.endState);
    // A closing with none open counts below none and changes nothing else; the next start counts afresh.
    host::EndLevelupPopupDisplay(game);
    EXPECT_EQ(levelUp.numPopups, -1);
    EXPECT_TRUE(levelUp.endState);
    levelUp.OnStateEnd(nullptr);
    EXPECT_TRUE(input.IsEnabled());
    levelUp.OnStateStart(game.MainStates.Find("winCycle").get());
    // The big win was already shown after the first start, so this start counts the level-up alone
    // and a single closing ends it. The count begins from the start's own number and not from the
    // -1 left above.
    EXPECT_EQ(levelUp.numPopups, 1);
    host::EndLevelupPopupDisplay(game);
    EXPECT_TRUE(levelUp.endState);
}

// With the bridge the state times its own pop-ups: a tap outside the pop-up or on its close button skips one, a tap inside it
// does not (its edges are inside), and one left alone closes after its time and credits its award; the game's follows.
TEST_F(PopupsTest, WithTheBridgeEachLevelUpPopupEndsOnATapOutsideOrOnItsCloseOrAfterItsTime) {
    TestBridge bridge(testHost.log, {});
    testHost.host.bridge = &bridge;
    game.MetaGame->Player = Paying(game, 500);
    game.MetaGame->Game = Paying(game, 500);
    MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    // With a corner at 100,100 and a size of 200 by 200, the area runs from 100 to 300 both ways.
    // The close button covers x 250 to 300 and y 100 to 150, inside the area, so the tap at
    // 275,125 shows that the button wins over the area around it.
    settings.playerLvlPopupArea = settings.gameLvlPopupArea = Area{100, 100, 200, 200};
    settings.playerLvlCloseButton = settings.gameLvlCloseButton = Area{250, 100, 50, 50};
    LevelUp& levelUp = *game.MainStates.Slot<LevelUp>("levelUp");
    levelUp.WaitTime = 5;
    const struct {
        double x, y;
        bool skipped;
    } taps[] = {{50, 50, true}, {150, 150, false}, {100, 100, false}, {275, 125, true}, {300, 300, false}};
    // PlayerHasSkipped is asked directly, before the state is started, so these taps cannot close
    // a pop-up or touch the credits checked later.
    for (const auto& tap : taps) {
        Release(tap.x, tap.y);
        EXPECT_EQ(levelUp.PlayerHasSkipped(settings.playerLvlPopupArea, settings.playerLvlCloseButton), tap.skipped)
            << tap.x << "," << tap.y;
    }
    // Without a release there is nothing to skip. Clearing it also keeps the last tap out of the
    // timed frames below.
    testHost.buttonsReleased = {};
    EXPECT_FALSE(levelUp.PlayerHasSkipped(settings.playerLvlPopupArea, settings.playerLvlCloseButton));

    game.MainUtility->credits = 1000;
    levelUp.OnStateStart(game.MainStates.Find("winCycle").get());
    // The first frame starts the player's pop-up and its clock. Five seconds later, equal to
    // WaitTime, the next frame closes it and credits 500: 1000 becomes 1500. The frame after that
    // starts the game's pop-up, which is why 4 more seconds are too few and the fifth brings 2000.
    EXPECT_EQ(Step("levelUp"), "levelUp");
    testHost.now += 5;
    EXPECT_EQ(Step("levelUp"), "levelUp");
    EXPECT_EQ(game.MainUtility->credits, Money(1500)) << "the player's pop-up closes after its time";
    EXPECT_EQ(Step("levelUp"), "levelUp");
    testHost.now += 4;
    EXPECT_EQ(Step("levelUp"), "levelUp");
    EXPECT_EQ(game.MainUtility->credits, Money(1500)) << "the game's pop-up times itself from its own first frame";
    testHost.now += 1;
    EXPECT_EQ(Step("levelUp"), "levelUp");
    EXPECT_EQ(game.MainUtility->credits, Money(2000));
    // Closing the last pop-up and leaving are separate frames: the frame that credited 2000 still
    // answered "levelUp", and this one goes back to the state the level-up was started from.
    EXPECT_EQ(Step("levelUp"), "winCycle");
    levelUp.OnStateEnd(nullptr);
    // The bridge is a local of this test and is destroyed before the fixture's members, so the
    // host must drop its pointer here.
    testHost.host.bridge = nullptr;
}

// No paying meter is installed, so there is no pop-up to wait for and the first frame already
// leaves. The state to return to would be "spin", and the test checks that "idle" comes out
// instead.
TEST_F(PopupsTest, TheLevelUpNeverReturnsStraightIntoSpinningReels) {
    LevelUp& levelUp = *game.MainStates.Slot<LevelUp>("levelUp");
    levelUp.OnStateStart(game.MainStates.Find("spin").get());
    EXPECT_EQ(levelUp.numPopups, 0) << "nothing was paid: no pop-up";
    // The body's rule: "spin" becomes "idle".
    game.MainStates.Find("idle")->DeriveNextState = [](State& self, std::string_view name) {
        return self.game.SlotState->DeriveNextState(self, name);
    };
    EXPECT_EQ(Step("levelUp"), "idle");
}

TEST_F(PopupsTest, AShareQueueOffersEachShareAndReturnsToWhatThePopupInterrupted) {
    Share& share = *game.MainStates.Slot<Share>("share");
    // Entries go out in queue order, one for one tap on the share button, and the text after the
    // key reaches the host unchanged.
    share.shareQueue = {{"achieve_player", "7, 5, 500"}, {"achieve_game", "3, 0, 100"}};
    MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    // The button covers 100 to 150 both ways, so the taps at 125,125 hit its middle and stay clear
    // of the return button, which begins at x 300.
    settings.shareButton.x = 100, settings.shareButton.y = 100, settings.shareButton.width = 50, settings.shareButton.height = 50;
    game.Platform->Settings->returnToGameButton = {300, 100, 50, 50};
    State& levelUp = *game.MainStates.Find("levelUp");
    // The share screen is opened from the level-up, which had itself interrupted the win cycle.
    // The share state must take over that suspended state; returning to the level-up would put the
    // player back into a finished pop-up.
    levelUp.SuspendedState = game.MainStates.Find("winCycle");
    share.OnStateStart(&levelUp);
    EXPECT_EQ(share.SuspendedState->Name, "winCycle");
    Release(125, 125);
    EXPECT_EQ(Step("share"), "share");
    EXPECT_THAT(testHost.log.lines, Contains("SocialShare achieve_player 7, 5, 500"));
    Release(125, 125);
    EXPECT_EQ(Step("share"), "share") << "the last entry";
    EXPECT_THAT(testHost.log.lines, Contains("SocialShare achieve_game 3, 0, 100"));
    // The tap must be gone before this frame, which is to leave because the queue is empty and not
    // because of a button.
    testHost.buttonsReleased.clear();
    EXPECT_EQ(Step("share"), "winCycle");
}

// The first frame has no tap and must stay, with both UI_ACTIVE and the input switched off. The OK
// area spans x 200 to 300 and y 200 to 250, so the tap at 250,225 is its centre; that frame
// restores the interface and writes the registry entry.
TEST_F(PopupsTest, TheAutoplayTutorialHoldsTheInterfaceUntilOKAndIsRemembered) {
    game.Platform->Settings->Ext<MobileSettings>().autoplayPopup_OK = Area{200, 200, 100, 50, "AUTOPLAY_OK_BUTTON"};
    EXPECT_EQ(Step("autoplayTutorial"), "autoplayTutorial");
    EXPECT_FALSE(game.UI_ACTIVE);
    EXPECT_FALSE(input.IsEnabled());
    EXPECT_EQ(testHost.slot.alignments["common_AutoplayOKButtonText"], Align::VCenter);
    Release(250, 225);
    EXPECT_EQ(Step("autoplayTutorial"), "idle");
    EXPECT_TRUE(game.UI_ACTIVE);
    EXPECT_EQ(testHost.registry["AutoplayTutorial"], "1");
}

TEST_F(PopupsTest, MessageKeysCarryTheirNumbersInVariables) {
    host::StageResult& result = game.GameResults["Main"];
    result.acts = {host::Act()};
    // These lists count from 1, so the single act is acts[1], matching CurrentAct below, and its
    // single award is awards[1].
    host::Act& act = result.acts[1];
    act.win = Money(300);
    host::Award award;
    award.win = Money(300);
    award.paylines = {1, 2, 99};
    act.awards = {award};
    game.MainUtility->CurrentAct = 1;
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowLines();
    EXPECT_EQ(game.MainUtility->messages.left.text, "InGame.WinLine");
    EXPECT_THAT(testHost.log.lines, Contains("Main.SetVarValue WINLINES 2")) << "lines above the active ones are not counted";
    // Changes the award held by the act, since the local one was copied into the list. With no
    // paylines left, the same win of 300 is reported as a scatter.
    act.awards[1].paylines.clear();
    act.captureWin = Money(50);
    update.ShowLines();
    EXPECT_EQ(game.MainUtility->messages.left.text, "InGame.WinScatterNoPayout") << "a capture win alone is no capture to come";
    act.nextCaptureValue = {{1, Money(500)}};
    update.ShowLines();
    EXPECT_EQ(game.MainUtility->messages.left.text, "InGame.WinCaptureNoPayout");
    act.nextCaptureValue.reset();
    update.FGRetriggered();
    EXPECT_EQ(game.MainUtility->messages.left.text, "InGame.FreeGamesRetriger");
    update.ShowTotalWin(Money(0));
    EXPECT_EQ(game.MainUtility->messages.right.text, "") << "no win changes nothing";
    // In the bonus the total shows the act's own win under its own variable, whatever is passed.
    game.Stage = game.BonusStage;
    host::StageResult& bonus = game.GameResults["Bonus"];
    bonus.acts = {host::Act()};
    bonus.acts[1].win = Money(200);
    game.BonusUtility->CurrentAct = 1;
    // The 500 passed differs from the act's 200 on purpose, so the logged value shows which of the
    // two was used.
    update.ShowTotalWin(Money(500));
    EXPECT_EQ(game.BonusUtility->messages.right.text, "InGame.WinBonus");
    EXPECT_THAT(testHost.log.lines, Contains("Bonus.SetVarValue BONUS_PAYOUT 200"));
}

// An award is described by a key; its amounts, shared out over its lines or ways, and its counts go to the host's
// variables first, and a total of nothing gives the key that says the feature is over, setting no variable.
TEST_F(PopupsTest, AwardDescriptionsAreKeysWithTheirNumbersInVariables) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    // Formats the expected amounts with the same function and currency setting as the phone's UI,
    // so the cases check how a win is shared out and not how money is written.
    const auto money = [&](int cents) { return describe.MoneyFormatFunc(Money(cents), game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev); };
    host::Award award;
    award.win = Money(300);
    award.paylines = {4, 7, 9};
    const struct {
        std::string key;
        // Held as a function so that the description runs inside the loop, after the log is
        // cleared, and its variables are not mixed with another case's.
        std::function<std::string()> describes;
        std::vector<std::string> variables;
    } cases[] = {
        {"InGame.LinePayout", [&] { return describe.DescribeLineWin(award, 2); }, {"WINLINE 7", Cat("LINE_PAYOUT ", money(100))}},
        {"InGame.WinLineGroup",
         [&] { return describe.DescribeGroupedLineWin(award, 1); },
         {Cat("GROUP_PAYOUT ", money(100)), "WINLINES 3"}},
        {"InGame.WinWayGroup", [&] { return describe.DescribeWaysWin(award, 3); }, {Cat("WAYS_PAYOUT ", money(100)), "WAYS 3"}},
        {"InGame.WinCycleScatter", [&] { return describe.DescribeScatterWin(award); }, {Cat("SCATTER_PAYOUT ", money(300))}},
        {"InGame.FreeGamesPayout", [&] { return describe.DescribeFreeGamesTotalWin(award); }, {Cat("FREEGAMES_PAYOUT ", money(300))}},
        {"InGame.PickBonusPayout", [&] { return describe.DescribePickBonusTotalWin(award); }, {Cat("PICK_PAYOUT ", money(300))}},
        {"InGame.WinCycleMysteryTallex",
         [&] { return describe.DescribeMysteryTallexWin(award.win); },
         {Cat("MYSTERYTALLEX_PAYOUT ", money(300))}},
        {"InGame.FreeGamesComplete", [&] { return describe.DescribeFreeGamesTotalWin(host::Award()); }, {}},
        {"InGame.PickBonusComplete", [&] { return describe.DescribePickBonusTotalWin(host::Award()); }, {}},
        {"", [&] { return describe.DescribeMysteryTallexWin(Money(0)); }, {}},
    };
    for (const auto& c : cases) {
        testHost.log.clear();
        EXPECT_EQ(c.describes(), c.key);
        // Keeps what follows the 17 characters of "Main.SetVarValue ". Comparing whole lists
        // checks the order of the variables too, and that an empty expectation means none was set.
        std::vector<std::string> variables;
        for (const std::string& line : testHost.log.lines)
            if (line.starts_with("Main.SetVarValue ")) variables.push_back(line.substr(17));
        EXPECT_EQ(variables, c.variables) << c.key;
    }
}

TEST_F(PopupsTest, TheSymbolOverlayBeforeAnySpinShowsNoEvaluatedName) {
    game.MainUtility->VisibleSymbols = {};
    // One reel with one symbol, so a single name is due, while the stops still cover the whole
    // window.
    game.MainUtility->VisibleSymbols.push_back({2});
    game.GameResults.clear();
    testHost.log.clear();
    game.Platform->UI->Ext<MobileUI>().DrawSymbolNames();
    int names = 0;
    for (const std::string& line : testHost.log.lines)
        if (line.find("DrawString common_MenuText") != std::string::npos) ++names;
    // The shown name and every cell's stop; no grey evaluated name and no cross.
    EXPECT_EQ(names, 1 + testHost.reels * testHost.rows);
    EXPECT_THAT(testHost.log.lines, testing::Not(Contains(testing::HasSubstr("DrawSprite X"))));
    // Fewer stops kept than the stage has reels: the missing ones start at 0.
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.Stops["Main"] = {4};
    testHost.log.clear();
    ui.DrawStopIndices();
    EXPECT_EQ(ui.Stops["Main"].size(), testHost.reels);
}

// Each cell's stop stands at the cell's right edge, right-aligned, on the overlays' layer, counted down the reel from its stop.
TEST_F(PopupsTest, EachStopStandsRightAlignedAtItsCellsRightEdge) {
    game.GameResults.clear();
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    // With every reel stopped at 0, the number in a cell is its row less one: the top cell shows 0
    // and the next 1.
    ui.Stops["Main"] = List<int>::Filled(testHost.reels, 0);
    testHost.log.clear();
    ui.DrawStopIndices();
    const Settings& settings = ActiveSettings(game);
    std::vector<std::string> expected;
    for (int reel = 1; reel <= testHost.reels; ++reel)
        for (int segment = 1; segment <= testHost.rows; ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            expected.push_back(
                fmt::format("Slot.DrawString common_MenuText \"{}\" {} {}", segment - 1, cell.x + settings.symbolWidth, cell.y));
        }
    std::vector<std::string> drawn;
    for (const std::string& line : testHost.log.lines)
        if (line.find("DrawString common_MenuText") != std::string::npos) drawn.push_back(line);
    // Compares the lists in order, so the drawing must go reel by reel and from the top row down.
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(testHost.slot.alignments.at("common_MenuText"), Align::Right);
    EXPECT_EQ(testHost.slot.stringDrawn.at("0").layer, 6);
}

TEST_F(PopupsTest, TheBonusIdleStartsTheNextFreeSpinAfterItsDelayOrAtAutoplay) {
    Idle& idle = *game.BonusStates.idle;
    idle.SpinDelay = 1;
    game.BonusUtility->newBet->exec = [](NewBet&) { return std::string("spin"); };
    game.Stage = game.BonusStage;
    // The timer marks when the wait began. At 50.5 half a second has passed, less than the delay
    // of 1, and idle stays; at 51.1 it is over and newBet's "spin" is taken.
    game.Utility().timer = testHost.now = 50;
    testHost.now = 50.5;
    EXPECT_EQ(idle.DeriveNextState("idle")->Name, "idle");
    testHost.now = 51.1;
    EXPECT_EQ(idle.DeriveNextState("idle")->Name, "spin");
    // Back to no time elapsed, so the autoplay spins are the sole reason left for starting at
    // once.
    testHost.now = 50;
    game.Autoplay->SpinsRemaining = 3;
    EXPECT_EQ(idle.DeriveNextState("idle")->Name, "spin");
    EXPECT_EQ(game.Autoplay->SpinsRemaining, 3) << "free spins cost no autoplay spin";
}

}  // namespace
}  // namespace rw::test
