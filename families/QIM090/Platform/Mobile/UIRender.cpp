// The phone's and tablet's interface draws no progressive meters, and in the free games shows the transition envelopes only
// for the transition out of them.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void NoProgressiveMeters(PlatformUI&) {}

bool EnvelopesOnlyOnTheWayOut(PlatformUI& self) {
    Game& game = self.game;
    if (!game.TransitionPlaying && !game.CurrentTransition) return false;
    if (!game.InBonus()) return true;
    const host::Act* const act = game.FindCurrentAct("Bonus");
    return !act || act->nextStageKey == "Main";
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.DrawProgressiveMeters = NoProgressiveMeters;
    ui.ShouldDrawTransitionEnvelopes = EnvelopesOnlyOnTheWayOut;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
