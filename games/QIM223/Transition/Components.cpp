// The game's own sound components: a looping sound loops through the host's own loop, and one that does not loop starts
// again while its state runs whenever it has ended. A looping sound is stopped with its state, since the host would
// otherwise play it on.
#include "common/Game.h"
#include "common/Transition/SoundRecord.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

std::string AssetOf(const SoundComponent& self) {
    return self.Asset.Get(self.game).value_or("");
}

void PresentSound(SoundComponent& self, double t) {
    Game& game = self.game;
    const std::string asset = AssetOf(self);
    if (t <= self.Delay.Get(game).value_or(0) || game.Slot->IsSoundPlaying(asset)) return;
    self.voice = game.Slot->PlaySound(asset, self.Loop.IsSet(game) ? "loop" : "");
    self.StartTime = game.Now();
    ++self.LoopCount;
}

bool Always(SoundComponent&) {
    return true;
}

void DestroySound(SoundComponent& self) {
    if (self.StartTime && (self.Loop.IsSet(self.game) || !SoundLengthHasPassed(self))) self.game.Slot->StopVoice(self.voice);
}

// An enduring sound never holds its state, and plays on after it.
Ref<SoundComponent> HostLoopedSound(Transition& self, Word asset, Flag loop, Number delay, bool endures) {
    const Ref<SoundComponent> sound = MakeSoundRecord(self, std::move(asset), std::move(loop), std::move(delay));
    sound->Present = PresentSound;
    if (endures) {
        sound->IsPresentationDone = Always;
    } else {
        sound->IsPresentationDone = SoundLengthHasPassed;
        sound->Destroy = DestroySound;
    }
    return sound;
}

Ref<Component> Sound(Transition& self, Word asset, Flag loop, Number delay, bool) {
    return HostLoopedSound(self, std::move(asset), std::move(loop), std::move(delay), false);
}

Ref<Component> EnduringSound(Transition& self, Word asset, Flag loop, Number delay) {
    return HostLoopedSound(self, std::move(asset), std::move(loop), std::move(delay), true);
}

void Load(Game& game) {
    game.Transition->Sound = Sound;
    game.Transition->EnduringSound = EnduringSound;
}

const Module module{"Transition/Components", Load};

}  // namespace
}  // namespace rw
