// The animate state: a covered free-games cell draws nothing, since its reel's movie plays from the top cell; the bonus
// symbol plays "BO1WinCycle" in the free games and wherever its act leads nowhere else, and every other symbol its own movie.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM148/QIM148.h"

namespace rw {
namespace {

bool SkipCoveredCell(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view movie,
                     std::optional<int> layer) {
    if (CoveredByWild(self.game, reel, segment)) return false;
    return previous(self, reel, segment, movie, layer);
}

// The bonus symbol's movie is not looked for.
std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return {};
    GameStage& stage = *game.Stage;
    if (*symbol == stage.GetBonusSymbol() && (game.InBonus() || !game.CurrentAct().nextStageKey)) return "BO1WinCycle";
    std::string name = stage.GetSymbolName(*symbol);
    if (!stage.MovieExists(name)) return {};
    return name;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.DrawSymbolMovieAtPosition.Wrap(SkipCoveredCell);
    animate.GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
