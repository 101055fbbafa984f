// The game layer that gives the development platform the low-credit pop-up of the touch builds.
#include <gmock/gmock.h>

#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "host/Entry.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

// The game layer of the low-credit road on the development platform: a bet that the credits do not cover goes to the host,
// whose refusal leads to the pop-up, whose buttons the layout places; without a way out the layer refuses to load.
TEST(PrototypeLowCredits, AShortBetGoesToTheHostWhoseRefusalOpensThePopUp) {
    ArchiveGame archive;
    archive.testHost.SetScene(
        {{"PLAY_BUTTON/X", "770"}, {"PLAY_BUTTON/Y", "480"}, {"PLAY_BUTTON/WIDTH", "200"}, {"PLAY_BUTTON/HEIGHT", "60"}});
    Game& game = archive.Boot({Layer{"games/PROTOTYPELOWCREDITS"}}, true, true);
    EXPECT_EQ(game.Platform->Settings->playButton.width, 200);
    archive.testHost.credits = 50;
    game.MainUtility->credits = 50;
    game.MainStage->DoGame.Wrap([](Previous<&GameStage::DoGame> previous, GameStage& stage) {
        host::NotEnoughCash(stage.game);
        return previous(stage);
    });
    game.Platform->Input->Enable = [](PlatformInput&, bool) {};
    EXPECT_EQ((*game.MainUtility->newBet)(), "lowCredits");
    EXPECT_EQ(game.MainUtility->credits, 50) << "nothing was taken";
    EXPECT_THAT(archive.testHost.log.lines, testing::Contains("DoGame Main"));

    ArchiveGame closed;
    EXPECT_THROW(closed.Boot({Layer{"games/PROTOTYPELOWCREDITS"}}, true, true), Error);
}

}  // namespace
}  // namespace rw::test
