// The reels spin silently during respins; otherwise the spin sound ducks the underscore of the stage in play.
#include "common/ReelSpinSound.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

void PlayReelSpinSound(Game& game, const EventArgs& event) {
    if (RespinsOf(game).InRespin) return;
    game.Stage->PlaySoundOnce(event.p1.Text());
    if (game.Utility().UnderscoreVoice)
        game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number("SOUND.SPIN_SOUND.UNDERSCORE_DUCKING_REEL_SPIN", 1), game.StageName());
}

void Load(Game& game) {
    ReelSpinSound& sound = *game.ReelSpinSound;
    game.Event->Unregister("PlayReelSpinSound", sound.PlayReelSpinSound.Get());
    sound.PlayReelSpinSound = PlayReelSpinSound;
    game.Event->Register("PlayReelSpinSound", sound.PlayReelSpinSound.Get());
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
