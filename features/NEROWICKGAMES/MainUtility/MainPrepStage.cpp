// Back from the bonus under post roll-up, the main act takes the experience reached in the bonus, so that the experience
// meters do not roll back while the bonus win rolls up.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "core/RunFirst.h"
#include "features/NEROWICKGAMES/Nerowick.h"

namespace rw {
namespace {

constexpr std::string_view Id = "NEROWICKGAMES";

void PrepStage(rw::PrepStage& self, StageUtility&, GameStage&) {
    Game& game = self.game;
    Act* const act = game.FindCurrentAct("Main");
    // Only builds with a meta-game keep experience.
    if (game.MetaGame && game.LYT.IsSet("PRESENTATION.POST_ROLL_UP") && act) {
        MetaGame::Packet& packet = game.MetaGame->XP_PACKET;
        act->gameXP = packet.game.currentXP;
        act->playerXP = packet.player.currentXP;
        packet.game.prevActXP = packet.game.currentXP.value_or(packet.game.prevActXP);
        packet.player.prevActXP = packet.player.currentXP.value_or(packet.player.prevActXP);
    }
}

void Load(Game& game) {
    RunFirst<PrepStage>(game.MainUtility->PrepStage, Id);
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
