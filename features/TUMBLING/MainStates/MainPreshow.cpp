// A tumbling stage's pre-show always animates its winners.
#include "common/Game.h"
#include "common/MainStates/PreShow.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool ShouldAnimate(Previous<&PreShow::ShouldAnimate> previous, PreShow& self) {
    return Tumbling(self.game) || previous(self);
}

void Load(Game& game) {
    if (const Ref<PreShow> preShow = game.MainStates.preShow) preShow->ShouldAnimate.Wrap(ShouldAnimate);
}

const Module module{"MainStates/MainPreshow", Load};

}  // namespace
}  // namespace rw
