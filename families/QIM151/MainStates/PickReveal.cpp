// "pickReveal": the whole board revealed for a moment, longer after a Grobble, whose sound has played.
#include "common/Game.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

constexpr double RevealTime = 0.2, AfterGrobble = 1.6;

Ref<State> Frame(State& self) {
    Game& game = self.game;
    (*game.MainUtility->CommonRender)();
    PickBonusOf(game).Render(true);
    const double lasts = PickLoopOf(game).grobbleSoundPlayed ? AfterGrobble : RevealTime;
    return self.DeriveNextState(game.Now() - game.MainUtility->timer > lasts ? "pickWinCycle" : "pickReveal");
}

void Load(Game& game) {
    const Ref<State> reveal = game.Make<State>("pickReveal");
    reveal->exec = Frame;
    game.MainStates.Add(reveal);
}

const Module module{"MainStates/PickReveal", Load};

}  // namespace
}  // namespace rw::QIM151
