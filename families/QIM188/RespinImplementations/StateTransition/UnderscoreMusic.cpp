// The end of a roll-up only brings the music's volume back, to the overlay that plays: no respin track is started.
#include "common/UnderscoreMusic.h"

#include "common/Game.h"

namespace rw {
namespace {

void OnRollupDone(Game& game, const EventArgs&) {
    game.UnderscoreMusic->SetUnderscoreVolume(1, std::nullopt);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    game.Event->Unregister("RollupPlayerSlam", music.OnRollupDone);
    music.OnRollupDone = OnRollupDone;
    game.Event->Register("RollupPlayerSlam", music.OnRollupDone);
}

const Module module{"RespinImplementations/StateTransition/UnderscoreMusic", Load};

}  // namespace
}  // namespace rw
