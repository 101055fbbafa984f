// Every multiplier symbol in view takes part in every award but a bonus symbol's, after the award's own cells, so that the
// win presentation shows it with each win. The cells are appended as they are, even to an award that lists one already.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::vector<host::Cell> MultiplierCells(Game& game) {
    const StageUtility& utility = game.Utility();
    const Grid<CellPoint>& reels = ActiveSettings(game).reel;
    std::vector<host::Cell> cells;
    for (int reel = 1; reel <= reels.size(); ++reel)
        for (int segment = 1; segment <= reels[reel].size(); ++segment)
            if (game.Symbol->Attr(utility.VisibleSymbols[reel][segment], "Multiplier"))
                cells.push_back({.reel = reel - 1, .segment = segment - 1});
    return cells;
}

bool OfABonusSymbol(Game& game, const host::Award& award) {
    return award.type && *award.type >= 0 && game.Symbol->Attr(*award.type, "Bonus");
}

void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    const std::vector<host::Cell> multipliers = MultiplierCells(game);
    for (host::Award& award : awards) {
        if (OfABonusSymbol(game, award)) continue;
        for (const host::Cell& cell : multipliers) award.involved.push_back(cell);
    }
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList = ModifyAwardList;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
