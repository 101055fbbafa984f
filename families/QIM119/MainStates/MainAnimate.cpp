// A super stack plays its movie for its width, else the symbol's one reel-wide movie, with no crop offset. An act that leads to
// another stage skips its win cycle when only the bonus symbol's awards remain.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

SuperStackMovie GetSuperStackMovie(Animate& self, const SuperStack& stack) {
    const std::string sized = Cat(stack.symbolName, "_", stack.width, "Reels");
    return {.name = self.game.Stage->MovieExists(sized) ? sized : Cat(stack.symbolName, "SuperStack")};
}

// The bonus symbol's scatter awards leave the act for good; the others keep their order. An act left with no award of
// another symbol goes on as finishing it gives, its bonus-symbol line wins kept in the act.
std::string SkipBonusOnlyWinCycle(Previous<&Animate::FinishState> previous, Animate& self, std::string_view nextState) {
    std::string next = previous(self, nextState);
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    if (next != "winCycle" || !act.nextStageKey) return next;
    const int bonus = game.Stage->GetBonusSymbol();
    Money skipped;
    act.awards.RemoveIf([bonus, &skipped](const host::Award& award) {
        const bool scatter = award.type == bonus && award.ofAKindCount < 0;
        if (scatter) skipped += award.win;
        return scatter;
    });
    for (const host::Award& award : act.awards) {
        if (award.type != bonus) return next;
        skipped += award.win;
    }
    StageUtility& utility = game.Utility();
    const std::string end = (*utility.finishAct)(false);
    // Their win still reaches the meters, as the skipped win cycle would have put it there, only without its roll-up; but
    // while a transition plays the act's end is the win cycle itself, whose start pays it.
    if (skipped > 0 && end != "winCycle") utility.GoToWinCycle->AddToMeters(skipped);
    return end;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    SuperStacksOf(animate).GetSuperStackMovie = GetSuperStackMovie;
    animate.FinishState.Wrap(SkipBonusOnlyWinCycle);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
