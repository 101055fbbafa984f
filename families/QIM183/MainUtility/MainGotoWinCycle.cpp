// After the climb pick, the win cycle rolls up the pick's pay; otherwise the award parsing's win.
#include "common/MainUtility/MainGotoWinCycle.h"

#include "common/Game.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

Money ComputeWin(GoToWinCycle& self) {
    Game& game = self.game;
    if (MysteryOf(game).returnFromPick) return PickBonusOf(game).totalAward;
    return game.MainUtility->parseAwards->ComputeWin();
}

void Load(Game& game) {
    game.MainUtility->GoToWinCycle->ComputeWin = ComputeWin;
}

const Module module{"MainUtility/MainGotoWinCycle", Load};

}  // namespace
}  // namespace rw::QIM183
