// On the development platform the pick's roll-up loops its sound, as a QEP roll-up above the first tier does, and the pick's
// music stays silent once the roll-up has been slammed.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void SilencePickMusic(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    const bool pick = PickBonusOf(self.game).rollup;
    previous(self);
    if (pick) self.game.Stage->SetSoundVolume(self.UnderscoreName, 0);
}

void LoopedRollupSound(Previous<&RollupPlayer::HandleSoundsOnStart> previous, RollupPlayer& self) {
    previous(self);
    Game& game = self.game;
    const bool qep = LayoutScenes(game).GetSceneString("ROLLUP", "TYPE") == "QEP";
    if (!PickBonusOf(game).rollup && !(qep && self.rollupName != "Rollup1")) return;
    GameStage& stage = *game.Stage;
    stage.StopSound(self.rollupName);
    stage.PlaySound(self.rollupName, "loop");
    // The looped sound keeps the place that a synchronised roll-up took in the music.
    if (RollupSetting(game, self.GetCurrentStage(), "SYNC").IsSet() && !self.celebration)
        stage.SetSoundPosition(self.rollupName, stage.GetSoundPosition(self.UnderscoreName));
}

void Load(Game& game) {
    game.RollupPlayer->Slam.Wrap(SilencePickMusic);
    game.RollupPlayer->HandleSoundsOnStart.Wrap(LoopedRollupSound);
}

const Module module{"Platform/Prototype/RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM151
