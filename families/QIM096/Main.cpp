// The family's start-up: no warnings for the banners and assets that its games leave out, and a trace of every state change.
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
