// The bonus stage's "bell", which rings only for a retrigger: a copy of the main bell that gives the underscore its full
// volume back as it ends, award parsing having lowered it for the retrigger.
#include "common/BonusRoot.h"
#include "common/UnderscoreMusic.h"

namespace rw {
namespace {

void RestoreUnderscore(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.UnderscoreMusic->SetUnderscoreVolume(1);
}

void Load(Game& game) {
    if (const Ref<State> bell = CopyMainState(game, "bell")) bell->OnStateEnd.Wrap(RestoreUnderscore);
}

const Module module{"BonusStates/BonusBell", Load};

}  // namespace
}  // namespace rw
