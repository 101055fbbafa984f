// The bonus stage's start is the framework's without its music, which the intro began already.
#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->OnStageStart = BeginBonusStage;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
