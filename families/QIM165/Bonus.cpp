// The free games' transform: a copy of the main state with data of its own. The bonus spin, bell and award parser are the
// main ones' copies and carry the family's changes.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusStates.Add(extendWithId("transform", Ref<Transform>(game.MainStates.Slot<Transform>("transform")), "QIM165.transform"));
    Transforms(*game.BonusUtility) = {.currentStackBanner = 0};
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
