// The animate state plays the overlay sound over any win but the wild's.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    const std::optional<int>& highest = game.Utility().highestWin;
    if (highest && *highest != 0) game.Stage->PlaySound(game.LYT.Text("FEATURE.CONNECTING_WILDS.ANIMATE_OVERLAY_SOUND", ""));
}

void Load(Game& game) {
    game.MainStates.animate->OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
