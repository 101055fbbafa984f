// The bonus's animate movies: a captured symbol plays its scatter intro.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "games/QIM161/QIM161.h"

namespace rw {
namespace {

// Picks each cell's movie from the symbol visible there and the capture marks: a symbol named
// "Lion" gives "LionIntro", or "LionScatterIntro" once captured. A movie that the stage lacks
// yields nullopt.
std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const std::string name = game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]);
    return StageMovie(game, BonusAsset(game, name, "Intro"));
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    // Rewinds every high symbol's scatter intro, captured or not, because the marks can change
    // between two entries.
    for (const std::string_view name : HighSymbols) self.game.Stage->RewindMovie(Cat(name, "ScatterIntro"));
}

void Load(Game& game) {
    Animate& animate = *game.BonusStates.animate;
    animate.GetMovieForPosition = GetMovieForPosition;
    animate.OnStateStart.Wrap(OnStateStart);
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
