// The pre-show: the bonus symbols that win wear their win art while the paylines show.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/PreShow.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// While the paylines show, the animated bonus symbols wear their win art.
void DrawBonusVariant(Previous<&PreShow::DrawPaylines> previous, PreShow& self, const PreShow::Bucket& awards) {
    previous(self, awards);
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    const Settings& settings = ActiveSettings(game);
    const Grid<SymbolCell>& cells = stage.SymbolAttr();
    for (int r = 1; r <= cells.size(); ++r)
        for (int s = 1; s <= cells[r].size(); ++s) {
            if (!cells[r][s].animatedWin || game.Stage->GetSymbolName(stage.VisibleSymbols[r][s]) != "B1") continue;
            const CellPoint& cell = settings.Cell(r, s);
            game.Stage->DrawSprite("B1Bonus", cell.x, cell.y, 2, {}, nullptr, settings.horizontalSymbolScale, settings.verticalSymbolScale);
        }
}

void Load(Game& game) {
    game.MainStates.preShow->DrawPaylines.Wrap(DrawBonusVariant);
}

const Module module{"MainStates/MainPreshow", Load};

}  // namespace
}  // namespace rw
