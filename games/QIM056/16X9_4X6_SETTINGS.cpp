// The six-by-four 16:9 record with both stages' bezels, symbol art of 192 x 168, the banner and total elsewhere, the
// feature meter panel, the bonus symbol shifted down by the layout, and the placement of the cash values on symbols.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/StageBackgrounds.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

PanelPoint At(double x, double y, std::optional<int> z = std::nullopt) {
    return {.x = x, .y = y, .z = z};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    BezelBackgrounds(settings);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 192;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 168;
    settings.banner = At(100, 100, 5);
    settings.totalWin = At(70, 240);
    settings.FeatureIndicators = 1;
    settings.symbolOffsets = {
        {"B1", {Point{0, scenes.GetSceneFloat("B1YOFSSET", "STATIC")}, Point{0, scenes.GetSceneFloat("B1YOFSSET", "ANIM")}}}};
    settings.Ext<ScatterTallexSettings>() = {.scale = scenes.GetSceneFloat("SCATTERTALLEX", "SCALE"),
                                             .offsetX = scenes.GetSceneFloat("SCATTERTALLEX", "OFFSETX"),
                                             .offsetY = scenes.GetSceneFloat("SCATTERTALLEX", "OFFSETY")};

    // Carried for the host; nothing here reads them.
    for (const std::string_view stage : {"Main", "Bonus"}) SetPointKey(settings, Cat("bezelOffsets.", stage), {1, -1});
    settings.Keys.Set("bonusSymbolOffset", 67);
    for (const auto& [key, tag] :
         {std::pair{"TranIntroSpins", "INTRO_SPINS"}, {"RetriggerSpins", "RETRIGGER_SPINS"}, {"limitSpins", "LIMIT_SPINS"}}) {
        SetPointKey(settings, key, {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")});
        settings.Keys.Set(Cat(key, ".scale"), scenes.GetSceneFloat(tag, "SCALE"));
    }
}

const Module module{"16X9_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
