// Each spin may show its big-win pop-up once.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {

// Clears the pop-up's done mark after the earlier start has run, so that HandleLevelUp can ask for
// it again. It has external linkage because the bonus spin wraps the same body.
void ArmBigWinPopup(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    if (LevelUpPopup* popup = LevelUpPopups(self.game)) popup->BigWinPopupDone = false;
}

namespace {

void Load(Game& game) {
    if (const Ref<State> spin = game.MainStates.Find("spin")) spin->OnStateStart.Wrap(ArmBigWinPopup);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
