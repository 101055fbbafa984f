// The win cycle without paylines: 3 s an award, win boxes for 236 x 188 art that frame a cell by its super symbol's own
// symbol and frame the wild parts of a Major's award as split, plain movie names, the animate state's super-symbol movies,
// and the hidden table set aside while the level-up pop-up or the paytable covers it.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

constexpr double AwardSeconds = 3.0;
constexpr WinCycle::Size WinBox{236, 188};

void NoPaylines(WinCycle&, const WinCycle::Award&) {}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    GameStage& stage = *game.Stage;
    const std::string name = stage.GetSymbolName(*symbol);
    std::string movie = name;
    if (*symbol == stage.GetBonusSymbol()) {
        if (const std::string loop = Cat(name, "Loop"); stage.MovieExists(loop)) return loop;
    } else if (!ActiveSettings(game).animationsLoop && self.UseLoopMovie()) {
        movie = Cat(name, "Loop");
    }
    if (TakesSingleSourceArt(game, *symbol)) movie = Cat(name, "_SS");
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

// A cell under a super symbol is framed by that symbol's box; no triple box is ever chosen.
void DrawWinIndicator(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split, bool) {
    if (!symbol) return;
    const SuperWinBox box = SuperWinBoxOf(self.game, *symbol, reel, segment, split);
    self.Ext<SuperSymbolWinCycle>().common_DrawWinIndicator(self, box.symbol, reel, segment, color, box.split, false);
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
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.OnStateEnd.Wrap(OnStateEnd);
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.Ext<SuperSymbolWinCycle>().common_DrawWinIndicator = winCycle.DrawWinIndicator.Get();
    winCycle.DrawWinIndicator = DrawWinIndicator;
    winCycle.DrawPaylines = NoPaylines;
    winCycle.CycleLength = AwardSeconds;
    winCycle.WinBoxSize = WinBox;
    winCycle.Ext<SuperWinCycle>().SuperSymbolExtension = "";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
