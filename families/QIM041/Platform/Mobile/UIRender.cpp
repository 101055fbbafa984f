// The transition envelopes show while a transition state runs, and not while a chained transition is only current between
// its links; a retrigger in the bonus shows none, as on the platform.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

bool WhileATransitionPlays(Previous<&MobileUI::ShouldDrawTransitionEnvelopes> previous, PlatformUI& self) {
    return self.game.TransitionPlaying && previous(self);
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().ShouldDrawTransitionEnvelopes.Wrap(WhileATransitionPlays);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
