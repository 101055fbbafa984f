// A superstack's animation holds the spins-awarded banner of its width and shows the free-games message; a trigger act
// then finishes straight into the transition, without pre-show or win cycle. A win above the bet keeps the high loop.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM192/QIM192.h"
#include "families/QIM192/UnderscorePlayer.h"

namespace rw {
namespace {

void OnStateStart(Previous<&Animate::OnStateStart> previous, Animate& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (game.InBonus()) {
        DimOf(game).showDim = false;
        return;
    }
    if (utility.stackMovies && !utility.stackMovies->empty()) {
        game.BannerManager->GoTo(Cat("SpinsAwardedBanner", utility.stackMovies->front().width), true);
        game.SystemText->Update->FGAwarded();
    }
    if (game.CurrentAct().win > utility.GetBet()) UnderscorePlayerOf(game).timeSinceUnderscoreStart = game.Now();
}

// A free game's dim comes back as its animation ends; its win cycle, if one follows, clears it again until its own end.
void OnStateEnd(Previous<&Animate::OnStateEnd> previous, Animate& self, State* next) {
    if (self.game.InBonus()) DimOf(self.game).showDim = true;
    previous(self, next);
}

std::string StraightToTheFreeGames(Previous<&Animate::GetNextState> previous, Animate& self) {
    std::string next = previous(self);
    Game& game = self.game;
    if (game.CurrentAct().nextStageKey != "Bonus") return next;
    const bool userInitiated = (game.Autoplay && game.Autoplay->SpinsRemaining > 0) || game.InBonus();
    // A retrigger skips the win cycle that would have put its win on the meters, and the win cycle that the free games
    // resume after it starts no roll-up: the meters take the win here. The main trigger's win waits for the return.
    if (game.InBonus()) game.Utility().GoToWinCycle->AddToMeters(game.Utility().GoToWinCycle->ComputeWin());
    return (*game.Utility().finishAct)(userInitiated);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.OnStateEnd.Wrap(OnStateEnd);
    animate.GetNextState.Wrap(StraightToTheFreeGames);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
