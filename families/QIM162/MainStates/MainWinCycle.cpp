// The win cycle of paired super symbols: a winning bonus super symbol, never broken up, plays its whole movie with no
// suffix, and the spin's break-up is undone as the cycle ends unless a pop-up or another stage comes next.
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    if (supers.On() && !(from && (from->Name == "levelUp" || from->Name == "paytable"))) {
        StageUtility& utility = game.Utility();
        const VisibleSymbolGrid& grid = utility.VisibleSymbols;
        for (int reel = 1; reel <= grid.size(); ++reel)
            for (int row = 1; row <= grid[reel].size(); ++row) {
                const bool* animates = FindCell(utility.AnimateMatrix, reel, row);
                if (!animates || !*animates || !supers.IsSuperSymbol(reel, row)) continue;
                if (game.Stage->CheckSymbolAttr(supers.GetSuperSymbol(reel, row).symbol, "Bonus"))
                    SuperMovies(game).GetSuperSymbolMovie(reel, row);
            }
    }
    previous(self, from);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    const bool popUp = next && (next->Name == "levelUp" || next->Name == "paytable");
    if (!game.CurrentAct().nextStageKey && !popUp && HasBreakUp(game)) Supers(game).RevertSuperSymbols();
    previous(self, next);
}

// A win at or below the bet flashes its ordinary cells; the bonus symbol plays its own movie; Majors standing alone play the
// two-by-two's.
std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int value = game.Utility().VisibleSymbols[reel][segment];
    const Act& act = game.CurrentAct();
    const bool special = stage.CheckSymbolAttr(value, "Bonus") || stage.CheckSymbolAttr(value, "PickBonus");
    if (game.LYT.IsSet("WINCYCLE.FLASH_BELOW_BET") && act.win <= stage.GetBet() && !special) return std::nullopt;
    const std::string name = stage.GetSymbolName(value);
    std::string movie;
    if (value == stage.GetBonusSymbol() && stage.MovieExists(name)) movie = name;
    if (movie.empty()) {
        if (ActiveSettings(game).animationsLoop)
            movie = name;
        else if (self.UseLoopMovie && self.UseLoopMovie())
            movie = Cat(name, "Loop");
        else if (stage.CheckSymbolAttr(value, "Major") && !Supers(game).UseRegularSymbolAnims)
            movie = Cat(name, "_2x2");
        else
            movie = name;
    }
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.OnStateEnd.Wrap(OnStateEnd);
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.Ext<SuperWinCycle>().SuperSymbolExtension = "";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
