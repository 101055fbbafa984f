// The win of a main act that leads into the bonus starts the busy time that ends with the roll-up after the bonus.
#include "common/MainUtility/MainParseAwards.h"

#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

Money ComputeWin(Previous<&ParseAwards::ComputeWin> previous, ParseAwards& self) {
    Game& game = self.game;
    const Money win = previous(self);
    if (!game.InBonus() && game.CurrentAct().nextStageKey == "Bonus") SuperSelectOf(game).PostBonusRollup = true;
    return win;
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.ComputeWin.Wrap(ComputeWin);
    parse.Ext<SuperSelectParse>().ReduceXP = [](ParseAwards&) {};
}

const Module module{"Platform/Mobile/Publisher/TALVO/MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
