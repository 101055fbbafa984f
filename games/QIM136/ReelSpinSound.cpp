// The main spin's sound fades to silence over the layout's fade-out length after every main spin, whatever the spin-sound
// rules make of its end; the next main spin ends a fade still running, so that it never touches the new sound. The free
// games' spins end as the framework ends them.
#include "common/ReelSpinSound.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/MainStates/Spin.h"

namespace rw {
namespace {

// The pending fade in the per-frame list. It takes itself off the list as it ends; its removal at the next start then does
// nothing.
struct HeldFade : Extension<ReelSpinSound> {
    Ref<SpecialFunction> fade;
};

void ReleaseFade(Game& game) {
    Ref<SpecialFunction>& fade = game.ReelSpinSound->Ext<HeldFade>().fade;
    if (fade) game.specialFunction->RemoveSpecialFunction(fade);
    fade = nullptr;
}

void StartWithoutFade(Previous<&ReelSpinSound::OnSpinStart> previous, Game& game, const EventArgs& event) {
    ReleaseFade(game);
    previous(game, event);
}

void FadeAtMainEnd(Previous<&ReelSpinSound::OnSpinEnd> previous, Game& game, const EventArgs& event) {
    ReleaseFade(game);
    game.ReelSpinSound->Ext<HeldFade>().fade = AddSpinSoundFade(game, game.Now(), game.LYT.Number("SOUND.SPIN_SOUND.FADE_OUT_DURATION"));
    previous(game, event);
}

void Load(Game& game) {
    ReelSpinSound& sounds = *game.ReelSpinSound;
    EventBus& events = *game.Event;
    // Registered anew, each runs after the handlers that its event already has. "Bonusspin:End" keeps the earlier end.
    events.Unregister("Mainspin:Start", sounds.OnSpinStart);
    sounds.OnSpinStart.Wrap(StartWithoutFade);
    events.Register("Mainspin:Start", sounds.OnSpinStart);
    events.Unregister("Mainspin:End", sounds.OnSpinEnd);
    sounds.OnSpinEnd.Wrap(FadeAtMainEnd);
    events.Register("Mainspin:End", sounds.OnSpinEnd);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
