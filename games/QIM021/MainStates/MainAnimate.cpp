// The main stage's bonus-symbol sound "BS" ends with its animation; the free spins let it play on.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"

namespace rw {
namespace {

void StopBonusSymbolSound(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    if (!game.InBonus()) game.Stage->StopSound("BS");
}

void Load(Game& game) {
    game.MainStates.animate->OnStateEnd.Wrap(StopBonusSymbolSound);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
