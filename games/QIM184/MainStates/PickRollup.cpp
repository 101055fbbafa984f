// Roll-ups inside the pick show no pop-up box, and the character's movies go on looping under them.
#include "common/Game.h"
#include "common/RollupPlayer.h"
#include "features/PICKBONUS/PickBonus.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

void OnStateStart(Previous<&rw::State::OnStateStart> previous, rw::State& self, rw::State* last) {
    previous(self, last);
    self.game.RollupPlayer->drawRollupPopUp = false;
}

Ref<rw::State> Update(Previous<&PickState::Update> previous, PickState& self) {
    KeepCharacterLooping(self.game);
    return previous(self);
}

void Load(Game& game) {
    PickRollup& rollup = *game.MainStates.Slot<PickRollup>("PickRollup");
    rollup.OnStateStart.Wrap(OnStateStart);
    rollup.Update.Wrap(Update);
}

const Module module{"MainStates/PickRollup", Load};

}  // namespace
}  // namespace rw::QIM184
