// The spin state under the respin frame: a last respin that goes idle with no respin left starts the fade-out.
#include "common/MainStates/Spin.h"
#include "features/RESPINS/RespinImplementations/FadeIn/FadeIn.h"

namespace rw {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Respins(self.game).rollupEnded = false;
    previous(self, last);
}

void OnStateEnd(Spin& self, State* next) {
    if (IsNamed(next, "idle")) FadeOutWhenNoneLeft(self.game);
    self.Ext<RespinSpin>().respins_onStateEnd(next);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(OnStateStart);
    spin.Ext<RespinSpin>().respins_onStateEnd = spin.OnStateEnd.Get();
    spin.OnStateEnd = OnStateEnd;
}

const Module module{"RespinImplementations/FadeIn/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
