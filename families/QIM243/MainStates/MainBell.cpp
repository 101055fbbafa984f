// The bell rings for its length, then hands the act to the common award routing; in the free games it goes on to animate.
#include "common/Game.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

Ref<State> Ring(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    self.DrawDim();
    const double length = self.Length();
    if (game.Now() - utility.timer <= length) return self.DeriveNextState("bell");
    if (game.StageName() == "Bonus") return self.DeriveNextState("animate");
    // A wheel act whose only award was the wheel's own has nothing left to route: its win cycle still leads into the wheel,
    // or the act would end with the wheel's win taken out of it and never paid.
    // It is keyed for the wheel as the routing would key it, so that the level-ups carried to the wheel find it.
    if (host::Act& act = game.CurrentAct(); WheelOf(game).win && act.awards.empty()) {
        act.nextStageKey = std::string(WheelIntro);
        return self.DeriveNextState("winCycle");
    }
    // An act that leads into the free games without the wheel is routed to the bell again: once rung, it goes on to animate,
    // or the bell would keep itself for ever.
    const std::string next = CommonDetermineNextState(game);
    return self.DeriveNextState(next == "bell" ? self.ExitState : next);
}

void Load(Game& game) {
    game.MainStates.bell->exec = Ring;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw::QIM243
