// The development platform's meters under the family's post roll-up rule: the main game's credits count up with the
// roll-up also on an act that leads into the free spins, and the free spins leave the credits alone until they are over.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool PostRollUp(Game& game) {
    return ActiveSettings(game).postRollup == "TRUE";
}

void Update(PlatformUI& self) {
    Game& game = self.game;
    PrototypeUI& ui = self.Ext<PrototypeUI>();
    InitOnFirstUpdate(self);
    StageUtility& stage = game.Utility();
    StageUtility& main = *game.MainUtility;
    RollupPlayer& rollup = *game.RollupPlayer;
    if (!rollup.IsRollingUp()) {
        ui.Win = stage.winMeter;
        ui.Credits = PostRollUp(game) ? main.credits : stage.credits;
        return;
    }
    const Money rolledOff = ui.GetWin() - rollup.GetCurrentValue().Floor();
    ui.Win = stage.winMeter - rolledOff;
    if (!PostRollUp(game))
        ui.Credits = stage.credits - rolledOff;
    else if (main.returnFromBonus)
        ui.Credits = main.credits - rolledOff;
    else if (game.InBonus())
        ui.Credits = main.credits;
    else
        ui.Credits = stage.credits - rolledOff;
}

void Load(Game& game) {
    game.Platform->UI->Update = Update;
}

const Module module{"Platform/Prototype/UIUpdate", Load};

}  // namespace
}  // namespace rw
