// The pick's outro is named after the picked cell, "PickAnim<reel><segment>", and stays on reel 2, segment 1 from start to
// end, whichever cell was picked.
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

constexpr int OutroReel = 2, OutroSegment = 1;

std::string CellOutroName(PBMajor& self) {
    return self.pickPosition ? Cat("PickAnim", self.pickPosition->r, self.pickPosition->s) : std::string();
}

double OutroX(Game& game) {
    return game.Settings2->Cell(OutroReel, OutroSegment).x;
}

double OutroY(Game& game) {
    return game.Settings2->Cell(OutroReel, OutroSegment).y;
}

void Load(Game& game) {
    PBMajor& major = PBMajorOf(game);
    major.GetOutroName = CellOutroName;
    major.GetPickPosition = major.GetFinalPosition = {Number(OutroX), Number(OutroY)};
}

const Module module{"MainStates/PickBonusMajor", Load};

}  // namespace
}  // namespace rw
