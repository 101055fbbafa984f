/*
 * Overwrites positions and sizes in a Settings object that a family's settings module passes in,
 * so whichever assignment runs last wins. Backgrounds are measured from the layout's scenes, while
 * the two panels use fixed coordinates. A place goes either into a typed field or, through
 * SetPointKey, under a string key.
 */
#include "families/QIM002/FamilyScreen.h"

namespace rw {
namespace {

constexpr int BannerLayer = 5;

PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

void DropButtons(Settings& settings) {
    // Pointers to the optionals, so that reset clears the settings' own fields and not copies.
    for (std::optional<PanelPoint>* button :
         {&settings.doubleUpButton, &settings.gameOptionsButton, &settings.denomButton, &settings.autoPlayButton})
        button->reset();
}

}  // namespace

void MeasureBackground(Settings& settings, std::string_view stage, std::string_view sceneTag) {
    host::Scenes& scenes = LayoutScenes(settings.game);
    // Only Width and Height are written; anything else in the stage's entry stays.
    BackgroundSize& size = settings.backgroundDimensions[std::string(stage)];
    size.Width = scenes.GetSceneWidth(sceneTag, "WIDTH");
    size.Height = scenes.GetSceneHeight(sceneTag, "HEIGHT");
    // Created only when absent: measuring "Main" and then "Bonus" keeps both offsets.
    if (!settings.backgroundOffsets) settings.backgroundOffsets.emplace();
    (*settings.backgroundOffsets)[std::string(stage)] = {scenes.GetSceneX(sceneTag, "X"), scenes.GetSceneY(sceneTag, "Y")};
}

void ScaleMoviesAsSymbols(Settings& settings) {
    // Copies the present values, so a symbol image size changed after this call does not reach the
    // movies.
    settings.symbolAnimationWidth = settings.symbolImageWidth;
    settings.symbolAnimationHeight = settings.symbolImageHeight;
}

void PlaceTopCounterPanel(Settings& settings) {
    settings.creditDisplay = At(857, 840);
    settings.creditMeter = At(732, 835);
    settings.creditLabel = At(790, 817);
    settings.winDisplay = At(1111, 840);
    settings.winMeter = At(986, 835);
    settings.winLabel = At(1010, 817);
    settings.betDisplay = At(393, 840);
    settings.betMeter = At(332, 835);
    settings.betLabel = At(359, 817);
    settings.informationMeter = At(104, 765);
    settings.totalSpins.reset();
    settings.spinsPlayed = At(230, 21);
    SetPointKey(settings, "spinsPlayedMeter", {165, 17});
    SetPointKey(settings, "spinsPlayedLabel", {130, 0});
    SetPointKey(settings, "spinsLeft", {1177, 21});
    SetPointKey(settings, "spinsLeftMeter", {1120, 17});
    SetPointKey(settings, "spinsLeftLabel", {1050, 0});
    settings.messageArea = MessageAreas{At(120, 780), At(700, 780), At(1317, 780)};
    settings.creditsSummary = PanelPoint{.x = 720, .y = 350, .z = 6};
    DropButtons(settings);
}

void PlaceFourRowPanel(Settings& settings) {
    settings.creditDisplay = At(474, 837);
    settings.messageArea = MessageAreas{At(95, 776), At(730, 776), At(1337, 776)};
    // A caller wanting another banner place must set it after this call.
    settings.banner = PanelPoint{.x = 200, .y = 18, .z = BannerLayer};
    DropButtons(settings);
}

void SetBannerFont(Settings& settings, Point point) {
    SetPointKey(settings, "bannerFont", point);
    // Point carries just x and y, so the layer goes under its own key.
    settings.Keys.Set("bannerFont.z", BannerLayer);
}

}  // namespace rw
