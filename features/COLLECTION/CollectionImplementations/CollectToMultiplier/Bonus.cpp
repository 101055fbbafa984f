// The collect to multiplier, bonus side: the reels' collection symbols are collected as each free spin stops, and with
// CUSTOM_STATE the "collection" state after the spin empties every full meter, raises the level and fills on.
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "core/Text.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void ResetAndActivate(Game& game) {
    CollectionMeter& meter = MultiplierMeterOf(game);
    meter.Reset();
    meter.Activate();
}

std::string CollectWhenStopped(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    std::string next = previous(self);
    MultiplierMeterOf(self.game).CollectSymbols(true);
    return next;
}

// A full meter empties, the level rises and takes the act's multiplier; what did not fit fills the emptied meter.
void LevelUp(Game& game, CollectionMeter& meter) {
    MultiplierMeter& fields = meter.Ext<MultiplierMeter>();
    GameStage& stage = *game.Stage;
    fields.EmptyMeter();
    if (fields._currentMultiplierLevel == 1) stage.PlaySound("MultiplierMeterIntro");
    ++fields._currentMultiplierLevel;
    fields._currentMultiplier = CollectionMultiplier(game);
    if (fields._currentMultiplierLevel >= fields.MAX_MULT_LEVEL) {
        if (!std::exchange(fields.cappedAnnounced, true)) stage.PlaySound("MultiplierMeterCapped");
        fields._currentMultiplierLevel = fields.MAX_MULT_LEVEL;
    }
    fields.continueCollecting = true;
    fields.meterUpdate = true;
    stage.PlaySound(Cat("MultiplierFlash", fields._currentMultiplierLevel - 1));
    stage.RewindMovie("MultiplierMeterUpdate");
}

Ref<State> Collect(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    CollectionMeter& meter = MultiplierMeterOf(game);
    MultiplierMeter& fields = meter.Ext<MultiplierMeter>();
    if (!meter.IsCollectionDone()) return self.DeriveNextState(self.Name);
    if (std::exchange(fields.continueCollecting, false)) {
        meter.CollectSymbols(false);
    } else if (meter.IsComplete()) {
        LevelUp(game, meter);
    } else {
        return self.DeriveNextState(self.As<InsertedState>().GetNextState());
    }
    return self.DeriveNextState(self.Name);
}

void Load(Game& game) {
    HookBonusCommonRender(game, RenderAndUpdate<MultiplierMeterOf>);
    HookBonusStageStart(game, ResetAndActivate);
    game.BonusStates.spin->DetermineNextState.Wrap(CollectWhenStopped);
    if (MultiplierMeterOf(game).Ext<MultiplierMeter>().CUSTOM_STATE)
        game.ShadowStates["CollectionShadowState"] = game.ShadowState->InsertAfter({"spin"}, BonusOnly, "collection", Collect);
}

const Module module{"CollectionImplementations/CollectToMultiplier/Bonus", Load};

}  // namespace
}  // namespace rw
