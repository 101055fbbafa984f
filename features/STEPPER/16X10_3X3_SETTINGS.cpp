// Three reels of three rows on a 1366 by 768 screen, every point read from the layout's scenes.
#include "common/Library/Settings.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

// Fills a scene-based settings object with sizes, offsets and flags, and puts the win value's
// place and scale in the stepper's own extension of it.
void Load(Game& game) {
    // Worked out before MakeSceneSettings is called, since that call may change the settings these
    // two members refer to. It is true only if Settings2 is set and equals Settings_Definition.
    const bool reloading = game.Settings2 && game.Settings2 == game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    Settings& self = MakeSceneSettings(game);
    self.screen = {1366, 768};
    // One scene value serves both the still and the animated symbol, so their widths cannot differ
    // here; the height works the same way.
    self.symbolImageWidth = self.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "SRCWIDTH");
    self.symbolImageHeight = self.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "SRCHEIGHT");
    self.dividerWidth = scenes.GetSceneX("DIVIDER", "WIDTH");
    self.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    self.symbolAnimationOffset = {scenes.GetSceneX("SYMBOL_ANIMATION_OFFSET", "X"), scenes.GetSceneY("SYMBOL_ANIMATION_OFFSET", "Y")};
    for (auto& [stage, size] : self.backgroundDimensions) {
        size.SrcImageWidth = 1030;
        size.SrcImageHeight = 628;
    }
    self.animationsLoop = self.animationsShouldScale = true;
    self.groupedPaylines = false;
    self.reelOffsets = List<Point>::Filled(3);
    self.FeatureIndicators = -1;
    self.Ext<StepperSettings>().winValue = {.x = scenes.GetSceneX("WINVALUE", "X"), .y = scenes.GetSceneY("WINVALUE", "Y")};
    self.Ext<StepperSettings>().winScale = scenes.GetSceneFloat("WINVALUE", "SCALE");
    game.Ext<StepperGame>().RELOADING_SETTINGS = reloading;
}

const Module module{"16X10_3X3_SETTINGS", Load};

}  // namespace
}  // namespace rw
