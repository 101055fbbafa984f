// The four-by-five template with the art sizes and the movies' offset from the layout, touching cells, no meter panel,
// banner or transition place of its own, and the places of the wheels and their credits.
#include "common/Game.h"
#include "common/Library/LayoutArtSources.h"
#include "games/QIM209/QIM209.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    ReadSymbolSources(settings, scenes, "IMGSOURCE.STATIC", "IMGSOURCE.ANIMATION");
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {scenes.GetSceneFloat("SYMBOL_ANIM_OFFSET", "X"), scenes.GetSceneFloat("SYMBOL_ANIM_OFFSET", "Y")};
    settings.animationsLayout = false;
    // The record has no transition place: the transitions draw at the origin.
    settings.transitionOffset = {};
    settings.banner.reset();
    settings.symbolOffsets.clear();
    DropMeterPanel(settings);
    const std::string_view credits = "REVEAL_A_WHEEL.CREDITS_TEXT";
    settings.Ext<RevealAWheelPlacement>() = {
        .RevealAWheelOffset = {scenes.GetSceneFloat("REVEAL_A_WHEEL", "OFFSET_X"), scenes.GetSceneFloat("REVEAL_A_WHEEL", "OFFSET_Y")},
        .RevealAWheelScale = {scenes.GetSceneFloat("REVEAL_A_WHEEL", "SCALE_X"), scenes.GetSceneFloat("REVEAL_A_WHEEL", "SCALE_Y")},
        .creditsOffset = {.x = scenes.GetSceneFloat(credits, "OFFSET_X"),
                          .y = scenes.GetSceneFloat(credits, "OFFSET_Y"),
                          .scale = scenes.GetSceneFloat(credits, "SCALE"),
                          .maxWidth = scenes.GetSceneFloat(credits, "MAX_WIDTH")}};
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
