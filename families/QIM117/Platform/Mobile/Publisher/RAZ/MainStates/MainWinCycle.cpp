// Every tumbling act explodes on leaving the win cycle, one that leads into the free games too.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.winCycle->FinishActAlternativeCheck = [](WinCycle&) { return true; };
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
