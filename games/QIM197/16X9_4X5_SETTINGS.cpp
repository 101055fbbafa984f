// The main stage's reels, from the layout tags ending in "_MAIN", over the game's one background.
#include "families/QIM050/QIM050.h"
#include "games/QIM197/QIM197.h"

namespace rw {

namespace {

// The movies take their scale from the layout's animation scale, so the record has no animation scales of its own.
void CalculateWithoutAnimationScales(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.animationScales = false});
}

}  // namespace

void ApplyQIM197Settings(Game& game, Settings& settings, const BackgroundSize& source) {
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 212;
    settings.symbolImageHeight = 144;
    const BackgroundSize background{scenes.GetSceneWidth("GAME_BG", "WIDTH"), scenes.GetSceneHeight("GAME_BG", "HEIGHT"),
                                    source.SrcImageWidth, source.SrcImageHeight};
    const Point offset{scenes.GetSceneX("GAME_BG", "X"), scenes.GetSceneY("GAME_BG", "Y")};
    settings.backgroundOffsets.emplace();
    for (const std::string_view stage : {"Main", "Bonus"}) {
        settings.backgroundDimensions[std::string(stage)] = background;
        (*settings.backgroundOffsets)[std::string(stage)] = offset;
    }
    settings.CalculateSettings = CalculateWithoutAnimationScales;
}

namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    ApplyMainSettings(game, settings);
    ApplyQIM197Settings(game, settings, {});
}

const Module module{"16X9_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
