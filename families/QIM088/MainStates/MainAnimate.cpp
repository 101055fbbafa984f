// The animate state waits for the pistons: the win cycle starts with the multiplier already showing.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "families/QIM088/QIM088.h"

namespace rw {
namespace {

constexpr std::string_view Id = "MainStates.animate.Custom";

// The pistons open once the symbols' animations have ended; until they stand open the state runs on, the symbols on their
// last frames. A slam leaves at once, the pistons playing on.
std::string FinishState(Animate& self, std::string_view next) {
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    Pistons& pistons = banners.Ext<Pistons>();
    if (pistons.ShouldPistonsOpen() && self.Finished) banners.SetWinBanner(nullptr);
    if (!pistons.ArePistonsOpen()) self.Finished = false;
    return self.Parent(Id).FinishState.Get()(self, next);
}

void Load(Game& game) {
    const Ref<Animate> animate = extendWithId("animate", game.MainStates.Slot<Animate>("animate"), Id);
    animate->FinishState = FinishState;
    game.MainStates["animate"] = animate;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
