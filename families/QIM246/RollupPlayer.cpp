// The roll-ups duck the respin music in the place of the underscore, wait for its beat only while it is on record, and every
// end of a roll-up gives it its volume back.
#include "common/RollupPlayer.h"

#include <utility>

#include "common/Game.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

bool RollupMusicPlaying(RollupPlayer& self, std::string_view) {
    return RespinOf(self.game).respinUnderscore != "N/A";
}

void SetRollupMusicVolume(RollupPlayer& self, double volume) {
    SetRespinUnderscoreVolume(self.game, volume);
}

// The length and position that the start reads are the respin music's: a base game has none, so its roll-up sounds at once.
// The beat that a wait listens for stays the underscore's.
void HandleSoundsOnStart(Previous<&RollupPlayer::HandleSoundsOnStart> previous, RollupPlayer& self) {
    const std::string underscore = std::exchange(self.UnderscoreName, RespinOf(self.game).respinUnderscore);
    previous(self);
    self.UnderscoreName = underscore;
}

void Slam(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    const bool rolling = self.index > 0;
    previous(self);
    if (rolling) SetRespinUnderscoreVolume(self.game, 1);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.RollupMusicPlaying = RollupMusicPlaying;
    player.SetRollupMusicVolume = SetRollupMusicVolume;
    player.HandleSoundsOnStart.Wrap(HandleSoundsOnStart);
    player.Slam.Wrap(Slam);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM246
