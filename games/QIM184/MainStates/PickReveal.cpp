// The tier's final reveal: the character no longer reacts, and its movies go on looping.
#include "common/Game.h"
#include "features/PICKBONUS/PickBonus.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

void OnStateStart(Previous<&rw::State::OnStateStart> previous, rw::State& self, rw::State* last) {
    DontDrawHit(self.game) = true;
    previous(self, last);
}

Ref<rw::State> Update(Previous<&PickState::Update> previous, PickState& self) {
    Ref<rw::State> next = previous(self);
    KeepCharacterLooping(self.game);
    return next;
}

void Load(Game& game) {
    PickReveal& reveal = *game.MainStates.Slot<PickReveal>("PickReveal");
    reveal.OnStateStart.Wrap(OnStateStart);
    reveal.Update.Wrap(Update);
}

const Module module{"MainStates/PickReveal", Load};

}  // namespace
}  // namespace rw::QIM184
