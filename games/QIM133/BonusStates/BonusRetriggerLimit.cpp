// After the limit message: the retrigger's swap, then the win cycle when the act still has a win to show (the scene's
// award is not one of them) or a level was reached, else idle.
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> AfterTheLimit(State& self, std::string_view) {
    Game& game = self.game;
    StageUtility& bonus = *game.BonusUtility;
    if (game.Now() - bonus.timer <= LayoutScenes(game).GetSceneFloat("RETRIGGER_LIMIT", "DURATION"))
        return game.SlotState->DeriveNextState(self, "invalid");
    host::Act& act = game.CurrentAct();
    const bool lastSpin = game.Stage->spinsPlayed() == bonus.totalFreeSpinsMeter;
    // Only a retrigger still waiting for its swap asks for one: with none the host would end the free games at once.
    if ((act.nextStageSpins == 0 || lastSpin) && act.nextStageKey == "Bonus") game.Slot->SwapStages();
    if (lastSpin)
        act.nextStageKey = "Main";
    else
        act.nextStageKey.reset();
    StageUtility& utility = game.Utility();
    const bool advanced = game.MetaGame && game.MetaGame->Metagame.AdvancedDuringThisAct();
    if (game.MainUtility->parseAwards->ComputeWin() > 0 || advanced) {
        (*utility.GoToWinCycle)();
        if (!game.RollupPlayer->IsRollingUp()) utility.allAwardsShown = true;
        return game.SlotState->DeriveNextState(self, "winCycle");
    }
    utility.allAwardsShown = true;
    return game.SlotState->DeriveNextState(self, "idle");
}

void Load(Game& game) {
    game.BonusStates["RetriggerLimit"]->DeriveNextState = AfterTheLimit;
}

const Module module{"BonusStates/BonusRetriggerLimit", Load};

}  // namespace
}  // namespace rw
