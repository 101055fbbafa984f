// The retrigger pop-up: the movie and its sound at the top cell of reel 1 when every spin won fits under the cap, the
// capped sprite there when the meter stands at the cap, and nothing over the reels when only some fit. Each lasts the
// layout's pop-up time, then the free-spin meter counts up.
#include "common/Game.h"
#include "common/Transition/RetriggerComponents.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const double shown = game.LYT.Number("PRESENTATION.RETRIGGER_POPUP_DURATION", 0);
    const Ref<ComponentList> fits = game.Make<ComponentList>(Components{RetriggerMovie(t, "FGRetrigger"), t.EnduringSound("FGRetrigger")});
    const Ref<ComponentList> capped = game.Make<ComponentList>(
        Components{t.Position(t.Sprite("FGSpinsCapped"), RetriggerAnchor(game), Number(TransitionLayer(game, "Retrigger")), {})});
    const Ref<ComponentList> nothing = game.Make<ComponentList>();
    game.TransitionStates["Retrigger"] =
        t.Retrigger(t.GetRetriggerBranch.Get(), fits, nothing, nothing, capped, when.TimeElapsed(shown), when.TimeElapsed(shown));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
