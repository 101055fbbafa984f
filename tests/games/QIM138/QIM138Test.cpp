// The game QIM138: every winning super symbol but those of symbol 0 keeps its pan, and its banner lists.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"
#include "tests/common/BannerRotation.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Both are zero-based places in the symbolNames list set at boot: 7 is F6 and 11 is FF, the same
// number the scene gives as FILLER_INDEX.
constexpr int Plain = 7, Filler = 11;

struct QIM138Test : testing::Test, LayerGame {
    // Booting in the initializer works because the LayerGame base, with its testHost, is
    // constructed before this member.
    Game& game = BootGame();

    Game& BootGame() {
        testHost.symbolNames = {"WW", "M1", "B1", "M2", "M3", "M4", "F5", "F6", "F7", "F8", "F9", "FF"};
        testHost.attributes = {{0, "Wild"}, {2, "Bonus"}};
        testHost.slot.movies.insert("B1");
        // The reel mask has one digit per reel, so "01110" marks reels 2 to 4, where Land puts its
        // block.
        testHost.SetScene(
            {{"SUPERSYMBOLS/INDICATOR_INDEX", "1000"}, {"SUPERSYMBOLS/FILLER_INDEX", "11"}, {"SUPERSYMBOLS/SUPERSYMBOLREEL", "01110"}});
        return Boot({{"features/SUPERSYMBOLS"}, {"games/QIM138"}});
    }
    // A three-by-three of the symbol on reels 2 to 4, and an act whose one award runs along the top row, or along no cell of it.
    void Land(int symbol, bool wins) {
        Grid<int> window = Grid<int>::Filled(5, List<int>::Filled(3, Plain));
        for (int reel = 2; reel <= 4; ++reel)
            for (int row = 1; row <= 3; ++row) window[reel][row] = Filler;
        // Only the block's top left cell carries the symbol, so symbol 3 is written as 3303; the
        // other eight cells stay Filler.
        window[2][1] = 3300 + symbol;
        VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
        // Assigning through the base replaces the cells alone, so Above is set separately.
        static_cast<Grid<int>&>(grid) = window;
        grid.Above = Grid<int>::Filled(5, List<int>::Filled(3, Plain));
        game.VisibleSymbolAttr->Init();
        // Host cells count from 0 and the window from 1: {1, 0} is window[2][1], the block's
        // corner, while {0, 0} and {4, 0} lie on reels 1 and 5, outside it.
        const List<host::Cell> cells = wins ? List<host::Cell>{{0, 0}, {1, 0}, {2, 0}} : List<host::Cell>{{0, 0}, {4, 0}};
        game.GameResults["Main"].acts = {host::Act{.awards = {host::Award{.type = Plain, .involved = cells}}}};
    }
    // The distance passed in is 1.5, so a result of 1.5 means the pan was kept and 0 that it was
    // dropped.
    double Pan() { return Supers(game).ShouldSymbolPan(2, 1, {3, 3}, {3, 3}, 1.5).distance; }
};

TEST_F(QIM138Test, AWinningSuperSymbolPansUnlessItIsOfSymbolZero) {
    const struct {
        int symbol;
        bool wins;
        double pan;
    } cases[] = {{1, true, 1.5}, {3, true, 1.5}, {0, true, 0}, {1, false, 0}};
    // Land rewrites the window and the acts in each pass, so the cases can share one booted game.
    for (const auto& [symbol, wins, pan] : cases) {
        Land(symbol, wins);
        EXPECT_EQ(Pan(), pan) << symbol << (wins ? " winning" : " not winning");
    }
}

TEST_F(QIM138Test, TheMainStripCyclesFourBannersAndTheBonusStripThree) {
    EXPECT_THAT(BannerRotation(*game.BannerManager),
                ElementsAre("LogoBanner", "3InitiatesBanner", "GamePaysLTRandRTL", "MoreSuperSymbols"));
    // The rotation follows the current stage, so the main list has to be checked before this
    // switch.
    game.Stage = game.BonusStage;
    EXPECT_THAT(BannerRotation(*game.BannerManager), ElementsAre("Logo", "FreeGamesBanner", "GamePaysLTRandRTL"));
}

}  // namespace
}  // namespace rw::test
