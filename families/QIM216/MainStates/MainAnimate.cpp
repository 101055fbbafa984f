// Oversized symbols animate on their own layer, and the wild's overlay sound ends with the animation.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM216/QIM216.h"

namespace rw::QIM216 {
namespace {

// The common layer choices, the zoom's included, are made from the oversized layer for the call.
bool DrawSymbolMovieAtPosition(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment,
                               std::string_view name, std::optional<int> layer) {
    Game& game = self.game;
    if (!ShowsOversized(game, reel, segment)) return previous(self, reel, segment, name, layer);
    // Put back however the call ends.
    struct Restore {
        Tree& layout;
        double animation;
        ~Restore() { layout.Set("LAYERS.SymbolAnimation", animation); }
    } restore{game.LYT, game.LYT.Number("LAYERS.SymbolAnimation")};
    game.LYT.Set("LAYERS.SymbolAnimation", game.LYT.Number("LAYERS.OversizedSymbolAnimation"));
    return previous(self, reel, segment, name, layer);
}

void OnStateEnd(Previous<&Animate::OnStateEnd> previous, Animate& self, State* next) {
    Game& game = self.game;
    for (const std::string_view overlay : {"WD1Overlay", "EW1Overlay"})
        if (game.Stage->IsSoundPlaying(overlay)) game.Stage->StopSound(overlay);
    previous(self, next);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.DrawSymbolMovieAtPosition.Wrap(DrawSymbolMovieAtPosition);
    animate.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM216
