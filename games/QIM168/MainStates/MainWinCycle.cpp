// Every win box is green, whatever colour its caller asks for, and each winning cell's indicator is that box.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void DrawGreenWinBox(Previous<&WinCycle::DrawWinBox> previous, WinCycle& self, std::optional<int> symbol, int reel, int segment,
                     const host::Tint&, bool split, bool triple) {
    previous(self, symbol, reel, segment, Surface::GenerateColor(1, 0, 1, 0), split, triple);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawWinBox.Wrap(DrawGreenWinBox);
    winCycle.DrawWinIndicator = winCycle.DrawWinBox.Get();
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
