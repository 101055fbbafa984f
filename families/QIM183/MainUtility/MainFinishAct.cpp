// The family's finish act, for either stage: an act that carries a climb pick hands over to the pick before its roll-up,
// its transition or its next act, and the next act of a spin is counted here, since the family's spin counts none. After
// the pick, `returnFromPick` lets the same act's finish go on to its transition, its next act or a new bet.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {

// Back from the free games, the act's lists are those of its free-games pick.
bool ClimbPickPending(Game& game) {
    Act* const act = game.FindCurrentAct();
    return act && !act->pickedList.empty() && !MysteryOf(game).returnFromPick && !act->Ext<FreeGamesPickAct>().played;
}

namespace {

std::string GoPick(Game& game) {
    PickBonusOf(game).InitPickBonus();
    game.Print("go pick bonus");
    return "pickBonusIntro";
}

// The act flagged for the climb pick by the host alone, in the main stage, before the pick is played.
bool FlaggedForPick(Game& game) {
    Act& act = game.CurrentAct();
    return !game.InBonus() && act.Ext<ClimbPickAct>().pickBonus && !PickBonusOf(game).PickedBonusForCurrentAct() &&
           !MysteryOf(game).returnFromPick;
}

}  // namespace

bool ClimbPickToCome(Game& game) {
    return !game.InBonus() && (ClimbPickPending(game) || FlaggedForPick(game));
}

namespace {

std::string Finish(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    if (game.TransitionPlaying) return self.MainStateBeforeTransitionToBonus();
    if (!game.InBonus() && ClimbPickPending(game)) return GoPick(game);
    const Act& act = game.CurrentAct();
    const std::string transition = act.nextStageKey ? game.TransitionLookup(game.StageName(), *act.nextStageKey) : std::string();
    const bool rollingUp = game.RollupPlayer->IsRollingUp();
    if (userInitiated && rollingUp) {
        self.HandleUserSlam();
        return "invalid";
    }
    if (!self.PlatformCanGoToNextAct()) return "invalid";
    self.EndWinLoop();
    std::string next = "invalid";
    if (!transition.empty() && !rollingUp && !game.DELAY_TRANSITION) {
        next = self.TransitionCall(transition);
    } else if (FlaggedForPick(game)) {
        return GoPick(game);
    } else if (!rollingUp && game.Utility().CurrentAct < game.CurrentResult().acts.size()) {
        next = self.GoToNextAct();
    } else if (userInitiated && !(!transition.empty() && game.DELAY_TRANSITION)) {
        game.Print("--- finish act: new bet ---");
        next = self.CallNewBet();
    } else {
        return next;
    }
    self.DisableWinBanners();
    return next;
}

std::string GoToNextAct(FinishAct& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    ++utility.CurrentAct;
    game.Print("Next Act: {} out of {}", utility.CurrentAct, game.CurrentResult().acts.size());
    return self.StateAfterPresentation();
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.finishAct = extendWithId(main.finishAct, "QIM183.finishAct");
    main.finishAct->exec = Finish;
    main.finishAct->GoToNextAct = GoToNextAct;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw::QIM183
