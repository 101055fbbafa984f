// After the free games the bonus symbols show the return's bonus movie, else their textless look; every other cell plays
// what the main win cycle gives it for the same award.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM205/QIM205.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return {};
    GameStage& stage = *game.Stage;
    if (stage.GetBasicSymbolType(*symbol) == stage.GetBonusSymbol() || game.Symbol->Attr(*symbol, "Bonus")) {
        const std::string& bonus = game.MainStates.returnFromBonus->BonusMovie;
        if (!bonus.empty() && stage.MovieExists(bonus)) return bonus;
        const std::string textless = Cat(stage.GetSymbolName(*symbol), "NoText");
        if (stage.MovieExists(textless)) return textless;
        return {};
    }
    const host::Award* const award = self.Ext<LookupAward>().award;
    return WinCycleMovieFor(game, *game.MainStates.winCycle, reel, segment, award ? award : game.CurrentAward());
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
