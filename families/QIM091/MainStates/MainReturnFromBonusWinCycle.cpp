// After the free spins the multiplier award rolls up onto the credits, once: coming back from the pay table or a level-up
// credits nothing again. A level-up during the act follows once the roll-up is over.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

void CreditMultiplierAward(Previous<&ReturnFromBonus::CreditBonusWin> previous, ReturnFromBonus& self) {
    Game& game = self.game;
    game.Platform->Input->Enable(false);
    const Money award = BonusOf(game).bonusMultAward;
    if (award > 0) {
        game.MainUtility->credits += award;
        game.RollupPlayer->Start(award, game.Utility().GetBet(), std::nullopt);
    }
    previous(self);
}

// The framework's frame steps the roll-up only under the layout's post-roll-up switches.
bool FrameStepsRollup(const Game& game) {
    return game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE") || game.LYT.Is("PRESENTATION.PARTIAL_POST_ROLL_UP", "TRUE");
}

bool LevelUpWaits(Game& game) {
    return game.MetaGame && game.MainStates.Find("levelUp") && game.MetaGame->Metagame.AdvancedDuringThisAct();
}

Ref<State> RollUpThenLevelUp(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    const Ref<State> next = previous(self);
    RollupPlayer& rollup = *game.RollupPlayer;
    if (!FrameStepsRollup(game)) rollup.Update();
    if (!rollup.IsRollingUp() && LevelUpWaits(game)) return self.DeriveNextState("levelUp");
    return next;
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->CreditBonusWin.Wrap(CreditMultiplierAward);
    game.MainStates.returnFromBonusWinCycle->exec.Wrap(RollUpThenLevelUp);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
