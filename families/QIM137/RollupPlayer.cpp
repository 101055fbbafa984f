// A roll-up that starts while a transition plays lasts the intro's roll-up window and ends quietly, without pop-up: the
// intro's payment ends as the stages swap.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM137/QIM137.h"
#include "host/Host.h"

namespace rw {
namespace {

void FitTransitionWindow(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet,
                         std::optional<double> ratio) {
    previous(self, win, bet, ratio);
    Game& game = self.game;
    if (!game.TransitionPlaying) return;
    host::Scenes& scenes = LayoutScenes(game);
    self.targetTime = self.startTime + scenes.GetSceneFloat("INTRO_TRANSITION", "ROLLUP_END_TIME") -
                      scenes.GetSceneFloat("INTRO_TRANSITION", "ROLLUP_START_TIME");
    self.rollupName.clear();
    self.rollupTermName.clear();
    self.drawRollupPopUp = false;
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.Ext<StoryRollup>().common_Start = player.Start.Get();
    player.Start.Wrap(FitTransitionWindow);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
