// The end of a main spin: its sound stops, fades or plays on by the layout's spin-sound rules, and an overlay sound chosen for
// the spin goes with it whatever the layout says of slams. The underscore comes back to full volume on the main stage unless
// the win cycle's roll-up ducks it, even while a roll-up runs. The free games' spins end as the framework ends them.
#include "common/ReelSpinSound.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"

namespace rw {
namespace {

void OnMainSpinEnd(Game& game, const EventArgs& event) {
    ReelSpinSound& self = *game.ReelSpinSound;
    std::optional<std::string> overlay = self.SpinOverlaySoundName;
    if (overlay && overlay->empty()) overlay.reset();
    EndSpinSound(game, event, overlay);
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
