// The roll-ups duck the respin music in the place of the underscore, wait for its beat only while it is on record, and every
// end of a roll-up gives it its volume back.
#include "common/RollupPlayer.h"

#include <utility>

#include "common/Game.h"
#include "common/RollupSoundStart.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

bool RollupMusicPlaying(RollupPlayer& self, std::string_view) {
    return RespinOf(self.game).respinUnderscore != "N/A";
}

void SetRollupMusicVolume(RollupPlayer& self, double volume) {
    SetRespinUnderscoreVolume(self.game, volume);
}

// The framework's start with the respin music in the underscore's place: its length and position are read, so a base game,
// which has none, sounds its roll-up at once. The beat that a wait listens for stays the underscore's.
void HandleSoundsOnStart(RollupPlayer& self) {
    const std::string underscore = std::exchange(self.UnderscoreName, RespinOf(self.game).respinUnderscore);
    StartRollupSounds(self, FrameworkLoopRule);
    self.UnderscoreName = underscore;
}

// A synchronised count-up moves its sound to the respin music's place; the family's start syncs nothing else.
void SyncToRespinMusic(RollupPlayer& self, std::string_view, bool sync) {
    if (!sync || self.celebration) return;
    RollupSoundSurface(self).SetSoundPosition(self.rollupName, self.game.Stage->GetSoundPosition(self.UnderscoreName));
}

// The end of a roll-up gives the respin music its full volume in every stage, whether or not it plays, and leaves the
// underscore as it is.
void RestoreRollupMusic(RollupPlayer& self) {
    SetRespinUnderscoreVolume(self.game, 1);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.RollupMusicPlaying = RollupMusicPlaying;
    player.SetRollupMusicVolume = SetRollupMusicVolume;
    player.HandleSoundsOnStart = HandleSoundsOnStart;
    player.SyncToUnderscore = SyncToRespinMusic;
    player.RestoreRollupMusic = RestoreRollupMusic;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM246
