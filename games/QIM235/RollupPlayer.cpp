// The music is ducked while a roll-up runs, silenced under a celebration, and back at full volume when the roll-up ends,
// which it always does through the slam.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

// A layout without either factor leaves the music as it is.
double RollupVolume(Game& game, const RollupPlayer& rollup) {
    if (rollup.celebration) return 0;
    const Tree& lyt = game.LYT;
    const double bonus = lyt.Number("SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP", 1);
    if (game.StageName() != "Main") return bonus;
    return lyt.Number("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP", bonus);
}

void DuckOnStart(Previous<&RollupPlayer::HandleSoundsOnStart> previous, RollupPlayer& self) {
    previous(self);
    self.game.Event->Trigger("DuckUnderscore", RollupVolume(self.game, self));
}

void RestoreOnSlam(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    previous(self);
    self.game.Event->Trigger("DuckUnderscore", 1.0);
}

void Load(Game& game) {
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.HandleSoundsOnStart.Wrap(DuckOnStart);
    rollup.Slam.Wrap(RestoreOnSlam);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
