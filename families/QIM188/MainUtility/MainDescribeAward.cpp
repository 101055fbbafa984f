// The pick award of an act that stays on the main stage is described by the pick's total.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM188/QIM188.h"
#include "features/RESPINS/Respins.h"

namespace rw::QIM188 {
namespace {

// The wrapped description runs first and stands unless one of the two cases below replaces it;
// with no current act it is returned unchanged.
std::string Describe(Previous<&DescribeAward::exec> previous, DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    std::string text = previous(self, award, line);
    const host::Act* const act = game.FindCurrentAct();
    // An award without a type cannot match, since an empty optional never equals a symbol number.
    if (act && !act->nextStageKey && award.type == game.Stage->GetBonusSymbol()) text = self.DescribePickBonusTotalWin(award);
    // This comes second, so a symbol meeting both conditions ends with the respin text.
    if (act && award.type && *award.type >= 0 && game.Symbol->Attr(*award.type, "Respin")) {
        const RespinAct* const respins = act->FindExt<RespinAct>();
        // Without respin data on the act, or without an awarded number in it, the count is "0".
        const std::string count = Cat(respins ? respins->RespinsAwarded.value_or(0) : 0);
        game.Stage->SetVarValue("RESPIN_PAYOUT", count);
        game.Stage->SetVarValue("ReSpins", count);
        text = game.Ext<RespinGlobals>().InRespin ? "InGame.NAdditionalReSpinsAwarded" : "InGame.NReSpinsAwarded";
    }
    return text;
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->exec.Wrap(Describe);
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM188
