// Three hairpins stand whenever the free games start, and the state that takes one away is loaded.
#include "common/Game.h"
#include "families/QIM135/QIM135.h"

namespace rw {
namespace {

constexpr int StandingHairpins = 3;

void ThreeHairpins(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    Hairpins& pins = HairpinsOf(self.game);
    pins.PinDisplayCount = StandingHairpins;
    pins.removedFor.reset();
}

void Load(Game& game) {
    if (!game.BonusUtility) return;
    HairpinsOf(game).PinDisplayCount = 0;
    game.Load({"BonusStates/BonusHairPinStop"});
    game.BonusUtility->OnStageStart.Wrap(ThreeHairpins);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
