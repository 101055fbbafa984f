// After each roll-up of a respin sequence the respin underscore fades back in from silence, in the main stage alone.
#include "common/UnderscoreMusic.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

constexpr std::string_view FadeIn = "UnderScoreMusic:FadeIn";

// The bonus stage always leaves with the name "Underscore". Elsewhere the name becomes
// "RSUnderscore" even when no fade follows.
void OnRollupDone(Game& game, const EventArgs&) {
    if (Respins(game).Inactive()) return;
    UnderscoreMusic& music = *game.UnderscoreMusic;
    const bool bonus = game.StageName() == "Bonus";
    if (!bonus) music.Name = "RSUnderscore";
    // An empty key counts as no next stage; an act that leads to another stage gets no fade.
    const std::optional<std::string>& next = game.CurrentAct().nextStageKey;
    if (game.StageName() == "Main" && (!next || next->empty())) FadeInRespinUnderscore(game);
    if (bonus) music.Name = "Underscore";
}

// A rise from silence, not from the volume that the stage had.
void FadeInUnderscoreMusic(Game& game, const EventArgs& event) {
    const Voice voice = game.MainUtility->UnderscoreVoice;
    if (!event.p1.IsSet() || !event.p2.IsSet() || !voice) return;
    const double start = event.p1.Number(), duration = event.p2.Number(), now = game.Now();
    double volume = game.UnderscoreMusic->CurrentVolume[std::string(game.StageName())];
    // With start 10 and duration 2, time 10.5 gives 0.25 and time 12 or later gives 1. A zero
    // duration, or a stored volume already at 1, skips the ramp and applies the stored volume.
    if (duration > 0 && volume < 1) volume = std::min((now - start) / duration, 1.0);
    game.MainStage->SetVoiceVolume(voice, volume);
    // The volume is set before this test, so the call that cancels the event has already applied
    // the final level.
    if (now > start + duration) game.Event->CancelDelayedEvent(FadeIn);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    EventBus& bus = *game.Event;
    // The old handlers are unregistered before the hooks are overwritten, because Get() returns
    // whatever the hook holds at that moment. In the other order the earlier handlers could not be
    // named here for removal.
    bus.Unregister("RollupPlayerSlam", music.OnRollupDone.Get());
    bus.Unregister(FadeIn, music.FadeInUnderscoreMusic.Get());
    music.OnRollupDone = OnRollupDone;
    music.FadeInUnderscoreMusic = FadeInUnderscoreMusic;
    bus.Register("RollupPlayerSlam", music.OnRollupDone.Get());
    bus.Register(FadeIn, music.FadeInUnderscoreMusic.Get());
}

const Module module{"RespinImplementations/StateTransition/UnderscoreMusic", Load};

}  // namespace
}  // namespace rw
