// The framework's root: the global tables, then the framework's modules in their order, then the main stage's defaults.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility = game.Make<StageUtility>();
    game.BonusUtility = game.Make<StageUtility>();
    game.Load({"Library/Events", "Library/ShadowState"});
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
