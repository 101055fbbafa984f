// The bonus stage: the super symbols above its window, the credit pick, and no pick running as it loads. A bonus starts
// with no pick win of an earlier one, which a pick act without a pick award would otherwise credit again.
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

void ForgetEarlierPick(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    PickOf(self.game) = {};
}

void Load(Game& game) {
    game.Load({"BonusUtility/BonusDrawAboveSymbols", "BonusStates/BonusPick"});
    FamilyOf(*game.BonusUtility).inPick = false;
    game.BonusUtility->OnStageStart.Wrap(ForgetEarlierPick);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw::QIM171
