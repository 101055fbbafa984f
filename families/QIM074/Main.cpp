// The family's start-up: the crown, reset whenever the main stage starts, and the pick's multiplier, none at first.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"

namespace rw {

double& MultiplierOf(Game& game) {
    return game.MainUtility->Ext<PickMultiplier>().Multiplier;
}

namespace {

void ResetCrown(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    SpellingCrownOf(self.game).Reset(self.game);
}

void Load(Game& game) {
    game.Load("SpellingCrown");
    game.MainUtility->OnStageStart.Wrap(ResetCrown);
    MultiplierOf(game) = -1;
    PickProgressionOf(game) = {};
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
