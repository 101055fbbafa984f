// The bonus stage's table of values per strip position.
#include "common/StageUtility.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->Ext<ScatterTallexStage>().VisibleWYSIWYG.Clear(5);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
