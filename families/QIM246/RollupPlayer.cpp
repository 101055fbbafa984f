// The roll-ups duck the respin music in the place of the underscore, and every end of a roll-up gives it its volume back.
#include "common/RollupPlayer.h"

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

void Slam(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    const bool rolling = self.index > 0;
    previous(self);
    if (rolling) SetRespinUnderscoreVolume(self.game, 1);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.RollupMusicPlaying = RollupMusicPlaying;
    player.SetRollupMusicVolume = SetRollupMusicVolume;
    player.Slam.Wrap(Slam);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM246
