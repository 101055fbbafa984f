// The free games' announcement freezes the banner area on its banner; the end of the transition into them lets the free
// games' banners cycle.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/State.h"

namespace rw {
namespace {

void ReleaseBanners(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.BannerManager->frozen = false;
}

void Load(Game& game) {
    game.TransitionStates["TransitionIntro"]->OnStateEnd.Wrap(ReleaseBanners);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
