// The bonus music is the intro's "BonusUnderscore" while it plays: the bonus starts its own "Underscore" loop only once that
// has ended, and stops it as the bonus ends.
#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view IntroMusic = "BonusUnderscore";

void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    BeginBonusStage(self);
    if (self.UnderscoreVoice) return;
    if (game.Slot->IsSoundPlaying(IntroMusic))
        StartBonusUnderscoreAfter(game, IntroMusic);
    else
        StartBonusUnderscore(game);
}

// Every way out but a retrigger ends the bonus music, the intro's with the rest.
std::string StopIntroMusic(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    if (transition != "Retrigger") {
        StopBonusMusicWatch(game);
        if (game.Slot->IsSoundPlaying(IntroMusic)) game.Slot->StopSound(IntroMusic);
    }
    return previous(self, transition);
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.OnStageStart = OnStageStart;
    if (bonus.finishAct) bonus.finishAct->HandleTransition.Wrap(StopIntroMusic);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
