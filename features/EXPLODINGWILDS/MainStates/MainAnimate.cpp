// The animate state shows the block's win movie over the nine cells in place of their own movies.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "features/EXPLODINGWILDS/ExplodingWilds.h"

namespace rw {
namespace {

void ProcessAnimations(Previous<&Animate::ProcessAnimations> previous, Animate& self) {
    previous(self);
    Game& game = self.game;
    const ExplodingWilds* const wilds = TriggeredExplodingWilds(game);
    if (!wilds) return;
    std::optional<BlockZoom> zoom;
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) {
        const ExplodingWilds::Cell corner = wilds->TopLeft();
        const host::Point scale = self.GetScale(wilds->AnimateMovie);
        zoom = BlockZoom{scale, self.GetOffset(corner.reel, corner.segment, scale.x, scale.y)};
    }
    const bool playing = DrawBlockWinMovie(game, *wilds, zoom);
    // The nine cells' movies count as ended with the block's, since none of them is drawn.
    if (playing)
        self.Finished = false;
    else
        self.MoviesToRewind.insert(wilds->AnimateMovie);
}

bool DrawSymbolMovieAtPosition(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment,
                               std::string_view name, std::optional<int> layer) {
    const ExplodingWilds* const wilds = TriggeredExplodingWilds(self.game);
    if (wilds && wilds->InBlock(reel, segment)) return false;
    return previous(self, reel, segment, name, layer);
}

// So that a block cell's undrawn movie does not hold the state for ever.
bool IsAnimatedWin(Previous<&Animate::IsAnimatedWin> previous, Animate& self, int reel, int segment,
                   std::optional<std::string_view> movie) {
    const ExplodingWilds* const wilds = TriggeredExplodingWilds(self.game);
    if (wilds && wilds->InBlock(reel, segment)) return false;
    return previous(self, reel, segment, movie);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.ProcessAnimations.Wrap(ProcessAnimations);
    animate.DrawSymbolMovieAtPosition.Wrap(DrawSymbolMovieAtPosition);
    animate.IsAnimatedWin.Wrap(IsAnimatedWin);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
