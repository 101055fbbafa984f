// The transition envelopes show while any transition plays or is current, a retrigger inside the bonus included.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

bool WhileATransitionRuns(PlatformUI& self) {
    const Game& game = self.game;
    return game.TransitionPlaying || game.CurrentTransition;
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().ShouldDrawTransitionEnvelopes = WhileATransitionRuns;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
