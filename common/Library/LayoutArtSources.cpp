/*
 * Copies the sizes and places of symbol art and bezels from the layout's scene tags into Settings.
 * UseLayoutArtSources applies the whole set, changes some panel values and installs its own cell
 * calculation, while the other functions each read a smaller group. Sizes that may be cut to whole
 * pixels go through SceneSize, so one flag governs width and height alike.
 */
#include "common/Library/LayoutArtSources.h"

#include "common/Library/StageBackgrounds.h"
#include "host/Scenes.h"

namespace rw {

namespace {

// Bezel sizes keep their fractions; no whole-pixel choice is offered here.
Size SourceSize(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "WIDTH"), scenes.GetSceneFloat(tag, "HEIGHT")};
}

// The last argument is ignored, so the caller's choice there has no effect with this calculation.
void CalculateOnWholeRows(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.wholeRowSteps = true});
}

}  // namespace

void UseLayoutArtSources(Settings& settings, host::Scenes& scenes) {
    ReadSymbolSources(settings, scenes, "IMGSOURCE.STATIC", "IMGSOURCE.ANIMATION");

    const Size mainBezel = SourceSize(scenes, "IMGSOURCE.MAINBEZEL"), bonusBezel = SourceSize(scenes, "IMGSOURCE.BONUSBEZEL");
    // Main is changed in place and keeps its other fields, whereas the Bonus entry below is
    // replaced as a whole.
    BackgroundSize& main = settings.backgroundDimensions["Main"];
    main.SrcImageWidth = mainBezel.width;
    main.SrcImageHeight = mainBezel.height;
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT"),
                                              bonusBezel.width, bonusBezel.height};
    // Created only when absent, so offsets already given for other stages survive.
    if (!settings.backgroundOffsets) settings.backgroundOffsets.emplace();
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};

    settings.dividerHeight = 0;
    // Only x moves. These three records must already be set, as they are dereferenced unchecked.
    settings.totalSpins->x = 242;
    settings.spinsPlayed->x = 205;
    settings.denomButton->x = 1304;
    settings.symbolOffsets.clear();
    settings.FeatureIndicators = -1;
    // Nothing is recalculated here; the new sizes reach the cells when this hook is next called.
    settings.CalculateSettings = CalculateOnWholeRows;
}

namespace {

double SceneSize(host::Scenes& scenes, std::string_view tag, std::string_view key, bool wholePixels) {
    return wholePixels ? scenes.GetSceneInt(tag, key) : scenes.GetSceneFloat(tag, key);
}

}  // namespace

void ReadSymbolSources(Settings& settings, host::Scenes& scenes, std::string_view statics, std::string_view animations, bool wholePixels) {
    settings.symbolImageWidth = SceneSize(scenes, statics, "WIDTH", wholePixels);
    settings.symbolImageHeight = SceneSize(scenes, statics, "HEIGHT", wholePixels);
    settings.symbolAnimationWidth = SceneSize(scenes, animations, "WIDTH", wholePixels);
    settings.symbolAnimationHeight = SceneSize(scenes, animations, "HEIGHT", wholePixels);
}

void ReadSymbolArtSizes(Settings& settings, host::Scenes& scenes, bool moviesAsImages, bool wholePixels) {
    settings.symbolImageWidth = SceneSize(scenes, "SYMBOL", "IMAGEWIDTH", wholePixels);
    settings.symbolImageHeight = SceneSize(scenes, "SYMBOL", "IMAGEHEIGHT", wholePixels);
    // Reads the image sizes assigned just above, so those two lines must come first.
    settings.symbolAnimationWidth = moviesAsImages ? settings.symbolImageWidth : SceneSize(scenes, "SYMBOL", "ANIMWIDTH", wholePixels);
    settings.symbolAnimationHeight = moviesAsImages ? settings.symbolImageHeight : SceneSize(scenes, "SYMBOL", "ANIMHEIGHT", wholePixels);
}

// A cell of 200 by 160 gives (-100, -80).
Point HalfCellBack(host::Scenes& scenes) {
    return {-scenes.GetSceneWidth("SYMBOL", "WIDTH") / 2, -scenes.GetSceneHeight("SYMBOL", "HEIGHT") / 2};
}

void ReadSymbolSource(Settings& settings, host::Scenes& scenes, bool wholePixels) {
    settings.symbolImageWidth = settings.symbolAnimationWidth = SceneSize(scenes, "SYMBOL", "SRCWIDTH", wholePixels);
    settings.symbolImageHeight = settings.symbolAnimationHeight = SceneSize(scenes, "SYMBOL", "SRCHEIGHT", wholePixels);
}

void UseSymbolSourceAndStageBezels(Settings& settings, host::Scenes& scenes, bool wholePixels) {
    ReadSymbolSource(settings, scenes, wholePixels);
    BezelBackgrounds(settings, "BONUS_BEZEL", "MAIN_BEZEL");
}

}  // namespace rw
