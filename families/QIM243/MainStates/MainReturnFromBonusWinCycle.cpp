// The return win cycle after the wheel or the free games shows the award banners, and gives the held banner back at its
// end. Coming from the wheel's roll-up it is no return from a bonus; a level-up in between keeps what it was.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

void Start(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Game& game = self.game;
    bool& returnFromBonus = game.MainUtility->returnFromBonus;
    const bool noted = returnFromBonus;
    previous(self, last);
    if (IsNamed(last, "WheelRevealRollup")) returnFromBonus = false;
    if (IsNamed(last, "levelUp")) returnFromBonus = noted;
    ShowCurrentAwardBanner(game);
}

void End(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    bool& returnFromBonus = game.MainUtility->returnFromBonus;
    const bool noted = returnFromBonus;
    previous(self, next);
    if (IsNamed(next, "levelUp")) {
        returnFromBonus = noted;
        return;
    }
    RestoreHeldBanner(game);
}

void Load(Game& game) {
    WinCycle& rollup = *game.MainStates.returnFromBonusWinCycle;
    rollup.OnStateStart.Wrap(Start);
    rollup.OnStateEnd.Wrap(End);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM243
