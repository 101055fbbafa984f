// As on the social publisher, the return from the pick gives the act back the experience and the reward held at its reel stop, so that the
// roll-up that follows credits them and a level-up that the pick earned shows after the pick.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    RestoreHeldPick(self.game);
    if (previous) previous(self, before);
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->OnStateStart.Wrap(OnStateStart);
}

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw::QIM199
