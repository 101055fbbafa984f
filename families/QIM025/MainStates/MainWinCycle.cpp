// The win cycle celebrates with the layout's movie; the bonus copy follows.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.winCycle->CelebrationMovie = LayoutScenes(game).GetSceneString("CELEBRATION_MOVIE", "ASSET");
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
