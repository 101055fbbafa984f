// The bonus stage's PrepStage, which the host calls in the bonus stage at every swap into it: from the main stage, and from
// the bonus itself on a retrigger.
#include "common/BonusRoot.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool IsRetrigger(const Game& game, const GameStage& previousStage) {
    return previousStage.GetName() == game.Stage->GetName();
}

}  // namespace

// A retrigger on the last free spin that added no spin still ends the bonus after the retriggering spin.
void SetNextStageKey(Game& game, const StageUtility& utility, bool retrigger) {
    const auto results = game.GameResults.find(game.StageName());
    if (results == game.GameResults.end()) return;
    List<host::Act>& acts = results->second.acts;
    host::Act* const act = acts.Find(utility.CurrentAct);
    if (!act) return;
    const bool lastSpin = utility.CurrentAct == acts.size() && game.BonusStage->spinsPlayed() == game.Stage->totalSpins();
    if (retrigger && lastSpin)
        act->nextStageKey = "Main";
    else
        act->nextStageKey.reset();
}

Ref<State> PrepareBonusStage(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    const std::string_view next = "freeSpinMeterRollup";
    const bool retrigger = IsRetrigger(game, previousStage);
    SetNextStageKey(game, utility, retrigger);
    // A retrigger keeps the marks of the award that retriggered.
    if (!retrigger) utility.ClearAnimateMatrix();
    self.SetBannerMessages(previousStage);
    self.SetMeterPanelMessages(previousStage);
    return self.DeriveNextState(next);
}

namespace {

// Layers that prepare the bonus their own way hear of each preparation first.
Ref<State> Prepare(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    self.game.Event->Trigger("BonusUtility.PrepStage");
    return PrepareBonusStage(self, utility, previousStage);
}

Ref<State> DeriveNextState(PrepStage& self, std::string_view name) {
    Game& game = self.game;
    if (game.CurrentTransition) return game.CurrentTransition;
    return game.BonusStates.Find(name);
}

void SetBannerMessages(PrepStage& self, GameStage&) {
    self.game.BannerManager->RestoreStage("Bonus");
}

void SetMeterPanelMessages(PrepStage& self, GameStage& previousStage) {
    Game& game = self.game;
    StageUtility& bonus = *game.BonusUtility;
    if (IsRetrigger(game, previousStage)) {
        game.Print("Transitioning to self: retrigger! ({})", game.Stage->GetName());
        bonus.justRetriggered = true;
        return;
    }
    const StageUtility& main = *game.MainUtility;
    for (MessageLine* line : {&bonus.messages.left, &bonus.messages.center, &bonus.messages.right}) *line = {};
    GameStage& stage = *game.BonusStage;
    stage.SetSpinsPlayed(0);
    // Without a roll-up before the bonus, the triggering spin's win is carried into the bonus meter.
    bonus.winMeter = game.LYT.Is("PRESENTATION.PRE_ROLL_UP", "TRUE") ? Money() : main.winMeter;
    bonus.totalFreeSpinsMeter = 0;
    bonus.CurrentAct = 1;
    stage.SetBetLevel(previousStage.GetBetLevel());
    stage.SetBetMultiplier(static_cast<int>(previousStage.GetBetMultiplier()));
    bonus.credits = main.credits;
}

void Load(Game& game) {
    const Ref<PrepStage> prepStage = game.Make<PrepStage>();
    prepStage->exec = Prepare;
    prepStage->DeriveNextState = DeriveNextState;
    prepStage->SetBannerMessages = SetBannerMessages;
    prepStage->SetMeterPanelMessages = SetMeterPanelMessages;
    game.BonusUtility->PrepStage = prepStage;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
