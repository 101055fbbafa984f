// The free-spins win is unknown from each start of the bonus until the pick act comes up.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

void ForgetBonusWin(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    BonusWin(self.game) = -1;
    previous(self);
}

void Load(Game& game) {
    game.BonusUtility->OnStageStart.Wrap(ForgetBonusWin);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
