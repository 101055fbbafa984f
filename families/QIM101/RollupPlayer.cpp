// The ladder's prize rolls up with sounds of its own, looped.
#include "common/RollupPlayer.h"

#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

// Start and end sounds are replaced as a pair, so the roll-up never mixes a jackpot loop with an
// ordinary ending; outside the ladder the wrapped choice still weighs win and bet.
RollupSounds JackpotSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (InJackpot(self.game)) return {"RollupJackpot", "RollupTermJackpot"};
    return previous(self, win, bet);
}

// In the ladder the wrapped handler is skipped entirely, so its own sound cannot play over the
// loop.
void LoopDuringLadder(Previous<&RollupPlayer::PlayRollUpSound> previous, Game& game, const EventArgs& event) {
    if (!InJackpot(game)) return previous(game, event);
    game.Stage->PlaySound(game.RollupPlayer->rollupName, "loop");
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds.Wrap(JackpotSounds);
    // Taken off before the wrap and registered again after it, so the event reaches the wrapped
    // handler.
    game.Event->Unregister("PlayRollUpSound", player.PlayRollUpSound);
    player.PlayRollUpSound.Wrap(LoopDuringLadder);
    game.Event->Register("PlayRollUpSound", player.PlayRollUpSound);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
