// Inactivity in the main stage fades the music from full volume to silence, and it plays on silently. The fade has its own
// event, which a start of the music or a change of its volume does not end (they end the common one): it runs to silence,
// and the volume comes back with the next start or setting after it.
#include "common/UnderscoreMusic.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw::QIM216 {
namespace {

constexpr std::string_view FadeOut = "UnderScoreMusic:Fadeout";

void OnInactiveStart(Game& game, const EventArgs&) {
    game.Event->TriggerOnCondition(FadeOut, game.StageName() == "Main", 0, true, game.Now(),
                                   game.LYT.Number("SOUND.UNDERSCORE_FADE_OUT_DURATION", 0));
}

void FadeOutUnderscoreMusic(Game& game, const EventArgs& event) {
    const Voice& voice = game.MainUtility->UnderscoreVoice;
    if (event.p1.IsAbsent() || event.p2.IsAbsent() || !voice) return;
    const double start = event.p1.Number(), duration = event.p2.Number();
    const double elapsed = game.Now() - start;
    game.Stage->SetVoiceVolume(voice, 1 - std::min(duration > 0 ? elapsed / duration : 1, 1.0));
    if (elapsed > duration) game.Event->CancelDelayedEvent(FadeOut);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    EventBus& bus = *game.Event;
    bus.Unregister("Inactive:Start", music.OnInactiveStart);
    music.OnInactiveStart = OnInactiveStart;
    bus.Register("Inactive:Start", music.OnInactiveStart);
    music.FadeOutUnderscoreMusic = FadeOutUnderscoreMusic;
    bus.Register(FadeOut, music.FadeOutUnderscoreMusic);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw::QIM216
