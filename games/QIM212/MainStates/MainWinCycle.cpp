// The win cycle starts without the loop sound, which the pre-show has started, and draws the paylines at their own depth.
// Back from the free games, the bonus symbols play the return movie.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainStates/WinCycleStart.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The whole start: neither the pack's loop sound nor anything else an earlier start does.
void OnStateStart(WinCycle& self, State*) {
    StartWinCycle(self);
    self.game.Stage->SetPaylineDepth(self.game.Layer("Payline"));
}

// Without either movie the bonus symbol shows none.
std::optional<std::string> GetMovieForPosition(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    const bool bonus = stage.GetBasicSymbolType(symbol) == stage.GetBonusSymbol() || stage.CheckSymbolAttr(symbol, "Bonus");
    if (!game.MainUtility->returnFromBonus || !bonus) return previous(self, reel, segment);
    const std::string& movie = game.MainStates.returnFromBonus->BonusMovie;
    if (!movie.empty() && stage.MovieExists(movie)) return movie;
    if (const std::string plain = Cat(stage.GetSymbolName(symbol), "NoText"); stage.MovieExists(plain)) return plain;
    return std::nullopt;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart = OnStateStart;
    winCycle.GetMovieForPosition.Wrap(GetMovieForPosition);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
