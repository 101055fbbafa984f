// The real-money end of the family's win cycle: every tumbling act explodes on leaving it, one that leads into the free games
// too; the level-up state follows an advance; there is no switch to the payline screen after a bet change and no
// end-of-act message for tournaments.
#include "common/Game.h"
#include "common/Library/Gaffe.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool Proposed(std::string_view next) {
    return next == "winCycle" || next == "invalid";
}

// The family's win cycle never notes when its roll-up ended: autoplay leaves as soon as the roll-up is over.
bool ShouldLeave(WinCycle& self, std::string_view next) {
    Game& game = self.game;
    if (RealMoneyShouldLeave(self, next)) return true;
    const double delay = game.LYT.Number("SPINNER.AUTO_PLAY_DELAY", 0);
    return Proposed(next) && game.Autoplay->SpinsRemaining > 0 && !game.RollupPlayer->IsRollingUp() &&
           game.Now() - self.rollupEndTime > delay;
}

Ref<State> Exit(State& state, std::string_view proposed) {
    Game& game = state.game;
    WinCycle& self = state.As<WinCycle>();
    StageUtility& stage = game.Utility();
    const MobileSettings& buttons = game.Platform->Settings->Ext<MobileSettings>();
    std::string next(proposed);
    if (ShouldLeave(self, proposed))
        next = RealMoneyLeave(self);
    else if (game.ButtonPressed(&buttons.gaffeButton) && !stage.flags.gaffes)
        stage.flags.gaffes = true;
    else
        RealMoneyPaytableRequest(game, next);
    if (!PointerHeldOn(game, buttons.spinButton)) game.Gaffe->Update();
    if (!game.RollupPlayer->IsRollingUp()) {
        if (!stage.tumbling) game.UI_ACTIVE = true;
        if (game.MetaGame->Metagame.AdvancedDuringThisAct()) {
            next = "levelUp";
            StopLoopSound(game);
        }
    }
    if (next != "winCycle") game.MetaGame->WinCycleEnd();
    if (next == "invalid") next = "winCycle";
    return game.SlotState->DeriveNextState(state, next);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DeriveNextState = Exit;
    // The way out explodes every tumbling act.
    winCycle.FinishActAlternativeCheck = [](WinCycle&) { return true; };
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
