// The win cycle of both stages starts past the pick award, which has no cells to show.
#include "common/MainUtility/MainGotoWinCycle.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

host::Award* FirstAward(GoToWinCycle& self) {
    return GetFirstAward(self.game);
}

void Load(Game& game) {
    game.BonusUtility->GoToWinCycle->GetFirstAward = FirstAward;
}

const Module module{"BonusUtility/BonusGotoWinCycle", Load};

}  // namespace
}  // namespace rw::QIM171
