// The base underscore starts once, at boot, when the layout asks for it at the start; later entries into the main stage
// leave it alone.
#include "common/UnderscoreMusic.h"

#include "common/Game.h"
#include "common/Library/Events.h"

namespace rw {
namespace {

void Nothing(Game&, const EventArgs&) {}

void StartAtBoot(Game& game, const EventArgs&) {
    if (game.LYT.IsSet("SOUND.START_BASE_UNDERSCORE_ON_START")) game.Event->TriggerOnCondition("UnderScoreMusic:Start", true, 0, false);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    EventBus& bus = *game.Event;
    bus.Unregister("OnStageStart:Main", music.OnStageStart);
    bus.Unregister("JustBootedUp", music.OnBootUp);
    music.OnStageStart = Nothing;
    music.OnBootUp = StartAtBoot;
    bus.Register("OnStageStart:Main", music.OnStageStart);
    bus.Register("JustBootedUp", music.OnBootUp);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw
