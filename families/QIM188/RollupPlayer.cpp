// Roll-ups during the pick have sounds of their own and follow the pick's music.
#include "common/RollupPlayer.h"

#include "families/QIM188/QIM188.h"

namespace rw::QIM188 {
namespace {

RollupSounds GetRollupSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (PickStageOf(self.game).inPickState) return {Cat("PBRollup", self.index), Cat("PBRollupTerm", self.index)};
    return previous(self, win, bet);
}

std::string GetCurrentStage(RollupPlayer& self) {
    Game& game = self.game;
    self.UnderscoreName = PickStageOf(game).inPickState ? FinalPickMusic : "Underscore";
    return std::string(game.StageName());
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds.Wrap(GetRollupSounds);
    player.GetCurrentStage = GetCurrentStage;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM188
