// The common five-by-four template with the oversized "B1" art placed over its cells, a looping win movie per symbol, and the
// free-spin meter moved left.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {scenes.GetSceneFloat("SYMBOL_ANIM", "XOFFSET"), scenes.GetSceneFloat("SYMBOL_ANIM", "YOFFSET")};
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.animationsLoop = true;
    // Movies scale by the cell over their own size.
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {1, 1};
    settings.totalSpins->x = 205;
    settings.spinsPlayed->x = 140;
    settings.spinsMeter->x = 50;
    settings.banner->x = 208;
    // The taller "B1" art stands over its cells, its movies with it.
    settings.symbolOffsets["B1"] = {
        Point{scenes.GetSceneX("OVERSIZED_SYMBOL_OFFSET", "X"), scenes.GetSceneY("OVERSIZED_SYMBOL_OFFSET", "Y")},
        ScenePoint(scenes, "OVERSIZED_SYMBOL_ANIM_OFFSET")};
    settings.Keys.Set("B1ImageHeight", 343);
    const Point scatter = ScenePoint(scenes, "SCATTER_OFFSET");
    settings.Keys.Set("scatterOffset.x", scatter.x);
    settings.Keys.Set("scatterOffset.y", scatter.y);
    settings.backgroundX = 0;
    settings.backgroundY = -124;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
