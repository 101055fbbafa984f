// An act that leads to another stage keeps its win cycle on screen, with the right message area empty, while the bonus
// symbol's win sound plays; the player's request to go on cuts the sound. A later act of the spin is counted here rather
// than by the spin state. The body is the game's own: no replay, and no new bet but the player's. The bonus copy of finish
// act holds the same way.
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

// The wait has no limit of its own: the sound plays once, and the player may always go on.
std::string HoldForBonusSound(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    if (game.TransitionPlaying) return self.MainStateBeforeTransitionToBonus();

    StageUtility& utility = game.Utility();
    const Act& act = game.CurrentAct();
    const std::string callback = act.nextStageKey ? game.TransitionLookup(game.StageName(), *act.nextStageKey) : std::string();
    RollupPlayer& rollup = *game.RollupPlayer;
    if (userInitiated && rollup.IsRollingUp()) {
        self.HandleUserSlam();
        return "invalid";
    }
    if (!self.PlatformCanGoToNextAct()) return "invalid";

    StopWinLoop(game);
    if (!callback.empty() && !rollup.IsRollingUp() && !game.DELAY_TRANSITION) {
        const std::string sound = BonusSymbolSound(game);
        if (!userInitiated && game.Stage->IsSoundPlaying(sound)) {
            game.SystemText->Update->Clear(SystemText::Right);
            return "invalid";
        }
        game.Stage->StopSound(sound);
        const std::string next = self.TransitionCall(callback);
        self.DisableWinBanners();
        return next;
    }
    if (!rollup.IsRollingUp() && utility.CurrentAct < game.CurrentResult().acts.size()) {
        ++utility.CurrentAct;
        game.Print("Next Act: {} out of {}", utility.CurrentAct, game.CurrentResult().acts.size());
        const std::string next = self.StateAfterPresentation();
        self.DisableWinBanners();
        return next;
    }
    if (userInitiated && !(!callback.empty() && game.DELAY_TRANSITION)) {
        const std::string next = self.CallNewBet();
        self.DisableWinBanners();
        return next;
    }
    return "invalid";
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = extendWithId(game.MainUtility->finishAct, Id);
    finishAct->exec = HoldForBonusSound;
    game.MainUtility->finishAct = finishAct;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
