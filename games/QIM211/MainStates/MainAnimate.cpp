// The reel texture behind each winning symbol's movie, as the win cycle draws it.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

bool OverReelTexture(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view name,
                     std::optional<int> layer) {
    self.game.MainStates.winCycle->DrawBackgroundOverlay(reel, segment);
    return previous(self, reel, segment, name, layer);
}

void Load(Game& game) {
    game.MainStates.animate->DrawSymbolMovieAtPosition.Wrap(OverReelTexture);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
