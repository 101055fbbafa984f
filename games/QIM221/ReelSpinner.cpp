// While reels still spin, the underscore sits at the anticipation level while the numbered anticipation sound plays, else at
// the smart level while a smart reel's sound plays: set after the spinner's own ducking, so that the smart level wins over
// an unnumbered anticipation sound.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"

namespace rw {
namespace {

bool DuckAfterUpdate(Previous<&SpinnerUpdate::exec> previous, SpinnerUpdate& self) {
    const bool done = previous(self);
    Game& game = self.game;
    if (done || !game.Utility().UnderscoreVoice) return done;
    StandardSpinner& spinner = *game.StandardSpinner;
    UnderscoreMusic& music = *game.UnderscoreMusic;
    if (game.Stage->IsSoundPlaying(Cat("Anticipation", spinner.AnticipationNumber)))
        music.SetUnderscoreVolume(game.LYT.Number("SOUND.UNDERSCORE_DUCKING_ANTICIPATION"), std::nullopt);
    else if (spinner.SmartSoundPlaying(game.SpinnerState.size()))
        music.SetUnderscoreVolume(game.LYT.Number("SOUND.UNDERSCORE_DUCKING_SMART"), std::nullopt);
    return done;
}

void Load(Game& game) {
    game.StandardSpinner->Update->exec.Wrap(DuckAfterUpdate);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
