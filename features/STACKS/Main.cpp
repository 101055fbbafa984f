// The main stage shows superstacks where the layout enables them for it.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (LayoutScenes(game).GetSceneBool("PRESENTATION.ANIMATE.ENABLE_SUPERSTACKS", "MAIN")) game.MainUtility->stackMovies.emplace();
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
