// The 3x5 reels on a 1366 by 768 screen with every point read from the layout's scene tags, looping win movies scaled by
// the layout's factors, and the credit values' place and size.
#include "common/Library/Settings.h"
#include "families/QIM210/QIM210.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "host/Scenes.h"

namespace rw::QIM210 {

Settings& MakeSceneKeyedSettings(Game& game, std::string_view layers) {
    Settings& settings = MakeSceneSettings(game, {.upperCaseLayers = true, .layers = std::string(layers)});
    settings.screen = {1366, 768};
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.symbolOffsets.clear();
    settings.FeatureIndicators = -1;
    host::Scenes& scenes = LayoutScenes(game);
    SetPointKey(settings, "smartOffset",
                {scenes.GetSceneX("MOVIE_SIZES.BO1Loop.All", "XOFFSET"), scenes.GetSceneY("MOVIE_SIZES.BO1Loop.All", "YOFFSET")});
    return settings;
}

namespace {

void Load(Game& game) {
    Settings& settings = MakeSceneKeyedSettings(game, "LAYER");
    host::Scenes& scenes = LayoutScenes(game);
    for (auto& [stage, size] : settings.backgroundDimensions) size.SrcImageHeight = 512;
    settings.Ext<ScatterTallexSettings>() = {.scale = scenes.GetSceneFloat("SCATTER_TEXT", "SCALE"),
                                             .offsetX = scenes.GetSceneFloat("SCATTER_OFFSET", "X"),
                                             .offsetY = scenes.GetSceneFloat("SCATTER_OFFSET", "Y")};
    settings.Keys.Set("scatterClip", 100);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM210
