// The main stage stands no hairpins.
#include "common/Game.h"
#include "families/QIM135/QIM135.h"

namespace rw {
namespace {

void NoHairpins(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    if (self.game.BonusUtility) HairpinsOf(self.game).PinDisplayCount = 0;
}

void Load(Game& game) {
    game.MainUtility->OnStageStart.Wrap(NoHairpins);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
