// The free games keep the framework's resting drawer: the family's order and art are the main stage's alone.
#include "common/BonusRoot.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM164/QIM164.h"

namespace rw {
namespace {

void Load(Game& game) {
    const Ref<DrawSymbols>& framework = game.MainUtility->Ext<ValueDrawers>().common_DrawSymbols;
    if (framework) game.BonusUtility->DrawSymbols = BonusCopy(framework, "BonusUtility.DrawSymbols");
}

const Module module{"BonusUtility/BonusDrawSymbols", Load};

}  // namespace
}  // namespace rw
