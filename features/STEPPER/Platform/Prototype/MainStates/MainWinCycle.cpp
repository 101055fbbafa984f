// The development platform's end of a stepper win cycle: finish act decides when to move on as soon as the player can afford
// another spin or a further act is due, a tumbling stage explodes instead, and in the bonus the player has asked for the next
// spin only once every award was shown.
#include "common/Game.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool& SlamToExplode(Game& game) {
    return game.Platform->Input->Ext<PrototypeInput>().SlamToExplode;
}

bool ShouldTransitionStates(WinCycle& self, std::string_view name, bool downward) {
    Game& game = self.game;
    if (name != "winCycle" && name != "invalid") return false;
    const bool held = game.Gaffe->GetMouseHeldDuration && game.Gaffe->GetMouseHeldDuration() >= game.Gaffe->DurationToSpin;
    return downward || game.Platform->Input->SpinPressed() || SlamToExplode(game) || game.Autoplay->SpinsRemaining > 0 || held ||
           game.MainUtility->credits >= game.Utility().GetBet() || MoreActs(game);
}

bool ExplodeExit(WinCycle& self) {
    Game& game = self.game;
    return !game.CurrentAct().nextStageKey && game.Utility().tumbling;
}

std::optional<std::string> Explode(WinCycle& self) {
    Game& game = self.game;
    SlamToExplode(game) = false;
    if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    if (const std::optional<int> highest = game.Utility().highestWin) {
        const std::string loop = self.GetLoopSoundForSymbolType(*highest);
        if (game.Stage->IsSoundPlaying(loop)) game.Stage->StopSound(loop);
    }
    return "explode";
}

Ref<State> DeriveNextState(WinCycle& self, std::string_view proposed) {
    Game& game = self.game;
    const auto asked = [&game] {
        return game.Autoplay->SpinsRemaining > 0 || (game.StageName() == "Bonus" && game.BonusUtility->allAwardsShown) ||
               game.Platform->Input->SpinPressed();
    };
    return game.SlotState->DeriveNextState(self, PrototypeWinCycleExit(self, proposed, asked));
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->DeriveNextState = DeriveNextState;
    winCycle->ShouldTransitionStates = ShouldTransitionStates;
    winCycle->FinishActAlternativeCheck = ExplodeExit;
    winCycle->FinishActAlternative = Explode;
}

const Module module{"Platform/Prototype/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
