// The main stage draws a full-screen foreground over the platform's interface, and the logo over it too unless a win banner
// shows a symbol count; the banners come last. The bonus stage keeps the framework's render (see BonusCommonRender).
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "games/QIM118/QIM118.h"

namespace rw {
namespace {

constexpr int OverlayLayer = 5;

void DrawOverlay(Game& game, std::string_view sprite) {
    game.Stage->DrawSprite(sprite, 0, 0, OverlayLayer, {}, nullptr, 1, 1);
}

void RenderWithForeground(CommonRender& self) {
    Game& game = self.game;
    RenderPlatform(game);
    DrawOverlay(game, "Foreground");
    if (game.BannerManager->WIN_BANNER_QTY == 0) DrawOverlay(game, "Logo_Overlay");
    RenderBanners(game);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.Ext<KeptCommonRender>().common_CommonRender = main.CommonRender;
    const Ref<CommonRender> render = game.Make<CommonRender>();
    render->exec = RenderWithForeground;
    main.CommonRender = render;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
