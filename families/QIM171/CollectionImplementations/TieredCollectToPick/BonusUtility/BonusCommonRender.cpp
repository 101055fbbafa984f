// Nothing of the bonus stage's common render (meters, buttons, banners, the platform's input and interface) runs while the
// credit pick is on the screen.
#include "common/MainUtility/MainCommonRender.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

constexpr std::string_view Id = "QIM171.BonusCommonRender";

void RenderOutsidePick(CommonRender& self) {
    if (InPick(self.game)) return;
    self.Parent(Id).CallFor(self);
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.CommonRender = extendWithId(bonus.CommonRender, Id);
    bonus.CommonRender->exec = RenderOutsidePick;
}

const Module module{"CollectionImplementations/TieredCollectToPick/BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw::QIM171
