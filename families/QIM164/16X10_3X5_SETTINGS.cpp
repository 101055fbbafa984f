// The five-by-three template with the layout's symbol and animation image sizes, dividers and animation offset, where the
// smart movie and the amounts sit in their cells, and no meter panel, messages, banner point or buttons of its own.
#include "common/Game.h"
#include "families/QIM164/QIM164.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "ANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "ANIMHEIGHT");
    settings.dividerWidth = scenes.GetSceneX("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFST");
    ValueSettings& values = settings.Ext<ValueSettings>();
    values.smartOffset = {scenes.GetSceneX("MOVIE_SIZES.BO1Loop.All", "XOFFSET"), scenes.GetSceneY("MOVIE_SIZES.BO1Loop.All", "YOFFSET")};
    values.WysiwygOffset = {scenes.GetSceneX("WYSIWYG_OFFSET", "X"), scenes.GetSceneY("WYSIWYG_OFFSET", "Y")};
    settings.FeatureIndicators = -1;
    DropPanelPoints(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
