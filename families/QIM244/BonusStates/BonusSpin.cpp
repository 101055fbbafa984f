// A free spin whose reels show a multiplier symbol goes through the fly-up before the state its awards chose; a third-reel
// smart sound holds the decision for the layout's delay first.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "families/QIM244/QIM244.h"

namespace rw::QIM244 {
namespace {

constexpr int SmartReel = 3;

bool ShowsMultiplier(Game& game) {
    for (const List<int>& reel : game.Utility().VisibleSymbols)
        for (const int symbol : reel)
            if (MultiplierValue(game, symbol)) return true;
    return false;
}

std::string DetermineNextState(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    Game& game = self.game;
    FlyUpDecision& decision = FlyUpDecisionOf(game);
    decision.willFlyUp = ShowsMultiplier(game);
    if (const Ref<SpinRecord> third = game.SpinnerState.ValueOr(SmartReel)) {
        const std::string smart = game.StandardSpinner->GetSmartSound(third->reelIndex);
        if (game.Stage->IsSoundPlaying(smart) && !decision.smartSoundWait) decision.smartSoundWait = game.Now();
    }
    if (decision.smartSoundWait) {
        if (game.Now() - *decision.smartSoundWait < game.LYT.Number("FEATURE.STEPPER_CONFIG.MULTIPLIER.SMARTSOUND_DELAY", 0)) return "spin";
        decision.smartSoundWait.reset();
    }
    const std::string next = previous(self);
    if (!decision.willFlyUp) {
        // Only a fly-up's end rings a pending bell: without one it is dropped, or the next fly-up would ring it.
        TriggerBell(game) = false;
        return next;
    }
    game.BonusStates.Find("multiplierFlyUp")->As<MultiplierFlyUp>().afterState = next;
    return "multiplierFlyUp";
}

void Load(Game& game) {
    game.BonusStates.spin->DetermineNextState.Wrap(DetermineNextState);
}

const Module module{"BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw::QIM244
