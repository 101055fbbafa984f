// The free games start with their cash values shown.
#include "common/Game.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

// Runs the preparation it extends first, then clears hideScatterPays, so the flag ends false
// whatever the earlier step left in it. The next state is returned unchanged.
Ref<State> ShowValues(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    const Ref<State> next = self.Parent("QIM243.PrepStage").CallFor(self, utility, previousStage);
    WaysOf(*self.game.BonusUtility).hideScatterPays = false;
    return next;
}

void Load(Game& game) {
    Ref<PrepStage>& prep = game.BonusUtility->PrepStage;
    // The id must match the one ShowValues gives to Parent.
    prep = extendWithId(prep, "QIM243.PrepStage");
    prep->exec = ShowValues;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw::QIM243
