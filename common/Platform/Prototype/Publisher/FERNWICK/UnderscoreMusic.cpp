// The music follows the fortune game: off when it opens, each queued feature's own underscore during its run, and the base
// underscore again when the game closes.
#include "common/UnderscoreMusic.h"

#include "common/Library/Events.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

// Can be called when nothing plays: the stop is skipped without a voice, and the handle ends up
// empty either way.
void StopAndForget(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    if (game.MainUtility->UnderscoreVoice) music.StopUnderscoreMusic();
    game.MainUtility->UnderscoreVoice = {};
}

// The feature at the front of the queue names the music and is left in the queue. A feature named
// "Wild" plays "WildUnderscore"; with an empty queue no music is started and the name stays.
void OnFortuneFeatureStart(Game& game) {
    game.MainUtility->UnderscoreVoice = {};
    const List<QueuedSpin>& queue = game.Ext<FortuneSpin>().queuedSpin;
    if (queue.empty()) return;
    UnderscoreMusic& music = *game.UnderscoreMusic;
    music.SetUnderscoreName(Cat(queue.front().featureName, "Underscore"));
    music.StartUnderscoreMusic();
}

void OnFortuneFeatureEnd(Game& game) {
    StopAndForget(game);
}

// Puts the base name back without starting it, so the stake pick itself stays silent.
void OnPickStakeStart(Game& game) {
    StopAndForget(game);
    game.UnderscoreMusic->SetUnderscoreName("Underscore");
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    FortuneMusic& fortune = music.Ext<FortuneMusic>();
    // The slots are filled before the events are registered, because the registrations below hand
    // over the slots themselves.
    fortune.OnFortuneFeatureStart = OnFortuneFeatureStart;
    fortune.OnFortuneFeatureEnd = OnFortuneFeatureEnd;
    fortune.OnPickStakeStart = OnPickStakeStart;
    EventBus& events = *game.Event;
    events.Register("MainfortuneSpinIntro:Start", music.StopUnderscoreMusic);
    events.Register("MainfortuneSpinPickStake:Start", fortune.OnPickStakeStart);
    events.Register("StartFortuneWheelFeature", fortune.OnFortuneFeatureStart);
    events.Register("FinishFortuneWheelFeature", fortune.OnFortuneFeatureEnd);
    // The common stage start brings the music back, only once the outro has ended.
    events.Register("MainfortuneSpinOutro:End", music.OnStageStart);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/UnderscoreMusic", Load};

}  // namespace
}  // namespace rw
