// The bonus background carries the meter of the level reached, while no transition plays.
#include "common/Game.h"
#include "common/Platform.h"
#include "families/QIM064/QIM064.h"

namespace rw {
namespace {

void DrawMeter(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    Game& game = self.game;
    if (game.StageName() == "Bonus" && !game.TransitionPlaying) DrawMeterMovie(game, "MultiplierMovie", 0);
    previous(self, layerOverride);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground.Wrap(DrawMeter);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
