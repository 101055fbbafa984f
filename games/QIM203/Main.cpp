// The main stage's reel-spin loop plays on across spins that start within the layout's time of each other: each start
// re-arms a delayed stop, which once due fades the loop out over the layout's fade time, a step each frame. A win that
// enters the bell or animate cuts it and keeps its place for the next spin. The main stage keeps super-stack records
// whatever the layout's switch.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/ExtendedReelSpin.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view StopEvent = "ExtendedReelSpin.Stop";

bool Sounding(const ExtendedReelSpin& loop) {
    return loop.reelSpinSoundPlaying || loop.reelSpinFading;
}

void StartLoop(Game& game) {
    ExtendedReelSpin* const loop = ExtendedReelSpinOf(game);
    if (!loop) return;
    loop->startReelSpinSound(game);
    game.Event->TriggerDelayedEvent(StopEvent, true, game.LYT.Number("SPINNER.REELSPIN_SOUND_TIME"), true);
}

void FadeStep(Game& game) {
    ExtendedReelSpin* const loop = ExtendedReelSpinOf(game);
    if (!loop || loop->stopReelSpinSound(game, game.LYT.Number("SPINNER.EXTENDED_REELSPIN_FADE_TIME")))
        game.Event->CancelDelayedEvent(StopEvent);
}

void CutLoop(Game& game) {
    ExtendedReelSpin* const loop = ExtendedReelSpinOf(game);
    if (!loop || !Sounding(*loop)) return;
    loop->stopReelSpinSoundAbrupt(game);
    game.Event->CancelDelayedEvent(StopEvent);
}

void Load(Game& game) {
    AddExtendedReelSpin(game);
    EventBus& bus = *game.Event;
    bus.Register("Mainspin:Start", StartLoop);
    bus.Register(StopEvent, FadeStep);
    bus.Register("Mainbell:Start", CutLoop);
    bus.Register("Mainanimate:Start", CutLoop);
    game.MainUtility->stackMovies.emplace();
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
