// The free spins' win cycle ends as the main one does, with its win box; a cycle resumed after a pop-up is no new one.
#include "archive/Platform/Mobile/OlderMobile.h"
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"

namespace rw {
namespace {

void Load(Game& game) {
    WinCycle* const bonus = BonusEndsAsMain(game);
    if (bonus) GiveOlderMobileWinBox(*bonus, game.MainStates.winCycle->DrawWinBox);
}

const Module module{"Platform/Mobile/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
