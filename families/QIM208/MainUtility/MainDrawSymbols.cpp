// At rest, a zero cell still marked dim shows its dimmed sprite: a leading zero of its row.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

std::string DimmedWhereLeading(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    std::string name = utility.SymbolAttr()[reel][segment].name;
    const RowTables& rows = RowsOf(game);
    if (utility.VisibleSymbols[reel].ValueOr(segment) == 0 && rows.VisibleDimMatrix[reel].ValueOr(segment)) name += "Dim";
    return name;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.DrawSymbols = extendWithId(main.DrawSymbols, "QIM208.DrawSymbols");
    main.DrawSymbols->GetSpriteForSegment = DimmedWhereLeading;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw::QIM208
