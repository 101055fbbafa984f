#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM164/QIM164.h"
#include "features/TUMBLING/Tumbling.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Symbol 5 (F5) is the value symbol; the act gives reel 1 two bets and reel 2 nothing. Cells are 100 apart from (100, 100).
struct QIM164 : LayerGame {
    Game& game = BootGame();

    Game& BootGame() {
        testHost.attributes[5] = "WYSIWYG";
        testHost.SetScene({{"SYMBOL/WYSIWYG", "F5Value"},
                           {"SYMBOL/SYMBOLDRAW", "F5Blank"},
                           {"SYMBOL/IMAGEWIDTH", "100"},
                           {"SYMBOL/IMAGEHEIGHT", "100"},
                           {"SYMBOL/ANIMWIDTH", "100"},
                           {"SYMBOL/ANIMHEIGHT", "100"},
                           {"WYSIWYG_OFFSET/X", "50"},
                           {"WYSIWYG_OFFSET/Y", "80"}});
        testHost.slot.fonts = {"CreditAward"};
        testHost.main.sprites = {"F5Value", "F5Blank", "F6"};
        testHost.main.movies = {"F5ValueExplode", "F5Value", "F5BlankLoop"};
        Game& booted = Boot({{"features/TUMBLING"}, {"families/QIM164"}});
        Settings& settings = *booted.Settings2;
        settings.symbolWidth = settings.symbolHeight = 100;
        settings.reelStripStart = {100, 100};
        settings.CalculateSettings({3, 3, 3, 3, 3}, std::nullopt);
        host::Act& act = booted.GameResults["Main"].acts.push_back({});
        act.Ext<ReelValues>().wilds = List<Money>{Money(200), Money(0), Money(0), Money(0), Money(0)};
        StageUtility& utility = *booted.MainUtility;
        utility.CurrentAct = 1;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) utility.VisibleSymbols.Grow(reel).Grow(segment) = segment == 2 ? 5 : 6;
        return booted;
    }
    std::vector<std::string> Amounts() { return testHost.log.Starting("Slot.DrawString CreditAward"); }
};

struct QIM164Test : testing::Test, QIM164 {};

TEST_F(QIM164Test, AValueSymbolWearsItsReelsArtAndAmountAndOthersTheirOwn) {
    Reel& reel = *game.Reel;
    EXPECT_EQ(reel.GetSymbolSpriteAtPosition(5, 1, 2), "F5Value");
    EXPECT_EQ(reel.GetSymbolSpriteAtPosition(5, 2, 2), "F5Blank");
    EXPECT_EQ(reel.GetSymbolSpriteAtPosition(6, 1, 1), "F6");
    EXPECT_EQ(game.MainUtility->DrawSymbols->GetSpriteForSegment(2, 2), "F5Blank");
    // Reel 1 shows its amount at the cell's point plus the offset; reel 2's value symbol shows none, nor does a plain symbol.
    for (const auto& [reelNumber, segment] : {std::pair{1, 2}, {2, 2}, {1, 1}}) game.Symbol->Draw(reelNumber, segment, "F5Value", {}, 1.0);
    const std::string amount = game.SHORTNUM_FORMAT(Money(200));
    EXPECT_THAT(Amounts(), testing::ElementsAre(Cat("Slot.DrawString CreditAward \"", amount, "\" 150 280")));
    // A zoomed movie carries its amount along.
    testHost.log.clear();
    game.Symbol->Animate(1, 2, "F5Value", false, {}, 2.0, 2.0, 10.0, 0.0);
    EXPECT_THAT(Amounts(), testing::ElementsAre(Cat("Slot.DrawString CreditAward \"", amount, "\" 220 360")));
}

// The explosion hides every amount until it ends; its movie and the win cycle's follow the reel's art.
TEST_F(QIM164Test, TheExplosionHidesTheAmountsAndTheMoviesFollowTheArt) {
    Explode& explode = *game.MainStates.Slot<Explode>("explode");
    game.MainUtility->returnFromBonus = true;
    explode.OnStateStart(nullptr);
    EXPECT_FALSE(game.MainUtility->returnFromBonus);
    game.Symbol->Draw(1, 2, "F5Value", {}, 1.0);
    EXPECT_TRUE(Amounts().empty());
    explode.OnStateEnd(nullptr);
    game.Symbol->Draw(1, 2, "F5Value", {}, 1.0);
    EXPECT_THAT(Amounts(), testing::SizeIs(1));
    EXPECT_EQ(explode.GetMovieForPosition(1, 2, true), "F5ValueExplode");
    EXPECT_EQ(explode.GetMovieForPosition(2, 2, true), std::nullopt) << "no F5BlankExplode";
    EXPECT_EQ(game.MainStates.Slot<Animate>("animate")->GetMovieForPosition(1, 2), "F5Value");
    WinCycle& winCycle = *game.MainStates.winCycle;
    game.Utility().tumbling = true;
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 2), "F5BlankLoop");
}

// A falling value symbol shows its amount only once the amount's point is inside the window.
TEST_F(QIM164Test, AFallingAmountShowsOnlyInsideTheWindow) {
    TumblerState& tumbler = game.Ext<TumblerState>();
    tumbler.reels.clear();
    for (int reel = 1; reel <= 5; ++reel) {
        const Ref<TumbleReel> record = game.Make<TumbleReel>();
        record->reelIndex = reel;
        record->symbols = List<FallingSymbol>::Filled(3);
        tumbler.reels.push_back(record);
    }
    for (const auto& [distance, shown] : {std::pair{150.0, false}, {50.0, true}}) {
        tumbler.Reel(1).symbols[1].howFarAwayItIsNow = distance;
        testHost.log.clear();
        game.Reel->DrawSymbol(5, 1, 1, 0, 0, 0);
        EXPECT_EQ(Amounts().size(), shown ? 1u : 0u) << distance;
    }
}

// The reel library names each symbol where it draws it: a value symbol falls in wearing its reel's art, and a layout reload
// keeps that drawer.
TEST_F(QIM164Test, TheReelLibraryDrawsEachValueSymbolInItsReelsArt) {
    // The resting spinner rebuilds its records from the spin section on the reload too.
    game.LYT.Set("SPINNER.SPEED", 1.0);
    game.LYT.Set("SPINNER.DURATION", 1.2);
    for (const bool reloaded : {false, true}) {
        if (reloaded) game.Event->Trigger("RefreshLayout");
        testHost.log.clear();
        game.Reel->DrawSymbol(5, 1, 2, 0, -30, 0);
        game.Reel->DrawSymbol(5, 2, 2, 0, -30, 0);
        const std::vector<std::string> sprites = testHost.log.Starting("Main.DrawSprite F5");
        ASSERT_EQ(sprites.size(), 2u) << reloaded;
        EXPECT_THAT(sprites[0], testing::StartsWith("Main.DrawSprite F5Value ")) << reloaded;
        EXPECT_THAT(sprites[1], testing::StartsWith("Main.DrawSprite F5Blank ")) << reloaded;
    }
}

// The main stage's resting drawer is the family's; the free games keep the framework's, which names a cell as it holds it.
TEST_F(QIM164Test, TheRestingSymbolsAreDrawnFromTheLastReelUp) {
    EXPECT_FALSE(NamesCellsBySymbol(*game.MainUtility->DrawSymbols));
    ASSERT_TRUE(game.BonusUtility);
    EXPECT_TRUE(NamesCellsBySymbol(*game.BonusUtility->DrawSymbols));
    testHost.main.sprites.insert("F5Value");
    (*game.MainUtility->DrawSymbols)();
    const std::vector<std::string> sprites = testHost.log.Starting("Main.DrawSprite F");
    ASSERT_FALSE(sprites.empty());
    EXPECT_THAT(sprites.front(), testing::StartsWith("Main.DrawSprite F6 500 300"));
    EXPECT_THAT(sprites.back(), testing::StartsWith("Main.DrawSprite F6 100 100"));
}

}  // namespace
}  // namespace rw::test
