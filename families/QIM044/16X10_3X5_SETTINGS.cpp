// The common five-by-three template, with the art's source sizes from the layout, the bonus bezel of its own, touching rows
// on whole pixels, and the split symbols' movies centred on their cells.
#include "common/Library/Settings.h"

namespace rw {
namespace {

Size SourceSize(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneWidth(tag, "WIDTH"), scenes.GetSceneHeight(tag, "HEIGHT")};
}

void CalculateOnWholeRows(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.wholeRowSteps = true});
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    const Size statics = SourceSize(scenes, "IMGSOURCE.STATIC"), animations = SourceSize(scenes, "IMGSOURCE.ANIMATION");
    settings.symbolImageWidth = statics.width;
    settings.symbolImageHeight = statics.height;
    settings.symbolAnimationWidth = animations.width;
    settings.symbolAnimationHeight = animations.height;

    const Size mainBezel = SourceSize(scenes, "IMGSOURCE.MAINBEZEL"), bonusBezel = SourceSize(scenes, "IMGSOURCE.BONUSBEZEL");
    BackgroundSize& main = settings.backgroundDimensions["Main"];
    main.SrcImageWidth = mainBezel.width;
    main.SrcImageHeight = mainBezel.height;
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT"),
                                              bonusBezel.width, bonusBezel.height};
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};

    settings.dividerHeight = 0;
    settings.totalSpins->x = 242;
    settings.spinsPlayed->x = 205;
    settings.denomButton->x = 1304;
    // The split symbols' movies are twice a cell in size, the symbol in their middle.
    const Point centred{-scenes.GetSceneWidth("SYMBOL", "WIDTH") / 2, -scenes.GetSceneHeight("SYMBOL", "HEIGHT") / 2};
    settings.symbolOffsets = {{"D1", {Point{0, scenes.GetSceneY("D2_OFFSET", "Y")}, centred}}, {"M1", {Point{}, centred}}};
    // No feature meters on the panel.
    settings.FeatureIndicators = -1;
    settings.CalculateSettings = CalculateOnWholeRows;
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
