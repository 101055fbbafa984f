// The family's start-up: the transform state, and the main table empty with banner symbol 0, so that the first spin
// resets the banners. Every change of state is traced, and missing banners and assets stay quiet.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/StageUtility.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("MainStates/MainTransform");
    Transforms(*game.MainUtility) = {.currentStackBanner = 0};
    game.Debug->Flags.TraceStateMachine = true;
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
