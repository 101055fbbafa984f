// Roll-ups take their respin sounds during a sequence.
#include "common/RollupPlayer.h"

#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

// Swaps the roll-up sounds by respin phase. While the phase is inactive the earlier lookup
// answers; otherwise the names are built from the player's index, so index 3 gives RSRollup3 and
// RSRollupTerm3.
RollupSounds GetRollupSounds(RollupPlayer& self, const Money& win, const Money& bet) {
    if (Respins(self.game).Inactive()) return self.Ext<RespinRollupSounds>().respins_GetRollupSounds(win, bet);
    return {Cat("RSRollup", self.index), Cat("RSRollupTerm", self.index)};
}

void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    // The earlier start runs first, so the term name set below is the one that remains.
    self.Ext<RespinRollupSounds>().respins_start(win, bet, ratio);
    Game& game = self.game;
    if (RollupSetting(game, self.GetCurrentStage(), "TERM_BAKED_IN").IsSet() && !self.celebration)
        self.rollupTermName = Respins(game).Inactive() ? "RollupTerm" : "RSRollupTerm";
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    RespinRollupSounds& earlier = player.Ext<RespinRollupSounds>();
    // Both earlier members are stored before they are replaced, as the new ones call them.
    earlier.respins_GetRollupSounds = player.GetRollupSounds.Get();
    player.GetRollupSounds = GetRollupSounds;
    earlier.respins_start = player.Start.Get();
    player.Start = Start;
}

const Module module{"RespinImplementations/StateTransition/RollupPlayer", Load};

}  // namespace
}  // namespace rw
