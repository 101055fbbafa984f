// Every award is drawn in white, whatever its way or payline.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

host::Tint GetAwardColor(WinCycle&, const host::Award&) {
    return Surface::GenerateColor(1, 1, 1, 1);
}

void Load(Game& game) {
    game.MainStates.winCycle->GetAwardColor = GetAwardColor;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
