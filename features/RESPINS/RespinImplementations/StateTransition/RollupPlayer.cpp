// Roll-ups take their respin sounds during a sequence.
#include "common/RollupPlayer.h"

#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

RollupSounds GetRollupSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (Respins(self.game).Inactive()) return previous(self, win, bet);
    return {Cat("RSRollup", self.index), Cat("RSRollupTerm", self.index)};
}

void Start(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    previous(self, win, bet, ratio);
    Game& game = self.game;
    if (game.LYT.Find(Cat("ROLLUP.", self.GetCurrentStage(), ".TERM_BAKED_IN")).IsSet() && !self.celebration)
        self.rollupTermName = Respins(game).Inactive() ? "RollupTerm" : "RSRollupTerm";
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds.Wrap(GetRollupSounds);
    player.Start.Wrap(Start);
}

const Module module{"RespinImplementations/StateTransition/RollupPlayer", Load};

}  // namespace
}  // namespace rw
