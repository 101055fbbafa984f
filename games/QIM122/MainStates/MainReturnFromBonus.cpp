// Once the return from the bonus hands on to its win cycle, the banners start over from the first of the main list, and a
// banner held since the trigger is let go. The end that stood before (the framework's, which puts the bonus win on the
// award list, or a pack's that hands on its own way) still runs first.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/ReturnFromBonus.h"

namespace rw {
namespace {

void RestartBanners(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    if (IsInterruption(next)) return;
    BannerManager& banners = *self.game.BannerManager;
    banners.currentBanner = 1;
    banners.frozen = false;
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->OnStateEnd.Wrap(RestartBanners);
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
