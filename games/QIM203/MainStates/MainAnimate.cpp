// The stacks' processing with one change: with the layout's statics under super stacks, each covered reel draws its
// resting symbols just above the symbol animation layer before the stack's movie, which covers them where the two share
// that layer.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

void DrawStatics(Game& game, int reel) {
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    const int layer = game.Layer("SymbolAnimation") + 1;
    for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment)
        game.Symbol->Draw(reel, segment, game.Stage->GetSymbolName(visible[reel][segment]), layer);
}

std::map<int, bool> ProcessSuperStacks(Animate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    SuperStackAnimate& stacks = SuperStacksOf(self);
    std::map<int, bool> uncovered;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) uncovered[reel] = true;
    if (!utility.stackMovies) return uncovered;
    Surface& owner = SymbolSurface(game);
    for (const SuperStack& stack : *utility.stackMovies) {
        if (stack.width <= 0) continue;
        for (int reel = stack.startReel; reel < stack.startReel + stack.width; ++reel) {
            uncovered[reel] = false;
            if (stacks.ShowStaticUnderSuperstack) {
                DrawStatics(game, reel);
                continue;
            }
            for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) game.VisibleSymbolAttr->Hide(reel, segment);
        }
        const SuperStackMovie movie = stacks.GetSuperStackMovie(stack);
        stacks.DrawSuperStack(stack, movie.name, movie.offset);
        if (stacks.DrawSuperStackOverlay) stacks.DrawSuperStackOverlay(stack, movie.name);
        self.MoviesToRewind.insert(movie.name);
        if (owner.MovieExists(movie.name) && !owner.MovieIsDone(movie.name)) self.Finished = false;
    }
    return uncovered;
}

void Load(Game& game) {
    SuperStacksOf(*game.MainStates.animate).ProcessSuperStacks = ProcessSuperStacks;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
