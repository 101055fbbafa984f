// The free-game counter leaves the pick game out: on it the counter reads n of n, n being the real free games.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

void FGCounter(SystemTextUpdate& self) {
    Game& game = self.game;
    const int played = game.Stage->spinsPlayed(), total = game.BonusUtility->totalFreeSpinsMeter;
    const bool pick = LastIsPickGame(game);
    game.Stage->SetVarValue("REMAINING_GAMES", std::to_string(pick && played >= total ? played - 1 : played));
    game.Stage->SetVarValue("TOTAL_GAMES", std::to_string(pick ? std::max(0, total - 1) : total));
    Say(game, SystemText::Left, "InGame.FreeGameNofN");
}

void Load(Game& game) {
    game.SystemText->Update->FGCounter = FGCounter;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
