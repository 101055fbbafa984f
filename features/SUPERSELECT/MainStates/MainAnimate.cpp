// The animate state leads into the pick when the act carries one, after the stack and the other wins have animated.
#include "common/MainStates/Animate.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

std::string GetNextState(Previous<&Animate::GetNextState> previous, Animate& self) {
    std::string next = previous(self);
    if (!self.game.CurrentAct().optionsList.empty()) next = "PickIntroStart";
    return next;
}

void Load(Game& game) {
    game.MainStates.animate->GetNextState.Wrap(GetNextState);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
