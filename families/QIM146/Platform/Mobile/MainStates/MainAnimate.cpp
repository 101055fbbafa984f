// On touch builds the spin button slams the win animation once the respin symbol's sound has ended; the plain resolution
// then follows, without the platform's or the respins pack's rules.
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/Platform.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

bool RespinSoundPlaying(Game& game) {
    const std::optional<int> respin = RespinSymbol(game);
    return respin && game.Stage->IsSoundPlaying(game.Stage->GetSymbolName(*respin));
}

Ref<State> SlamAfterRespinSound(State& self, std::string_view name) {
    Game& game = self.game;
    if (game.Platform->Input->SpinPressed() && !RespinSoundPlaying(game)) self.As<Animate>().Slammed = true;
    return game.SlotState->DeriveNextState(self, name);
}

void Load(Game& game) {
    game.MainStates.animate->DeriveNextState = SlamAfterRespinSound;
}

const Module module{"Platform/Mobile/MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
