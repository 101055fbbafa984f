// The free spins start every visit with no super stacks, where the layout draws them.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM006/QIM006.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->OnStageStart.Wrap(StartWithoutStacks);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
