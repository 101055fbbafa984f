// The free games get their own capture state, a copy of the main one, and the capture members with the main rule.
#include "common/Game.h"
#include "families/QIM205/QIM205.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusStates.Add(extendWithId("Capture", game.MainStates.Slot<CaptureState>("Capture"), "QIM205.BonusCapture"));
    CaptureUtility& bonus = CaptureOf(*game.BonusUtility);
    bonus.captureMajor.clear();
    bonus.capSmartMovieplaying_left = bonus.capSmartMovieplaying_right = false;
    bonus.CheckCapture = CaptureOf(*game.MainUtility).CheckCapture;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
