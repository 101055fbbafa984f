// The older explode state: the winning cells' explode movies over their hidden statics, the reduced presentation's shared
// explosion, and where the state leads once everything has played, in both stages.
#include <gmock/gmock.h>

#include "common/MainStates/Explode.h"
#include "tests/archive/WinStates.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct ArchivedExplode : testing::Test, ArchivedWinStates {
    Ref<State> explodeState = game.MainStates.Find("explode");

    ArchivedExplode() {
        utility.tumbling = true;
        game.LYT.Set("PRESENTATION.EXPLODE.COMMON_WIDTH", 200);
        game.LYT.Set("PRESENTATION.EXPLODE.COMMON_HEIGHT", 200);
        // M1 explodes, M2 has no explode movie.
        testHost.main.movies = {"M1Explode"};
        testHost.slot.movies = {"common_EXPLODE"};
        Window({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
        utility.highestWin = 2;
        Acts({Act(), Act()});
    }
    void Mark(int reel, int segment) {
        utility.AnimateMatrix[reel][segment] = true;
        utility.SymbolAttr()[reel][segment].win = true;
    }
    bool Shown(int reel, int segment) { return utility.SymbolAttr()[reel][segment].show; }
    std::vector<std::string> Logged(std::string_view prefix) const { return testHost.log.Starting(prefix); }
};

TEST_F(ArchivedExplode, TheMarkedCellsExplodeOverTheirHiddenStaticsAndTheFinishFollows) {
    ASSERT_TRUE(explodeState && explodeState->TryAs<ExplodeState>()) << "the base's own state";
    Mark(1, 1);
    Mark(1, 2);
    Enter(explodeState, 10);
    EXPECT_THAT(Logged("Main.PlaySound"), ElementsAre("Main.PlaySound M1Explode"));
    EXPECT_EQ(Current(), "explode");
    EXPECT_FALSE(Shown(1, 1)) << "its movie plays in its place";
    EXPECT_TRUE(Shown(1, 2)) << "M2 has no explode movie and keeps its static";
    Frame(10.1);
    EXPECT_THAT(Printed("finishAct"), IsEmpty()) << "the movie still plays";
    for (double now = 10.2; now < 11 && Current() == "explode"; now += 0.1) Frame(now);
    EXPECT_THAT(Printed("finishAct"), ElementsAre("finishAct false"));
    EXPECT_EQ(Current(), "elsewhere");
    EXPECT_EQ(Logged("Main.PlaySound").size(), 1) << "the sound plays once an entry";
    Frame(11);
    EXPECT_THAT(Logged("Slot.RewindMovie"), Contains("Slot.RewindMovie common_EXPLODE")) << "as the state ends";
}

// In the reduced presentation the shared explosion holds the state while it plays and hides its cell's static after 0.375
// seconds; the answer of the last winning cell that shows it decides, over an earlier cell's movie that still plays.
TEST_F(ArchivedExplode, InTheReducedPresentationTheLastSharedExplosionDecides) {
    game.LITE = true;
    utility.SymbolAttr()[3][2].win = true;
    testHost.main.movies.clear();
    Enter(explodeState, 10);
    EXPECT_EQ(Current(), "explode") << "the shared explosion plays";
    EXPECT_TRUE(Shown(3, 2)) << "its static stays for 0.375 seconds";
    const host::MovieDraw& drawn = testHost.slot.movieDrawn.at("common_EXPLODE");
    EXPECT_EQ(drawn.x, 300 - 100);
    EXPECT_EQ(drawn.scaleX, 0.5);
    EXPECT_EQ(drawn.layer, game.Layer("SymbolAnimation") + 1) << "just over the symbol animations";
    Frame(10.4);
    EXPECT_FALSE(Shown(3, 2));
    Frame(10.5);
    EXPECT_EQ(Current(), "elsewhere");

    Mark(1, 1);
    testHost.main.movies = {"M1Explode"};
    testHost.slot.movies.clear();
    Enter(explodeState, 20);
    EXPECT_FALSE(Shown(1, 1)) << "M1's movie plays over its cell";
    EXPECT_EQ(Current(), "elsewhere") << "the later cell's shared explosion has nothing left to play";
}

TEST_F(ArchivedExplode, TheSharedExplosionNeedsItsFrameSize) {
    game.LITE = true;
    utility.SymbolAttr()[3][2].win = true;
    for (const std::optional<double> width : {std::optional<double>(), std::optional<double>(0)}) {
        if (width)
            game.LYT.Set("PRESENTATION.EXPLODE.COMMON_WIDTH", *width);
        else
            game.LYT.Erase("PRESENTATION.EXPLODE.COMMON_WIDTH");
        EXPECT_THAT([&] { Enter(explodeState, 10); }, testing::ThrowsMessage<Error>(testing::HasSubstr("COMMON_WIDTH")));
    }
}

// A capped cascade's last act wins and explodes, and finish act names nothing after it: the round rests in idle with the
// act's symbols in place.
TEST_F(ArchivedExplode, TheLastActOfARoundRestsInIdleAfterItsExplosion) {
    game.Ext<WinFlow>().finish = "invalid";
    utility.CurrentAct = 2;
    Mark(1, 1);
    Enter(explodeState, 10);
    for (double now = 10.1; now < 11 && Current() == "explode"; now += 0.1) Frame(now);
    EXPECT_EQ(Current(), "idle");
    EXPECT_TRUE(Shown(1, 1));
}

// Award parsing starts a winning cell's explode movie from its first frame, on a tumbling stage only.
TEST_F(ArchivedExplode, AwardParsingRewindsTheWinningCellsExplodeMovie) {
    ParseAwards& parse = *utility.parseAwards;
    parse.PrepMovie(std::nullopt, 1, 1);
    parse.PrepMovie(std::nullopt, 1, 2);
    EXPECT_THAT(Logged("Main.RewindMovie"), ElementsAre("Main.RewindMovie M1Explode"));
    utility.tumbling = false;
    testHost.log.clear();
    parse.PrepMovie(std::nullopt, 1, 1);
    EXPECT_THAT(Logged("Main.RewindMovie"), IsEmpty());
}

}  // namespace
}  // namespace rw::test
