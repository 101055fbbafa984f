// The multiplied banner is let go at the end of every win cycle.
#include "common/MainStates/WinCycle.h"
#include "families/QIM065/QIM065.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.winCycle->OnStateEnd.Wrap(LetGoOfTheBanner);
}

const Module module{"Platform/Mobile/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
