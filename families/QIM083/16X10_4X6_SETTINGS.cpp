// The common six-by-four template, with the symbol's sizes and the reels' corner read as real values of the layout, and the
// point of the fade that the win cycle cuts its pieces from.
#include "common/Library/Settings.h"
#include "families/QIM083/QIM083.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolWidth = scenes.GetSceneFloat("SYMBOL", "WIDTH");
    settings.symbolHeight = scenes.GetSceneFloat("SYMBOL", "HEIGHT");
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "IMAGEHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL", "ANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL", "ANIMHEIGHT");
    settings.reelStripStart = ScenePoint(scenes, "REELS_TOP_LEFT");
    settings.Ext<RemixSettings>().reelFade = {0, 0};
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
