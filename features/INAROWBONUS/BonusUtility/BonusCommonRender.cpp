// The bonus picture shows the multiplier.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "features/INAROWBONUS/InARowBonus.h"

namespace rw {
namespace {

// The earlier render runs first and the multiplier is drawn after it, in every frame of the bonus
// picture.
void CommonRenderBody(CommonRender& self) {
    self.Parent("InARowBonus.CommonRender").CallFor(self);
    Game& game = self.game;
    game.Stage->DrawString("MultiplierFont", Cat("X", NumberText(InARowOf(game).Multiplier)), 0, 0, game.Layer("Banners"), Align::Left, {},
                           std::nullopt, std::nullopt);
}

void Load(Game& game) {
    // The id given here is the one CommonRenderBody passes to Parent to reach the earlier render,
    // so the two strings must stay equal.
    const Ref<CommonRender> render = extendWithId(game.BonusUtility->CommonRender, "InARowBonus.CommonRender");
    render->exec = CommonRenderBody;
    game.BonusUtility->CommonRender = render;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
