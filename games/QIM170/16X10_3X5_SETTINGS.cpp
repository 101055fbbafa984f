// The five-by-three template on a 16:9 screen, with the points, alignments and layers of the panel, messages, transitions,
// free-game counters and retrigger pop-ups read from the layout's INTERFACE tags; symbol art and movies of one source size,
// looping win movies, and no gauges, labels, information meter or buttons.
#include "common/Game.h"
#include "common/Library/SceneSettings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    ReadScenePanel(game, settings, {.prefix = "INTERFACE."});
    settings.screen = {1366, 768};
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    // Read as positions, not as sizes.
    settings.dividerWidth = scenes.GetSceneX("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    // The bonus strip and divider of the 16:9 reduced bonus reels, carried for the host.
    settings.bonusReelStripStart = Point{82 + (1 - 171.0 / 191) * 5 / 2, 15 + (1 - 137.0 / 154) * 4};
    settings.Keys.Set("bonusDividerWidth", 10.0 * 7 / 8);
    settings.postRollup = scenes.GetSceneString("PRESENTATION", "POST_ROLL_UP");
    settings.totalWin = PanelPoint{.x = scenes.GetSceneX("TOTAL_WIN", "X"), .y = scenes.GetSceneY("TOTAL_WIN", "Y")};
    SetPointKey(settings, "introTransitionFont",
                {scenes.GetSceneX("INTRO_TRANSITION_FONT", "X"), scenes.GetSceneY("INTRO_TRANSITION_FONT", "Y")});
    SetPointKey(settings, "bannerFont", {scenes.GetSceneX("INTERFACE.BANNERS", "FONTX"), scenes.GetSceneY("INTERFACE.BANNERS", "FONTY")});
    settings.animationsLoop = true;
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {1, 1};
    settings.backgroundClipping = true;
    DropSceneKeyAbsentees(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
