// In a tournament the bet message speaks of lines, whether the stage pays lines or ways.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/TournamentBetMessage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string BetMessageTournament(SystemText& self) {
    Game& game = self.game;
    game.Stage->SetVarValue("PAYLINES", std::to_string(game.Utility().GetNumberOfLines()));
    return "InGame.PlayingNLinesNoBet";
}

void Load(Game& game) {
    UseTournamentBetMessage(game, BetMessageTournament);
}

const Module module{"Platform/Mobile/Publisher/VRX/SystemText", Load};

}  // namespace
}  // namespace rw
