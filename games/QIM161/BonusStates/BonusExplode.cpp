// The bonus's explosions: a captured symbol explodes as a scatter, with its scatter sound.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM161/QIM161.h"

namespace rw {
namespace {

// Builds movie and sound names by one rule, so that both change together once a symbol is marked
// as captured: "LionExplode" becomes "LionScatterExplode". Only the movie is checked for
// existence, and a missing one gives nullopt.
std::optional<std::string> GetMovieForPosition(Explode& self, int reel, int segment) {
    Game& game = self.game;
    const std::string name = game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]);
    return StageMovie(game, BonusAsset(game, name, "Explode"));
}

// Takes the symbol number itself, not a cell, and returns the name whether or not such a sound
// exists.
std::string GetExplodeSoundForSymbolType(Explode& self, int symbol) {
    Game& game = self.game;
    return BonusAsset(game, game.Stage->GetSymbolName(symbol), "Explode");
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    // Runs after the wrapped start, and covers symbols not captured yet.
    for (const std::string_view name : HighSymbols) self.game.Stage->RewindMovie(Cat(name, "ScatterExplode"));
}

void Load(Game& game) {
    Explode& explode = *game.BonusStates.Slot<Explode>("explode");
    explode.GetMovieForPosition = GetMovieForPosition;
    explode.GetExplodeSoundForSymbolType = GetExplodeSoundForSymbolType;
    explode.OnStateStart.Wrap(OnStateStart);
}

const Module module{"BonusStates/BonusExplode", Load};

}  // namespace
}  // namespace rw
