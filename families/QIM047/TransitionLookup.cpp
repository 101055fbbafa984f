// Free games won without trigger symbols come in through the random-award intro, once the cascade that won them is done.
#include "common/TransitionLookup.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM047/QIM047.h"

namespace rw {
namespace {

// An act without awards is taken as won by trigger symbols.
std::string MainToBonus(Game& game) {
    StageUtility& utility = game.Utility();
    const List<host::Award>& awards = game.CurrentAct().awards;
    bool& random = Cascade(*game.MainUtility).RandomBonus;
    random = !awards.empty() && awards[1].involved.empty();
    if (random && utility.CurrentAct == game.CurrentResult().acts.size()) return "RandomAwardIntro";
    return game.Transition->Lookup->MainToBonusMovie;
}

void Load(Game& game) {
    game.Transition->Lookup->entries["Main"]["Bonus"] = MainToBonus;
}

const Module module{"TransitionLookup", Load};

}  // namespace
}  // namespace rw
