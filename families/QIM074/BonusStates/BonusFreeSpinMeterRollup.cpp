// The free-spin meter counts up under the crown banner's intro, and the free spins start once both are done: the meter
// full and "CrownBanner_Intro" played. Its incomplete banner then shows. A full meter goes on ticking, held full, while the
// intro plays on.
#include <algorithm>

#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

constexpr double StepSeconds = 0.15;

void OnStateStart(FreeSpinMeterRollup& self, State*) {
    Game& game = self.game;
    if (game.Utility().symbolAttr) game.VisibleSymbolAttr->ShowAll();
}

void CountMeter(FreeSpinMeterRollup& self, StageUtility& bonus, int total) {
    Game& game = self.game;
    if (game.LYT.Is("PRESENTATION.FG_METER_ROLLUP_SNAP", "TRUE")) {
        bonus.totalFreeSpinsMeter = total;
        game.SystemText->Update->FGCounter();
        return;
    }
    if (game.Now() <= bonus.timer) return;
    bonus.timer = game.Now() + StepSeconds;
    game.Stage->PlaySound("FSIncrement");
    if (++bonus.totalFreeSpinsMeter < total) return;
    bonus.totalFreeSpinsMeter = total;
    game.SystemText->Update->FGCounter();
}

Ref<State> Count(FreeSpinMeterRollup& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    stage.CommonRender();
    stage.DrawSymbols();
    if (game.TransitionPlaying) return self.DeriveNextState("invalid");
    StageUtility& bonus = *game.BonusUtility;
    const int total = self.GetMeterTarget();
    CountMeter(self, bonus, total);
    game.Stage->DrawMovie("CrownBanner_Intro", 0, 0, game.Layer("Crown"), 1, 1, {}, nullptr);
    if (bonus.totalFreeSpinsMeter < total || !game.Stage->MovieIsDone("CrownBanner_Intro")) return self.DeriveNextState("invalid");
    CrownOf(game).RenderBanner = true;
    bonus.totalFreeSpinsMeter = total;
    bonus.timer = game.Now();
    if (!std::exchange(bonus.justRetriggered, false)) return self.DeriveNextState("idle");
    if (!EndsAfterRetrigger(game)) game.CurrentAct().nextStageKey.reset();
    return self.DeriveNextState("winCycle");
}

void Load(Game& game) {
    FreeSpinMeterRollup& state = *game.BonusStates.freeSpinMeterRollup;
    state.exec = Count;
    state.OnStateStart = OnStateStart;
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
