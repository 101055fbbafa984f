// A retrigger's bell in the free games silences their music while it rings; the common bonus bell gives it back as it ends.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "common/StateTable.h"
#include "common/UnderscoreMusic.h"

namespace rw {
namespace {

void SilenceMusic(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.UnderscoreMusic->SetUnderscoreVolume(0);
}

void Load(Game& game) {
    if (const Ref<State> bell = game.BonusStates.Find("bell")) bell->OnStateStart.Wrap(SilenceMusic);
}

const Module module{"BonusStates/BonusBell", Load};

}  // namespace
}  // namespace rw
