// The spin sound is chosen within a set of sounds, and the sets take turns after so many spins or seconds.
#include "common/ReelSpinSound.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM208/QIM208.h"
#include "host/Scenes.h"

namespace rw::QIM208 {
namespace {

constexpr std::string_view Scene = "SOUND.SPIN_SOUND";

// By count, a threshold of 3 gives each set three sounds: the fourth call finds the counter at 3
// and switches. By time, a true answer also restarts the timer, so ask only once per sound.
bool SwitchDue(Game& game, SpinSoundSets& sets) {
    if (!sets.UseSetTimer) return sets.SetSwitchCounter >= sets.SetSwitchThreshold;
    const double now = game.Now();
    if (now - sets.SetTimer <= sets.SetSwitchThreshold) return false;
    sets.SetTimer = now;
    return true;
}

std::string GetReelSpinSound(Previous<&ReelSpinSound::GetReelSpinSound> previous, ReelSpinSound& self) {
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    SpinSoundSets& sets = self.Ext<SpinSoundSets>();
    // A reference, so the index chosen here stays in the main spin state for the next call.
    std::optional<int>& index = Require(SpinSoundOf(game), "the main spin state").SpinSoundIndex;
    if (SwitchDue(game, sets)) {
        sets.SetSwitchCounter = 0;
        index = 1;
        sets.CurrentSoundsSetIndex = NextNumber(game, scenes.GetSceneString(Scene, "SET_TYPE"), sets.CurrentSoundsSetIndex, sets.MaxSets);
    }
    const std::string kind = scenes.GetSceneString(Scene, "TYPE");
    if (kind == "FROZEN") {
        // The common choice: it starts or resumes the frozen loop and sets the index.
        previous(self);
    } else {
        // An index not yet set counts as the last of the set.
        const int count = scenes.GetSceneInt(Scene, "COUNTER");
        index = NextNumber(game, kind, index.value_or(count), count);
    }
    // Counted after the check, so the sound that opens a new set is already its first.
    ++sets.SetSwitchCounter;
    // Set 2 with index 3 gives "ReelSpin2-3"; an unset index leaves nothing after the dash.
    return Cat("ReelSpin", sets.CurrentSoundsSetIndex, "-", index ? std::to_string(*index) : std::string());
}

void Load(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    SpinSoundSets& sets = game.ReelSpinSound->Ext<SpinSoundSets>();
    // Members not named here return to their defaults: set 1, counter 0. The first set's time runs
    // from load, not from the first spin.
    sets = {.MaxSets = scenes.GetSceneInt(Scene, "NUM_SETS"),
            .SetSwitchThreshold = scenes.GetSceneInt(Scene, "SWITCH_THRESHOLD"),
            .UseSetTimer = scenes.GetSceneBool(Scene, "USE_SET_TIMER"),
            .SetTimer = game.Now()};
    game.ReelSpinSound->GetReelSpinSound.Wrap(GetReelSpinSound);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw::QIM208
