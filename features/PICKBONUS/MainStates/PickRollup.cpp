// "PickRollup": counts a win up into the win meter over the pick screen: the last pick's (after each pick) or what remains
// of the whole pick win (after a tier or before the outro), so that the pick win reaches the meters once.
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void OnStateStart(PickRollup& self, rw::State* previous) {
    if (IsNamed(previous, "PickLevelUp")) return;
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    PickLoop& loop = PickLoopOf(game);
    self.PreviousState = previous ? previous->Name : std::string();
    self.TimerStart = -1;
    // Counted against the stage utility's bet, which a bonus of its own bet replaces.
    const Money bet = game.Utility().GetBet();
    if (!loop.RollupFromPickLoop) {
        const Money rest = pick.Win - pick.CountedWin;
        game.RollupPlayer->Start(rest, bet, std::nullopt);
        CountPickWin(game, rest, true);
        pick.TotalAfterBonusWin -= pick.Win;
    } else {
        game.RollupPlayer->Start(loop.CurrentObjectWin, bet, std::nullopt);
        CountPickWin(game, loop.CurrentObjectWin, pick.AfterPickRollupToCredits);
    }
}

void Render(PickRollup& self) {
    PickLoopOf(self.game).DrawPickBackground();
    RenderTier(self.game, PickBonusOf(self.game).CurrentTier);
}

Ref<rw::State> Update(PickRollup& self) {
    Game& game = self.game;
    UpdateTier(game, PickBonusOf(game).CurrentTier);
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (PressedSpin(game)) rollup.Slam();
    if (rollup.IsRollingUp()) return self.DeriveNextState(self.Name);
    if (self.TimerStart < 0) self.TimerStart = game.Now();
    return self.DeriveNextState(self.DetermineNextState(self.Name));
}

std::string DetermineNextState(PickRollup& self, std::string_view next) {
    const PickBonus& pick = PickBonusOf(self.game);
    if (self.PreviousState == "PickLoop" && pick.RollupAfterPick && !pick.FinishPickLoop) return "PickLoop";
    if (self.PreviousState == "PickReveal" && (pick.RollupAfterTier || pick.RollupAfterPick) && pick.CurrentTier < pick.NumTiers &&
        !pick.EndPick)
        return "PickTierTransition";
    return BonusOrOutro(self.game, self.TimerStart, next);
}

void Load(Game& game) {
    const Ref<PickRollup> rollup = NewPickState<PickRollup>(game, "PickRollup");
    rollup->OnStateStart = OnStateStart;
    rollup->Render = Render;
    rollup->Update = Update;
    rollup->DetermineNextState = DetermineNextState;
    game.MainStates.Add(rollup);
}

const Module module{"MainStates/PickRollup", Load};

}  // namespace
}  // namespace rw
