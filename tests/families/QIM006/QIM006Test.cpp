/*
 * Checks the QIM006 family on a game of four rows: art sizes, win boxes, the bonus symbol's
 * sounds, the lifetime of the superstacks, the banners and the celebration movie. The fixture
 * boots once while it is constructed; the two tests that need another layout value or platform
 * boot it a second time and go on with the reference which that boot returns. Several tests
 * replace a function of a game component with one that prints its arguments or its name, then
 * compare what the host printed.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// The test host's symbols by index: 0 "WW", 1 "B1" (the bonus symbol), 2 "M1".
struct QIM006 : LayerGame {
    Game& game = BootFourRows();

    // The argument becomes the layout's DRAW_SUPERSTACK_ANIM text. The member initialiser uses the
    // default, so a test that wants "FALSE" has to boot again.
    Game& BootFourRows(std::string superstacks = "TRUE") {
        testHost.rows = 4;
        testHost.slot.movies.insert("B1");
        testHost.tags["LAYERS"].Set("SymbolAnimation_WinCycle", Tree("12"));
        testHost.SetScene({{"SYMBOL/HEIGHT", "168"},
                           {"SYMBOL/SRCWIDTH", "320"},
                           {"SYMBOL/SRCHEIGHT", "240"},
                           {"ANIMATION_SOURCE/WIDTH", "448"},
                           {"ANIMATION_SOURCE/HEIGHT", "336"},
                           {"SYMBOL_ANIM_OFFSET/X", "-5"},
                           {"SYMBOL_ANIM_OFFSET/Y", "-7"},
                           {"DIVIDER/HEIGHT", "6"},
                           {"CELEBRATION_MOVIE/ASSET", "StackCelebration"},
                           {"PRESENTATION.ANIMATE/DRAW_SUPERSTACK_ANIM", superstacks}});
        return Boot({{"families/QIM006"}}, "16X10_4X5_SETTINGS");
    }

    // Records the win boxes drawn, as "symbol reel segment alpha red green blue split triple".
    void RecordWinBoxes() {
        // Drops what was printed earlier, because the tests compare the whole list and not just a
        // part of it.
        testHost.printed.clear();
        // Both stages have a win cycle of their own, so both need the replacement for a box from
        // either to be seen.
        for (WinCycle* winCycle : {&*game.MainStates.winCycle, &*game.BonusStates.winCycle})
            winCycle->DrawWinBox = [](WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split,
                                      bool triple) {
                // A missing tint is printed as the default colour and a missing symbol as -1, so
                // every call gives a full line.
                const host::Color c = color.value_or(host::Color{});
                self.game.Print("box {} {} {} {} {} {} {} {} {}", symbol.value_or(-1), reel, segment, c.alpha, c.red, c.green, c.blue,
                                split, triple);
            };
    }
};

// The fixture itself does not derive from the test framework's class. That lets a plain TEST
// create a QIM006 and boot it again, while TEST_F gets it through this type.
struct QIM006Test : testing::Test, QIM006 {};

TEST_F(QIM006Test, TheSettingsTakeTheArtSizesFromTheLayout) {
    const Settings& settings = *game.Settings2;
    // Each scale is the cell size over the art size. Symbols: 224 / 320 and 168 / 240, both 0.7.
    // Animations: 224 / 448 and 168 / 336, both 0.5.
    EXPECT_EQ(std::pair(settings.horizontalSymbolScale, settings.verticalSymbolScale), std::pair(224.0 / 320, 168.0 / 240));
    EXPECT_EQ(std::pair(settings.horizontalAnimationScale, settings.verticalAnimationScale), std::pair(0.5, 0.5));
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-5, -7}));
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_EQ(std::pair(settings.creditDisplay->x, settings.messageArea->right.y), std::pair(474.0, 776.0));
    EXPECT_EQ(std::pair(settings.banner->y, *settings.banner->z), std::pair(18.0, 5));
    EXPECT_FALSE(settings.gameOptionsButton.has_value());
    EXPECT_EQ(settings.Keys.Number("betMultiplierDisplay.x"), 762);
}

// Bonus cells are red in both stages; the triple flag is not handed on, so a wild in a triple award gets the split box.
TEST_F(QIM006Test, BonusSymbolsWinInRedBoxes) {
    RecordWinBoxes();
    // Prints as "1 0 0.5 1", alpha first, while red prints as "1 1 0 0"; the two cannot be
    // confused in the expected lines.
    const host::Tint lineColour = Surface::GenerateColor(1, 0, 0.5, 1);
    game.MainStates.winCycle->DrawWinIndicator(1, 2, 3, lineColour, false, false);
    game.MainStates.winCycle->DrawWinIndicator(2, 3, 1, lineColour, true, false);
    game.BonusStates.winCycle->DrawWinIndicator(1, 4, 2, lineColour, false, false);
    game.MainStates.winCycle->DrawWinIndicator(0, 1, 1, lineColour, false, true);
    EXPECT_THAT(testHost.printed, testing::ElementsAre("box 1 2 3 1 1 0 0 false false", "box 2 3 1 1 0 0.5 1 true false",
                                                       "box 1 4 2 1 1 0 0 false false", "box 0 1 1 1 0 0.5 1 false false"));
}

TEST_F(QIM006Test, TheBonusLoopSoundRunsThroughTheWinCycleOfATrigger) {
    testHost.main.sounds.insert("B1Loop");
    // An act that leads to the bonus stage makes this result a trigger.
    game.GameResults["Main"].acts.push_back({.nextStageKey = "Bonus"});
    // Every cell shows symbol 2, "M1", so the sound below must follow from highestWin and not from
    // a "B1" on the reels. The cast assigns the grid part alone.
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, 2));
    WinCycle& winCycle = *game.MainStates.winCycle;
    game.MainUtility->highestWin = 2;
    winCycle.OnStateStart(nullptr);
    EXPECT_TRUE(testHost.log.Starting("Main.PlaySound B1Loop").empty()) << "another symbol's win";
    game.MainUtility->highestWin = 1;
    // The state is entered twice in a row; the second entry must find the loop running and leave
    // it alone.
    winCycle.OnStateStart(nullptr);
    winCycle.OnStateStart(nullptr);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound B1Loop"), testing::ElementsAre("Main.PlaySound B1Loop loop")) << "started once";
}

// The act waits while "B1" sounds, however long, and nothing else runs: a request to end it slams no roll-up.
TEST_F(QIM006Test, NoActEndsWhileTheBonusWinSoundPlays) {
    game.GameResults["Main"].acts.push_back({});
    testHost.main.sounds.insert("B1");
    testHost.main.soundDurations["B1"] = 2;
    FinishAct& finishAct = *game.MainUtility->finishAct;
    // The answer with no sound and no roll-up serves as the reference for the last check.
    const std::string free = finishAct(false);
    game.RollupPlayer->Slam = [](RollupPlayer& self) { self.game.Print("Slam"); };
    testHost.printed.clear();
    // With the index at 1, a request to end the act reaches Slam once the sound no longer blocks
    // it.
    game.RollupPlayer->index = 1;
    game.Stage->PlaySound("B1");
    EXPECT_EQ(finishAct(true), "invalid");
    // The sound is given a length of 2, so at 60 a wait based on time would be over. The wait has
    // to depend on the sound still counting as playing until StopSound.
    testHost.now = 60;
    EXPECT_EQ(finishAct(true), "invalid") << "long past the sound's length";
    EXPECT_TRUE(testHost.printed.empty()) << "nothing else runs";
    game.Stage->StopSound("B1");
    // The answer is the same as before but the reason is not: now the roll-up holds the act, and
    // the request gets through to Slam.
    EXPECT_EQ(finishAct(true), "invalid");
    EXPECT_THAT(testHost.printed, testing::ElementsAre("Slam")) << "the earlier body, once it is silent";
    game.RollupPlayer->index = 0;
    EXPECT_EQ(finishAct(false), free);
}

TEST_F(QIM006Test, EveryStageStartAndEveryBellDropTheStacksOfEarlierActs) {
    for (StageUtility* stage : {game.MainUtility.get(), game.BonusUtility.get()}) {
        stage->stackMovies = List<SuperStack>{{.startReel = 1, .width = 3, .symbolName = "M1"}};
        stage->OnStageStart();
        // The list must still be there and be empty; dropping the list itself would fail as well.
        EXPECT_TRUE(stage->stackMovies && stage->stackMovies->empty());
    }
    game.GameResults["Main"].acts.push_back({.nextStageKey = "Bonus"});
    game.MainUtility->stackMovies = List<SuperStack>{{.startReel = 1, .width = 3, .symbolName = "M1"}};
    ParseAwards::Awards awards;
    // Clearing the stacks is a side effect of choosing "bell" as the next state, so the call has
    // to come before the check of the list.
    EXPECT_EQ(game.MainUtility->parseAwards->DetermineNextState(awards), "bell");
    EXPECT_TRUE(game.MainUtility->stackMovies->empty());
}

// The bell shows "FGAwardedBanner" and the bet level switches "VorpelBanner"; neither cycles at first.
TEST_F(QIM006Test, TheBannerListsAnnounceTheStacks) {
    const BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.MainBanners,
              (List<Banner>{{"Logo"}, {"VorpelBanner", false}, {"12SymbolsTrigger"}, {"MoreStacked"}, {"FGAwardedBanner", false}}));
    EXPECT_EQ(banners.BonusBanners, (List<Banner>{{"Logo"}, {"SuperStacks"}}));
}

TEST(QIM006Layout, WithoutSuperStackAnimationTheStacksOutlastAStageStart) {
    // The constructor has already booted with "TRUE"; the second boot puts "FALSE" in its place.
    QIM006 test;
    Game& game = test.BootFourRows("FALSE");
    game.MainUtility->stackMovies = List<SuperStack>{{.startReel = 2, .width = 3, .symbolName = "M1"}};
    game.MainUtility->OnStageStart();
    // The stage start that empties the list under "TRUE" leaves its one entry here.
    EXPECT_EQ(game.MainUtility->stackMovies->size(), 1);
}

TEST(QIM006Phone, TheCelebrationIsTheLayoutsMovie) {
    QIM006 test;
    // The first boot is over by now, so platform and folder take effect only through the second
    // boot below.
    test.testHost.platform = "SMARTPHONE";
    test.testHost.subDirectory = "Mobile";
    Game& game = test.BootFourRows();
    EXPECT_EQ(game.MainStates.winCycle->CelebrationMovie, "StackCelebration");
}

}  // namespace
}  // namespace rw::test
