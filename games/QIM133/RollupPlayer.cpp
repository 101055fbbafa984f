// The roll-up player differs from the framework's in two ways. Its sounds play, end and are measured on the object that
// has them, the stage or else the shared surface, which stays the roll-up's until the next start, across a stage swap too.
// And a roll-up that starts during a transition in the main stage, the intro's payment of the bonus award, plays the
// transition's own sounds, lasts exactly the intro's roll-up window, shows no pop-up, and starts the bonus music early.
// A "QEP" win below every row of the speed table keeps the end that the previous roll-up left.
#include "common/RollupPlayer.h"

#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM137/QIM137.h"

namespace rw {
namespace {

RollupSounds TransitionSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    Game& game = self.game;
    if (game.TransitionPlaying && game.StageName() == "Main") return {"TransRollup1", "TransRollupTerm1"};
    return previous(self, win, bet);
}

void OwnerOfTheSound(RollupPlayer& self) {
    Game& game = self.game;
    self.SoundObject = game.Stage->SoundExists(self.rollupName) ? Ref<Surface>(game.Stage) : Ref<Surface>(game.Slot);
}

// With or without a count-up, the intro's roll-up window sets the end; in the main stage the bonus music starts under it.
void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    Game& game = self.game;
    self.Ext<StoryRollup>().common_Start(self, win, bet, ratio);
    if (!game.TransitionPlaying) return;
    host::Scenes& scenes = LayoutScenes(game);
    self.targetTime = self.startTime + scenes.GetSceneFloat("INTRO_TRANSITION", "ROLLUP_END_TIME") -
                      scenes.GetSceneFloat("INTRO_TRANSITION", "ROLLUP_START_TIME");
    self.drawRollupPopUp = false;
    if (game.StageName() == "Main" && game.BonusStage) StartBonusUnderscore(game);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds.Wrap(TransitionSounds);
    player.TakeSoundObject = OwnerOfTheSound;
    player.Start = Start;
    player.GetEndTime.Wrap(KeepEndQEPBelowEverySpeed);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
