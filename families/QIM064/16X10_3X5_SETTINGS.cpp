// The common five-by-three template with the symbol art's size from the layout, layout scales for the symbol movies, and
// the place of the multiplier meter.
#include "common/Library/Settings.h"
#include "families/QIM064/QIM064.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL", "IMAGEHEIGHT");
    settings.animationsLayout = true;
    settings.Ext<MultiplierSettings>().multiplierMovie = {scenes.GetSceneX("MULTIPLIER_MOVIE", "X"),
                                                          scenes.GetSceneY("MULTIPLIER_MOVIE", "Y"),
                                                          scenes.GetSceneFloat("MULTIPLIER_MOVIE", "SCALE")};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
