// "pickFGBonusOutro": the picked and filled values stand over the middle reels for at least a second, and then the
// transition into the bonus takes over; a host transition that is not a state is asked for once, and waited for.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

// The outro holds at least this long before the transition.
constexpr double OutroHold = 1;

// Every cell with a value, lit where the player picked it; no reveal movies, and no covered cells.
void DisplayPicks(PickFGBonusOutro& self) {
    Game& game = self.game;
    const FGBonusPick& pick = FGBonusPickOf(game);
    for (int i = 1; i <= pick.touchAreas.size(); ++i) {
        const std::optional<double> value = pick.pickResults.ValueOr(i, std::nullopt);
        if (!value) continue;
        DrawFGFrame(game, pick.touchAreas[i]);
        DrawFGValue(game, pick.touchAreas[i], *value, pick.chosenResults[i]);
    }
}

void Start(PickFGBonusOutro& self, State*) {
    Game& game = self.game;
    game.Utility().timer = game.Now();
    FGBonusPickOf(game).transitionAsked = false;
}

Ref<State> Frame(PickFGBonusOutro& self) {
    Game& game = self.game;
    FGBonusPick& pick = FGBonusPickOf(game);
    self.DisplayPicks();
    StageUtility& utility = game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    if (game.TransitionPlaying || game.Now() - utility.timer <= OutroHold) return self.DeriveNextState("invalid");
    std::string next = "invalid";
    // An act that the host's second evaluation left without a next stage, or whose next stage has no transition, has none to
    // wait for (the host's would never start): its win is shown.
    const std::string transition = TransitionOut(game, game.CurrentAct());
    if (transition.empty()) {
        (*utility.GoToWinCycle)();
        next = "winCycle";
    } else if (game.TransitionStates.Find(transition)) {
        next = transition;
    } else if (!pick.transitionAsked) {
        game.Slot->StartTransition(transition);
        pick.transitionAsked = true;
    }
    game.Stage->StopSound("BonusPickLoop");
    game.Stage->StopSound("BonusPickReveal");
    return self.DeriveNextState(next);
}

void Load(Game& game) {
    const Ref<PickFGBonusOutro> outro = AddMainState<PickFGBonusOutro>(game, "pickFGBonusOutro", Frame, Start);
    outro->DisplayPicks = DisplayPicks;
}

const Module module{"MainStates/MainPickFGOutro", Load};

}  // namespace
}  // namespace rw::QIM183
