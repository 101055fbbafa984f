// The main music waits for the first idle of the main game and fades in there; entering the main stage, the return from the
// free games included, starts nothing.
#include "common/UnderscoreMusic.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Nothing(Game&, const EventArgs&) {}

// Once a voice exists the common handlers run the music; a missing sound makes none, and the next idle asks again.
void StartOnFirstIdle(Game& game, const EventArgs&) {
    if (game.MainUtility->UnderscoreVoice || game.Stage->IsSoundPlaying(game.UnderscoreMusic->Name)) return;
    StartFadingIn(game);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    EventBus& bus = *game.Event;
    bus.Unregister("OnStageStart:Main", music.OnStageStart);
    bus.Unregister("JustBootedUp", music.OnBootUp);
    bus.Unregister("Mainidle:Start", music.OnIdleStart);
    // Boot asks for the music as the stage start did, which starts nothing while the boot flag is up.
    music.OnBootUp = music.OnStageStart.Get();
    music.OnStageStart = Nothing;
    music.OnIdleStart = StartOnFirstIdle;
    bus.Register("OnStageStart:Main", music.OnStageStart);
    bus.Register("JustBootedUp", music.OnBootUp);
    bus.Register("Mainidle:Start", music.OnIdleStart);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw
