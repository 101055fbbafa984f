// Every bonus frame that renders shows the golden art behind the reels turned golden. The bonus render is made anew from the
// main one, so what the bonus copy had gained before is not carried over.
#include "common/Game.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "features/GOLDENREEL/GoldenReel.h"

namespace rw {
namespace {

constexpr std::string_view RenderId = "GoldenReel.CommonRender";

void Render(CommonRender& self) {
    self.Parent(RenderId).CallFor(self);
    GoldenReelsOf(self.game).DrawGoldenReels();
}

void Load(Game& game) {
    if (!game.BonusUtility) return;
    const Ref<CommonRender> render = extendWithId(game.MainUtility->CommonRender, RenderId);
    render->exec = Render;
    game.BonusUtility->CommonRender = render;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
