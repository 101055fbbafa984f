// The tier transition shows the meters of the tier that it draws.
#include "common/Game.h"
#include "families/QIM206/QIM206.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void DrawPickBackground(Previous<&PickTierTransition::DrawPickBackground> previous, PickTierTransition& self) {
    previous(self);
    DrawLivesPickMeters(self.game, self.DrawingTier);
}

void Load(Game& game) {
    game.MainStates.Slot<PickTierTransition>("PickTierTransition")->DrawPickBackground.Wrap(DrawPickBackground);
}

const Module module{"MainStates/PickTierTransition", Load};

}  // namespace
}  // namespace rw
