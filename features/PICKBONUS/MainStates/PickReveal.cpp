// "PickReveal": every object of the tier that was not picked shows its option dimmed; after POST_REVEAL_PAUSE seconds the
// pick goes on to the next tier, a roll-up, the free games or the outro.
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void OnStateStart(PickReveal& self, rw::State*) {
    Game& game = self.game;
    for (const Ref<PickObject>& object : TierObjects(game, PickBonusOf(game).CurrentTier))
        if (object->State != "Revealed") object->ForceReveal();
    self.TimerStart = -1;
}

void Render(PickReveal& self) {
    PickLoopOf(self.game).DrawPickBackground();
    RenderTier(self.game, PickBonusOf(self.game).CurrentTier);
}

Ref<rw::State> Update(PickReveal& self) {
    Game& game = self.game;
    const int tier = PickBonusOf(game).CurrentTier;
    bool waiting = false;
    for (const Ref<PickObject>& object : TierObjects(game, tier)) waiting = waiting || object->State == "Revealing";
    if (!waiting && self.TimerStart < 0) self.TimerStart = game.Now();
    const std::string next = waiting ? self.Name : self.DetermineNextState(self.Name);
    UpdateTier(game, tier);
    return self.DeriveNextState(next);
}

std::string DetermineNextState(PickReveal& self, std::string_view next) {
    Game& game = self.game;
    const PickBonus& pick = PickBonusOf(game);
    if (pick.CurrentTier < pick.NumTiers && !pick.RollupAfterTier && !pick.EndPick && PausePassed(game, self.TimerStart))
        return "PickTierTransition";
    // The roll-up before the outro waits for the last tier: an earlier one goes on to the next.
    const bool lastTier = pick.CurrentTier >= pick.NumTiers || pick.EndPick;
    if (((pick.RollupBeforeOutro && lastTier) || pick.RollupAfterTier) && pick.Win > 0) return "PickRollup";
    PickLoop& loop = PickLoopOf(game);
    if (pick.RollupAfterPick && loop.CurrentObjectWin > 0) {
        loop.RollupFromPickLoop = true;
        return "PickRollup";
    }
    return BonusOrOutro(game, self.TimerStart, next);
}

void Load(Game& game) {
    const Ref<PickReveal> reveal = NewPickState<PickReveal>(game, "PickReveal");
    reveal->OnStateStart = OnStateStart;
    reveal->Render = Render;
    reveal->Update = Update;
    reveal->DetermineNextState = DetermineNextState;
    game.MainStates.Add(reveal);
}

const Module module{"MainStates/PickReveal", Load};

}  // namespace
}  // namespace rw
