// The game layer that gives the development platform the low-credit pop-up of the touch builds.
#include <gmock/gmock.h>

#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainNewBet.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "devhost/Run.h"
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

// The platform takes no press to spin from the win cycle or payline select while the credits fall short of the bet; this
// game's press goes to the host all the same, or a win that leaves the credits short would hold the win cycle for ever.
TEST(PrototypeLowCredits, AShortPressFromTheWinCycleGoesToTheHostToo) {
    for (const bool layered : {false, true}) {
        SCOPED_TRACE(layered ? "with the layer" : "without it");
        ArchiveGame archive;
        archive.testHost.SetScene(
            {{"PLAY_BUTTON/X", "770"}, {"PLAY_BUTTON/Y", "480"}, {"PLAY_BUTTON/WIDTH", "200"}, {"PLAY_BUTTON/HEIGHT", "60"}});
        std::vector<Layer> layers;
        if (layered) layers.push_back(Layer{"games/PROTOTYPELOWCREDITS"});
        Game& game = archive.Boot(layers, true, true);
        game.MainUtility->credits = game.MainUtility->GetBet() - 1;
        EXPECT_EQ(BetCovered(game), layered);
        // A downward swipe is a press to spin.
        EXPECT_EQ(game.MainStates.winCycle->ShouldTransitionStates("winCycle", true), layered);
        // Credits of exactly the bet take no press from the win cycle, with the layer or without.
        game.MainUtility->credits = game.MainUtility->GetBet();
        EXPECT_FALSE(game.MainStates.winCycle->ShouldTransitionStates("winCycle", true));
        game.MainUtility->credits = game.MainUtility->GetBet() + 1;
        EXPECT_TRUE(game.MainStates.winCycle->ShouldTransitionStates("winCycle", true));
    }
}

// A game that hears the host's refusal shows the low-credit pop-up at a stake that the credits do not cover; a player who keeps
// playing comes back to the stake pick, and from there to the base game, where the bets that the credits cover play on.
TEST(PrototypeLowCredits, AStakeThatTheHostRefusesLeadsBackToTheBaseGame) {
    dev::Config config = dev::LoadConfig("archive-lowcredits", dev::DefaultConfigFolder());
    config.wallet.credits = 800;
    dev::RunOptions options{
        .platform = "PROTOTYPE/FERNWICK", .spins = 2, .seed = 7, .gaffe = "fortune-nothing", .player = dev::PlayerKind::Impatient};
    // Going round the pop-up and the stake pick changes state all the time, which no check of a run counts as stuck.
    options.spoilFrame = [](int frame, Game&) {
        if (frame > 20000) Fail("no spin after {} frames", frame);
    };
    const dev::RunOutcome outcome = dev::Run(config, options);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
    EXPECT_THAT(outcome.summary, testing::HasSubstr("\"Main:lowCredits\": 1,"));
    EXPECT_THAT(outcome.summary, testing::HasSubstr("\"Main:fortuneSpinOutro\": 1,")) << "back to the base game";
    EXPECT_THAT(outcome.summary, testing::HasSubstr("\"spins\": 2,"));
}

}  // namespace
}  // namespace rw::test
