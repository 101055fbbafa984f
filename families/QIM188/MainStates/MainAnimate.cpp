// The act that triggers respins shows the capture frame and the respins-awarded banner while it animates.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

Ref<State> ShowTrigger(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Game& game = self.game;
    const RespinAct* const respins = game.CurrentAct().FindExt<RespinAct>();
    if (!respins || !respins->respinTriggered) return next;
    game.Stage->DrawMovie("CaptureFrame", 0, 0, game.Layer("CaptureFrameAnimation"), 1, 1, {}, nullptr, {});
    game.BannerManager->GoTo(respins->RespinsAwarded.value_or(0) > 1 ? "ReSpinsAwarded" : "ReSpinAwarded", false);
    return next;
}

void Load(Game& game) {
    game.MainStates.animate->exec.Wrap(ShowTrigger);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
