// The bonus stage goes into its win cycle with the main stage's very step.
#include "common/Game.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->GoToWinCycle = game.MainUtility->GoToWinCycle;
}

const Module module{"BonusUtility/BonusGotoWinCycle", Load};

}  // namespace
}  // namespace rw
