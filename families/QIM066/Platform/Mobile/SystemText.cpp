// The free-game message shows the number of the free game alone: the bonus lasts for wins, not for a count of spins.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void FreeGameNumber(SystemTextUpdate& self) {
    Game& game = self.game;
    game.Stage->SetVarValue("FREEGAME", std::to_string(game.Stage->spinsPlayed()));
    Say(game, SystemText::Left, "InGame.FreeGamesNumber");
}

void Load(Game& game) {
    game.SystemText->Update->FGCounter = FreeGameNumber;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
