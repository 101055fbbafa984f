// The game's own table: free games won without trigger symbols come in through the random award, when the spin's last act
// leads to them; every other trigger through the intro. The ways back and the retrigger are those of the table as it stood.
#include "common/TransitionLookup.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM047/QIM047.h"

namespace rw {
namespace {

std::string NoTransition(Game&) {
    return "";
}

// An act without awards is no random award: nothing says that its spins were won without trigger symbols.
std::string MainToBonus(Game& game) {
    const List<host::Award>& awards = game.MainUtility->ActInPlay().awards;
    bool& random = Cascade(*game.MainUtility).RandomBonus;
    random = !awards.empty() && awards[1].involved.empty();
    if (random && game.MainUtility->CurrentAct == game.GameResults["Main"].acts.size()) return "RandomAward";
    return game.Transition->Lookup->MainToBonusMovie;
}

void Load(Game& game) {
    TransitionLookupTable& lookup = *game.Transition->Lookup;
    const TransitionLookupTable::Entry toMain = lookup.entries["Bonus"]["Main"], toBonus = lookup.entries["Bonus"]["Bonus"];
    lookup.entries = {{"Main", {{"Main", NoTransition}, {"Bonus", MainToBonus}}}, {"Bonus", {{"Main", toMain}, {"Bonus", toBonus}}}};
    lookup.MainToBonusMovie = "TransitionIntro";
    lookup.BonusToBonusMovie = "Retrigger";
    lookup.MathScreenMovie = "Mathscreen";
    lookup.BonusCompleteMovie = "BonusComplete";
}

const Module module{"TransitionLookup", Load};

}  // namespace
}  // namespace rw
