// After the free games the main reels show again what they stopped on before the free-games pick turned the middle reels
// into bonus symbols, and a bonus-symbol award plays the return movie on each of its cells.
#include "common/Game.h"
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

// While a bonus-symbol award is shown every one of its cells plays the return movie, whatever symbol the cell kept.
std::optional<std::string> BonusAwardMovie(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const host::Award* const award = game.CurrentAward();
    if (!award || award->type != stage.GetBonusSymbol()) return previous(self, reel, segment);
    const std::string& movie = game.MainStates.returnFromBonus->BonusMovie;
    if (stage.MovieExists(movie)) return movie;
    if (std::string noText = Cat(stage.GetSymbolName(stage.GetBonusSymbol()), "NoText"); stage.MovieExists(noText)) return noText;
    return std::nullopt;
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->OnStateStart.Wrap(RestoreReels);
    InstallCellZoom(*game.MainStates.returnFromBonusWinCycle);
    game.MainStates.returnFromBonusWinCycle->GetMovieForPosition.Wrap(BonusAwardMovie);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM183
