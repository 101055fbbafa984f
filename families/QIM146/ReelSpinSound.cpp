// The reels spin silently during respins, and the underscore is not ducked for them.
#include "common/ReelSpinSound.h"

#include "common/Library/Events.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

void SilentInRespin(Previous<&ReelSpinSound::PlayReelSpinSound> previous, Game& game, const EventArgs& event) {
    if (!InRespin(game)) previous(game, event);
}

void Load(Game& game) {
    ReelSpinSound& sounds = *game.ReelSpinSound;
    game.Event->Unregister("PlayReelSpinSound", sounds.PlayReelSpinSound);
    sounds.PlayReelSpinSound.Wrap(SilentInRespin);
    game.Event->Register("PlayReelSpinSound", sounds.PlayReelSpinSound);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
