// On the platforms, the blast ends once its movies are done, or at a spin press, by finishing the act.
#include "common/Game.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "features/TUMBLEBLAST/TumbleBlast.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& state, std::string_view name) {
    Game& game = state.game;
    Explode& self = state.As<Explode>();
    if (game.Platform->Input->SpinPressed()) self.Slammed = true;
    if (self.Ext<TumbleBlast>().Finished || self.Slammed) return previous(state, (*game.Utility().finishAct)(true));
    return previous(state, name);
}

}  // namespace

void EndBlastByMoviesOrSpinPress(Game& game) {
    if (const Ref<Explode> explode = game.MainStates.Slot<Explode>("explode")) explode->DeriveNextState.Wrap(DeriveNextState);
}

}  // namespace rw
