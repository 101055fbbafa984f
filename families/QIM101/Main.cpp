// The main stage's expansion state, and the family's debug flags: every state change is traced, and missing assets are not.
#include "common/Library/Debug.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("MainStates/MainExpand");
    game.Debug->Flags.TraceStateMachine = true;
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
