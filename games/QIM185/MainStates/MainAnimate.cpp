// The win animation lasts the layout's zoom duration exactly, unless it is slammed: the body's own finish test takes the
// place of the forced quit and of the movies' ends, and a zoomed movie that sets its own length ends it by that length.
// Until then the dim and the win movies draw on every frame.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// A layout without it keeps the length that the earlier layers found.
void TakeLayoutLength(Previous<&Animate::OnStateStart> previous, Animate& self, State* before) {
    previous(self, before);
    if (const std::optional<double> length = self.game.LYT.FindNumber("PRESENTATION.ANIMATE.ZOOM.DURATION")) self.ScaleDuration = *length;
}

Ref<State> Frame(Animate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    self.zoomScale.reset();
    (*utility.CommonRender)();
    if (!self.Finished) {
        self.Finished = true;
        if (game.LYT.IsSet("PRESENTATION.ANIMATE.SHOW_DIM")) self.DrawFade();
        self.ProcessAnimations();
    }
    (*utility.DrawSymbols)();
    const double now = game.Now();
    self.Finished = now - self.animatestarttimer.value_or(now) >= self.ScaleDuration;
    return self.DeriveNextState(self.FinishState("animate"));
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(TakeLayoutLength);
    animate.exec = Frame;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
