// The main stage's foreground stays out of the bonus: the bonus copies the render that stood before the game replaced it.
#include "common/BonusRoot.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "games/QIM118/QIM118.h"

namespace rw {
namespace {

void Load(Game& game) {
    const Ref<CommonRender>& kept = game.MainUtility->Ext<KeptCommonRender>().common_CommonRender;
    game.BonusUtility->CommonRender = BonusCopy(kept, "BonusUtility.CommonRender");
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
