// The development platform's stop list on an independent stage has an entry for every cell, by independent reel.
#include "common/Platform/Prototype/Prototype.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

void InitStops(PlatformUI& self) {
    Game& game = self.game;
    if (!IsIndependentStage(game)) return self.Ext<IndependentPrototypeUI>().independent_InitStops();
    ZeroCellStops(game, self.Ext<PrototypeUI>().Stops);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    PrototypeUI& prototype = ui.Ext<PrototypeUI>();
    ui.Ext<IndependentPrototypeUI>().independent_InitStops = prototype.InitStops.Get();
    prototype.InitStops = InitStops;
}

const Module module{"Platform/Prototype/UIUpdate", Load};

}  // namespace
}  // namespace rw
