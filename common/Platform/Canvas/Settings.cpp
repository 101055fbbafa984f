// The web canvas's rectangles, the reel window and the meter bars, all read again by every Reload. Buttons keep the rectangle
// that they were made on, so a reload does not move them.
#include "common/Library/Settings.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/Platform/Mobile/Mobile.h"
#include "host/Host.h"

namespace rw {
namespace {

Ref<ButtonRect> Rectangle(Game& game, std::string_view tag) {
    const Area area = ReadTouchArea(game, tag);
    const Ref<ButtonRect> rect = game.Make<ButtonRect>();
    rect->x = area.x, rect->y = area.y, rect->width = area.width, rect->height = area.height;
    return rect;
}

Area Plain(const ButtonRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

void ReadRectangles(Game& game) {
    PlatformSettings& platform = *game.Platform->Settings;
    CanvasSettings& settings = platform.Ext<CanvasSettings>();
    const auto read = [&game](std::string_view tag) { return Rectangle(game, tag); };
    settings.spinButton = read("SPIN");
    settings.maxButton = read("MAX");
    settings.autoplay = read("AUTOPLAY");
    settings.autoplayToggle = read("AUTOPLAY_TOGGLE_AREA");
    settings.paytableButton = read("PAYTABLE_BUTTON_AREA");
    settings.incLinesButton = read("LINES_INCREMENT_BUTTON");
    settings.decLinesButton = read("LINES_DECREMENT_BUTTON");
    settings.incBetMultButton = read("MULTIPLIER_INCREMENT_BUTTON");
    settings.decBetMultButton = read("MULTIPLIER_DECREMENT_BUTTON");
    settings.buyCreditsButton = read("BUY_CREDITS_AREA");
    settings.cashOutButton = read("CASH_OUT");
    settings.nextPayButton = read("PAYTABLE_NEXT_BUTTON");
    settings.backPayButton = read("PAYTABLE_BACK_BUTTON");
    // The pay table is left by this button alone.
    ReadPressableArea(game, "PAYTABLE_RETURN_BUTTON", "the pay table's return button");
    settings.returnToGameButton = read("PAYTABLE_RETURN_BUTTON");
    settings.buyButton = read("BUY_BUTTON");
    settings.playButton = read("PLAY_BUTTON");
    settings.gameOKButton = read("GAME_OK_BUTTON");
    settings.playerOKButton = read("PLAYER_OK_BUTTON");
    settings.maxBetConfirmButton = read("MAX_BET_CONFIRM");
    settings.maxBetCancelButton = read("MAX_BET_CANCEL");
    settings.maxBetCheckbox = read("MAX_BET_CHECKBOX");
    // The common states test the pay table's and the low-credit prompt's buttons, and the idle exits the spin button.
    platform.nextPayButton = Plain(*settings.nextPayButton);
    platform.backPayButton = Plain(*settings.backPayButton);
    platform.returnToGameButton = Plain(*settings.returnToGameButton);
    platform.buyButton = Plain(*settings.buyButton);
    platform.playButton = Plain(*settings.playButton);
    static_cast<Area&>(platform.Ext<MobileSettings>().spinButton) = Plain(*settings.spinButton);
}

void Reload(PlatformSettings& self, bool swappingStages) {
    Game& game = self.game;
    ReadRectangles(game);
    ReadMeterBars(game, false);
    // At load the stage may not have its settings yet; the interface's first frame sets the reel window up.
    if (!game.Stage || !game.Stage->GetReelCount || !game.Settings2) return;
    PublishSettings(game, game.StageName());
    self.ConfigureReelArea();
    game.Platform->UI->Customize();
    if (!swappingStages) game.LoadLYT();
}

// Unrounded, as the canvas draws it; a game's layer may replace it, and its settings may call it.
void ConfigureReelArea(PlatformSettings& self) {
    ConfigureMobileReelArea(self.game, false);
}

void Load(Game& game) {
    game.Platform->Settings->ConfigureReelArea = ConfigureReelArea;
    game.Platform->Settings->Reload = Reload;
    Reload(*game.Platform->Settings, false);
}

const Module module{"Platform/Canvas/Settings", Load};

}  // namespace
}  // namespace rw
