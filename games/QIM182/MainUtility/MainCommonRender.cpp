// The common render draws the left logo beside the reels in the main stage; in the bonus the logo is a banner of the
// rotation. The input is stepped on every frame, the transition demo's too.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Render(CommonRender& self) {
    Game& game = self.game;
    Platform& platform = *game.Platform;
    if (platform.Input) platform.Input->Update();
    if (platform.UI) {
        platform.UI->Update();
        platform.UI->Render();
    }
    if (game.StageName() == "Main") {
        host::Scenes& scenes = LayoutScenes(game);
        const Point logo = ScenePoint(scenes, "INTERFACE.LEFT_LOGO");
        game.Stage->DrawSprite("LeftLogoBanner", logo.x, logo.y, scenes.GetSceneInt("LAYERS", "Banners"), {}, nullptr, 1, 1);
    }
    RenderBanners(game);
}

void Load(Game& game) {
    const Ref<CommonRender> render = game.Make<CommonRender>();
    render->exec = Render;
    game.MainUtility->CommonRender = render;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
