/*
 * Boots this family with half pixels in its layout and checks how cells, reel area, transitions
 * and banners come out of it. The transition tests put the game into the free spins or start the
 * intro, advance the host's clock with RunUntil and then read the log. Where order matters, they
 * cut the log at a given line and count what was drawn before it. States that follow a transition
 * are replaced by simple ones that return themselves, so the game stays where the transition has
 * left it.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "tests/common/BannerRotation.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM028 : LayerGame {
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        // The starts and the symbol height end in .5, so a value that was floored can be told from
        // one that was not.
        testHost.SetScene({{"REELS_TOP_LEFT/X", "160"},
                           {"REELS_TOP_LEFT/Y", "85.5"},
                           {"REELS_TOP_LEFT/BONUS_X", "200"},
                           {"REELS_TOP_LEFT/BONUS_Y", "120.5"},
                           {"SYMBOL/HEIGHT", "150.5"},
                           {"DIVIDER/HEIGHT", "6"},
                           {"BONUS_BEZEL/WIDTH", "2048"},
                           {"BONUS_BEZEL/HEIGHT", "768"}});
        // Each movie lasts three frames, and the counts of drawn movie lines below depend on this
        // number.
        testHost.slot.movieFrames = 3;
        return Boot({{"families/QIM028"}});
    }

    // Sets up a retrigger: the act of the free spins leads to the bonus stage again with seven
    // more spins. Each call appends further acts, so it is meant for once per game.
    void InBonus(int meter) {
        game.GameResults["Main"].acts.push_back({});
        game.GameResults["Bonus"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = 7});
        game.Stage = game.BonusStage;
        game.BonusUtility->totalFreeSpinsMeter = meter;
    }

    // The log's lines up to the first that begins with the text.
    std::vector<std::string> Before(std::string_view line) const {
        const std::vector<std::string>& lines = testHost.log.lines;
        const auto found = std::ranges::find_if(lines, [&](const std::string& l) { return l.starts_with(line); });
        // If no line matches, the whole log is returned. Callers therefore assert that the result
        // is shorter than the log before they count in it.
        return {lines.begin(), found};
    }
    static long Count(const std::vector<std::string>& lines, std::string_view line) {
        return std::ranges::count_if(lines, [&](const std::string& l) { return l.starts_with(line); });
    }
};

struct QIM028Test : testing::Test, QIM028 {};

// Rows on whole pixels, each cell as high as the gap to the next, the last a symbol high; the bonus grid has its own start.
TEST_F(QIM028Test, TheCellsFollowTheStagesReelStart) {
    Settings& settings = *game.Settings2;
    // Each row steps by the floor of a row of 150.5, 150 whole pixels: not by 150.5 a row floored from the reel's top.
    EXPECT_EQ(std::tuple(settings.Cell(1, 1).y, settings.Cell(1, 2).y, settings.Cell(1, 3).y), std::tuple(85.0, 235.0, 385.0));
    EXPECT_EQ(std::tuple(*settings.Cell(2, 1).height, *settings.Cell(2, 2).height, *settings.Cell(2, 3).height),
              std::tuple(150.0, 150.0, 150.5));
    EXPECT_THAT(testHost.printed, testing::Contains("Loading main reel strip positions"));
    EXPECT_EQ(settings.Cell(2, 1).x, 160 + 224);
    // The second divider lies at the top of row 2, at 85 + 150 = 235. The scene's divider height
    // of 6 does not push the row down.
    EXPECT_EQ(settings.dividerY[2], 235);
    // The stage is passed by name here, and the bonus start of 120.5 is floored to 120. Further
    // down no name is passed, and the current stage decides.
    settings.CalculateSettings(SegmentCounts(game, "Bonus"), "Bonus");
    EXPECT_EQ(std::pair(settings.Cell(1, 1).x, settings.Cell(1, 1).y), std::pair(200.0, 120.0));
    game.Stage = game.MainStage;
    settings.CalculateSettings(SegmentCounts(game, "Main"), std::nullopt);
    EXPECT_EQ(settings.Cell(1, 1).y, 85);
    EXPECT_EQ(settings.horizontalAnimationScale, settings.horizontalSymbolScale);
    EXPECT_EQ(settings.scale->For("Bonus"), (Point{2, 1}));
}

// The reel area follows the origin of the stage being calculated, but only once a stage is current.
TEST_F(QIM028Test, TheReelAreaFollowsTheStagesOrigin) {
    Settings& settings = *game.Settings2;
    Area& area = game.Platform->Settings->reelArea;
    // Cleared because the boot has already calculated once, and what that left would hide whether
    // the next call writes here.
    area = {};
    game.Stage = nullptr;
    settings.CalculateSettings(SegmentCounts(game, "Main"), std::nullopt);
    EXPECT_EQ(std::pair(area.x, settings.reelStripStart.x), std::pair(0.0, 160.0)) << "no stage: the main origin, no reel area";
    game.Stage = game.BonusStage;
    settings.CalculateSettings(SegmentCounts(game, "Bonus"), std::nullopt);
    // The reel area keeps the half pixel of 120.5, although the cells of the same stage start at
    // the floored 120.
    EXPECT_EQ(std::pair(area.x, area.y), std::pair(200.0, 120.5));
}

TEST(QIM028Retrigger, ShowsTheSpinsAddedOrTheLimitForThreeSeconds) {
    struct Case {
        int meter;
        std::string sprite, text;
    };
    // The sprite changes between a meter of 97 and 98. The meter is compared without the new
    // spins, since 97 + 7 = 104 still counts as spins added. At 120 the text is still "98", so it
    // shows the limit and not the meter.
    for (const Case& c : {Case{91, "RetriggerMessagePrompt01", "Slot.DrawString PopUpLarge \"7\""},
                          {97, "RetriggerMessagePrompt01", "Slot.DrawString PopUpLarge \"7\""},
                          {98, "RetriggerMessagePrompt02", "Slot.DrawString PopUpSmall \"98\""},
                          {120, "RetriggerMessagePrompt02", "Slot.DrawString PopUpSmall \"98\""}}) {
        // A new game for each case, because the clock, the log and the acts would otherwise carry
        // over.
        QIM028 fresh;
        fresh.testHost.slot.sprites = {"RetriggerMessagePrompt01", "RetriggerMessagePrompt02"};
        fresh.testHost.slot.fonts = {"PopUpLarge", "PopUpSmall"};
        fresh.InBonus(c.meter);
        const Ref<State> freeSpins = fresh.game.Make<State>("freeSpinMeterRollup");
        // Returns itself, so once the message has ended the game stays in this state and its name
        // can be checked.
        freeSpins->exec = [](State& self) { return Ref<State>(self); };
        fresh.game.BonusStates.Add(freeSpins);
        fresh.game.CurrentBonusState = fresh.game.TransitionStates.Find("Retrigger");
        // The times 2.9 and 3.3 enclose the end at three seconds, leaving room for the length of a
        // frame.
        fresh.RunUntil(2.9);
        EXPECT_FALSE(fresh.testHost.log.Starting("Slot.DrawSprite " + c.sprite).empty()) << c.meter;
        EXPECT_FALSE(fresh.testHost.log.Starting(c.text).empty()) << c.meter;
        EXPECT_NE(fresh.game.CurrentBonusState->Name, "freeSpinMeterRollup") << c.meter;
        fresh.RunUntil(3.3);
        EXPECT_EQ(fresh.game.CurrentBonusState->Name, "freeSpinMeterRollup") << c.meter;
    }
}

// A game of the family puts the framework's transitions back by assigning the copies, and gets them as they were.
TEST_F(QIM028Test, TheTransitionsInPlaceBeforeAreKeptForTheGames) {
    StateTable& states = game.TransitionStates;
    for (const auto& [cached, replaced] : {std::pair{"defaultTransitionIntro", "TransitionIntro"},
                                           {"defaultMathScreen", "Mathscreen"},
                                           {"defaultBonusComplete", "BonusComplete"},
                                           {"defaultRetrigger", "Retrigger"}}) {
        ASSERT_TRUE(states.Find(cached)) << cached;
        // The kept state and the family's must be two objects. If both names led to the same one,
        // assigning the copy back would change nothing.
        EXPECT_NE(states.Find(cached).get(), states.Find(replaced).get()) << cached;
    }
    EXPECT_EQ(states.Slot<TransitionState>("defaultTransitionIntro")->Components.size(), 3) << "movie, sound and the spins text";
    EXPECT_FALSE(states.Slot<TransitionState>("defaultTransitionIntro")->NextLink()) << "one part";
    InBonus(10);
    // The same act and a meter of 10 are put to both rules. The family's takes the first branch,
    // while the kept one takes the second.
    EXPECT_EQ(states.Slot<BranchState>("Retrigger")->choose(game), 1);
    // The test host's cap is 0: the framework's rule finds that seven more do not fit.
    EXPECT_EQ(states.Slot<BranchState>("defaultRetrigger")->choose(game), 2) << "the framework's rule";
    EXPECT_EQ(game.TransitionLookup("Main", "Bonus"), "TransitionIntro");
}

// The stages swap as the loop movie ends, so the outro plays over the free spins.
TEST_F(QIM028Test, TheIntroSwapsTheStagesAtTheEndOfItsLoop) {
    testHost.slot.movies = {"TransitionIntro", "TransitionLoop", "TransitionOutro"};
    testHost.slot.fonts = {"TranIntroFont"};
    StartIntro(7);
    RunUntil(3);
    const std::vector<std::string> beforeSwap = Before("SwapStages");
    // Makes sure that the swap took place; otherwise the counts below would cover the entire log.
    ASSERT_LT(beforeSwap.size(), testHost.log.lines.size());
    // Three draws are one complete play of the loop, so the swap comes neither before its end nor
    // after a second play.
    EXPECT_EQ(Count(beforeSwap, "Slot.DrawMovie TransitionLoop"), 3);
    EXPECT_EQ(Count(beforeSwap, "Slot.DrawMovie TransitionOutro"), 0);
    EXPECT_GT(Count(beforeSwap, "Slot.DrawString TranIntroFont \"7\""), 0);
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
}

TEST_F(QIM028Test, TheEndScreenLoopsThreeTimesBeforeItsOutro) {
    testHost.slot.movies = {"BonusToMathscreenIntro", "BonusToMathscreenLoop", "BonusToMathscreenOutro"};
    InBonus(7);
    game.BonusUtility->winMeter = Money(100000);
    EXPECT_EQ(game.TransitionLookup("Bonus", "Main"), "Mathscreen");
    const Ref<State> back = game.Make<State>("returnFromBonus");
    // Stands in for the state after the end screen and holds the game there, so nothing else
    // follows within the four seconds.
    back->exec = [](State& self) { return Ref<State>(self); };
    game.BonusStates.Add(back);
    game.CurrentBonusState = game.TransitionStates.Find("Mathscreen");
    RunUntil(4);
    const std::vector<std::string> beforeOutro = Before("Slot.DrawMovie BonusToMathscreenOutro");
    ASSERT_LT(beforeOutro.size(), testHost.log.lines.size());
    EXPECT_EQ(Count(beforeOutro, "Slot.DrawMovie BonusToMathscreenLoop"), 9) << "three plays of three frames";
}

TEST_F(QIM028Test, ThreeBannersRotateInTheMainGameAndTheFreeSpinsShowNone) {
    const BannerManager& banners = *game.BannerManager;
    // The fourth banner is listed but marked false, which is why three rotate and not four.
    EXPECT_EQ(EntriesOf(banners.MainBanners),
              (BannerEntries{{"LogoBanner", true}, {"CaptureBanner", true}, {"3InitiatesBanner", true}, {"FGAwardedBanner", false}}));
    EXPECT_TRUE(banners.BonusBanners.empty());
}

}  // namespace
}  // namespace rw::test
