// The base record made anew over the golden-reel family's, for the reels' four rows: the layout's art sizes for the symbols
// and their movies alike, so that movies draw at the symbol scales (not at the layout's scale, as the five-by-four template
// would have them), movies placed by the layout, transitions at the origin, and no panel, message or banner points. It keeps
// the golden reels' transform offset and scale and the win box's scale.
#include "common/Library/LayoutArtSources.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = MakeSettings(game, Geometry::k16x10_3x5);
    settings.printsPackagePath = false;
    host::Scenes& scenes = LayoutScenes(game);
    ReadSymbolArtSizes(settings, scenes, true, false);
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    DropPanelPoints(settings);
    settings.symbolOffsets.clear();
    SetPointKey(settings, "reelTransformOffset", ScenePoint(scenes, "REEL_TRANSFORM.OFFSET"));
    SetPointKey(settings, "reelTransformScale", ScenePoint(scenes, "REEL_TRANSFORM.SCALE"));
    SetPointKey(settings, "winBoxScale", ScenePoint(scenes, "WINBOX_SCALE"));
    settings.Keys.Set("theMysteriousNumber", scenes.GetSceneFloat("THE_MYSTERIOUS_NUMBER", "Y"));
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
