// The win cycle plays "WinCycle" movies for single cells and super symbols alike and hides the static under a playing
// super-symbol movie; with the zoom off the hidden table is set aside while the level-up pop-up or the paytable is shown.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    GameStage& stage = *game.Stage;
    const std::string name = stage.GetSymbolName(*symbol);
    std::string movie = Cat(name, "WinCycle");
    if (ActiveSettings(game).animationsLoop) {
        movie = name;
    } else if (*symbol == stage.GetBonusSymbol()) {
        if (const std::string loop = Cat(name, "Loop"); stage.MovieExists(loop)) return loop;
    } else if (self.UseLoopMovie()) {
        movie = Cat(name, "Loop");
    }
    if (TakesSingleSourceArt(game, *symbol)) movie = Cat(name, "_SSWinCycle");
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

void DrawSuperSymbolMovieAtPosition(WinCycle& self, int reel, int row, std::string_view movie, SuperSize size) {
    Game& game = self.game;
    if (!game.Symbol->Ext<SuperDraw>().Animate(reel, row, movie, size) && movie != game.Stage->GetSymbolName(game.Stage->GetBonusSymbol()))
        self.MoviesToRewind.insert(std::string(movie));
    game.VisibleSymbolAttr->Hide(reel, std::max(row, 1));
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* last) {
    RestoreParkedTable(state.As<WinCycle>(), last);
    if (previous) previous(state, last);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    ParkHiddenTable(state.As<WinCycle>(), next);
    if (previous) previous(state, next);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.Ext<SuperWinCycle>().DrawSuperSymbolMovieAtPosition = DrawSuperSymbolMovieAtPosition;
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
