// Once the return from the bonus hands on to its win cycle, the bonus win goes on the main act's awards and the banners start
// over from the first of the main list, a banner held since the trigger let go. This is the whole end: the one that stood
// before, a pack's included, does not run.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/ReturnFromBonus.h"

namespace rw {
namespace {

void OnStateEnd(ReturnFromBonus& self, State* next) {
    // The pay table comes back to the return, and a new spin's act may already be current: neither is the end.
    if (IsInterruption(next) || IsNewSpin(next)) return;
    Game& game = self.game;
    if (host::Act* const act = game.FindCurrentAct("Main")) self.UpdateAwardList(act->awards, self.freeGamesWin);
    BannerManager& banners = *game.BannerManager;
    banners.currentBanner = 1;
    banners.frozen = false;
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->OnStateEnd = OnStateEnd;
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
