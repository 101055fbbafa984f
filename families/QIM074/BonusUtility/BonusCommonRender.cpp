// Every bonus state draws the crown over the stage's picture.
#include "common/Game.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM074.BonusCommonRender";

void RenderWithCrown(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    SpellingCrownOf(self.game).Render(self.game);
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.CommonRender = extendWithId(bonus.CommonRender, Id);
    bonus.CommonRender->exec = RenderWithCrown;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
