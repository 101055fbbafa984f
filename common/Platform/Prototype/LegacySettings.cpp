// Meter, message and counter positions for games whose settings module does not place them: their settings module loads
// this at the end of its calculation.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "host/Host.h"

namespace rw {
namespace {

PanelPoint ScenePoint(host::Scenes& scenes, std::string_view tag) {
    return {.x = scenes.GetSceneX(tag, "X"), .y = scenes.GetSceneY(tag, "Y")};
}

void Load(Game& game) {
    Settings& settings = ActiveSettings(game);
    host::Scenes& scenes = Require(game.host.scenes, "the host's scenes");
    settings.reelTexture = settings.background = settings.bezel = settings.spinsMeter = settings.coinPrompt = PanelPoint{};
    settings.retriggerFont = settings.retriggerLimitFont = settings.retriggerCapFont = PanelPoint{.alignment = "center"};
    settings.creditMeter = ScenePoint(scenes, "CREDIT_METER");
    settings.winMeter = ScenePoint(scenes, "WIN_METER");
    settings.betMeter = ScenePoint(scenes, "BET_METER");
    settings.creditDisplay = ScenePoint(scenes, "CREDIT_METER_FONT");
    settings.winDisplay = ScenePoint(scenes, "WIN_METER_FONT");
    settings.betDisplay = ScenePoint(scenes, "BET_METER_FONT");
    settings.messageArea = MessageAreas{.left = ScenePoint(scenes, "INTERFACE.MESSAGE.LEFT"),
                                        .center = ScenePoint(scenes, "INTERFACE.MESSAGE.CENTER"),
                                        .right = ScenePoint(scenes, "INTERFACE.MESSAGE.RIGHT")};
    settings.spinsPlayed = ScenePoint(scenes, "FREE_GAMES_COUNTER_X");
    settings.totalSpins = ScenePoint(scenes, "FREE_GAMES_COUNTER_Y");
}

const Module module{"Platform/Prototype/LegacySettings", Load};

}  // namespace
}  // namespace rw
