// The return's win cycle, derived under the family's id. As it starts it pays the multiplier award onto the credits through
// a roll-up, once: coming back from the pay table or a level-up pays nothing again. A level-up during the act follows once
// that roll-up is over.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM091.returnFromBonusWinCycle";

void OnStateStart(WinCycle& self, State* last) {
    Game& game = self.game;
    if (!IsNamed(last, "levelUp") && !IsNamed(last, "paytable")) {
        game.Platform->Input->Enable(false);
        const Money award = BonusOf(game).bonusMultAward;
        game.Utility().credits += award;
        if (award > 0) game.RollupPlayer->Start(award, game.Utility().GetBet(), std::nullopt);
    }
    self.Parent(Id).OnStateStart.Get()(self, last);
}

bool LevelUpWaits(Game& game) {
    return game.MetaGame && game.MainStates.Find("levelUp") && game.MetaGame->Metagame.AdvancedDuringThisAct();
}

Ref<State> Frame(WinCycle& self) {
    Game& game = self.game;
    const Ref<State> next = self.Parent(Id).exec.Get()(self);
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (!rollup.IsRollingUp() && LevelUpWaits(game)) return self.DeriveNextState("levelUp");
    return next;
}

void Load(Game& game) {
    const Ref<WinCycle> cycle = extendWithId("returnFromBonusWinCycle", game.MainStates.returnFromBonusWinCycle, Id);
    cycle->OnStateStart = OnStateStart;
    cycle->exec = Frame;
    game.MainStates.returnFromBonusWinCycle = cycle;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
