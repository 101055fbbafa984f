// Each retrigger in the free games shows one of four pop-up movies at the top cell of reel 1, with its sound and its numbers:
// the spins added, the cap, and the spins left under it. The pop-up ends with its movie, and the stages swap at
// RETRIGGER_POPUP_DURATION or then, whichever comes first.
#include "common/Game.h"
#include "common/Transition/RetriggerComponents.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// Movies with their sounds, where the common pop-ups show stills; the texts follow them.
void SetUpRetriggerComponents(Transition& self) {
    SetRetriggerComponents(
        self, {.addSpins = {RetriggerMovie(self, "FGRetriggerAddSpins"), self.EnduringSound("AdditionalSpins")},
               .addSpinsWithCap = {RetriggerMovie(self, "FGRetriggerAddSpinsWithCap"), self.EnduringSound("AdditionalSpinsWithCap")},
               .addOneSpin = {RetriggerMovie(self, "FGRetriggerOneAddSpin"), self.EnduringSound("AdditionalSpinsWithCap")},
               .limitReached = {RetriggerMovie(self, "FGRetriggerNoAddSpins"), self.EnduringSound("NoAdditionalSpins")}});
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    t.SetUpRetriggerComponents = SetUpRetriggerComponents;
    t.SetUpRetriggerComponents();
    std::map<std::string, Ref<ComponentList>, std::less<>>& lists = t.RetriggerComponents;
    game.TransitionStates["Retrigger"] =
        t.Retrigger(t.GetRetriggerBranch.Get(), lists["AddSpins"], lists["AddSpinsWithCap"], lists["AddOneSpin"], lists["LimitReached"],
                    when.AssetComplete(1), when.TimeElapsed(game.LYT.Number("PRESENTATION.RETRIGGER_POPUP_DURATION", 0)));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
