// The bonus stage shows superstacks where the layout enables them for it.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (game.BonusUtility && LayoutScenes(game).GetSceneBool("PRESENTATION.ANIMATE.ENABLE_SUPERSTACKS", "BONUS"))
        game.BonusUtility->stackMovies.emplace();
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
