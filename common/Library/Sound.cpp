// The beat of a sound against the underscore's tempo.
#include "common/Library/Sound.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "host/Host.h"

namespace rw {
namespace {

// Beats count from 1: at 500 ms per beat, position 0 is beat 1, 500 is beat 2 and 1250 is beat 3.
int GetCurrentBeat(Sound& self, std::string_view sound, double millisecondsPerBeat) {
    return Floor(self.game.Stage->GetSoundPosition(sound) / millisecondsPerBeat) + 1;
}

int GetCurrentUnderscoreBPM(Sound& self) {
    Game& game = self.game;
    // Without scenes the tempo is 0, so a caller that divides by it must check first.
    if (!game.host.scenes) return 0;
    return game.host.scenes->GetSceneInt("SOUND", game.StageName() == "Main" ? "UNDERSCORE_BASE_BPM" : "UNDERSCORE_BONUS_BPM");
}

void Load(Game& game) {
    game.Sound = game.Make<Sound>();
    game.Sound->GetCurrentBeat = GetCurrentBeat;
    game.Sound->GetCurrentUnderscoreBPM = GetCurrentUnderscoreBPM;
}

const Module module{"Library/Sound", Load};

}  // namespace
}  // namespace rw
