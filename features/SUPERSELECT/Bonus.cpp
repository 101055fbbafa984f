// The bonus stage's pick members: a pick may run in the free games, on the bonus record's own values and board drawer.
#include "common/PrizeBet.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void Load(Game& game) {
    SuperSelectStage& main = SuperSelectOf(*game.MainUtility);
    SuperSelectStage& bonus = SuperSelectOf(*game.BonusUtility);
    bonus.pickWinAmount = 0;
    bonus.InPickBonus = false;
    ShareGetBetNewWithBonus(game);
    bonus.DrawPicks = extendWithId(main.DrawPicks, "SuperSelect.BonusDrawPicks");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
