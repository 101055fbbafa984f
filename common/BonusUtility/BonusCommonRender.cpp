// The bonus stage's CommonRender: a copy of the main one as it is when the bonus root loads.
#include "common/BonusRoot.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->CommonRender = BonusCopy(game.MainUtility->CommonRender, "BonusUtility.CommonRender");
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
