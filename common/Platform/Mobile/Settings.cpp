// The phone's touch rectangles, read once, and the reload of the stage's settings, the reel window and the meter bars after
// a layout reload or a stage swap.
#include "common/Library/Settings.h"

#include <cmath>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/ReelArea.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

// Copies the tag's four layout values as they stand and checks none of them. The tag itself
// becomes the area's id. Buttons that must be usable go through ReadPressableArea instead.
Area ReadTouchArea(Game& game, std::string_view tag) {
    host::Scenes& scenes = LayoutScenes(game);
    Area area;
    area.x = scenes.GetSceneX(tag, "X");
    area.y = scenes.GetSceneY(tag, "Y");
    area.width = scenes.GetSceneWidth(tag, "WIDTH");
    area.height = scenes.GetSceneHeight(tag, "HEIGHT");
    area.id = std::string(tag);
    return area;
}

// Reads the rectangle and fails, naming the tag and the button, unless it can be pressed: both
// sizes must be finite and above 0, and some part must lie on the screen of the active settings. X
// = -50 with WIDTH 60 passes, since 10 pixels remain in view; with WIDTH 50 it fails, since its
// right edge is at 0.
Area ReadPressableArea(Game& game, std::string_view tag, std::string_view button) {
    const Area area = ReadTouchArea(game, tag);
    // The test for a finite size comes first because a NaN compares false with everything, so size
    // <= 0 alone would let it through.
    for (const auto& [key, size] : {std::pair{"WIDTH", area.width}, {"HEIGHT", area.height}})
        if (!std::isfinite(size) || size <= 0) Fail("layout {}.{} is {}: {} has no area to press", tag, key, size, button);
    const Size& screen = ActiveSettings(game).screen;
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || area.x >= screen.width || area.y >= screen.height || area.x + area.width <= 0 ||
        area.y + area.height <= 0)
        Fail("layout {}.X and {}.Y put {} at {}, {}, off the screen", tag, tag, button, area.x, area.y);
    return area;
}

// Only supplies the button's name for the failure text; the rules are those of ReadPressableArea.
Area ReadSpinButton(Game& game, std::string_view tag) {
    return ReadPressableArea(game, tag, "the spin button");
}

Area MobileReelArea(Game& game, bool wholePixels) {
    const Settings& settings = ActiveSettings(game);
    const int reels = game.Stage->GetReelCount();
    // The height is that of reel 3, or of the last reel of a narrower game.
    const int rows = reels > 0 ? game.Stage->GetSegmentCount(std::min(3, reels)) : 0;
    // There is one divider fewer than there are reels or rows. Five reels of 100 with dividers of
    // 4 give 5 * 100 + 4 * 4 = 516, and three rows of 80 with dividers of 2 give 244.
    Area area{settings.reelStripStart.x, settings.reelStripStart.y, settings.symbolWidth * reels + settings.dividerWidth * (reels - 1),
              settings.symbolHeight * rows + settings.dividerHeight * (rows - 1)};
    // The origin goes down and the sizes go up: x 10.6 with width 100.2 becomes 10 and 101.
    if (wholePixels) area = {std::floor(area.x), std::floor(area.y), std::ceil(area.width), std::ceil(area.height)};
    return area;
}

// Keeps the window in two places, as numbers in the platform's settings and as text in the
// layout's REEL_AREA. Both are written from one computation so that they agree; change them
// together.
void ConfigureMobileReelArea(Game& game, bool wholePixels) {
    const Area area = MobileReelArea(game, wholePixels);
    game.Platform->Settings->reelArea = area;
    host::Scenes& scenes = LayoutScenes(game);
    scenes.SetSceneValue("REEL_AREA", "X", NumberText(area.x));
    scenes.SetSceneValue("REEL_AREA", "Y", NumberText(area.y));
    scenes.SetSceneValue("REEL_AREA", "WIDTH", NumberText(area.width));
    scenes.SetSceneValue("REEL_AREA", "HEIGHT", NumberText(area.height));
}

// A bar's width is the distance between its two tags: a start X of 120 and an end X of 420 give
// 300. Position and height come from the start tag alone. DrawBar divides by imagewidth and draws
// at scale 0 where it is not above 0, so a caller that passes false here gets no image width from
// the layout.
void ReadMeterBars(Game& game, bool withImageWidth) {
    host::Scenes& scenes = LayoutScenes(game);
    MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    const auto bar = [&](std::string_view start, std::string_view end) {
        MeterBar meter{scenes.GetSceneX(start, "X"), scenes.GetSceneY(start, "Y"),
                       scenes.GetSceneX(end, "X") - scenes.GetSceneX(start, "X"), scenes.GetSceneHeight(start, "HEIGHT")};
        if (withImageWidth) meter.imagewidth = scenes.GetSceneFloat(start, "IMAGE_WIDTH");
        return meter;
    };
    settings.playerXPMeter = bar("PLAYER_METER_START", "PLAYER_METER_END");
    settings.gameXPMeter = bar("GAME_METER_START", "GAME_METER_END");
    settings.xpSparkle = {scenes.GetSceneFloat("XP_SPARKLE", "OFFSET_X"), scenes.GetSceneFloat("XP_SPARKLE", "OFFSET_Y"),
                          scenes.GetSceneFloat("XP_SPARKLE", "SCALE_X"), scenes.GetSceneFloat("XP_SPARKLE", "SCALE_Y")};
}

namespace {

// A speed of 0 is taken as not set and becomes 0.3; other values pass unchanged.
void ReadSwipeSpeed(Game& game) {
    const double speed = LayoutScenes(game).GetSceneFloat("SWIPE_SETTINGS", "MIN_SPEED");
    game.Platform->MIN_SWIPE_SPEED = speed == 0 ? 0.3 : speed;
}

void ConfigureWholeReelArea(PlatformSettings& self) {
    ConfigureMobileReelArea(self.game, true);
}

// The order matters. The settings of the stage are published first because the reel area is
// computed from the active ones. The override runs after the layout load, so that the load can't
// undo it, and the meter bars and the swipe speed are read last, to see what the earlier steps
// left. A stage swap skips only the layout load. The touch rectangles are not read again here.
void Reload(PlatformSettings& self, bool swappingStages) {
    Game& game = self.game;
    PublishSettings(game, game.StageName());
    // Called through the slot, so a reel area bound in place of ConfigureWholeReelArea is used
    // here too.
    self.ConfigureReelArea();
    game.Platform->UI->Customize();
    if (!swappingStages) game.LoadLYT();
    StageUtility& stage = game.Utility();
    // The override is optional: a stage without one keeps the layout as loaded.
    if (stage.LYTOverride) stage.LYTOverride();
    ReadMeterBars(game, true);
    ReadSwipeSpeed(game);
}

// Reads the touch rectangles into two places, the platform's own settings and the mobile
// extension, then binds the reload. Apart from the pay table's return button without a bridge, a
// rectangle with no size is accepted here.
void Load(Game& game) {
    MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    PlatformSettings& platform = *game.Platform->Settings;
    const auto read = [&game](std::string_view tag) { return ReadTouchArea(game, tag); };
    settings.gaffeButton = read("GAFFE_TOUCH_AREA");
    settings.shortcutButton = read("SHORTCUT_TOUCH_AREA");
    platform.nextPayButton = read("PAYTABLE_NEXT_BUTTON");
    platform.backPayButton = read("PAYTABLE_BACK_BUTTON");
    // The pay table is left by this button alone; where the bridge is present it is the host's.
    platform.returnToGameButton = game.host.bridge ? read("PAYTABLE_RETURN_BUTTON")
                                                   : ReadPressableArea(game, "PAYTABLE_RETURN_BUTTON", "the pay table's return button");
    platform.buyButton = read("BUY_BUTTON");
    platform.playButton = read("PLAY_BUTTON");
    settings.shareButton = read("SHARE_BUTTON");
    settings.playerLvlShareButton = read("PLAYERLVL_SHARE_BUTTON");
    settings.gameLvlShareButton = read("GAMELVL_SHARE_BUTTON");
    settings.playerLvlReturnButton = read("PLAYERLVL_RETURN_BUTTON");
    settings.gameLvlReturnButton = read("GAMELVL_RETURN_BUTTON");
    settings.playerLvlPopupArea = read("PLAYERLVL_POPUP_AREA");
    settings.gameLvlPopupArea = read("GAMELVL_POPUP_AREA");
    settings.playerLvlCloseButton = read("PLAYERLVL_CLOSE_BUTTON");
    settings.gameLvlCloseButton = read("GAMELVL_CLOSE_BUTTON");
    settings.autoplayPopup_OK = read("AUTOPLAY_OK_BUTTON");
    settings.bigWinPopupArea = read("BIGWIN_POPUP_AREA");
    settings.bigWinCloseButton = read("BIGWIN_CLOSE_BUTTON");
    settings.bigWinShareButton = read("BIGWIN_SHARE_BUTTON");
    platform.Reload = Reload;
    platform.ConfigureReelArea = ConfigureWholeReelArea;
    // Keeps the body bound just above, so it must follow that binding. A later change of
    // platform.Reload leaves this copy as it is, and the mobile reload can still be called from
    // it.
    settings.MOBILE_RELOAD_SETTINGS = platform.Reload.Get();
}

const Module module{"Platform/Mobile/Settings", Load};

}  // namespace
}  // namespace rw
