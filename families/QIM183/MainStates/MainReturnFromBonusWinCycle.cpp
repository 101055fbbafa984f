// After the free games the main reels show again what they stopped on before the free-games pick turned the middle reels
// into bonus symbols; a bonus symbol, and every cell of a bonus-symbol award, plays the return movie, and any other cell the
// main win cycle's movie.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

void RestoreReels(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Grid<int>& saved = MysteryOf(game).savedVisibleSymbols;
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const int* const symbol = FindCell(saved, reel, segment);
            if (!symbol) continue;
            cells[reel][segment].index = *symbol;
            cells[reel][segment].name = game.Stage->GetSymbolName(*symbol);
            if (int* const visible = FindCell(utility.VisibleSymbols, reel, segment)) *visible = *symbol;
        }
    previous(self, previousState);
}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int* const shown = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!shown) return std::nullopt;
    const int bonus = stage.GetBonusSymbol();
    const host::Award* const award = game.CurrentAward();
    const int symbol = award && award->type == bonus ? bonus : *shown;
    if (stage.GetBasicSymbolType(symbol) != bonus && !stage.CheckSymbolAttr(symbol, "Bonus"))
        return game.MainStates.winCycle->GetMovieForPosition(reel, segment);
    const std::string& movie = game.MainStates.returnFromBonus->BonusMovie;
    if (stage.MovieExists(movie)) return movie;
    if (std::string noText = Cat(stage.GetSymbolName(symbol), "NoText"); stage.MovieExists(noText)) return noText;
    return std::nullopt;
}

// Zoomed one layer above the symbol animations and the bezel, also under a transition; every movie loops.
void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view movie, std::optional<int> layer) {
    DrawReturnSymbolMovie(self, reel, segment, movie, layer, 1);
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.OnStateStart.Wrap(RestoreReels);
    state.GetMovieForPosition = GetMovieForPosition;
    state.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM183
