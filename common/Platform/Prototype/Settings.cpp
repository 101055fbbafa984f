// The prototype's touch rectangles and reel area, in mouse coordinates (the glass screen lies above the main one), and the
// reload of the stage's settings.
#include "common/Library/Settings.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

void CONFIGURE_REEL_AREA(Game& game) {
    const Settings& settings = ActiveSettings(game);
    const int reels = game.Stage->GetReelCount();
    // The height is that of reel 3, or of the last reel in a narrower game.
    const int rows = reels > 0 ? game.Stage->GetSegmentCount(std::min(3, reels)) : 0;
    game.Platform->Settings->reelArea = {
        .x = settings.reelStripStart.x,
        .y = settings.reelStripStart.y + game.host.GlassOffset,
        .width = settings.symbolWidth * reels + settings.dividerWidth * (reels - 1),
        .height = settings.symbolHeight * rows + settings.dividerHeight * (rows - 1),
    };
}

bool DownwardOnReels(Game& game, const host::Swipe& swipe) {
    return swipe.startY < swipe.endY && PointInRect({swipe.startX, swipe.startY}, game.Platform->Settings->reelArea);
}

bool PlayerSwipedDown(Game& game) {
    StageUtility& stage = game.Utility();
    if (!game.SWIPE_DATA || stage.flags.gaffes || stage.flags.replays) return false;
    const host::Swipe& swipe = *game.SWIPE_DATA;
    game.Print("SWIPE_DATA from ({}, {}) to ({}, {})", swipe.startX, swipe.startY, swipe.endX, swipe.endY);
    return DownwardOnReels(game, swipe);
}

bool MoreActs(Game& game) {
    const auto results = game.GameResults.find(game.StageName());
    return results != game.GameResults.end() && game.Utility().CurrentAct < results->second.acts.size();
}

Area PrototypeTouchArea(Game& game, std::string_view tag) {
    host::Scenes& scenes = LayoutScenes(game);
    return {.x = scenes.GetSceneX(tag, "X"),
            .y = scenes.GetSceneY(tag, "Y") + game.host.GlassOffset,
            .width = scenes.GetSceneWidth(tag, "WIDTH"),
            .height = scenes.GetSceneHeight(tag, "HEIGHT")};
}

namespace {

void ConfigureReelArea(PlatformSettings& self) {
    CONFIGURE_REEL_AREA(self.game);
}

// Outside a stage swap the whole layout is read again; during one, the new stage's settings only.
void Reload(PlatformSettings& self, bool swappingStages) {
    Game& game = self.game;
    PublishSettings(game, game.StageName());
    self.ConfigureReelArea();
    game.Platform->UI->Customize();
    if (!swappingStages) game.LoadLYT();
    game.Slot->ReloadSounds();
}

void Load(Game& game) {
    PrototypeSettings& touch = game.Platform->Settings->Ext<PrototypeSettings>();
    touch.gaffeButton = PrototypeTouchArea(game, "GAFFE_TOUCH_AREA");
    touch.shortcutButton = PrototypeTouchArea(game, "SHORTCUT_TOUCH_AREA");
    touch.creditButton = PrototypeTouchArea(game, "CREDIT_METER");
    touch.spinButton = PrototypeTouchArea(game, "SPIN_BUTTON");
    touch.nextPayButton = PrototypeTouchArea(game, "PAYTABLE_NEXT_BUTTON");
    touch.backPayButton = PrototypeTouchArea(game, "PAYTABLE_BACK_BUTTON");
    touch.returnToGameButton = PrototypeTouchArea(game, "PAYTABLE_RETURN_BUTTON");
    // The common pay table presses the platform's own buttons.
    PlatformSettings& settings = *game.Platform->Settings;
    settings.nextPayButton = touch.nextPayButton;
    settings.backPayButton = touch.backPayButton;
    settings.returnToGameButton = touch.returnToGameButton;
    settings.Reload = Reload;
    // A game whose reels move between its stages calls it when it computes its settings.
    settings.ConfigureReelArea = ConfigureReelArea;
}

const Module module{"Platform/Prototype/Settings", Load};

}  // namespace
}  // namespace rw
