// While the pay table shows, the message lines and the bezel sprites are hidden and the banner is "NoBanner"; after it the
// cycle starts again at "FGStarts". The common end still gives the input back as the pay table found it.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/Paytable.h"
#include "families/QIM095/QIM095.h"

namespace rw {

void HideForPaytable(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    QIM095Of(self.game).InPayTableState = true;
    self.game.BannerManager->GoTo("NoBanner", true);
}

void ShowAfterPaytable(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    QIM095Of(self.game).InPayTableState = false;
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("NoBanner", false);
    banners.GoTo("FGStarts", false);
}

namespace {

void Load(Game& game) {
    Paytable& paytable = *game.MainStates.paytable;
    paytable.OnStateStart.Wrap(HideForPaytable);
    paytable.OnStateEnd.Wrap(ShowAfterPaytable);
}

const Module module{"MainStates/MainPaytable", Load};

}  // namespace
}  // namespace rw
