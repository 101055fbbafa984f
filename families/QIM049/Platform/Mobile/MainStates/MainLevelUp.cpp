// A level-up pop-up after the reveal's explosion leaves the exploded cells hidden.
#include "common/Game.h"
#include "common/Platform/Mobile/LevelUp.h"

namespace rw {
namespace {

void LockAfterReveal(Previous<&State::OnStateStart> previous, State& self, State* before) {
    if (IsNamed(before, "revealExplode")) self.As<LevelUp>().LockSymbolAttr = true;
    previous(self, before);
}

void Unlock(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.As<LevelUp>().LockSymbolAttr = false;
}

void Load(Game& game) {
    State& levelUp = *game.MainStates.Find("levelUp");
    levelUp.OnStateStart.Wrap(LockAfterReveal);
    levelUp.OnStateEnd.Wrap(Unlock);
}

const Module module{"Platform/Mobile/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw
