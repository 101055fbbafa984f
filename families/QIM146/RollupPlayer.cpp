// Roll-ups during respins and during the pick take the bonus stage's roll-up settings; the pick's have sounds of their own.
#include "common/RollupPlayer.h"

#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

std::string GetCurrentStage(RollupPlayer& self) {
    Game& game = self.game;
    if (InRespin(game) || PickStageOf(game).inPick) return "Bonus";
    return std::string(game.StageName());
}

RollupSounds GetRollupSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (PickStageOf(self.game).inPick) return {"PBRollup", "PBRollupTerm"};
    return previous(self, win, bet);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetCurrentStage = GetCurrentStage;
    player.GetRollupSounds.Wrap(GetRollupSounds);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
