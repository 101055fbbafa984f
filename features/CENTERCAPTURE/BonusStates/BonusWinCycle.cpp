// The capture award, which stands on the capture cell alone, has a red win box.
#include "common/MainStates/WinCycle.h"
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

host::Tint GetAwardColor(Previous<&WinCycle::GetAwardColor> previous, WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    if (award.involved.size() == 1) {
        const host::Cell& cell = award.involved[1];
        if (cell.reel + 1 == CaptureConfig::Reel(game) && cell.segment + 1 == CaptureConfig::Segment(game))
            return Surface::GenerateColor(1, 1, 0, 0);
    }
    return previous(self, award);
}

void Load(Game& game) {
    game.BonusStates.winCycle->GetAwardColor.Wrap(GetAwardColor);
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
