// After the bonus the main stage's winning super symbols are marked like its other animated cells.
#include "common/Library/Stage.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

constexpr std::string_view Id = "MainStates.returnFromBonusWinCycle.SuperSymbols";

void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* before) {
    previous(state, before);
    Game& game = state.game;
    StageUtility& utility = game.Utility();
    Animate& animate = *game.MainStates.animate;
    SuperAnimate& registry = SuperMovies(game);
    for (const Award& award : game.CurrentAct().awards)
        for (const host::Cell& cell : award.involved) {
            const int reel = cell.reel + 1, row = cell.segment + 1;
            SymbolCell* attributes = FindCell(utility.SymbolAttr(), reel, row);
            if (!attributes) continue;
            attributes->win = true;
            std::optional<std::string> movie = animate.GetMovieForPosition(reel, row);
            if (!movie) movie = registry.GetSuperSymbolMovie(reel, row);
            if (!movie) continue;
            if (bool* animates = FindCell(utility.AnimateMatrix, reel, row)) *animates = true;
            attributes->animatedWin = true;
        }
    registry.SuperSymbolMovies.clear();
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle = extendWithId(game.MainStates.returnFromBonusWinCycle, Id);
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    // A copy of the main win cycle, made after this pack derived that: its super-symbol drawing comes with it.
    state.OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
