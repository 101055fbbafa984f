// A winning cell plays the loop movie of the bonus symbols B1 and B2 (their win-cycle movie when the stage has no loop), the
// loop movie of any symbol while the stage tumbles, and otherwise the symbol's plain movie; a win at or below the bet
// animates like any other. The bonus copy of the win cycle takes the same rule.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<std::string> IfTheStageHas(GameStage& stage, std::string movie) {
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    // A host's award may name a cell off the reels, which has no movie, as in the framework's rule.
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    const std::string name = stage.GetSymbolName(*symbol);
    // With the settings' looping animations, every cell plays its plain movie.
    if (ActiveSettings(game).animationsLoop) return IfTheStageHas(stage, name);
    if (name == "B1" || name == "B2") {
        const std::string loop = Cat(name, "Loop");
        return stage.MovieExists(loop) ? loop : IfTheStageHas(stage, Cat(name, "WinCycle"));
    }
    return IfTheStageHas(stage, game.Utility().tumbling ? Cat(name, "Loop") : name);
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
