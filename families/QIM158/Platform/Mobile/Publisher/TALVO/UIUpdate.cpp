// The offered multipliers are the powers of ten from 1000, the largest in play at first; the pop-up closes by its button only.
#include "common/Game.h"
#include "common/Platform.h"
#include "families/QIM158/QIM158.h"

namespace rw {
namespace {

int Largest(Game&, const List<int>& offered) {
    return offered.size();
}

void Offer(Previous<&PlatformUI::Init> previous, PlatformUI& self) {
    previous(self);
    OfferMultipliers(self.game, 1000, Largest);
}

void Load(Game& game) {
    InstallPanelInput(game, {});
    game.Platform->UI->Init.Wrap(Offer);
}

const Module module{"Platform/Mobile/Publisher/TALVO/UIUpdate", Load};

}  // namespace
}  // namespace rw
