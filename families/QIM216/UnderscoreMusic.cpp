// Inactivity in the main stage fades the music from full volume to silence, and it plays on silently. The fade has its own
// event, which a start of the music or a change of its volume ends as it does the common fade, so that the player who
// comes back hears the music again.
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

void SetUnderscoreVolume(Previous<&UnderscoreMusic::SetUnderscoreVolume> previous, UnderscoreMusic& self, double volume,
                         std::optional<std::string_view> stageName) {
    self.game.Event->CancelDelayedEvent(FadeOut);
    previous(self, volume, stageName);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    EventBus& bus = *game.Event;
    bus.Unregister("Inactive:Start", music.OnInactiveStart);
    music.OnInactiveStart = OnInactiveStart;
    bus.Register("Inactive:Start", music.OnInactiveStart);
    music.FadeOutUnderscoreMusic = FadeOutUnderscoreMusic;
    bus.Register(FadeOut, music.FadeOutUnderscoreMusic);
    music.SetUnderscoreVolume.Wrap(SetUnderscoreVolume);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw::QIM216
