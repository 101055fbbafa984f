// A free game whose whole win is the pick win goes from its animation straight to the pick.
#include "common/MainStates/Animate.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

std::string ToPick(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    std::string finished = previous(self, next);
    const host::Act& act = self.game.CurrentAct();
    if (!act.pickedList.empty() && act.win == 0 && (self.Finished || self.Slammed)) return "pickIntro";
    return finished;
}

void Load(Game& game) {
    game.BonusStates.animate->FinishState.Wrap(ToPick);
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw::QIM171
