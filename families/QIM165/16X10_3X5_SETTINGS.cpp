// The common five-by-three template with smaller symbol art, and the family's transform and stacked win-frame keys.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM165/QIM165.h"
#include "host/Host.h"

namespace rw {
namespace {

// Sets the symbol art sizes and the total-win position, then fills the StackSettings extension
// with an offset, scales and fade times read from the layout's scenes. The transform and the win
// cycle take their offset and frame scales from that extension type as they draw.
void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 224;
    settings.symbolImageHeight = 192;
    settings.symbolAnimationHeight = 192;
    settings.totalWin = PanelPoint{.x = scenes.GetSceneX("INTERFACE.TRANSITION", "OUTROFONT_X"),
                                   .y = scenes.GetSceneY("INTERFACE.TRANSITION", "OUTROFONT_Y")};

    // The transform adds its offset to a stacked reel's top cell; the win cycle multiplies the
    // frame scales by its own zoom, so 1 adds no scaling.
    StackSettings& stacks = settings.Ext<StackSettings>();
    stacks.stackTransformOffset = {scenes.GetSceneX("GAME_FEATURE.STACK_TRANSFORM", "XOFFSET"),
                                   scenes.GetSceneY("GAME_FEATURE.STACK_TRANSFORM", "YOFFSET")};
    stacks.stackedWinBox = {.xScale = scenes.GetSceneFloat("GAME_FEATURE.STACKED_WINBOX", "XSCALE"),
                            .yScale = scenes.GetSceneFloat("GAME_FEATURE.STACKED_WINBOX", "YSCALE")};
    stacks.introFadeInTime = scenes.GetSceneFloat("GAME_FEATURE", "INTRO_FADE_IN_TIME");
    stacks.introFadeOutTime = scenes.GetSceneFloat("GAME_FEATURE", "INTRO_FADE_OUT_TIME");
    stacks.introFadeDuration = scenes.GetSceneFloat("GAME_FEATURE", "INTRO_FADE_DURATION");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
