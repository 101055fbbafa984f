// The main stage starts every visit with no super stacks, where the layout draws them.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM006/QIM006.h"

namespace rw {

void StartWithoutStacks(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    if (LayoutScenes(self.game).GetSceneBool("PRESENTATION.ANIMATE", "DRAW_SUPERSTACK_ANIM")) self.stackMovies = List<SuperStack>{};
    previous(self);
}

namespace {

void Load(Game& game) {
    game.MainUtility->OnStageStart.Wrap(StartWithoutStacks);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
