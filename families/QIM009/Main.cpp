// Back in the main stage, the bonus underscore stops.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void StopBonusUnderscore(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    if (GameStage* const bonus = self.game.BonusStage.get()) bonus->StopSound("Underscore");
}

void Load(Game& game) {
    game.MainUtility->OnStageStart.Wrap(StopBonusUnderscore);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
