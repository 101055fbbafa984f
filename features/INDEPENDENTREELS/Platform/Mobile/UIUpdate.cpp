// The stop overlay's list on an independent stage has an entry for every cell, by independent reel.
#include "common/Platform/Mobile/Mobile.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

void InitStops(PlatformUI& self) {
    Game& game = self.game;
    if (!IsIndependentStage(game)) return self.Ext<IndependentMobileUI>().independent_InitStops();
    ZeroCellStops(game, self.Ext<MobileUI>().Stops);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    ui.Ext<IndependentMobileUI>().independent_InitStops = mobile.InitStops.Get();
    mobile.InitStops = InitStops;
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace
}  // namespace rw
