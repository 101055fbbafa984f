// The end of a main spin: its sound stops, fades or plays on by the layout's spin-sound rules, and an overlay sound chosen for
// the spin goes with it whatever the layout says of slams. The underscore comes back to full volume on the main stage unless
// the win cycle's roll-up ducks it, even while a roll-up runs. The free games' spins end as the framework ends them.
#include "common/ReelSpinSound.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "host/Scenes.h"

namespace rw {
namespace {

constexpr std::string_view SpinSoundTag = "SOUND.SPIN_SOUND";

std::string_view EnteredState(const EventArgs& event) {
    return event.p1.IsAbsent() ? std::string_view() : event.p1.AsObject().As<State>().Name;
}

void EndMainSpinSounds(Game& game, const ReelSpinSound& self) {
    const SpinSound* const spin = SpinSoundOf(game);
    if (!spin || !spin->SpinSoundName) return;
    const std::string& sound = *spin->SpinSoundName;
    std::optional<std::string> overlay = self.SpinOverlaySoundName;
    if (overlay && overlay->empty()) overlay.reset();
    switch (SpinSoundEndingOf(game, self.SpinWasSlammed())) {
        case SpinSoundEnding::Stops:
            game.Stage->StopSound(sound);
            if (overlay) game.Stage->StopSound(*overlay);
            break;
        // A fade of no length stops the sounds on its first frame.
        case SpinSoundEnding::Fades:
            FadeOutSound(game, sound, LayoutScenes(game).GetSceneFloat(SpinSoundTag, "FADE_ON_SLAM_TIME"), overlay);
            break;
        case SpinSoundEnding::PlaysOn:
            break;
    }
}

void OnMainSpinEnd(Game& game, const EventArgs& event) {
    ReelSpinSound& self = *game.ReelSpinSound;
    EndMainSpinSounds(game, self);
    if (LayoutScenes(game).GetSceneString(SpinSoundTag, "TYPE") == "FROZEN" && EnteredState(event) == "idle")
        game.specialFunction->UpdateCondition(self._frozenKey, true);
    if (game.MainUtility->UnderscoreVoice && !self.GoingToWinCycle) game.UnderscoreMusic->SetUnderscoreVolume(1, "Main");
    self.GoingToWinCycle = false;
}

void Load(Game& game) {
    ReelSpinSound& sounds = *game.ReelSpinSound;
    EventBus& events = *game.Event;
    // "Bonusspin:End" keeps the earlier body, registered there as a body of its own.
    events.Unregister("Mainspin:End", sounds.OnSpinEnd);
    sounds.OnSpinEnd = OnMainSpinEnd;
    events.Register("Mainspin:End", sounds.OnSpinEnd);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
