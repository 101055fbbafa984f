// The sixteen reels have no lines to shade.
#include "common/Game.h"
#include "common/MainStates/PaylineSelect.h"

namespace rw {
namespace {

void NoShadedPayline(PaylineSelect&, int) {}

void Load(Game& game) {
    game.MainStates.Slot<PaylineSelect>("paylineSelect")->DrawPaylineWithShader = NoShadedPayline;
}

const Module module{"MainStates/MainPaylineSelect", Load};

}  // namespace
}  // namespace rw
