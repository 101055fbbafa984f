// The older bonus stage posts and rates as the main one does. Its bet group pay still sets the base bet, as the main
// stage's does, while its other bet setters change nothing.
#include "archive/Legacy/Stage.h"
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (!game.BonusStage) return;
    GameStage& stage = *game.BonusStage;
    InstallOlderStageServices(stage);
}

const Module module{"Legacy/BonusStage", Load};

}  // namespace
}  // namespace rw
