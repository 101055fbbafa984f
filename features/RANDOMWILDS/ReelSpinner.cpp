// The standard reels spin for the pack's duration when wilds come, and show them once every reel has landed.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "features/RANDOMWILDS/RandomWilds.h"

namespace rw {
namespace {

bool Update(SpinnerUpdate& self) {
    const bool done = self.Ext<RandomWildsUpdate>().RandomWilds_Update(self);
    RandomWilds& wilds = self.game.Ext<RandomWilds>();
    // Again on every such frame: turning a wild cell wild changes nothing.
    if (done && wilds.ActiveThisSpin()) wilds.UpdateVisibleSymbols();
    return done;
}

double GetSpinDuration(StandardSpinner& self) {
    Game& game = self.game;
    if (game.Ext<RandomWilds>().ActiveThisSpin()) return game.LYT.Number("FEATURE.RANDOM_WILDS_CONFIG.REELSPIN_DURATION");
    return game.LYT.Number("SPINNER.DURATION");
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Update->Ext<RandomWildsUpdate>().RandomWilds_Update = spinner.Update->exec.Get();
    spinner.Update->exec = Update;
    spinner.GetSpinDuration = GetSpinDuration;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
