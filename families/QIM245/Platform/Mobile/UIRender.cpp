// The touch screens give way to the pick board: the top payline and the bezel leave it, and the meter overlay too unless
// the layout keeps it. An anticipation covers the whole screen in place of the bezel.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM245/QIM245.h"
#include "features/STEPPER/Stepper.h"

namespace rw::QIM245 {
namespace {

// Either flag counts, since their spans differ: the payline goes as the intro starts, before the
// board is swapped in, and stays away after the outro starts for as long as the board is still up.
bool PickOnScreen(Game& game) {
    const PickFlags& flags = PickFlagsOf(game);
    return flags.inPickBonus || flags.swappedToPickBonus;
}

void DrawAppBackground(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    previous(self, layerOverride);
    Game& game = self.game;
    if (!PickOnScreen(game)) game.Stage->DrawSprite("Top_Payline", 0, 0, game.Layer("TopPayline"), {}, nullptr, 1, 1, {});
}

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    // The pick is checked only on the bezel's side. The bezel waits for the swap, so it still
    // frames the reels early in the intro.
    if (game.Ext<StepperRender>().BezelVisible) {
        if (PickFlagsOf(game).swappedToPickBonus) return;
        if (stage.MovieExists("Bezel"))
            stage.DrawMovie("Bezel", 0, 0, game.Layer("Bezel"), 1, 1, {}, nullptr, {});
        else
            stage.DrawSprite("Bezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1, {});
        return;
    }
    // A false result rewinds the movie, so the next frame draws it from its start while
    // `BezelVisible` stays false.
    if (!stage.DrawMovie("Anticipation", 0, 0, game.Layer("AnticipationOverlay"), 1, 1, {}, nullptr, {})) stage.RewindMovie("Anticipation");
}

void DrawCustomizedUI(PlatformUI& self) {
    Game& game = self.game;
    const int layer = game.Layer("UIBase");
    if (game.LYT.IsSet("FEATURE.STEPPER_CONFIG.DRAW_CENTER_WIN_VALUE")) {
        const StepperSettings& meter = ActiveSettings(game).Ext<StepperSettings>();
        game.Slot->DrawString("common_MenuText", self.Ext<MobileUI>().Win, meter.winValue.x, meter.winValue.y, layer, Align::VCenter, {},
                              meter.winScale, meter.winScale, {});
    }
    // Only `inPickBonus` counts here, so the overlay is back once the outro starts, even with the
    // board still swapped in. The win value above has no such test and is drawn during the pick
    // too.
    if (!PickFlagsOf(game).inPickBonus || game.LYT.IsSet("FEATURE.STEPPER_CONFIG.DRAW_METER_OVERLAY_BONUS"))
        game.Slot->DrawSprite("CUSTOM_UI_METER_OVERLAY", 0, 0, layer, {}, nullptr, 1, 1, {});
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    // The background is wrapped and keeps its earlier drawing; the other two are replaced
    // outright.
    ui.DrawAppBackground.Wrap(DrawAppBackground);
    ui.Ext<MobileUI>().DrawBezel = DrawBezel;
    ui.DrawCustomizedUI = DrawCustomizedUI;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM245
