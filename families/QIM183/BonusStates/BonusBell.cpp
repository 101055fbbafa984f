// A retrigger rings the bonus bell for one frame: it asks the host at once for the bonus stage's swap to itself, which adds
// the new free spins, and clears the act's next stage so that its finish starts no retrigger transition. The framework's
// bonus bell gives way to this one.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Start(State& self, State*) {
    Game& game = self.game;
    StageUtility& utility = *game.BonusUtility;
    utility.timer = game.Now();
    game.Slot->SwapStages();
    // The empty name lets go of the host's own transition, so that the stage it swapped to goes on.
    game.Slot->StartTransition("");
    utility.justRetriggered = false;
    game.CurrentAct().nextStageKey.reset();
    game.BannerManager->GoTo("FGAwardedBanner", true);
}

Ref<State> Ring(State& self) {
    StageUtility& utility = self.game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    return self.DeriveNextState("animate");
}

void Load(Game& game) {
    const Ref<State> bell = game.Make<State>("bell");
    bell->exec = Ring;
    bell->OnStateStart = Start;
    bell->DeriveNextState = game.SlotState->DeriveNextState;
    game.BonusStates.Add(bell);
}

const Module module{"BonusStates/BonusBell", Load};

}  // namespace
}  // namespace rw
