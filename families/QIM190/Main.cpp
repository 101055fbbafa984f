// The family's games run with the state machine traced and without warnings about missing art.
#include "common/Game.h"
#include "common/Library/Debug.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Debug->Flags.SuppressAssetWarnings = true;
    game.Debug->Flags.TraceStateMachine = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
