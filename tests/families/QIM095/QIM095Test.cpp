#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Paytable.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"
#include "families/QIM095/QIM095.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The configuration's four choices stand side by side; a touch in the middle of one picks it.
host::Point ChoiceCentre(int choice) {
    return {170.0 + 300 * (choice - 1) + 100, 450};
}

struct PickPlay : Play {
    PickPlay() : Play(PackConfig("family-QIM095")) {}

    // Plays the gaffe's trigger into the pick.
    void IntoPick(std::string_view gaffe) {
        Start(gaffe);
        ASSERT_TRUE(Until("Bonus:PickLoop"));
        session.Step();
    }
    SpinsPickList& List() { return SpinsPickOf(game()); }
    std::vector<double> Shown() {
        std::vector<double> shown;
        for (const SpinsChoice& choice : List().choices) shown.push_back(choice.spins);
        return shown;
    }
};

// The k-th touch shows the option that the k-th pick names, wherever it lands; after the last, the untouched choices show
// the options that no pick named, in order, dimmed.
TEST(QIM095Pick, TouchesShowThePicksInOrderAndTheRestIsRevealedDimmed) {
    PickPlay play;
    play.IntoPick("pick");
    EXPECT_THAT(play.Shown(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(play.List().MaxPicks, 2);
    play.Tap(ChoiceCentre(4));
    EXPECT_EQ(play.List().choices[4].spins, 15);
    EXPECT_EQ(play.List().SpinsWonSoFar, 15);
    EXPECT_FALSE(play.List().PickingDone);
    // A second touch of a picked choice takes nothing.
    play.Tap(ChoiceCentre(4));
    EXPECT_EQ(play.List().PickedCount, 1);
    play.Tap(ChoiceCentre(2));
    EXPECT_THAT(play.Shown(), ElementsAre(10, 5, 20, 15));
    EXPECT_EQ(play.List().SpinsWonSoFar, 20);
    EXPECT_TRUE(play.List().PickingDone);
    EXPECT_FALSE(play.List().choices[1].isPicked);
    EXPECT_TRUE(play.List().choices[2].isPicked);

    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_THAT(play.Lines({"sprite \"PickRevealedDim\""}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"transition PickRevealAll"}), SizeIs(1));
    EXPECT_EQ(play.game().Stage->totalSpins(), 20) << "the bonus gives the picked spins";
    EXPECT_TRUE(play.Until("Bonus:idle"));
}

// Nothing to pick, or picks that name no option: the pick reveals every option at once and ends after REVEAL_TIME,
// rather than waiting for a touch that can take nothing or reading past the options.
TEST(QIM095Pick, APickWithNothingToTakeRevealsEveryOptionAndEnds) {
    for (const std::string_view gaffe : {"pick-none", "pick-out-of-range"}) {
        PickPlay play;
        play.IntoPick(gaffe);
        EXPECT_TRUE(play.List().PickingDone) << gaffe;
        EXPECT_EQ(play.List().MaxPicks, 0) << gaffe;
        EXPECT_THAT(play.Shown(), ElementsAre(5, 10, 15, 20)) << gaffe;
        const double start = play.game().Now();
        ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup", 600)) << gaffe;
        EXPECT_GE(play.game().Now() - start, 2 - 0.05) << gaffe;
    }
}

// Circles that overlap take a pick each from one release, in choice order, while picks remain.
TEST(QIM095Pick, OneReleaseInTwoCirclesTakesAPickOnEach) {
    PickPlay play;
    play.IntoPick("pick-all");
    SpinsPickList& list = play.List();
    list.choices[2].circleX = list.choices[1].circleX + 50;
    play.Tap({list.choices[1].circleX + 25, list.choices[1].circleY});
    EXPECT_EQ(list.PickedCount, 2);
    EXPECT_EQ(list.choices[1].spins, 15);
    EXPECT_EQ(list.choices[2].spins, 8);
    // A release outside every circle changes nothing.
    play.Tap({5, 5});
    EXPECT_EQ(list.PickedCount, 2);
}

// The intro chain holds the triggering act, since the stages swap before the pick begins.
TEST(QIM095Pick, TheMainStageEntersThePickChainWithTheTriggeringAct) {
    PickPlay play;
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:bell"));
    // The bell puts the free-games sprite on the bezel.
    EXPECT_TRUE(QIM095Of(play.game()).FGBanner);
    ASSERT_TRUE(play.Until("Main:TransitionIntro"));
    const std::optional<host::Act>& held = PickLoopAct(play.game()).pickAct;
    ASSERT_TRUE(held);
    EXPECT_THAT(held->pickedList, ElementsAre(2, 0));
}

// The pick's intro, which games name for themselves, plays in place of the pick chain: it swaps the stages and leads on to
// the free-spin meter, even where its movie is missing.
TEST(QIM095Pick, ThePickIntroThatGamesNameLeadsOnToTheMeter) {
    PickPlay play;
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    StateTable& states = play.game().TransitionStates;
    states["TransitionIntro"] = states["PickIntro"];
    ASSERT_TRUE(play.Until("Main:PickIntro"));
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup")) << play.session.StateName();
}

// The pick chain's intro swaps the stages 1.5 s after it starts; the loop never swaps.
TEST(QIM095Pick, TheIntroSwapsAtOneAndAHalfSeconds) {
    Play play(PackConfig("family-QIM095"));
    TransitionState& intro = play.game().TransitionStates["TransitionIntro"]->As<TransitionState>();
    ASSERT_TRUE(intro.SwapStageCondition);
    EXPECT_FALSE(intro.SwapStageCondition->Evaluate(&intro, 1.4));
    EXPECT_TRUE(intro.SwapStageCondition->Evaluate(&intro, 1.6));
    EXPECT_FALSE(play.game().TransitionStates["PickLoop"]->As<TransitionState>().SwapStageCondition);
}

// An award without a symbol stands on the visible cells of symbol 11, reel by reel, and wins nothing itself; the act keeps
// its win.
TEST(QIM095Awards, ATypelessAwardBecomesSymbolElevenOnItsCells) {
    Play play(PackConfig("family-QIM095"));
    play.Start("typeless-award");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    const host::Act& act = play.game().GameResults["Main"].acts[1];
    const host::Award& award = act.awards[1];
    EXPECT_EQ(award.type, 11);
    EXPECT_THAT(award.involved, ElementsAre(host::Cell{0, 1}, host::Cell{2, 1}, host::Cell{4, 1}));
    EXPECT_EQ(award.win, Money());
    EXPECT_EQ(act.win, Money(500));
}

// The common landing and then the family's each play the stop sound, and the smart stop of a reel that shows a bonus
// symbol; the family's adds the anticipation of the next reel, sounded by that reel, and releases the held reels when the
// anticipating one lands with no trigger.
TEST(QIM095Reels, AReelLandsWithTwoStopSoundsAndTheNextAnticipates) {
    Play play(PackConfig("family-QIM095"));
    play.Start("anticipation");
    ASSERT_TRUE(play.Until("Main:idle"));
    for (int reel = 1; reel <= 5; ++reel) EXPECT_THAT(play.Lines({Cat("PlaySound \"ReelStop", reel, "\"")}), SizeIs(2)) << reel;
    // The two reels that land a scatter: the common smart stop, then the family's on the stage.
    for (int reel = 1; reel <= 2; ++reel) {
        EXPECT_THAT(play.Lines({Cat("PlaySound \"BonusStop", reel, "\"")}), SizeIs(2)) << reel;
        EXPECT_THAT(play.Lines({Cat("Main.PlaySound \"BonusStop", reel, "\"")}), SizeIs(1)) << reel;
    }
    EXPECT_THAT(play.Lines({"PlaySound \"Anticipation3\""}), SizeIs(1));
    // Reels 3, 4 and 5 anticipate in turn, since the third scatter could still land; the last lands without it.
    EXPECT_THAT(play.Lines({"event AnticipationTriggered"}), SizeIs(3));
    EXPECT_THAT(play.Lines({"event AnticipationCancelled"}), SizeIs(1));
}

struct QIM095Screen : LayerGame {
    explicit QIM095Screen(std::string platform = "TABLET") {
        testHost.platform = platform;
        testHost.subDirectory = "Mobile";
        testHost.SetScene({{"BACKGROUND_PANNING/ASSETSCALE_X", "2"},
                           {"BACKGROUND_PANNING/ASSETSCALE_Y", "2"},
                           {"BACKGROUND_PANNING/DELTA", "30"},
                           {"BACKGROUND_PANNING/DELTA_CONST", "0"},
                           {"BACKGROUND_PANNING/WINDOW_WIDTH", "1440"},
                           {"BACKGROUND_PANNING/WINDOW_HEIGHT", "600"},
                           {"BACKGROUND_PANNING/IMG_SOURCE_WIDTH", "1000"},
                           {"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "168"}});
        testHost.main.sprites = {"PanoramicBackground", "Couple", "LogoBanner", "FGAwarded", "Bezel", "Background", "TreeStatic"};
        Boot({{"families/QIM095"}}, "16X10_4X5_SETTINGS");
    }
    Game& game() { return *owned; }
    double WindowLeft() {
        testHost.log.clear();
        game().Platform->UI->DrawAppBackground(std::nullopt);
        return testHost.main.spriteDrawn["PanoramicBackground"].source->left;
    }
};

// Thirty source pixels a second; the window starts again at the image's left edge once it would pass the right one.
TEST(QIM095Background, ThePanoramaScrollsByTheClockAndWraps) {
    QIM095Screen screen;
    screen.WindowLeft();
    std::vector<double> lefts;
    for (int second = 1; second <= 4; ++second) {
        screen.testHost.now += 1;
        lefts.push_back(screen.WindowLeft());
    }
    // The window is 720 source pixels wide in an image of 1000.
    EXPECT_THAT(lefts, ElementsAre(30, 60, 90, 120));
    screen.testHost.now += 10;
    EXPECT_EQ(screen.WindowLeft(), 0);
}

TEST(QIM095Background, TheBezelSpritesFollowTheFlagsAndHideInThePaytable) {
    QIM095Screen screen;
    Game& game = screen.game();
    screen.WindowLeft();
    EXPECT_THAT(screen.testHost.log.Starting("Main.DrawSprite"), testing::Contains(testing::StartsWith("Main.DrawSprite LogoBanner")));
    QIM095Of(game).FGBanner = true;
    screen.WindowLeft();
    EXPECT_THAT(screen.testHost.log.Starting("Main.DrawSprite"), testing::Contains(testing::StartsWith("Main.DrawSprite FGAwarded")));
    QIM095Of(game).InPayTableState = true;
    screen.WindowLeft();
    EXPECT_THAT(screen.testHost.log.Starting("Main.DrawSprite Couple"), testing::IsEmpty());
}

// The pay table shows the cycle from "FGStarts" after it; its end is the family's alone, so the input stays off until the
// state that follows gives it back.
TEST(QIM095Paytable, LeavingThePaytableLeavesTheInputToTheNextState) {
    QIM095Screen screen;
    Game& game = screen.game();
    PlatformInput& input = *game.Platform->Input;
    input.Enable(true);
    Paytable& paytable = *game.MainStates.paytable;
    paytable.OnStateStart(game.MainStates.Find("idle").get());
    EXPECT_TRUE(QIM095Of(game).InPayTableState);
    EXPECT_FALSE(input.IsEnabled());
    paytable.OnStateEnd(game.MainStates.Find("idle").get());
    EXPECT_FALSE(QIM095Of(game).InPayTableState);
    EXPECT_FALSE(input.IsEnabled());
}

}  // namespace
}  // namespace rw::test
