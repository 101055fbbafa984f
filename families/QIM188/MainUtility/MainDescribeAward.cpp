// The pick award of an act that stays on the main stage is described by the pick's total.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Library/Stage.h"
#include "families/QIM188/QIM188.h"

namespace rw::QIM188 {
namespace {

std::string Describe(Previous<&DescribeAward::exec> previous, DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    std::string text = previous(self, award, line);
    const host::Act* const act = game.FindCurrentAct();
    if (act && !act->nextStageKey && award.type == game.Stage->GetBonusSymbol()) text = self.DescribePickBonusTotalWin(award);
    return text;
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->exec.Wrap(Describe);
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM188
