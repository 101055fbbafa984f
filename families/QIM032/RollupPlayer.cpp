// A slammed roll-up in the main stage brings the music back to full at once; during the safe pick that is the pick's music.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"

namespace rw {
namespace {

void RestoreMusic(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    Game& game = self.game;
    if (game.StageName() == "Main" && game.MainUtility->UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(1, std::nullopt);
    previous(self);
}

void Load(Game& game) {
    game.RollupPlayer->Slam.Wrap(RestoreMusic);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
