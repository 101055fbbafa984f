// Every award of the main win cycle is white: its win message, its win box and the glow of zoomed symbols. The return from
// the bonus asks the main win cycle, and so is white too; the free games keep the framework's colours (see Bonus).
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "games/QIM153/QIM153.h"

namespace rw::QIM153 {
namespace {

host::Tint White(WinCycle&, const host::Award&) {
    return Surface::GenerateColor(1, 1, 1, 1);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.Ext<EarlierAwardColor>().body = winCycle.GetAwardColor;
    winCycle.GetAwardColor = White;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM153
