// The common render reads input in every frame, the transition demo's too; a new functor, so members that other layers
// gave the earlier one are not kept.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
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
    if (game.SizeOverride) return;
    game.BannerManager->Update();
    game.BannerManager->Draw();
}

void Load(Game& game) {
    const Ref<CommonRender> render = game.Make<CommonRender>();
    render->exec = Render;
    game.MainUtility->CommonRender = render;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
