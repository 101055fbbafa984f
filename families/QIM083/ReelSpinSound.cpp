// The first act of a main spin starts with an intro sound, which stops with the spin; the remix acts start without it.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void PlaySpinIntro(Game& game, const EventArgs&) {
    if (game.Utility().CurrentAct <= 1) game.Stage->PlaySound("ReelSpinIntro");
}

void StopSpinIntro(Game& game, const EventArgs&) {
    game.Stage->StopSound("ReelSpinIntro");
}

void Load(Game& game) {
    game.Event->Register("Mainspin:Start", PlaySpinIntro);
    game.Event->Register("Mainspin:End", StopSpinIntro);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
