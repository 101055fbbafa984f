// While the pay table shows, the message lines and the bezel sprites are hidden and the banner is "NoBanner"; after it the
// cycle starts again at "FGStarts". The family's end replaces the framework's: the input stays as the pay table left it,
// and the state that follows gives it back.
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

void ResumeAfterPaytable(Game& game) {
    QIM095Of(game).InPayTableState = false;
    BannerManager& banners = *game.BannerManager;
    banners.EnableBanner("NoBanner", false);
    banners.GoTo("FGStarts", false);
}

void ShowAfterPaytable(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    ResumeAfterPaytable(self.game);
}

namespace {

void LeavePaytable(State& self, State*) {
    ResumeAfterPaytable(self.game);
}

void Load(Game& game) {
    Paytable& paytable = *game.MainStates.paytable;
    paytable.OnStateStart.Wrap(HideForPaytable);
    paytable.OnStateEnd = LeavePaytable;
}

const Module module{"MainStates/MainPaytable", Load};

}  // namespace
}  // namespace rw
