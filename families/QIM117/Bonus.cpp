// The free games reveal through the main stage's very objects; the meter counts up to the games that the
// triggering act awarded, continuing from where the last free games left it; and the games of one bonus are counted from
// the host's spin count at entry, which the family never resets.
#include <algorithm>

#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

// The triggering act's award. A retrigger adds the games that the host added: the meter then holds every game of this bonus,
// as the host counts them from the entry, so that the counter and the games left stay right after it.
int MeterTarget(FreeSpinMeterRollup& self) {
    Game& game = self.game;
    const host::Act* const act = game.FindCurrentAct("Main");
    const int award = act ? act->nextStageSpins : 0;
    StageUtility& bonus = *game.BonusUtility;
    if (!bonus.justRetriggered) return award;
    return std::max(award, game.BonusStage->totalSpins() - Mystery(bonus).bonusSpinsPlayed);
}

// A retrigger keeps the reels' win animations while the meter counts, and draws no retriggered award of its own.
void Draw(FreeSpinMeterRollup& self) {
    StageUtility& bonus = *self.game.BonusUtility;
    (*bonus.CommonRender)();
    (*bonus.DrawSymbols)();
    if (bonus.tumbling) self.game.BonusStates.winCycle->DoContinuousAnimation(nullptr);
}

// Unlike the common preparation, the host's spin count and the free-games meter carry on.
void SetMeterPanelMessages(PrepStage& self, GameStage& previousStage) {
    Game& game = self.game;
    if (EnterFreeGamesFromMain(self, previousStage)) Mystery(*game.BonusUtility).bonusSpinsPlayed = game.BonusStage->spinsPlayed();
}

void Load(Game& game) {
    game.Load("BonusStates/BonusReveal");
    MysteryUtility& mystery = Mystery(*game.BonusUtility);
    mystery.MysteryWin = 0;
    mystery.SideBet = 27;
    FreeSpinMeterRollup& meter = *game.BonusStates.freeSpinMeterRollup;
    meter.GetMeterTarget = MeterTarget;
    meter.Draw = Draw;
    game.BonusUtility->PrepStage->SetMeterPanelMessages = SetMeterPanelMessages;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
