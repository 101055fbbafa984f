// A cluster game is played on symbol positions, not lines.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string BetMessage(SystemText& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    return Cat("Playing ", stage.GetNumberOfLines(), " Symbol Positions for ", game.MONETARY_FORMAT(stage.GetBet()));
}

void Load(Game& game) {
    game.SystemText->BetMessage = BetMessage;
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw
