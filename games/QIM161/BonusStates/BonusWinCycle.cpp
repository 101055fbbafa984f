// The bonus win cycle: a captured symbol loops its scatter movie and its scatter loop sound. The loop sound is the bonus win
// cycle's own choice, since every bonus step that starts or stops the loop asks this state; the main win cycle stays plain,
// though the captures outlast the bonus.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "games/QIM161/QIM161.h"

namespace rw {
namespace {

// Reads the visible symbol itself, and makes no exception for small wins or the layout's animate-movie switch.
std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    const std::string name = stage.GetSymbolName(symbol);
    if (symbol == stage.GetBonusSymbol()) {
        if (stage.MovieExists(Cat(name, "Loop"))) return Cat(name, "Loop");
        if (stage.MovieExists(Cat(name, "WinCycle"))) return Cat(name, "WinCycle");
    }
    std::string movie;
    if (IsCaptured(game, name))
        movie = Cat(name, "Scatter");
    else if (ActiveSettings(game).animationsLoop)
        movie = name;
    else
        movie = Cat(name, game.Utility().tumbling ? "Loop" : "WinCycle");
    return StageMovie(game, movie);
}

std::string GetLoopSoundForSymbolType(WinCycle& self, int symbol) {
    Game& game = self.game;
    return BonusAsset(game, game.Stage->GetSymbolName(symbol), "Loop");
}

void Load(Game& game) {
    WinCycle& winCycle = *game.BonusStates.winCycle;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.GetLoopSoundForSymbolType = GetLoopSoundForSymbolType;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
