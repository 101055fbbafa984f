// The five-by-three template on a screen of 1536 by 768, with the layout's symbol and animation image sizes, a background
// of the layout's own for both stages, looping win movies and the choice's three areas; each calculation ends with the
// development platform's legacy points.
#include "common/Game.h"
#include "common/Transition/ChoiceChain.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.screen = {1536, 768};
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL_ANIM", "SRCWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL_ANIM", "SRCHEIGHT");
    const BackgroundSize background{.Width = scenes.GetSceneWidth("GAME_BG", "WIDTH"),
                                    .Height = scenes.GetSceneHeight("GAME_BG", "HEIGHT"),
                                    .SrcImageWidth = scenes.GetSceneFloat("GAME_BG", "SRCWIDTH"),
                                    .SrcImageHeight = scenes.GetSceneFloat("GAME_BG", "SRCHEIGHT")};
    const Point offset = ScenePoint(scenes, "GAME_BG");
    settings.backgroundDimensions = {{"Main", background}, {"Bonus", background}};
    settings.backgroundOffsets = std::map<std::string, Point, std::less<>>{{"Main", offset}, {"Bonus", offset}};
    settings.animationsLoop = true;
    settings.Ext<ChoiceSettings>().PickActivator = SceneChoiceAreas(scenes, {"PICK_AREAS.ONE", "PICK_AREAS.TWO", "PICK_AREAS.THREE"});
    settings.CalculateSettings.Wrap(ThenLegacyPanel);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
