// The respin frame replaces the banners from the start of the intro to the end of the outro.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Library/Banners.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

void Render(CommonRender& self) {
    Game& game = self.game;
    RenderPlatform(game);
    if (!Respins(game).Inactive()) return;
    game.BannerManager->Update();
    game.BannerManager->Draw();
}

void Load(Game& game) {
    game.MainUtility->CommonRender->exec = Render;
}

const Module module{"RespinImplementations/StateTransition/MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
