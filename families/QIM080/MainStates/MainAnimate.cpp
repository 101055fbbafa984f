// A super stack of the wild exactly three reels wide plays the wild's three-reel movie; an act into the bonus goes from its
// animation to the major pick.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

constexpr int Wild = 0;

std::string ThreeReelMovie(Game& game) {
    return Cat(game.Stage->GetSymbolName(Wild), "ThreeReel");
}

bool IsThreeReelWild(Game& game, const SuperStack& stack) {
    return stack.width == 3 && stack.symbolName == game.Stage->GetSymbolName(Wild);
}

void RewindThreeReelMovie(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    SymbolSurface(self.game).RewindMovie(ThreeReelMovie(self.game));
}

// The stack check keeps, the animation waits on and rewinds the movie named here, so the three-reel movie stands in for the
// pack's wherever it exists.
SuperStackMovie ThreeReelWildMovie(Previous<&SuperStackAnimate::GetSuperStackMovie> previous, Animate& self, const SuperStack& stack) {
    Game& game = self.game;
    if (!IsThreeReelWild(game, stack) || !SymbolSurface(game).MovieExists(ThreeReelMovie(game))) return previous(self, stack);
    return {ThreeReelMovie(game), std::nullopt};
}

// Uncropped, at the default depth, zoomed as the animate state zooms.
void DrawThreeReelWild(Previous<&SuperStackAnimate::DrawSuperStack> previous, Animate& self, const SuperStack& stack,
                       std::string_view movie, std::optional<double> offset) {
    Game& game = self.game;
    if (!IsThreeReelWild(game, stack) || movie != ThreeReelMovie(game)) return previous(self, stack, movie, offset);
    Point scale{1, 1}, shift{0, 0};
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) {
        scale = self.GetScale(movie);
        shift = self.GetOffset(stack.startReel, 1, scale.x, scale.y);
    }
    SuperStackDrawingOf(game).AnimateSuperStack(stack, movie, std::nullopt, scale.x, scale.y, shift.x, shift.y);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(RewindThreeReelMovie);
    animate.DeriveNextState.Wrap(IntoThePick);
    SuperStackAnimate& stacks = SuperStacksOf(animate);
    stacks.GetSuperStackMovie.Wrap(ThreeReelWildMovie);
    stacks.DrawSuperStack.Wrap(DrawThreeReelWild);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
