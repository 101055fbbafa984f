// While the expansion plays, the free games hold the "FeatureActive" banner; the logo comes back as it ends.
#include "features/EXPANDINGWILDS/ExpandingWilds.h"

#include "common/Game.h"
#include "common/Library/Banners.h"

namespace rw {
namespace {

void HoldFeatureBanner(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    self.game.BannerManager->GoTo("FeatureActive", true);
}

void BackToLogo(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    BannerManager& banners = *self.game.BannerManager;
    banners.GoTo("LogoBanner", false);
    banners.EnableBanner("FeatureActive", false);
}

void Load(Game& game) {
    const Ref<ExpandingWildsState>& state = ExpandingWildsOf(game).State;
    if (!state) return;
    state->OnStateStart.Wrap(HoldFeatureBanner);
    state->OnStateEnd.Wrap(BackToLogo);
}

const Module module{"ExpandingWilds", Load};

}  // namespace
}  // namespace rw
