// The five-by-three template on a 1366 by 768 screen, with the layout's symbol and background sizes; after the template's
// calculation, the prototype platform's default panel, and the background at the main game's background point, where the
// respins pack draws its intro and outro.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "host/Host.h"

namespace rw {
namespace {

// The source height is read by the width query, as the family's layouts were measured.
BackgroundSize LayoutBackground(host::Scenes& scenes) {
    return {.Width = scenes.GetSceneWidth("BG_DIMENSIONS", "WIDTH"),
            .Height = scenes.GetSceneHeight("BG_DIMENSIONS", "HEIGHT"),
            .SrcImageWidth = scenes.GetSceneWidth("BG_DIMENSIONS", "WIDTH"),
            .SrcImageHeight = scenes.GetSceneWidth("BG_DIMENSIONS", "HEIGHT")};
}

void PlaceBackground(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                     std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    host::Scenes& scenes = LayoutScenes(self.game);
    ActiveSettings(self.game).background = PanelPoint{.x = scenes.GetSceneX("GAME_BG", "X"), .y = scenes.GetSceneY("GAME_BG", "Y")};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.screen = {1366, 768};
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL_ANIM", "SRCWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL_ANIM", "SRCHEIGHT");
    for (const std::string_view stage : {"Main", "Bonus"}) settings.backgroundDimensions[std::string(stage)] = LayoutBackground(scenes);
    settings.backgroundOffsets = {{"Main", {scenes.GetSceneX("GAME_BG", "X"), scenes.GetSceneY("GAME_BG", "Y")}},
                                  {"Bonus", {scenes.GetSceneX("BONUS_BG", "X"), scenes.GetSceneY("BONUS_BG", "Y")}}};
    settings.animationsLoop = true;
    settings.totalSpins.reset();
    settings.spinsPlayed.reset();
    settings.spinsMeter.reset();
    settings.CalculateSettings.Wrap(ThenLegacyPanel);
    settings.CalculateSettings.Wrap(PlaceBackground);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
