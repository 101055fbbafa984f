// Meter, message and counter positions for games whose settings module does not place them: their settings module loads
// this at the end of its calculation.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "host/Host.h"

namespace rw {
namespace {

// Reads the tag's "X" and "Y" scene values into one point; its other fields, alignment among them,
// keep their defaults.
PanelPoint CanvasPoint(host::Scenes& scenes, std::string_view tag) {
    return {.x = scenes.GetSceneX(tag, "X"), .y = scenes.GetSceneY(tag, "Y")};
}

void Load(Game& game) {
    Settings& settings = ActiveSettings(game);
    host::Scenes& scenes = LayoutScenes(game);
    // Default points replace whatever an earlier load put in these five settings.
    settings.reelTexture = settings.background = settings.bezel = settings.spinsMeter = settings.coinPrompt = PanelPoint{};
    // Only the alignment is given here, so the coordinates fall back to their defaults.
    settings.retriggerFont = settings.retriggerLimitFont = settings.retriggerCapFont = PanelPoint{.alignment = "center"};
    settings.creditMeter = CanvasPoint(scenes, "CREDIT_METER");
    settings.winMeter = CanvasPoint(scenes, "WIN_METER");
    settings.betMeter = CanvasPoint(scenes, "BET_METER");
    // Each display has a _FONT tag of its own, so a layout can move it without moving the meter.
    settings.creditDisplay = CanvasPoint(scenes, "CREDIT_METER_FONT");
    settings.winDisplay = CanvasPoint(scenes, "WIN_METER_FONT");
    settings.betDisplay = CanvasPoint(scenes, "BET_METER_FONT");
    settings.messageArea = MessageAreas{.left = CanvasPoint(scenes, "INTERFACE.MESSAGE.LEFT"),
                                        .center = CanvasPoint(scenes, "INTERFACE.MESSAGE.CENTER"),
                                        .right = CanvasPoint(scenes, "INTERFACE.MESSAGE.RIGHT")};
    // Despite its ending, this tag names a whole point with its own X and Y, as does the one for
    // totalSpins.
    settings.spinsPlayed = CanvasPoint(scenes, "FREE_GAMES_COUNTER_X");
    settings.totalSpins = CanvasPoint(scenes, "FREE_GAMES_COUNTER_Y");
}

const Module module{"Platform/Prototype/LegacySettings", Load};

}  // namespace
}  // namespace rw
