// The common five-by-three template with layout-sized art and a bonus bezel of its own, and the split symbols' movies
// centred on their cells. Loading it prints no package path.
#include "common/Library/LayoutArtSources.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.printsPackagePath = false;
    UseLayoutArtSources(settings, scenes);
    // The split symbols' movies are twice a cell in size, the symbol in their middle.
    const Point centred{-scenes.GetSceneWidth("SYMBOL", "WIDTH") / 2, -scenes.GetSceneHeight("SYMBOL", "HEIGHT") / 2};
    settings.symbolOffsets = {{"D1", {Point{0, scenes.GetSceneY("D2_OFFSET", "Y")}, centred}}, {"M1", {Point{}, centred}}};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
