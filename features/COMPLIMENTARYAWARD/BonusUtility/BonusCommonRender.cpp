// The bonus stage's picture carries the award's meter: its sprite always, its amount once the award has grown.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

namespace rw {
namespace {

// Draws the parent's picture first and the meter after it. The position points are looked up on
// each draw, so changed settings take effect at the next one.
void CommonRenderBody(CommonRender& self) {
    self.Parent("ComplimentaryAward.CommonRender").CallFor(self);
    Game& game = self.game;
    const CompAward& award = CompAwardOf(game);
    const int layer = game.Layer("GiftMeter");
    const host::Point banner = SettingsPoint(game, "TumbleBanner");
    game.Stage->DrawSprite(award.CompAwardAssets.AwardStatic, banner.x, banner.y, layer, {}, nullptr, 1, 1, {});
    // At zero the banner stays without an amount; after the first explode has added one bet, the
    // text appears.
    if (award.compAward <= 0) return;
    const host::Point text = SettingsPoint(game, "bannerText");
    game.Stage->DrawString(award.CompAwardAssets.AwardFont, FormatAward(game, award.compAward), text.x, text.y, layer, Align::Center, {});
}

// Extends the main stage's render but installs the result for the bonus stage alone, leaving the
// main stage's own entry as it was.
void Load(Game& game) {
    const Ref<CommonRender> render = extendWithId(game.MainUtility->CommonRender, "ComplimentaryAward.CommonRender");
    render->exec = CommonRenderBody;
    game.BonusUtility->CommonRender = render;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
