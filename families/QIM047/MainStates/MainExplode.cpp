// Explode movies stand at the family's one scale pair, moved by the layout's explode offset where it has one.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM047/QIM047.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool DrawSymbolMovieAtPosition(Explode& self, int reel, int segment, std::string_view movie, bool) {
    Game& game = self.game;
    const std::optional<Point>& shift = game.Settings2->Ext<CascadeSettings>().explodeAnimationOffset;
    return DrawCellMovie(game, reel, segment, movie, {1, 1}, shift.value_or(Point{}));
}

void Load(Game& game) {
    game.MainStates.Slot<Explode>("explode")->DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
