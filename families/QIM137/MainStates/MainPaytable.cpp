// While the pay table shows, the banner is the blank one; afterwards the cycle starts again at the logo.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/Paytable.h"

namespace rw {
namespace {

void ShowBlankBanner(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.BannerManager->GoTo("NoBanner", true);
}

void CycleAgain(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("NoBanner", false);
    banners.GoTo("LogoBanner", false);
}

void Load(Game& game) {
    Paytable& paytable = *game.MainStates.paytable;
    paytable.OnStateStart.Wrap(ShowBlankBanner);
    paytable.OnStateEnd.Wrap(CycleAgain);
}

const Module module{"MainStates/MainPaytable", Load};

}  // namespace
}  // namespace rw
