// The overlays of the smart reels draw among the win's symbol animations, from the animation's start to its end.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "games/QIM223/QIM223.h"

namespace rw {
namespace {

constexpr std::string_view OverlayLayer = "LAYERS.smartOverLay";

// The depth that the overlays had before the state lent them the animations' one.
struct OverlayDepth {
    Tree layerCache;
};

void LendDepth(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Tree& layout = self.game.LYT;
    self.Ext<OverlayDepth>().layerCache = layout.Find(OverlayLayer).Clone();
    layout.Set(OverlayLayer, layout.Find("LAYERS.SymbolAnimation").Clone());
    previous(self, from);
}

void RestoreDepth(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    self.game.LYT.Set(OverlayLayer, std::move(self.Ext<OverlayDepth>().layerCache));
    previous(self, next);
}

void Load(Game& game) {
    DrawOverlaysAtAnimationDepth(*game.MainStates.animate);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace

void DrawOverlaysAtAnimationDepth(State& state) {
    state.OnStateStart.Wrap(LendDepth);
    state.OnStateEnd.Wrap(RestoreDepth);
}

}  // namespace rw
