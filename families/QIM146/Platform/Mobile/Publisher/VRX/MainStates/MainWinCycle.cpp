// The publisher sets the win cycle's exits anew: those that pass by the end of the act lead into its pending pick again, and
// the host does not hear that the spin is presented while its pick is still to play.
#include "common/MainStates/WinCycle.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

bool NotBeforeThePick(Previous<&WinCycle::IsPresentationComplete> previous, WinCycle& self, std::string_view next) {
    return !PickFollowsAct(self.game) && previous(self, next);
}

void Load(Game& game) {
    WinCycleLeadsIntoPendingPick(game);
    game.MainStates.winCycle->IsPresentationComplete.Wrap(NotBeforeThePick);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
