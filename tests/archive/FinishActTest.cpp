// The older finish act, stage preparation, coin keys and resting symbols: where an act's end leads, what the way back from the
// bonus carries into the main meters, and what the resting reels draw.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Keys.h"
#include "tests/archive/Road.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Calls the main stage's finish act, stage preparation, coin keys and resting draw directly,
// without playing whole rounds. A test sets up acts, roll-up, meters or symbols by hand, makes the
// call, then reads the returned state, the meters, and the lines that the host logged or the game
// printed. Log and printed lines pile up within a test, so a count covers everything since the
// last clear. Finish passes on whether the player pressed and returns the next state's name, with
// "invalid" where no state follows yet.
struct ArchivedFinishAct : testing::Test, ArchiveRoad {
    StageUtility& main = *game.MainUtility;
    std::string Finish(bool user) { return (*main.finishAct)(user); }
};

TEST_F(ArchivedFinishAct, ActsFollowOneAnotherThenOnlyThePlayerStartsTheNextSpin) {
    Result({ActOf(0), ActOf(0), ActOf(0)});
    main.CurrentAct = 1;
    // Each call moves CurrentAct on by itself, 1 to 2 and then 2 to 3, and the printed line names
    // the act about to play.
    EXPECT_EQ(Finish(false), "spin");
    EXPECT_EQ(Finish(false), "spin");
    EXPECT_EQ(main.CurrentAct, 3) << "the finish counts the act itself";
    EXPECT_THAT(testHost.printed, ElementsAre("Next Act: 2 out of 3", "Next Act: 3 out of 3"));
    // Act 3 of 3 is over, so no act is left to go on to, and without a press no new bet is made
    // either.
    EXPECT_EQ(Finish(false), "invalid");
    // The answer has to be ready before the press, because the new bet is requested inside the
    // finish call.
    Answer({ActOf(0)});
    EXPECT_EQ(Finish(true), "spin") << "the new bet's answer";
    EXPECT_THAT(Logged("DoGame"), testing::SizeIs(1));

    Result({ActOf(0)});
    // With R held, the finish returns "spin" without a press, although the only act is over.
    testHost.keysPressed.insert(KEY_R);
    EXPECT_EQ(Finish(false), "spin") << "a replay";
    // The log was not cleared, so the one DoGame is still the player's bet from above; a replay
    // that asked the host would make it two.
    EXPECT_THAT(Logged("DoGame"), testing::SizeIs(1)) << "a replay asks for no new spin";
}

TEST_F(ArchivedFinishAct, ATransitionWaitsForTheRollUpAndTheDelayAndARetriggerKeepsTheMusic) {
    List<host::Act>& acts = Result({ActOf(500)});
    // The list counts from 1, so this is the only act. Its stage key makes the finish look for a
    // transition instead of the next spin.
    acts[1].nextStageKey = "Bonus";
    testHost.main.sounds.insert("Underscore");
    main.UnderscoreVoice = testHost.main.PlaySound("Underscore", "loop");
    // A non-zero index stands for a roll-up still counting. The first finish waits for it, and the
    // slam at the press puts it back to 0.
    game.RollupPlayer->index = 1;
    EXPECT_EQ(Finish(false), "invalid");
    EXPECT_EQ(Finish(true), "invalid") << "the player's press slams the roll-up";
    EXPECT_EQ(game.RollupPlayer->index, 0);
    game.DELAY_TRANSITION = true;
    EXPECT_EQ(Finish(true), "invalid") << "a held transition keeps the next spin back too";
    EXPECT_THAT(Logged("StartTransition"), IsEmpty());
    game.DELAY_TRANSITION = false;
    EXPECT_EQ(Finish(false), "invalid") << "a transition the host presents";
    EXPECT_THAT(Logged("StartTransition"), ElementsAre("StartTransition TransitionIntro"));
    // Leaving for the bonus ends the looping music: the closing sound plays once and the voice is
    // let go.
    EXPECT_THAT(Logged("Main.PlaySound UnderscoreTerm"), testing::SizeIs(1));
    EXPECT_FALSE(main.UnderscoreVoice);

    // The transition above used up the voice and logged its closing sound, so both are set up
    // afresh. Otherwise the retrigger's checks would see the earlier leftovers.
    testHost.log.clear();
    main.UnderscoreVoice = testHost.main.PlaySound("Underscore", "loop");
    EXPECT_EQ((*main.finishAct).HandleTransition("Retrigger"), "invalid");
    EXPECT_THAT(Logged("Main.PlaySound UnderscoreTerm"), IsEmpty());
    EXPECT_TRUE(main.UnderscoreVoice);

    // While a transition is already playing, a press leads to the win cycle and not to another
    // transition or spin.
    game.TransitionPlaying = true;
    EXPECT_EQ(Finish(true), "winCycle");
}

// A roll-up that has ended still holds the act while its pop-up shows: no transition and no next act until it has faded.
TEST_F(ArchivedFinishAct, TheRollUpsPopUpHoldsTheTransitionAndTheNextActUntilItHasFaded) {
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP_HOLD_TIME", 1.0);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP_FADE_TIME", 1.0);
    RollupPlayer& rollup = *game.RollupPlayer;
    // Sets the moment just after a roll-up ends: the index is back at 0 but the pop-up is still
    // drawn, its time counted from now.
    const auto popUpShowing = [&] {
        rollup.index = 0;
        rollup.drawRollupPopUp = true;
        rollup.slammed = false;
        rollup.slamTime = testHost.now;
    };

    List<host::Act>& acts = Result({ActOf(500), ActOf(0)});
    main.CurrentAct = 1;
    popUpShowing();
    EXPECT_EQ(Finish(false), "invalid") << "the next act waits for the pop-up";
    // A finish that is held back must not count the act, or the repeated call would skip one.
    EXPECT_EQ(main.CurrentAct, 1);
    const auto popUpFaded = [&] {
        // Hold and fade take 1.0 each, so 2.5 is past their sum of 2.0.
        testHost.now += 2.5;
        rollup.IsRollingUp();  // the frame on which the pop-up goes
    };
    popUpFaded();
    EXPECT_EQ(Finish(false), "spin");

    // The finish above moved on to act 2, so the stage key goes on that act and not on the first.
    acts[2].nextStageKey = "Bonus";
    popUpShowing();
    EXPECT_EQ(Finish(false), "invalid");
    EXPECT_THAT(Logged("StartTransition"), IsEmpty()) << "the transition waits for the pop-up";
    popUpFaded();
    // The answer is "invalid" both while waiting and when the transition starts; only the logged
    // StartTransition tells the two apart.
    EXPECT_EQ(Finish(false), "invalid");
    EXPECT_THAT(Logged("StartTransition"), ElementsAre("StartTransition TransitionIntro"));
}

// The way back from a bonus whose win meter went from the main stage's 500 to 2500.
TEST_F(ArchivedFinishAct, TheWayBackCarriesTheBonusWinAndWithPostRollUpEndsOnTheHostsCredits) {
    StageUtility& bonus = *game.BonusUtility;
    for (const bool post : {false, true}) {
        game.LYT.Set("PRESENTATION.POST_ROLL_UP", post ? "TRUE" : "FALSE");
        // The bonus meter carries on from the main stage's: 500 won before it and 2000 in it make
        // 2500. The main credits start 2500 below the host's balance, as none of that has been
        // paid in yet.
        main.winMeter = 500;
        main.credits = testHost.credits - 2500;  // neither stage credited the round's wins
        bonus.winMeter = 2500;
        bonus.credits = testHost.credits;
        const Ref<State> next = (*main.PrepStage)(main, *game.BonusStage);
        EXPECT_EQ(next->Name, "returnFromBonus");
        // Only the bonus's own share is handed over, 2500 - 500 = 2000, while the main meter below
        // takes the full 2500.
        EXPECT_EQ(game.MainStates.returnFromBonus->freeGamesWin, 2000) << post;
        EXPECT_EQ(main.winMeter, 2500) << post;
        // The return win cycle rolls the bonus win up onto these credits: it ends on the host's balance.
        EXPECT_EQ(main.credits, post ? testHost.credits - 2500 : testHost.credits) << post;
        EXPECT_EQ(main.messages.right.text, Cat("GAME PAYS ", game.MONETARY_FORMAT(2500)));
    }
}

// Prints the call and then lets the real GoTo run, so the test sees the order of banner calls
// without changing what they do.
std::optional<int> BannerGoneTo(Previous<&BannerManager::GoTo> previous, BannerManager& self, std::string_view tag, bool freeze) {
    self.game.Print("GoTo {} {}", tag, freeze);
    return previous(self, tag, freeze);
}

void BannerEnabled(Previous<&BannerManager::EnableBanner> previous, BannerManager& self, std::string_view tag, bool enabled) {
    self.game.Print("EnableBanner {} {}", tag, enabled);
    previous(self, tag, enabled);
}

TEST_F(ArchivedFinishAct, TheWayBackRaisesNoEventShowsEveryRestingSymbolAndSetsTheBetLevelAgain) {
    // Would print "prepared" if the way back raised the event; the test checks that the line never
    // appears.
    game.Event->Register("MainUtility.PrepStage", [](Game& game, const EventArgs&) { game.Print("prepared"); });
    game.BannerManager->GoTo.Wrap(BannerGoneTo);
    game.BannerManager->EnableBanner.Wrap(BannerEnabled);
    // Takes the place of the stage's setter, so the call is only printed and its argument can be
    // compared with the host's level 2.
    game.MainStage->SetBetLevel = [](GameStage& self, int level) { self.game.Print("bet level {}", level); };
    testHost.raz = true;
    testHost.betLevel = 2;
    // Hides one resting symbol beforehand, so that finding it shown afterwards proves that the
    // preparation did it.
    main.SymbolAttr()[2][2].show = false;
    (*main.PrepStage)(main, *game.BonusStage);
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains("prepared")));
    EXPECT_THAT(testHost.printed, testing::Contains("bet level 2")) << "a real-money host's too";
    EXPECT_TRUE(main.SymbolAttr()[2][2].show);
    // Keeps only the banner lines, in their order, so the check below also fails on an extra
    // banner call or a swapped pair.
    std::vector<std::string> banners;
    std::ranges::copy_if(testHost.printed, std::back_inserter(banners),
                         [](const std::string& line) { return line.starts_with("GoTo") || line.starts_with("EnableBanner"); });
    EXPECT_THAT(banners, ElementsAre("EnableBanner FGAwardedBanner false", "GoTo LogoBanner false")) << "the logo, not frozen";
}

TEST_F(ArchivedFinishAct, CoinInFillsTheHostsCreditsToTenThousand) {
    game.LYT.Set("PRESENTATION.COIN_IN_TIMER", 2);
    game.LYT.Set("PRESENTATION.COIN_OUT_TIMER", 2);
    // The coin sets the balance and does not add to it: 0 rises to 10000 and 123456 falls to it.
    for (const Money& before : {Money(0), Money(123456)}) {
        testHost.credits = before;
        main.CoinIn();
        EXPECT_EQ(testHost.credits, 10000);
        EXPECT_EQ(main.credits, 10000);
        EXPECT_TRUE(main.coinIsIn);
    }
    main.CreditsToZero();
    EXPECT_EQ(testHost.credits, 0);
    EXPECT_EQ(main.credits, 0);
}

// The coins sound on the stage in play, even where its "CoinIn" has no length (the host's slot would play them then).
TEST_F(ArchivedFinishAct, TheCoinsSoundOnTheStageInPlay) {
    game.LYT.Set("PRESENTATION.COIN_IN_TIMER", 2);
    game.LYT.Set("PRESENTATION.COIN_OUT_TIMER", 2);
    main.CoinIn();
    main.CreditsToZero();
    // The shared prefix catches both sounds, so this fixes their order as well as the stage that
    // plays them.
    EXPECT_THAT(Logged("Main.PlaySound Coin"), ElementsAre("Main.PlaySound CoinIn", "Main.PlaySound CoinOut"));
    EXPECT_THAT(Logged("Slot.PlaySound Coin"), IsEmpty());
}

TEST_F(ArchivedFinishAct, TheRestingReelsDrawTheirShownCellsThenWhatTheRecordAdds) {
    testHost.main.sprites = {"Replaced", "M1", "M2", "M3", "F5", "F6", "F7", "F8", "F9", "WW", "B1"};
    // One hidden cell of fifteen leaves the fourteen sprites counted below.
    FindCell(main.SymbolAttr(), 2, 3)->show = false;
    // Renaming the first cell shows that the draw takes its pictures from the symbol attributes,
    // and that it begins with this cell.
    FindCell(main.SymbolAttr(), 1, 1)->name = "Replaced";
    main.DrawAboveSymbols = [](StageUtility& self) { self.game.Print("above"); };
    main.DrawSymbolOverLay = [](StageUtility& self) { self.game.Print("over"); };
    testHost.printed.clear();
    testHost.log.clear();
    (*main.DrawSymbols)(std::nullopt);
    const std::vector<std::string> drawn = Logged("Main.DrawSprite");
    EXPECT_EQ(drawn.size(), 14u) << "every cell but the hidden one";
    // Stops the test here on an empty list, since front() on an empty vector is undefined.
    ASSERT_FALSE(drawn.empty());
    EXPECT_THAT(drawn.front(), testing::StartsWith("Main.DrawSprite Replaced "));
    EXPECT_THAT(testHost.printed, ElementsAre("above", "over"));
}

}  // namespace
}  // namespace rw::test
