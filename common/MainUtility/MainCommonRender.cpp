/*
 * Runs the platform's input and interface and then the banners as the main stage's common render,
 * two steps that other code can also call one at a time.
 */
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionDemo.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// Transition and its Demo may each be null; the answer is then false and input is read as usual.
bool DemoLooping(Game& game) {
    return game.Transition && game.Transition->Demo && game.Transition->Demo->Looping;
}

void Render(CommonRender& self) {
    Game& game = self.game;
    RenderPlatform(game);
    RenderBanners(game);
}

}  // namespace

void RenderPlatform(Game& game) {
    Platform& platform = *game.Platform;
    // The transition demo drives the game by itself.
    if (!DemoLooping(game) && platform.Input) platform.Input->Update();
    // The interface runs while the demo loops too; only the input step is held back then.
    if (platform.UI) {
        platform.UI->Update();
        platform.UI->Render();
    }
}

void RenderBanners(Game& game) {
    if (game.SizeOverride) return;
    game.BannerManager->Update();
    game.BannerManager->Draw();
}

namespace {

void Load(Game& game) {
    const Ref<CommonRender> render = game.Make<CommonRender>();
    render->exec = Render;
    game.MainUtility->CommonRender = render;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
