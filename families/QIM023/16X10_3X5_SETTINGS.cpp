// The common five-by-three template with image and movie sizes from the layout, the meter panel higher, and the symbols'
// plain movies in the win cycle; the bonus stage's settings (16X10_3X5_SETTINGS_BONUS) start from the same.
#include "common/Game.h"
#include "families/QIM023/QIM023.h"

namespace rw {

void ApplyFamilySettings(Game& game, Settings& settings, bool ownAxes) {
    host::Scenes& scenes = LayoutScenes(game);
    // The family's height through the width query: the host answers the key whatever the axis.
    settings.symbolHeight = ownAxes ? scenes.GetSceneHeight("SYMBOL", "HEIGHT") : scenes.GetSceneWidth("SYMBOL", "HEIGHT");
    settings.symbolImageWidth = scenes.GetSceneFloat("IMAGE_SOURCE", "WIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("IMAGE_SOURCE", "HEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("ANIMATION_SOURCE", "WIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("ANIMATION_SOURCE", "HEIGHT");
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = ScenePoint(scenes, "ANIMATION_OFFSET");
    settings.transitionOffset = {.x = 0, .y = -200};
    settings.animationsLoop = true;
    settings.backgroundClipping = true;
    // Movies scale by the cell over their own size.
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {1, 1};

    // The meter panel, its messages and its buttons stand 132 pixels higher.
    for (std::optional<PanelPoint>* point :
         {&settings.creditDisplay, &settings.creditMeter, &settings.winDisplay, &settings.winMeter, &settings.betDisplay,
          &settings.betMeter, &settings.doubleUpButton, &settings.gameOptionsButton, &settings.denomButton, &settings.autoPlayButton})
        (*point)->y -= 132;
    for (PanelPoint* area : {&settings.messageArea->left, &settings.messageArea->center, &settings.messageArea->right}) area->y -= 132;
    settings.denomButton->x = 1250;
    settings.autoPlayButton->x = 1150;

    settings.backgroundX = settings.backgroundY = 0;
    settings.bezel = PanelPoint{.x = 128, .y = 72};
    SetPointKey(settings, "bonusBezel", {112, 72});
    SetPointKey(settings, "transitionMathsOffset", {0, -180});
    SetPointKey(settings, "celebrationScaling", {1366.0 / 640, 768.0 / 480});
    // Where the eight torrik symbols fly to, torrikSymbol12 to torrikSymbol19; the family's y through the x query
    // too.
    for (int n = 1; n <= 8; ++n) {
        const std::string tag = Cat("TORRIK_DESTINATION_", n);
        const double y = ownAxes ? scenes.GetSceneY(tag, "Y") : scenes.GetSceneX(tag, "Y");
        SetPointKey(settings, Cat("torrikSymbol", 11 + n), {scenes.GetSceneX(tag, "X"), y});
    }
}

namespace {

void Load(Game& game) {
    ApplyFamilySettings(game, *game.Settings_Definition);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
