// The animation ends the presentation of a win: its roll-up runs here, and the game goes back to idle, or to the pre-show
// where the layout asks for one, or to the answer's next act. No win cycle follows, since the parse has credited the win.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM158/QIM158.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// On the music's voice itself: the music player's level and its fades are left as they are.
void RestoreUnderscore(Game& game) {
    if (const host::Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, 1);
}

void StopWinSound(Animate& self) {
    Game& game = self.game;
    if (const std::optional<int> color = game.Utility().highestWin) game.Stage->StopSound(Cat("WinSoundColor", *color));
}

void StopSlammedSounds(Animate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    ColorBetAnimate& finish = self.Ext<ColorBetAnimate>();
    if (finish.StopSlammedWinSound) finish.StopSlammedWinSound();
    RestoreUnderscore(game);
    const SuperStackAnimate* const stacks = self.FindExt<SuperStackAnimate>();
    if (utility.stackMovies && stacks && stacks->GetSuperStackSound)
        for (const SuperStack& stack : *utility.stackMovies) game.Stage->StopSound(stacks->GetSuperStackSound(stack));
    game.SlotState->DropRoutines(self);
}

std::string FinishWithRollup(Animate& self, std::string_view next) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (self.Slammed) rollup.Slam();
    if (self.Finished || self.Slammed) {
        if (self.Slammed) StopSlammedSounds(self);
        self.FinishCompleted = true;
        if (ShowsPreShow(game)) return "preShow";
        // An answer of several acts plays the next one, as the win cycle would have, once this one has counted up.
        if (utility.CurrentAct < game.CurrentResult().acts.size()) return (*utility.finishAct)(false);
        return "idle";
    }
    if (!game.Stage->IsSoundPlaying(utility.parseAwards->winSound)) RestoreUnderscore(game);
    return std::string(next);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.FinishState = FinishWithRollup;
    animate.Ext<ColorBetAnimate>().StopSlammedWinSound = StopWinSound;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
