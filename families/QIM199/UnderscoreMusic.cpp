// The base music does not start at the first stage start (the game's second launch lets stage starts reach it) and does not
// fade out when the game goes inactive; going inactive in the main stage may start it instead.
#include "common/UnderscoreMusic.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

void OnInactiveStart(Game& game, const EventArgs&) {
    if (!game.LYT.IsSet("SOUND.START_BASE_UNDERSCORE_ON_IDLE") || game.StageName() != "Main") return;
    game.Event->TriggerOnCondition("UnderScoreMusic:Start", true, 0, false);
    game.Event->TriggerOnCondition("UnderScoreMusic:FadeIn", true, 0, true, game.Now(),
                                   game.LYT.Number("SOUND.UNDERSCORE_FADE_IN_DURATION", 0));
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    EventBus& bus = *game.Event;
    bus.Unregister("OnStageStart:Main", music.OnStageStart);
    bus.Unregister("Inactive:Start", music.OnInactiveStart);
    music.OnInactiveStart = OnInactiveStart;
    bus.Register("Inactive:Start", music.OnInactiveStart);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw::QIM199
