// An act that leads to another stage keeps its win cycle on screen, with the right message area empty, while the bonus
// symbol's win sound plays; the player's request to go on cuts the sound. A later act of the spin is counted here rather
// than by the spin state. The bonus copy of finish act holds the same way.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM059.finishAct";

std::string BonusSymbolSound(Game& game) {
    return game.Stage->GetSymbolName(game.Stage->GetBonusSymbol());
}

// The earlier body would start the act's transition now.
bool TransitionDue(FinishAct& self) {
    Game& game = self.game;
    const Act& act = game.CurrentAct();
    if (game.TransitionPlaying || !act.nextStageKey || game.RollupPlayer->IsRollingUp() || game.DELAY_TRANSITION) return false;
    return !game.TransitionLookup(game.StageName(), *act.nextStageKey).empty() && self.PlatformCanGoToNextAct();
}

// The wait has no limit of its own: the sound plays once, and the player may always go on.
std::string HoldForBonusSound(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    if (TransitionDue(self)) {
        const std::string sound = BonusSymbolSound(game);
        if (!userInitiated && game.Stage->IsSoundPlaying(sound)) {
            self.EndWinLoop();
            game.SystemText->Update->Clear(SystemText::Right);
            return "invalid";
        }
        game.Stage->StopSound(sound);
    }
    return self.Parent(Id).CallFor(self, userInitiated);
}

std::string CountNextAct(FinishAct& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    ++utility.CurrentAct;
    game.Print("Next Act: {} out of {}", utility.CurrentAct, game.CurrentResult().acts.size());
    return self.StateAfterPresentation();
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = extendWithId(game.MainUtility->finishAct, Id);
    finishAct->exec = HoldForBonusSound;
    finishAct->GoToNextAct = CountNextAct;
    game.MainUtility->finishAct = finishAct;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
