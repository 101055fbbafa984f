// At the end of a main spin the spin overlay sound may trail off: it fades to silence over the layout's fade time.
#include "common/ReelSpinSound.h"

#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "host/Host.h"

namespace rw {
namespace {

// The overlay of the spin that ended, and when its fade began.
struct OverlayTrail : Kind<OverlayTrail, SpecialFunction> {
    using Kind::Kind;
    std::string sound;
    double start = 0, length = 0;
};

void Fade(OverlayTrail& self, int) {
    Game& game = self.game;
    const double fraction = self.length > 0 ? (game.Now() - self.start) / self.length : 1;
    if (fraction < 1) {
        game.Stage->SetSoundVolume(self.sound, 1 - fraction);
        return;
    }
    game.Stage->StopSound(self.sound);
    game.specialFunction->RemoveSpecialFunction(Ref<SpecialFunction>(self));
}

void OnSpinEnd(Game& game, const EventArgs& event) {
    ReelSpinSound& sounds = *game.ReelSpinSound;
    if (game.LYT.IsSet("SOUND.SPIN_SOUND.OVERLAY_TRAIL") && sounds.SpinOverlaySoundName) {
        const Ref<OverlayTrail> trail = game.Make<OverlayTrail>();
        trail->sound = *sounds.SpinOverlaySoundName;
        trail->start = game.Now();
        trail->length = LayoutScenes(game).GetSceneFloat("SOUND.SPIN_SOUND", "FADE_ON_SLAM_TIME");
        trail->func = Fade;
        game.specialFunction->AddSpecialFunction(trail);
    }
    sounds.OnSpinEnd(event);
}

void Load(Game& game) {
    game.Event->Unregister("Mainspin:End", game.ReelSpinSound->OnSpinEnd);
    game.Event->Register("Mainspin:End", OnSpinEnd);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
