// The family's start-up: the maximum-bet feature on at every bet level.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM052/QIM052.h"

namespace rw {

void KeepFeatureOn(Previous<&StageUtility::OnBetLevelChange> previous, StageUtility& self, std::optional<int>) {
    previous(self, std::nullopt);
    self.game.Slot->ToggleFeature(true);
}

namespace {

void Load(Game& game) {
    game.MainUtility->OnBetLevelChange.Wrap(KeepFeatureOn);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
