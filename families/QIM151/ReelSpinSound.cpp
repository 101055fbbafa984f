// In spin fade mode the main music is silent when a main spin ends; a bonus spin's end is the common one alone.
#include "common/ReelSpinSound.h"

#include "common/Game.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void SilenceAtEnd(Previous<&ReelSpinSound::OnSpinEnd> previous, Game& game, const EventArgs& event) {
    previous(game, event);
    if (SpinFadeMode(game)) game.UnderscoreMusic->SetUnderscoreVolume(0, "Main");
}

void Load(Game& game) {
    ReelSpinSound& sounds = *game.ReelSpinSound;
    game.Event->Unregister("Mainspin:End", sounds.OnSpinEnd);
    sounds.OnSpinEnd.Wrap(SilenceAtEnd);
    game.Event->Register("Mainspin:End", sounds.OnSpinEnd);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw::QIM151
