// The free games have no announced length: the counter says how many have been played.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void FGCounter(SystemTextUpdate& self) {
    Game& game = self.game;
    game.Stage->SetVarValue("FREEGAME", std::to_string(game.Stage->spinsPlayed()));
    Say(game, SystemText::Left, "InGame.FreeGamesNumber");
}

void Load(Game& game) {
    game.SystemText->Update->FGCounter = FGCounter;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
