// The animate state keeps its dim on every frame, and runs its animation pass on the first frame whenever collection
// symbols are in view, even where the start decided to skip it.
#include "common/MainStates/Animate.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

constexpr std::string_view Id = "QIM171.animate";

// The earlier frame draws the dim only on the frames that run the animation pass; the others draw it here.
Ref<State> Frame(Animate& self) {
    if (self.Finished && self.game.LYT.IsSet("PRESENTATION.ANIMATE.SHOW_DIM")) self.DrawFade();
    return self.Parent(Id).exec.Get()(self);
}

void AnimateCollection(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    if (FamilyParseOf(self.game).checkCollection()) self.As<Animate>().Finished = false;
}

void Load(Game& game) {
    game.MainStates.animate = extendWithId(game.MainStates.animate, Id);
    Animate& animate = *game.MainStates.animate;
    animate.exec = Frame;
    animate.OnStateStart.Wrap(AnimateCollection);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM171
