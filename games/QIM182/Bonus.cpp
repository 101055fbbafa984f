// The free-game counter message is written as the bonus stage starts, before anything else of the start.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

void CounterFirst(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    self.game.SystemText->Update->FGCounter();
    previous(self);
}

void Load(Game& game) {
    game.BonusUtility->OnStageStart.Wrap(CounterFirst);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
