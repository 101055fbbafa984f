/*
 * Boots games from chosen layers on a recording host and checks how a faulty set-up is reported: a
 * module path that nothing loads, a layer or module that cannot be found, and a layout value that
 * is absent. Small layers defined here as Module objects provide the faults, and BootError turns a
 * boot into its error text or the word "booted". The rest checks that stage calls reach the host
 * in the expected form and that two games in one process share no clock or flag.
 */
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

using testing::HasSubstr;

// A layer whose module's path is misspelt, and one whose module reads a layout value that the layout does not give.
void Nothing(Game&) {}
// Neither object is used by name below: constructing them is what makes the layer known, and the
// tests then ask for it by its path.
const Module misspelt{"tests/misspelt", "Baners", Nothing};
const Module spelt{"tests/misspelt", "Main", Nothing};

void ReadAnAbsentValue(Game& game) {
    game.LYT.Number("WINCYCLE.NO_SUCH_VALUE");
}
const Module readsAbsent{"tests/absent", "Main", ReadAnAbsentValue};

// The host is new for each call, so no boot sees another's host state. A LayoutError is caught
// here too, as a kind of Error.
std::string BootError(const std::vector<Layer>& layers) {
    TestHost testHost;
    try {
        host::LoadGame(testHost.host, {.layers = layers});
    } catch (const Error& error) {
        return error.what();
    }
    return "booted";
}

TEST(Boot, AModuleThatNothingLoadsIsRefusedWithTheLayerAndTheNearestPathThatLoads) {
    EXPECT_EQ(BootError({{"common"}, {"tests/misspelt"}}),
              "tests/misspelt has a module \"Baners\" that nothing loads, so it would never run: did you mean \"Banners\"?");
    // Borrowing the layer's other module alone leaves it out.
    EXPECT_EQ(BootError({{"common"}, {"tests/misspelt", {"Main"}}}), "booted");
    // A borrowed path, or a layer, that is not there is told with the nearest that is.
    EXPECT_EQ(BootError({{"common"}, {"tests/misspelt", {"Mian"}}}),
              "layer \"tests/misspelt\" has no module \"Mian\": did you mean \"Main\"?");
    EXPECT_EQ(BootError({{"common"}, {"tests/mispelt"}}),
              "no layer \"tests/mispelt\" is linked into this program: did you mean \"tests/misspelt\"?");
}

// A layer test that boots a layer which its program does not link is told the file that links it.
TEST(Boot, ALayerTestThatBootsALayerItsProgramLacksIsToldOfTheNeedsFile) {
    LayerGame layers;
    EXPECT_THAT([&] { layers.Boot({{"families/QIM052"}}); },
                testing::ThrowsMessage<Error>(HasSubstr("no layer \"families/QIM052\" is linked into this program; a test folder names "
                                                        "the further layers that its tests boot in its file `needs`")));
}

TEST_F(GameTest, AnAbsentLayoutValueNamesTheModuleTheStateOrTheMemberThatReadIt) {
    EXPECT_THAT(BootError({{"common"}, {"tests/absent"}}),
                HasSubstr("layout value WINCYCLE.NO_SUCH_VALUE is absent (read by the module \"Main\" of tests/absent)"));
    // The frame runs this body in place of the idle state's own, so the read fails while the
    // machine is inside "idle" and the message can name that state.
    game.CurrentMainState->exec = [](State& self) -> Ref<State> {
        self.game.LYT.Int("SPINNER.NO_SUCH_VALUE");
        return {};
    };
    // Caught by hand because the error's path is checked as well as its text; ADD_FAILURE covers a
    // frame that throws nothing.
    try {
        host::Frame(game);
        ADD_FAILURE() << "no error";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.path, "SPINNER.NO_SUCH_VALUE");
        EXPECT_THAT(error.what(), HasSubstr("layout value SPINNER.NO_SUCH_VALUE is absent (read in the state \"idle\" of the main stage)"));
    }
    // A host's call names the member that it runs.
    game.MainUtility->OnBetLevelChange = [](StageUtility& self, std::optional<int>) { self.game.LYT.Int("BET.NO_SUCH_VALUE"); };
    game.ON_CREDITS_SYNC = [](Game& self, const Money&) { self.LYT.Text("METERS.NO_SUCH_VALUE"); };
    EXPECT_THAT([&] { host::OnBetLevelChange(game, 2); },
                testing::ThrowsMessage<LayoutError>(HasSubstr("BET.NO_SUCH_VALUE is absent (read in OnBetLevelChange of the main stage)")));
    EXPECT_THAT([&] { host::ON_CREDITS_SYNC(game, 100); },
                testing::ThrowsMessage<LayoutError>(HasSubstr("METERS.NO_SUCH_VALUE is absent (read in the game's ON_CREDITS_SYNC)")));
}

TEST_F(GameTest, TheStagesDrawThroughTheHost) {
    game.MainStage->DrawSprite("Bezel", 10, 20, 3, {}, nullptr, 1, 1);
    game.Slot->PlaySound("Spin");
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.DrawSprite Bezel 10 20 3", "Slot.PlaySound Spin"));
    EXPECT_EQ(game.Stage->GetName(), "Main");
}

TEST_F(GameTest, NumbersAndFadedMoviesGoThroughTheHostsOwnCalls) {
    testHost.main.movies.insert("Intro");
    // A number reaches the host as a DrawString of its text, and the faded movie as a DrawMovie.
    // MovieIsDone asks without leaving a line in the log.
    game.MainStage->DrawNumber("Meter", 12.5, 1, 2, 3, Align::Right, {});
    EXPECT_TRUE(game.MainStage->DrawMovieAlpha("Intro", 0, 0, 4, 0.5, 1, 1));
    game.MainStage->StopMovie("Intro");
    EXPECT_TRUE(game.MainStage->MovieIsDone("Intro"));
    EXPECT_THAT(testHost.log.lines,
                testing::ElementsAre("Main.DrawString Meter \"12.5\" 1 2", "Main.DrawMovie Intro", "Main.StopMovie Intro"));
}

TEST(Games, TwoGamesInOneProcessKeepTheirOwnState) {
    TestHost first, second;
    const auto one = host::LoadGame(first.host, {.layers = {{"common"}}});
    const auto two = host::LoadGame(second.host, {.layers = {{"common"}}});
    // Moving the first host's clock must leave the second game at 0, since a game reads the time
    // from its own host.
    first.now = 5;
    EXPECT_EQ(one->Now(), 5);
    EXPECT_EQ(two->Now(), 0);
    one->UI_ACTIVE = false;
    EXPECT_TRUE(two->UI_ACTIVE);
}

}  // namespace
}  // namespace rw::test
