#include "common/Library/LayoutArtSources.h"

#include "host/Scenes.h"

namespace rw {

namespace {

Size SourceSize(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneWidth(tag, "WIDTH"), scenes.GetSceneHeight(tag, "HEIGHT")};
}

void CalculateOnWholeRows(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.wholeRowSteps = true});
}

}  // namespace

void UseLayoutArtSources(Settings& settings, host::Scenes& scenes) {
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
    if (!settings.backgroundOffsets) settings.backgroundOffsets.emplace();
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};

    settings.dividerHeight = 0;
    settings.totalSpins->x = 242;
    settings.spinsPlayed->x = 205;
    settings.denomButton->x = 1304;
    settings.FeatureIndicators = -1;
    settings.CalculateSettings = CalculateOnWholeRows;
}

}  // namespace rw
