// Win movies play at their cells as plain symbols, with no glow; every movie that ends is rewound, the bonus symbol's too.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"

namespace rw::QIM245 {
namespace {

void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer) {
    Game& game = self.game;
    host::Point scale{1, 1}, offset;
    int depth = layer.value_or(game.Layer("SymbolAnimation"));
    if (game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) {
        scale = self.GetScale(name);
        depth = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1;
        offset = self.GetOffset(reel, segment, scale.x, scale.y);
    }
    if (game.Stage->MovieExists(name)) {
        if (!game.Symbol->Animate(reel, segment, name, false, depth, scale.x, scale.y, offset.x, offset.y))
            self.MoviesToRewind.insert(std::string(name));
    } else {
        game.Symbol->AnimateStatic(reel, segment, name, false, depth, scale.x, scale.y, offset.x, offset.y);
    }
}

void Load(Game& game) {
    game.MainStates.winCycle->DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM245
