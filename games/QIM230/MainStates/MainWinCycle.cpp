// The win frame takes the short top and bottom pieces whatever the sides and lies a layer above the symbol movies; the
// dim loop over a cell that won outside the award on show is shifted to the cell's corner for majors alone.
#include "common/MainStates/WinCycle.h"
#include "families/QIM190/QIM190.h"
#include "features/CLUSTERTALLEX/ClusterTallex.h"

namespace rw {
namespace {

void DrawBorder(WinCycle& self, int reel, int segment, bool left, bool right, bool top, bool bottom) {
    DrawFramePieces(self, reel, segment, EdgePieces(left, right, top, bottom, true), self.game.Layer("SymbolAnimation") + 1);
}

void DimWinningSymbol(WinCycle& self, int reel, int segment) {
    DrawDimLoop(self.game, reel, segment, {"Major"});
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.Ext<ClusterWinCycle>().DrawBorder = DrawBorder;
    winCycle.Ext<QIM190WinCycle>().DimWinningSymbol = DimWinningSymbol;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
