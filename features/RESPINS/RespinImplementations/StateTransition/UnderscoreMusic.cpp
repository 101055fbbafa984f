// After each roll-up of a sequence the respin underscore comes back; outside one, nothing restarts the underscore.
#include "common/UnderscoreMusic.h"

#include "common/Library/Events.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {

// Restarts the respin underscore once a roll-up is done. The roll-up handler lends the shared
// music record the respin name, raises the start and fade events, and then puts the ordinary name
// back.
void FadeInRespinUnderscore(Game& game) {
    const double duration = game.LYT.Number("SOUND.UNDERSCORE_FADE_IN_DURATION", 0);
    game.Event->Trigger("UnderScoreMusic:Start");
    game.Event->Trigger("UnderScoreMusic:FadeIn", game.Now(), duration);
    game.Event->TriggerDelayedEvent("UnderScoreMusic:FadeIn", true, 0, true, game.Now(), duration);
}

namespace {

void OnRollupDone(Game& game) {
    if (Respins(game).Inactive()) return;
    UnderscoreMusic& music = *game.UnderscoreMusic;
    music.Name = "RSUnderscore";
    const std::optional<std::string>& next = game.CurrentAct().nextStageKey;
    // An act that names a next stage gets no underscore here.
    if (game.StageName() == "Main" && (!next || next->empty())) FadeInRespinUnderscore(game);
    music.Name = "Underscore";
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    // The old handler must be unregistered while OnRollupDone still holds it; after the assignment
    // Get() returns the new one.
    game.Event->Unregister("RollupPlayerSlam", music.OnRollupDone.Get());
    music.OnRollupDone = OnRollupDone;
    game.Event->Register("RollupPlayerSlam", music.OnRollupDone.Get());
}

const Module module{"RespinImplementations/StateTransition/UnderscoreMusic", Load};

}  // namespace
}  // namespace rw
