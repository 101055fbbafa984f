#include "common/Library/Events.h"
#include "common/Library/State.h"
#include "common/MainStates/Idle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/Platform/Mobile/Share.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "tests/common/Platform/Mobile/MobileFixture.h"

namespace rw::test {
namespace {

using testing::Contains;

struct PopupsTest : MobileGameTest {
    PopupsTest() {
        for (const std::string_view layer : {"LevelUpPopup", "AutoplayTutorial"}) game.LYT.Set(Cat("LAYERS.", layer), 120);
        game.MainStates.Slot<LevelUp>("levelUp")->LockSymbolAttr = true;
    }
    // A frame of the state's body, without the common render, whose input step would take the test host's release first.
    std::string Step(std::string_view name) {
        game.MainUtility->CommonRender->exec = [](CommonRender&) {};
        const Ref<State> next = game.MainStates.Find(name)->exec();
        return next ? next->Name : "";
    }
};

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
    game.Ext<Award>().credits = credits;
    return meter;
}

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
    levelUp.OnStateEnd(nullptr);
    EXPECT_TRUE(input.IsEnabled());
}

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
    share.shareQueue = {{"achieve_player", "7, 5, 500"}, {"achieve_game", "3, 0, 100"}};
    MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    settings.shareButton.x = 100, settings.shareButton.y = 100, settings.shareButton.width = 50, settings.shareButton.height = 50;
    game.Platform->Settings->returnToGameButton = {300, 100, 50, 50};
    State& levelUp = *game.MainStates.Find("levelUp");
    levelUp.SuspendedState = game.MainStates.Find("winCycle");
    share.OnStateStart(&levelUp);
    EXPECT_EQ(share.SuspendedState->Name, "winCycle");
    Release(125, 125);
    EXPECT_EQ(Step("share"), "share");
    EXPECT_THAT(testHost.log.lines, Contains("SocialShare achieve_player 7, 5, 500"));
    Release(125, 125);
    EXPECT_EQ(Step("share"), "share") << "the last entry";
    EXPECT_THAT(testHost.log.lines, Contains("SocialShare achieve_game 3, 0, 100"));
    testHost.buttonsReleased.clear();
    EXPECT_EQ(Step("share"), "winCycle");
}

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
}

TEST_F(PopupsTest, TheSymbolOverlayBeforeAnySpinShowsNoEvaluatedName) {
    game.MainUtility->VisibleSymbols = {};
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

TEST_F(PopupsTest, TheBonusIdleStartsTheNextFreeSpinAfterItsDelayOrAtAutoplay) {
    Idle& idle = *game.BonusStates.idle;
    idle.SpinDelay = 1;
    game.BonusUtility->newBet->exec = [](NewBet&) { return std::string("spin"); };
    game.Stage = game.BonusStage;
    game.Utility().timer = testHost.now = 50;
    testHost.now = 50.5;
    EXPECT_EQ(idle.DeriveNextState("idle")->Name, "idle");
    testHost.now = 51.1;
    EXPECT_EQ(idle.DeriveNextState("idle")->Name, "spin");
    testHost.now = 50;
    game.Autoplay->SpinsRemaining = 3;
    EXPECT_EQ(idle.DeriveNextState("idle")->Name, "spin");
    EXPECT_EQ(game.Autoplay->SpinsRemaining, 3) << "free spins cost no autoplay spin";
}

}  // namespace
}  // namespace rw::test
